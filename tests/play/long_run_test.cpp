#include <cstdlib>
#include <unordered_map>

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime answers this; the compiler does not ship a header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "base/number_format.h"
#include "drive/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/world/characters/character.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

/// How long each character in the camp has gone without walking on, changing what it does or finishing an area.
class StillnessWatch {
public:
    static constexpr float Step = 0.5f;

    void Sample(double now) {
        std::unordered_map<Engine::Handle<Game::Character>, Seen> next;
        for (const auto& character : Game::Character::GetAllCharacters()) {
            if (!character || !character->GetGameObject().IsActiveInHierarchy()) continue;
            const Seen current{character->GetTransform().GetPosition(), character->GetCurrentActivity(),
                               character->GetAreasCompleted(), now};
            const auto found = seen.find(character);
            Seen kept = found == seen.end() ? current : found->second;
            if (glm::distance(kept.position, current.position) > Step || kept.activity != current.activity ||
                kept.areas != current.areas) {
                kept = current;
            }
            if (now - kept.since > longest) {
                longest = now - kept.since;
                longestName = character->GetGameObject().GetName();
            }
            next.emplace(character, kept);
        }
        seen = std::move(next);
    }

    double GetLongest() const { return longest; }
    const std::string& GetLongestName() const { return longestName; }

private:
    struct Seen {
        Base::Vec3 position;
        Engine::Handle<Game::Activity> activity;
        int areas = 0;
        double since = 0;
    };

    std::unordered_map<Engine::Handle<Game::Character>, Seen> seen;
    double longest = 0;
    std::string longestName;
};

/// Three hours are long enough for a camp that loses its pace to show it. The address sanitizer plays many times
/// slower, and there twelve minutes have to do, so that the test takes a small share of its time limit.
#ifdef __SANITIZE_ADDRESS__
constexpr double DefaultHours = 0.2;
#else
constexpr double DefaultHours = 3;
#endif

/// Hours of game time, from BOOTCAMP_PLAY_HOURS.
double GetHours() {
    const char* text = std::getenv("BOOTCAMP_PLAY_HOURS");
    const std::optional<double> hours = text ? Base::ParseDouble(text) : std::nullopt;
    return hours && *hours > 0 ? *hours : DefaultHours;
}

/// The game's seed, from BOOTCAMP_PLAY_SEED; 1 unless it says otherwise.
std::uint64_t GetSeed() {
    const char* text = std::getenv("BOOTCAMP_PLAY_SEED");
    const std::optional<int> seed = text ? Base::ParseInt(text) : std::nullopt;
    return seed && *seed >= 0 ? static_cast<std::uint64_t>(*seed) : 1;
}

/// The memory the camp holds. Under the address sanitizer freed memory is kept back for a while to catch late uses,
/// so the resident size climbs whatever the game does; there the heap's live bytes are what must stay level.
double GetHeldMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024 * 1024);
#else
    return GetResidentMegabytes();
#endif
}

struct Stretch {
    double income = 0;
    int mostObjects = 0;
    double megabytes = 0;
};

/// Longer than this in its space, a car has been passed over by those leaving: it holds its space, and the cars that
/// would bring more workers find no room.
constexpr double LongestParking = 15 * 60;

/// A camp with everything bought plays on for hours. After its first hour (an eighth of a shorter run), in which it
/// fills, each further stretch earns within a tenth of the first (a fifth, for stretches shorter than an hour, which
/// vary more), and live objects and memory stay level. No error is caught on the way, nobody stands still for a
/// minute, and no car stands in its space for a quarter of an hour.
TEST(LongRun, AFullCampKeepsEarningAndStaysLevel) {
    const double hours = GetHours();
    const double settling = std::min(3600.0, hours * 3600 / 8);
    const int stretchCount = hours >= 2 ? static_cast<int>(std::round(hours)) - 1 : 4;
    const double stretchSeconds = (hours * 3600 - settling) / stretchCount;
    const double spread = stretchSeconds >= 3600 ? 0.1 : 0.2;

    TemporaryFolder data;
    CampRun run(data.GetPath(), {.seed = GetSeed()});
    run.Must("ready");
    run.BuyEverything();
    ASSERT_EQ(CampRun::CountUnbought(), 0);

    StillnessWatch watch;
    double longestParked = 0;
    int seconds = 0;
    const auto play = [&](double length, Stretch* stretch) {
        const double startMoney = *CampRun::GetCurrency();
        for (int step = 0; step < std::ceil(length); ++step, ++seconds) {
            run.GetDriver().StepSeconds(1);
            watch.Sample(seconds);
            if (seconds % 10 == 0) {
                longestParked = std::max(longestParked, run.Must("state").Find("longestParked")->AsReal());
            }
            if (stretch) stretch->mostObjects = std::max(stretch->mostObjects, Engine::GetScenes().CountObjects());
        }
        if (stretch) {
            stretch->income = *CampRun::GetCurrency() - startMoney;
            stretch->megabytes = GetHeldMegabytes();
        }
    };
    play(settling, nullptr);
    std::vector<Stretch> stretches(stretchCount);
    for (Stretch& stretch : stretches) play(stretchSeconds, &stretch);

    EXPECT_EQ(run.GetErrorCount(), 0);
    EXPECT_LT(watch.GetLongest(), 60) << watch.GetLongestName() << " stood still";
    EXPECT_LE(longestParked, LongestParking);
    const Stretch& first = stretches.front();
    std::string table = fmt::format(
        "{} h, seed {}: settled after {} s, then stretches of {} s; stood still for {} s, parked for {} s at most\n",
        hours, GetSeed(), settling, stretchSeconds, watch.GetLongest(), longestParked);
    for (const Stretch& stretch : stretches) {
        table += fmt::format("income {:.0f}  objects {}  memory {:.1f} MB\n", stretch.income, stretch.mostObjects,
                             stretch.megabytes);
        EXPECT_GT(stretch.income, (1 - spread) * first.income);
        EXPECT_LT(stretch.income, (1 + spread) * first.income);
        EXPECT_LT(stretch.mostObjects, first.mostObjects * 1.1);
        EXPECT_LT(stretch.megabytes, first.megabytes + 10);
    }
    RecordProperty("stretches", table);
    std::cout << table;
}

}  // namespace
}  // namespace Testing
