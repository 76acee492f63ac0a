#include "support/base/child_process.h"

#include <cerrno>
#include <cstddef>

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// How a process in which no further process can be started came out.
enum Refused { CheckFailed, CheckHeld, ForkStillWorks, NoFilter };

/// From here on, every new process or thread of this one is refused as if there were too many.
bool RefuseNewProcesses() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
    };
    const sock_fprog program{sizeof filter / sizeof filter[0], filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

/// A check whose child process cannot be started has not held, even one that would hold. Root is not held back by a
/// limit on processes, so the refusal is a system call filter, in a process of the test's own.
TEST(ChildProcess, ACheckThatCannotStartFails) {
    const pid_t outer = fork();
    ASSERT_GE(outer, 0);
    if (outer == 0) {
        alarm(10);
        if (!RefuseNewProcesses()) _exit(NoFilter);
        const pid_t probe = fork();
        if (probe == 0) _exit(0);
        if (probe > 0) _exit(ForkStillWorks);
        _exit(Testing::HoldsInAChildProcess([] { return true; }) ? CheckHeld : CheckFailed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(outer, &status, 0), outer);
    ASSERT_TRUE(WIFEXITED(status)) << "Ended by signal " << WTERMSIG(status);
    const int outcome = WEXITSTATUS(status);
    ASSERT_NE(outcome, NoFilter) << "This system took no system call filter, so no process could be refused";
    ASSERT_NE(outcome, ForkStillWorks) << "The filter let a process start";
    EXPECT_EQ(outcome, CheckFailed) << "A check held without its process";
}

}  // namespace
