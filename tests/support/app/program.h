#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "base/json.h"
#include "support/base/paths.h"

namespace Testing {

/// One of the built programs, running in a process of its own, in an empty working folder and home. It has no display
/// and no sound device, and is killed if it outlives this object.
class Program {
public:
    /// Far longer than any program of the tests runs, under the sanitizers on a busy machine too; only one that hangs
    /// is stopped by it.
    static constexpr std::chrono::seconds DefaultTimeLimit{300};

    struct Launch {
        /// "bootcamp" or "bootcamp-drive".
        std::string name;
        std::vector<std::string> arguments;
        std::string input;
        /// "NAME=value" each.
        std::vector<std::string> environment;
    };

    explicit Program(const Launch& launch);
    ~Program();

    void Signal(int signal) const;
    /// The exit status, or minus the signal that ended it. A program that has not ended within the limit is killed,
    /// and the wait throws; so does a wait that cannot learn how the program ended.
    int Wait(std::chrono::seconds limit = DefaultTimeLimit);

    std::string GetOutput() const;
    std::string GetErrorOutput() const;
    const std::filesystem::path& GetHome() const { return home.GetPath(); }

private:
    TemporaryFolder home;
    std::string name;
    pid_t process = 0;
};

struct DriveResult {
    /// A field of the answer to the command at that index; a negative one counts from the end.
    const Base::Json& Get(int index, std::string_view field) const;

    int status = 0;
    std::vector<Base::Json> answers;
    std::string errorOutput;
};

/// Plays a script through the driver, to its end; throws if the driver has not ended within the limit.
DriveResult Drive(const std::string& script, const std::vector<std::string>& arguments = {},
                  std::chrono::seconds limit = Program::DefaultTimeLimit);

/// Waits in real time, for something that another process does. False after a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

}  // namespace Testing
