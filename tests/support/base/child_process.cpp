/*
 * Forks, runs the check under time and memory limits, and turns the child's exit status into the
 * answer.
 */
#include "support/base/child_process.h"

#include <cstddef>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

bool HoldsInAChildProcess(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        // Unless handled, the alarm's signal kills the child, which then counts as not held.
        alarm(5);
#ifndef __SANITIZE_ADDRESS__
        const rlimit memory{std::size_t{2} << 30, std::size_t{2} << 30};
        setrlimit(RLIMIT_AS, &memory);
#endif
        bool held = false;
        try {
            held = check();
        } catch (...) {
        }
        // Skips exit handlers and stream flushing, which belong to the parent.
        _exit(held ? 0 : 1);
    }
    // A check that could not be run has not held.
    if (child < 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Testing
