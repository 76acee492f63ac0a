/*
 * Runs a built program as a separate process, with its standard streams tied to files in a
 * temporary home, and collects its exit status and output. The constructor writes the input and
 * spawns, Wait polls until the end, and the output files can be read afterwards. A nonzero process
 * number means a child that still has to be reaped; Wait and the destructor both rely on that.
 * Drive puts these steps together for scripts whose answers are one JSON value per line.
 */
#include "support/app/program.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/text.h"

namespace Testing {
namespace {

// The pointers lead into the given strings, so those must outlive the result and stay unchanged.
// The closing null is how the spawned program finds the end.
std::vector<char*> ToPointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Of this process's own variables, only the sanitizers' options are passed on.
std::vector<std::string> MakeEnvironment(std::vector<std::string> variables, const std::filesystem::path& home) {
    variables.push_back("HOME=" + home.string());
    variables.emplace_back("SDL_AUDIODRIVER=dummy");
    for (char** variable = environ; *variable; ++variable) {
        // Cutting the first letter lets one test match several names: "ASAN_OPTIONS=x" becomes
        // "SAN_OPTIONS=x" and is kept, while "PATH=x" becomes "ATH=x" and is not.
        if (std::string_view(*variable).substr(1).starts_with("SAN_OPTIONS=")) variables.emplace_back(*variable);
    }
    return variables;
}

/// Waits for a process that has been killed.
void Reap(pid_t process) {
    // A signal can interrupt the wait; without the retry the child would stay a zombie.
    while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

Program::Program(const Launch& launch) : name(launch.name) {
    // Must exist before the spawn, as the child opens it for its standard input.
    Base::WriteFileAtomically(GetHome() / "input", launch.input);
    std::vector<std::string> arguments = launch.arguments;
    arguments.insert(arguments.begin(), GetBuildFolder() / launch.name);
    std::vector<std::string> environment = MakeEnvironment(launch.environment, GetHome());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added, so changing folder first makes the relative
    // names below land in the home.
    posix_spawn_file_actions_addchdir_np(&actions, GetHome().c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "input", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "errors", O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Returns the error number itself, with zero for success. The pointer lists are temporaries
    // that last until this call is over.
    const int failure = posix_spawn(&process, arguments[0].c_str(), &actions, nullptr, ToPointers(arguments).data(),
                                    ToPointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw Base::IoError("Cannot start {}", arguments[0]);
}

Program::~Program() {
    if (process == 0) return;
    Signal(SIGKILL);
    Reap(process);
}

void Program::Signal(int signal) const {
    // With process number 0, kill would signal this process's whole group, the test included.
    if (process != 0) kill(process, signal);
}

int Program::Wait(std::chrono::seconds limit) {
    if (process == 0) throw Base::InvalidOperationError("The program has already ended");
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(process, &status, WNOHANG);
        if (ended == process) break;
        if (ended < 0) {
            if (errno == EINTR) continue;
            // Its status cannot be had, and its number may already be another process's.
            const int error = errno;
            process = 0;
            throw Base::IoError("Cannot learn how {} ended: {}", name, std::strerror(error));
        }
        if (std::chrono::steady_clock::now() > end) {
            Signal(SIGKILL);
            // The number is cleared as it is handed over, so the destructor will not signal or
            // reap it again.
            Reap(std::exchange(process, 0));
            throw Base::InvalidOperationError("{} had not ended after {} s, and was stopped", name, limit.count());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    process = 0;
    // An exit with 3 gives 3; an end by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Program::GetOutput() const {
    return Base::ReadFile(GetHome() / "output");
}

std::string Program::GetErrorOutput() const {
    return Base::ReadFile(GetHome() / "errors");
}

const Base::Json& DriveResult::Get(int index, std::string_view field) const {
    // A negative index wraps around in unsigned arithmetic: with 3 answers, -1 becomes 2. One that
    // is out of range makes at() throw.
    const Base::Json& answer = answers.at(index < 0 ? answers.size() + index : index);
    if (const Base::Json* value = answer.Find(field)) return *value;
    throw Base::KeyNotFoundError("There is no '{}' in {}", field, answer.Dump());
}

DriveResult Drive(const std::string& script, const std::vector<std::string>& arguments, std::chrono::seconds limit) {
    Program driver({.name = "bootcamp-drive", .arguments = arguments, .input = script});
    // Members are initialised in order, so the error output is read only after the wait has ended.
    DriveResult result{.status = driver.Wait(limit), .errorOutput = driver.GetErrorOutput()};
    for (const std::string& line : Base::Split(driver.GetOutput(), '\n', Base::EmptyPieces::Remove)) {
        result.answers.push_back(Base::Json::Parse(line));
    }
    return result;
}

bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The condition is tried before the clock, so it is checked at least once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace Testing
