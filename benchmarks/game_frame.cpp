// Whole frames of the real camp, without drawing: everything bought, at the camp's own cap and with a crowd.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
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

/// As the camp counts them against its cap: a search of the scenes would cost more than a frame.
int CountCharacters() {
    return Game::Character::GetNumberOfActiveCharacters();
}

/// A raised cap, and the arrivals to fill it: every five seconds, for as long as the camp holds fewer, each bus stop
/// starts another run of arrivals beside those under way, each run as large as the cap. So the crowd reaches the cap
/// however briefly the camp's queues and buildings keep those who come.
class Arrivals {
public:
    explicit Arrivals(int cap) : cap(cap) {
        Game::BuildingsController::Find()->SetMaxCharacters(cap);
        for (const auto& spawner : Engine::GetScenes().FindComponents<Game::CharacterSpawner>()) {
            if (!spawner->GetComponent<Game::BusController>()) continue;
            spawner->SetCharactersToSpawn(std::max(spawner->GetCharactersToSpawn(), cap));
            busStops.push_back(spawner);
        }
        if (busStops.empty()) throw std::runtime_error("The camp has no bus stop to bring more");
    }

    /// Once a second.
    void TopUp() {
        if (++seconds % 5 != 0 || CountCharacters() >= cap) return;
        for (const auto& spawner : busStops) {
            if (spawner) spawner->Spawn();
        }
    }

private:
    int cap;
    std::vector<Engine::Handle<Game::CharacterSpawner>> busStops;
    int seconds = 0;
};

/// What is still for sale: nothing, once everything has been bought.
int CountUnbought() {
    const auto& buildings = Game::BuildingsController::Find()->GetBuildings();
    return static_cast<int>(std::count_if(buildings.begin(), buildings.end(), [](const auto& building) {
        return building && building->IsInitialised() && building->GetNextPrice();
    }));
}

/// The crowd over the last minute of play.
struct Crowd {
    double average = 0;
    int most = 0;
};

/// Plays on, a minute at a time, until the crowd has stopped growing: until a minute's average is no higher than the
/// one before it. `eachSecond` runs before each second of play. None when it still grew after half an hour.
std::optional<Crowd> Settle(Drive::Driver& driver, const std::function<void()>& eachSecond) {
    constexpr int MinuteSeconds = 60;
    constexpr int MostMinutes = 30;
    double before = -1;
    for (int minute = 0; minute < MostMinutes; ++minute) {
        Crowd crowd;
        for (int second = 0; second < MinuteSeconds; ++second) {
            eachSecond();
            driver.StepSeconds(1);
            crowd.average += CountCharacters();
            crowd.most = std::max(crowd.most, CountCharacters());
        }
        crowd.average /= MinuteSeconds;
        if (crowd.average <= before) return crowd;
        before = crowd.average;
    }
    return std::nullopt;
}

/// Everything bought, and the camp full and settled. A cap of 0 keeps the camp's own cap and arrivals; a raised one
/// brings more, until the camp holds that many. Answers why not, so that a short crowd is not timed as a full one: the
/// camp still grew after half an hour, it never held a raised cap, or it settled under half its own.
[[nodiscard]] std::optional<std::string> FillCamp(Drive::Driver& driver, int cap) {
    Run(driver, "ready\n");
    BuyEverything(driver);
    std::optional<Arrivals> arrivals;
    if (cap > 0) arrivals.emplace(cap);
    const std::optional<Crowd> crowd = Settle(driver, [&] {
        if (arrivals) arrivals->TopUp();
    });
    if (!crowd) return fmt::format("The camp still grew after half an hour, to {} characters", CountCharacters());
    if (cap > 0 && crowd->most < cap) {
        return fmt::format("The camp held at most {} of its {} characters", crowd->most, cap);
    }
    const int ownCap = Game::BuildingsController::Find()->GetMaxCharacters();
    if (cap == 0 && crowd->average * 2 < ownCap) {
        return fmt::format("The camp settled at {:.0f} characters, under half its cap of {}", crowd->average, ownCap);
    }
    return std::nullopt;
}

/// This program, as the path of its file.
std::string OwnPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

constexpr const char* CampMemoryVariable = "BOOTCAMP_BENCH_CAMP_MEMORY";

/// Each view in the first window size only.
bool brief = false;

