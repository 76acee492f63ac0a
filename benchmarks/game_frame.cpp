// Whole frames of the real camp, without drawing: everything bought, at the camp's own cap and with a crowd.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/serialisation.h"
#include "base/temporary_folder.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/core/machine/screen.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/vehicles/bus_controller.h"
#include "game/world/vehicles/character_spawner.h"
#include "support/counting_new.h"

namespace {

const char* const ContentFolder = BOOTCAMP_CONTENT_FOLDER;

/// Resident memory, in bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

App::LaunchOptions Options(const Base::TemporaryFolder& folder) {
    App::LaunchOptions options;
    options.dataFolder = folder.GetPath();
    options.contentFolder = ContentFolder;
    return options;
}

Engine::Machine MakeMachine() {
    return {.clock = std::make_shared<Engine::ManualClock>(), .seed = 1};
}

/// Runs driver commands. False when one failed.
bool TryRun(Drive::Driver& driver, const std::string& script) {
    std::istringstream input(script);
    std::FILE* answers = std::fopen("/dev/null", "w");
    const bool succeeded = Drive::RunScript(driver, input, answers);
    std::fclose(answers);
    return succeeded;
}

void Run(Drive::Driver& driver, const std::string& script) {
    if (!TryRun(driver, script)) throw std::runtime_error("The script failed: " + script);
}

/// Opens a building's popup. Where the camera cannot centre a building, the heads-up display may cover it: what that
/// tap opened is closed, and the camera zooms out a little for the next try.
void Visit(Drive::Driver& driver, const std::string& area) {
    for (int tries = 0; tries < 5; ++tries) {
        if (TryRun(driver, "visit " + area + "\n")) return;
        (void)TryRun(driver, "press Close\npinch 0.8\n");
    }
    throw std::runtime_error("No popup opened for " + area);
}

/// Buys every building and every level through their popups, as a player would.
void BuyEverything(Drive::Driver& driver) {
    Run(driver, "set DebugMoney 1e15\n");
    const auto controller = Game::BuildingsController::Find();
    for (bool bought = true; bought;) {
        bought = false;
        for (const auto& building : controller->GetBuildings()) {
            if (!building || !building->IsInitialised() || !building->GetNextPrice()) continue;
            Visit(driver, Base::NameOf(building->GetAreaId()));
            // A popup stays open over further levels, and closes itself on unlocking.
            while (building->GetNextPrice() && TryRun(driver, "press Buy\n")) bought = true;
            (void)TryRun(driver, "press Close\n");
        }
    }
}

/// More arrive, and more often, until the camp holds that many.
void RaiseCap(int characters) {
    Game::BuildingsController::Find()->SetMaxCharacters(characters);
    for (const auto& spawner : Engine::GetScenes().FindComponents<Game::CharacterSpawner>()) {
        spawner->SetCharactersToSpawn(std::max(spawner->GetCharactersToSpawn(), 60));
    }
}

/// What is still for sale: nothing, once everything has been bought.
int CountUnbought() {
    const auto& buildings = Game::BuildingsController::Find()->GetBuildings();
    return static_cast<int>(std::count_if(buildings.begin(), buildings.end(), [](const auto& building) {
        return building && building->IsInitialised() && building->GetNextPrice();
    }));
}

/// As the camp counts them against its cap: a search of the scenes would cost more than a frame.
int CountCharacters() {
    return Game::Character::GetNumberOfActiveCharacters();
}

/// Everything bought, and the camp full and settled. A cap of 0 keeps the camp's own. False when the camp never held
/// that many, so that a short crowd is not timed as a full one.
[[nodiscard]] bool FillCamp(Drive::Driver& driver, int cap) {
    Run(driver, "ready\n");
    BuyEverything(driver);
    if (cap > 0) RaiseCap(cap);
    const int target = cap > 0 ? cap : Game::BuildingsController::Find()->GetMaxCharacters();
    const bool filled = driver.StepUntil([&] { return CountCharacters() >= target; }, 1800);
    driver.StepSeconds(30);
    return filled && CountCharacters() >= target;
}

/// This program, as the path of its file.
std::string OwnPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

constexpr const char* CampMemoryVariable = "BOOTCAMP_BENCH_CAMP_MEMORY";

void GameFrame(benchmark::State& state) {
    const int cap = static_cast<int>(state.range(0));
    Base::TemporaryFolder folder;
    Drive::Driver driver(App::GameSetup(MakeMachine(), Options(folder)));
    if (!FillCamp(driver, cap)) {
        state.SkipWithError(fmt::format("The camp held only {} characters", CountCharacters()).c_str());
        return;
    }

    std::vector<long> allocations;
    for (auto _ : state) {
        const long before = Testing::processAllocationCount.load(std::memory_order_relaxed);
        driver.Step();
        allocations.push_back(Testing::processAllocationCount.load(std::memory_order_relaxed) - before);
    }
    std::nth_element(allocations.begin(), allocations.begin() + allocations.size() / 2, allocations.end());
    state.counters["characters"] = CountCharacters();
    state.counters["allocations"] = static_cast<double>(allocations[allocations.size() / 2]);
    state.counters["errors"] = driver.GetGame().GetErrorCount();
    state.counters["unbought"] = CountUnbought();
    state.counters["residentMB"] = ResidentBytes() / 1e6;
}

/// Resident memory of a full camp in a process of its own, as the earlier benchmarks leave theirs behind.
void CampMemory(benchmark::State& state) {
    const std::string command = fmt::format("{}={} '{}' 2>/dev/null", CampMemoryVariable, state.range(0), OwnPath());
    for (auto _ : state) {
        std::FILE* process = popen(command.c_str(), "r");
        double megabytes = 0;
        const bool measured = process && std::fscanf(process, "%lf", &megabytes) == 1;
        if (process) pclose(process);
        if (!measured) {
            state.SkipWithError("The camp's own process measured nothing");
            return;
        }
        state.counters["residentMB"] = megabytes;
    }
}

/// Draw calls and triangles of the camp's worst views: everything bought and a full crowd after three minutes of play,
/// as left, at each zoom on the way right out, and right out over each building in turn, each seen in every window
/// size: phones in portrait and laptops in landscape.
void CampViews(benchmark::State& state) {
    Base::TemporaryFolder folder;
    Drive::Driver driver(App::GameSetup(MakeMachine(), Options(folder)));
    if (!FillCamp(driver, 0)) {
        state.SkipWithError(fmt::format("The camp held only {} characters", CountCharacters()).c_str());
        return;
    }
    driver.StepSeconds(150);
    const std::string shot = "shot " + (folder.GetPath() / "view.png").string() + "\n";
    std::vector<std::string> views{""};
    for (int pinch = 0; pinch < 6; ++pinch) views.emplace_back("pinch 0.4\n");
    for (const auto& building : Game::BuildingsController::Find()->GetBuildings()) {
        if (building && building->IsInitialised())
            views.push_back(fmt::format("visit {}\npress Close\nwait 2\n", Base::NameOf(building->GetAreaId())));
    }
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    const std::vector<Base::Vec2i> sizes{{540, 960}, {720, 1280}, {1080, 1920}, {1280, 720}, {1920, 1080}};
    auto& screen = Engine::Service<Engine::Screen>();
    for (auto _ : state) {
        for (const std::string& view : views) {
            Run(driver, view);
            for (const Base::Vec2i& size : sizes) {
                screen.SetSize(size.x, size.y);
                driver.Step();
                Run(driver, shot);
                const Engine::RenderStats stats = Engine::Shared<Engine::Graphics>().GetStats();
                mostDrawCalls = std::max(mostDrawCalls, static_cast<int>(stats.drawCalls));
                mostTriangles = std::max(mostTriangles, static_cast<int>(stats.triangles));
            }
            screen.SetSize(sizes.front().x, sizes.front().y);
        }
    }
    state.counters["drawCalls"] = mostDrawCalls;
    state.counters["triangles"] = mostTriangles;
}

/// From nothing to a camp that takes taps.
void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        Base::TemporaryFolder folder;
        Drive::Driver driver(App::GameSetup(MakeMachine(), Options(folder)));
        Run(driver, "ready\n");
        driver.GetGame().Quit();
    }
}

}  // namespace

int MeasureCampMemory() {
    const char* characters = std::getenv(CampMemoryVariable);
    if (!characters) return -1;
    Base::TemporaryFolder folder;
    Drive::Driver driver(App::GameSetup(MakeMachine(), Options(folder)));
    if (!FillCamp(driver, std::atoi(characters))) return 1;
    driver.StepSeconds(10);
    std::printf("%f\n", ResidentBytes() / 1e6);
    return 0;
}

// 0: the camp's own cap.
BENCHMARK(GameFrame)->ArgName("cap")->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(CampMemory)->ArgName("cap")->Arg(0)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(CampViews)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUp)->Iterations(3)->Unit(benchmark::kMillisecond);
