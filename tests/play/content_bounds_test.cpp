#include <algorithm>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "drive/driver.h"
#include "engine/core/scene.h"
#include "support/app/camp_run.h"
#include "support/app/program.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

using testing::HasSubstr;

/// The game's own content in a folder of its own, with one text of one file written otherwise.
class ChangedContent {
public:
    ChangedContent(const std::string& file, const std::string& shipped, const std::string& changed) {
        std::filesystem::copy(GetSourceFolder() / "content", folder.GetPath(),
                              std::filesystem::copy_options::recursive);
        const std::filesystem::path path = folder.GetPath() / file;
        std::string text = Base::ReadFile(path);
        const std::size_t at = text.find(shipped);
        if (at == std::string::npos || text.find(shipped, at + 1) != std::string::npos) {
            throw std::runtime_error(fmt::format("{} does not hold '{}' once", file, shipped));
        }
        Base::WriteFileAtomically(path, text.replace(at, shipped.size(), changed));
    }

    const std::filesystem::path& GetPath() const { return folder.GetPath(); }

private:
    TemporaryFolder folder;
};

/// Content whose value is out of bounds stops the game at start-up, and what it says names the file that wrote the
/// value, the object and the field.
void ExpectRefused(const ChangedContent& content, const std::string& message) {
    const DriveResult result = Drive("ready", {"--content", content.GetPath().string()});
    EXPECT_FALSE(result.Get(0, "ok").AsBool());
    EXPECT_THAT(result.errorOutput, HasSubstr("ContentError: " + message));
}

/// Every size that the drill yard's and the gate's lines may be given plays: in five minutes of a fresh camp nothing
/// goes wrong, and the recruits train and pay in both halves of them, also where the line would run far past the
/// ground. Sizes beyond the bounds are refused.
TEST(ContentBounds, EveryQueueSizeThatLoadsPlaysAndOthersAreRefusedNamingTheFileObjectAndField) {
    struct Case {
        const char* file;
        const char* shipped;
        const char* object;
        int size;
        bool loads;
    };
    const std::string drill = "World/Buildings/drill_yard.jsonc";
    const std::string gate = "World/Buildings/entrance.jsonc";
    const std::string drillObject = "object 'Camp/Trainings/Drill Yard': Building";
    const std::string gateObject = "object 'Camp/Arrival/Entrance': RecruitEntrance";
    const Case cases[] = {
        {drill.c_str(), R"("OverrideQueueSize": 1)", drillObject.c_str(), 1, true},
        {drill.c_str(), R"("OverrideQueueSize": 1)", drillObject.c_str(), 100, true},
        {drill.c_str(), R"("OverrideQueueSize": 1)", drillObject.c_str(), 0, false},
        {drill.c_str(), R"("OverrideQueueSize": 1)", drillObject.c_str(), 101, false},
        {gate.c_str(), R"("OverrideQueueSize": 6)", gateObject.c_str(), 1, true},
        {gate.c_str(), R"("OverrideQueueSize": 6)", gateObject.c_str(), 100, true},
        {gate.c_str(), R"("OverrideQueueSize": 6)", gateObject.c_str(), 0, false},
        {gate.c_str(), R"("OverrideQueueSize": 6)", gateObject.c_str(), 101, false},
    };
    for (const auto& [file, shipped, object, size, loads] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", file, size));
        const ChangedContent content(file, shipped, fmt::format(R"("OverrideQueueSize": {})", size));
        if (!loads) {
            ExpectRefused(content,
                          fmt::format("{}: {}: field 'OverrideQueueSize': {} is outside 1 to 100", file, object, size));
            continue;
        }
        const DriveResult result =
            Drive("ready\nwait 150\nstate\nwait 150\nstate", {"--content", content.GetPath().string()});
        EXPECT_EQ(result.status, 0) << result.errorOutput;
        EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
        const double half = result.Get(2, "currency").AsReal();
        EXPECT_GT(half, 0);
        EXPECT_GT(result.Get(-1, "currency").AsReal(), half);
    }
}

/// An hour of play, or twenty minutes under the address sanitizer, which plays many times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr int Minutes = 20;
#else
constexpr int Minutes = 60;
#endif

/// The car park calls as many cars at a time as it may: with everything bought, the camp's live objects stay level
/// once it has filled, and nothing goes wrong. One car more is refused.
TEST(ContentBounds, TheMostCarsThatACallMayBringKeepAFullCampLevelAndMoreAreRefused) {
    const std::string file = "World/Buildings/car_park.jsonc";
    const std::string shipped = R"("numberToSpawn": 1)";
    ExpectRefused(ChangedContent(file, shipped, R"("numberToSpawn": 7)"),
                  file + ": object 'Camp/Car Park': VehicleSpawner: field 'numberToSpawn': 7 is outside 0 to 6");

    const ChangedContent content(file, shipped, R"("numberToSpawn": 6)");
    TemporaryFolder data;
    CampRun run(data.GetPath(), {.content = content.GetPath()});
    run.Must("ready");
    run.BuyEverything();
    ASSERT_EQ(CampRun::CountUnbought(), 0);

    // The first sixth fills the camp; each later one holds no more objects than a tenth above the most of the second.
    constexpr int Stretches = 6;
    int most[Stretches] = {};
    for (int second = 0; second < Minutes * 60; ++second) {
        run.GetDriver().StepSeconds(1);
        int& stretchMost = most[second * Stretches / (Minutes * 60)];
        stretchMost = std::max(stretchMost, Engine::GetScenes().CountObjects());
    }
    EXPECT_EQ(run.GetErrorCount(), 0);
    for (int stretch = 2; stretch < Stretches; ++stretch) {
        EXPECT_LT(most[stretch], most[1] * 1.1) << "stretch " << stretch << " of " << testing::PrintToString(most);
    }
}

}  // namespace
}  // namespace Testing
