#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/core/machine/clock.h"
#include "engine/core/machine/screen.h"

namespace Drive {
class Driver;
}

namespace Testing {

/// The real game on its own content, played through the driver's commands in this process, so that a test can look
/// inside it between them. Every command is kept, in a script that shows how the run got where it is; a relaunch is a
/// comment there, with the options of the new process.
class CampRun {
public:
    struct Start {
        std::uint64_t seed = 1;
        double epoch = Engine::ManualClock::DefaultUnixTime;
        double uptime = Engine::ManualClock::DefaultUptime;
        /// The screen's, in pixels.
        int width = Engine::Screen::DefaultWidth;
        int height = Engine::Screen::DefaultHeight;
        /// The game's content; the checkout's when empty.
        std::filesystem::path content;
    };

    /// Starts the game on the preferences in that folder.
    CampRun(std::filesystem::path dataFolder, const Start& start);
    explicit CampRun(std::filesystem::path dataFolder) : CampRun(std::move(dataFolder), Start()) {}
    ~CampRun();

    /// Runs one command, and gives its answer.
    Base::Json Run(std::string_view command);
    /// The same, and throws with the answer when the command fails.
    Base::Json Must(std::string_view command);
    /// Quits, as when the window is closed, and starts a new process's game on the same folder.
    void Relaunch(const Start& start);

    /// Buys every building and every level through their popups, as a player would, and leaves no money over.
    void BuyEverything();
    /// The buildings that still have something for sale.
    static int CountUnbought();
    /// None while the game's managers are not active.
    static std::optional<double> GetCurrency();
    /// Whether a building's popup is open.
    static bool IsPopupOpen();

    Drive::Driver& GetDriver() { return *driver; }
    int GetErrorCount() const;
    const std::string& GetScript() const { return script; }

private:
    std::filesystem::path dataFolder;
    std::unique_ptr<Drive::Driver> driver;
    std::string script;
};

/// The resident memory of this process, in megabytes.
double GetResidentMegabytes();

}  // namespace Testing
