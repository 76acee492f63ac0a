/*
 * Starts a game inside the test process under a manual clock, feeds it text commands and reads its
 * state directly. Commands go through Run, which records them, and Must adds the check for
 * success. The static queries do not use a CampRun's driver: they look the running game up afresh
 * through the driver's initialiser, so they give an empty answer while its managers are inactive.
 */
#include "support/app/camp_run.h"

#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/serialisation.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/idle_game_manager.h"
#include "support/base/paths.h"
#include "template/initialisers/idle_template_initialiser.h"

namespace Testing {
namespace {

// Clock and seed come from the start options rather than from the machine, so two launches with
// equal options begin under the same time and seed.
std::unique_ptr<Drive::Driver> Launch(const std::filesystem::path& dataFolder, const CampRun::Start& start) {
    App::LaunchOptions options;
    options.dataFolder = dataFolder;
    options.contentFolder = start.content.empty() ? GetSourceFolder() / "content" : start.content;
    options.width = start.width;
    options.height = start.height;
    const auto clock = std::make_shared<Engine::ManualClock>();
    clock->SetUnixTime(start.epoch);
    clock->SetUptime(start.uptime);
    return std::make_unique<Drive::Driver>(App::GameSetup({.clock = clock, .seed = start.seed}, options));
}

/// None until the game's managers are active.
Engine::Handle<Game::IdleGameManager> FindGame() {
    const auto initialiser = Drive::Driver::FindInitialiser().As<Template::IdleTemplateInitialiser>();
    return initialiser && initialiser->IsActivated() ? initialiser->GetGameManager() : nullptr;
}

Engine::Handle<Game::BuildingsController> FindController() {
    const auto game = FindGame();
    return game ? game->GetBuildingsController() : nullptr;
}

}  // namespace

// The launch reads the member, since the parameter of the same name has been moved from by then.
// This needs dataFolder to stay declared before driver.
CampRun::CampRun(std::filesystem::path dataFolder, const Start& start)
    : dataFolder(std::move(dataFolder)), driver(Launch(this->dataFolder, start)) {}

CampRun::~CampRun() = default;

Base::Json CampRun::Run(std::string_view command) {
    // Recorded before it runs, so a command that throws is still the last line of the script.
    script += fmt::format("{}\n", command);
    std::optional<Base::Json> answer = Drive::RunLine(*driver, command);
    if (!answer) throw Base::ArgumentError("'{}' is no command", command);
    return std::move(*answer);
}

Base::Json CampRun::Must(std::string_view command) {
    Base::Json answer = Run(command);
    if (!answer.Find("ok")->AsBool()) throw Base::InvalidOperationError("{}: {}", command, answer.Dump());
    return answer;
}

void CampRun::Relaunch(const Start& start) {
    script += fmt::format("# the game quits, and starts again with --seed {} --epoch {} --uptime {} --size {}x{}\n",
                          start.seed, start.epoch, start.uptime, start.width, start.height);
    // The old game must be gone before the new one opens the same folder; assignment alone would
    // build the new one first.
    driver.reset();
    driver = Launch(dataFolder, start);
}

void CampRun::BuyEverything() {
    Must("set DebugMoney 1e15");
    // Passes over all buildings until one buys nothing, so that a building which comes up for sale
    // through a later purchase is caught by the next pass.
    for (bool bought = true; bought;) {
        bought = false;
        const auto controller = FindController();
        if (!controller) throw Base::InvalidOperationError("The camp is not there");
        for (const auto& building : controller->GetBuildings()) {
            if (!building || !building->IsInitialised() || !building->GetNextPrice()) continue;
            Must("visit " + Base::NameOf(building->GetAreaId()));
            // A popup stays open over further levels, and closes itself on unlocking.
            while (building->GetNextPrice() && IsPopupOpen()) {
                Must("press Buy");
                bought = true;
            }
            if (IsPopupOpen()) Must("press Close");
        }
    }
    Must("set DebugMoney 0");
}

int CampRun::CountUnbought() {
    const auto controller = FindController();
    if (!controller) return 0;
    const auto& buildings = controller->GetBuildings();
    // Uses the same conditions as BuyEverything, so the count covers what its passes would still
    // consider.
    return static_cast<int>(std::ranges::count_if(buildings, [](const auto& building) {
        return building && building->IsInitialised() && building->GetNextPrice();
    }));
}

std::optional<double> CampRun::GetCurrency() {
    const auto game = FindGame();
    return game ? std::optional(game->GetCurrency()) : std::nullopt;
}

bool CampRun::IsPopupOpen() {
    const auto controller = FindController();
    return controller && controller->IsViewingBuildingMenu();
}

int CampRun::GetErrorCount() const {
    return driver->GetGame().GetErrorCount();
}

double GetResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    // The file counts in pages, and its second number is the resident part: 25000 pages of 4096
    // bytes give 102.4. If it cannot be read, the result is 0.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace Testing