/// Frames of a full camp, without drawing. The crowd it held is the average over the frames timed.
void GameFrame(benchmark::State& state) {
    const int cap = static_cast<int>(state.range(0));
    Base::TemporaryFolder folder;
    Drive::Driver driver(App::GameSetup(MakeMachine(), Options(folder)));
    if (const auto unfilled = FillCamp(driver, cap)) {
        state.SkipWithError(unfilled->c_str());
        return;
    }

    std::vector<long> allocations;
    double characters = 0;
    for (auto _ : state) {
        const long before = Testing::processAllocationCount.load(std::memory_order_relaxed);
        driver.Step();
        allocations.push_back(Testing::processAllocationCount.load(std::memory_order_relaxed) - before);
        characters += CountCharacters();
    }
    const auto middle = allocations.begin() + static_cast<std::ptrdiff_t>(allocations.size() / 2);
    std::nth_element(allocations.begin(), middle, allocations.end());
    state.counters["characters"] = characters / static_cast<double>(allocations.size());
    state.counters["allocations"] = static_cast<double>(*middle);
    state.counters["errors"] = driver.GetGame().GetErrorCount();
    state.counters["unbought"] = CountUnbought();
    state.counters["residentMB"] = ResidentBytes() / 1e6;
}

/// Resident memory of a full camp in a process of its own, as the earlier benchmarks leave theirs behind. That process
/// answers its megabytes and its crowd, or why its camp did not fill.
void CampMemory(benchmark::State& state) {
    const std::string command = fmt::format("{}={} '{}' 2>/dev/null", CampMemoryVariable, state.range(0), OwnPath());
    for (auto _ : state) {
        std::FILE* process = popen(command.c_str(), "r");
        char answer[256] = {};
        const bool answered = process && std::fgets(answer, sizeof answer, process);
        if (process) pclose(process);
        double megabytes = 0;
        int characters = 0;
        if (std::sscanf(answer, "%lf %d", &megabytes, &characters) != 2) {
            const std::string reason = std::string(answer).substr(0, std::string(answer).find('\n'));
            state.SkipWithError(answered ? reason.c_str() : "The camp's own process measured nothing");
            return;
        }
        state.counters["residentMB"] = megabytes;
        state.counters["characters"] = characters;
    }
}

/// Draw calls and triangles of the camp's worst views: everything bought and the crowd settled, as left, at each zoom
/// on the way right out, and right out over each building in turn, each seen in every window size: phones in portrait
/// and laptops in landscape.
void CampViews(benchmark::State& state) {
    Base::TemporaryFolder folder;
    Drive::Driver driver(App::GameSetup(MakeMachine(), Options(folder)));
    if (const auto unfilled = FillCamp(driver, 0)) {
        state.SkipWithError(unfilled->c_str());
        return;
    }
    const int characters = CountCharacters();
    const std::string shot = "shot " + (folder.GetPath() / "view.png").string() + "\n";
    std::vector<std::string> views{""};
    for (int pinch = 0; pinch < 6; ++pinch) views.emplace_back("pinch 0.4\n");
    for (const auto& building : Game::BuildingsController::Find()->GetBuildings()) {
        if (building && building->IsInitialised())
            views.push_back(fmt::format("visit {}\npress Close\nwait 2\n", Base::NameOf(building->GetAreaId())));
    }
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    std::vector<Base::Vec2i> sizes{{540, 960}, {720, 1280}, {1080, 1920}, {1280, 720}, {1920, 1080}};
    if (brief) sizes.resize(1);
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
    state.counters["characters"] = characters;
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

void SetBrief(bool value) {
    brief = value;
}

int MeasureCampMemory() {
    const char* characters = std::getenv(CampMemoryVariable);
    if (!characters) return -1;
    Base::TemporaryFolder folder;
    Drive::Driver driver(App::GameSetup(MakeMachine(), Options(folder)));
    if (const auto unfilled = FillCamp(driver, std::atoi(characters))) {
        std::printf("%s\n", unfilled->c_str());
        return 1;
    }
    driver.StepSeconds(10);
    std::printf("%f %d\n", ResidentBytes() / 1e6, CountCharacters());
    return 0;
}

// 0: the camp's own cap. A minute of frames, so that the camp is filled once.
BENCHMARK(GameFrame)->ArgName("cap")->Arg(0)->Arg(500)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(CampMemory)->ArgName("cap")->Arg(0)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(CampViews)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUp)->Iterations(3)->Unit(benchmark::kMillisecond);
