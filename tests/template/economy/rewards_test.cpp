#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/machine/clock.h"
#include "engine/core/services.h"
#include "support/game/fake_advert_platform.h"
#include "support/game/game_test.h"
#include "template/monetisation/template_advert_manager.h"

namespace Testing {
namespace {

using AdType = Quorbit::Utilities::Adverts::AdType;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game's advert manager over a network that the test answers.
class FakeTemplateAdvertManager : public Template::TemplateAdvertManager {
public:
    std::shared_ptr<FakeAdvertPlatform> fake = std::make_shared<FakeAdvertPlatform>();

protected:
    std::shared_ptr<IAdvertPlatform> CreatePlatform(std::function<void(bool)> activated) override {
        activated(true);
        return fake;
    }
};

/// The rewarded videos of the idle economy over an advert network that the test answers, with the campaign's
/// placement capped.
class RewardsTest : public GameTest {
protected:
    RewardsTest() {
        Base::GetTypes().Add<FakeTemplateAdvertManager>("FakeTemplateAdvertManager");
        AddContent("Managers/TemplateAdvertManager", R"({ "components": { "FakeTemplateAdvertManager": {} } })");
    }

    /// Boots, and notes what each placement hears from then on.
    void BootListening() {
        Boot();
        network = GetManager<Template::TemplateAdvertManager>().Cast<FakeTemplateAdvertManager>()->fake.get();
        network->capped = {"ad_campaign"};
        auto& game = GetGame();
        const auto listen = [this](Base::Event<bool>& event, const std::string& name) {
            connections.push_back(event.Connect(
                [this, name](bool available) { heard.push_back(name + (available ? " open" : " shut")); }));
        };
        listen(game.OfflineEarningsAvailabilityHasChanged, "offline");
        listen(game.CampaignAvailabilityHasChanged, "campaign");
        listen(game.SpinAvailabilityHasChanged, "spin");
        listen(game.SpinMultiplierAvailabilityHasChanged, "multiplier");
    }

    FakeAdvertPlatform* network = nullptr;
    std::vector<Base::Connection> connections;
    std::vector<std::string> heard;
};

// A video that arrives opens every placement but a capped one, which opens once the network uncaps it while the video
// is still there; a video that goes shuts them all.
TEST_F(RewardsTest, APlacementOpensWithAVideoAndACappedOneOnlyOnceUncapped) {
    BootListening();
    auto& game = GetGame();
    const auto available = [this](bool value) {
        network->AvailabilityEvent.Raise(AdType::VideoReward, value);
        Step();
    };
    StepSeconds(1.5);
    ASSERT_TRUE(network->requests.contains(AdType::VideoReward));
    network->Load(AdType::VideoReward).complete();
    available(true);
    EXPECT_THAT(heard, ElementsAre("offline open", "spin open", "multiplier open"));
    // The network keeps only the last request to hear of an uncapping, and a mere question replaces it.
    auto uncap = std::exchange(network->uncapped.at(AdType::VideoReward), {});
    EXPECT_TRUE(game.GetSpinAdvertAvailable());
    EXPECT_FALSE(game.GetCampaignAdvertAvailable());
    heard.clear();

    network->capped.clear();
    uncap();
    Step();
    EXPECT_THAT(heard, ElementsAre("campaign open"));
    EXPECT_TRUE(game.GetCampaignAdvertAvailable());
    heard.clear();

    available(false);
    EXPECT_THAT(heard, ElementsAre("offline shut", "campaign shut", "spin shut", "multiplier shut"));
    heard.clear();

    // Uncapped after the video has gone: nothing opens.
    network->capped = {"ad_campaign"};
    available(true);
    EXPECT_THAT(heard, ElementsAre("offline open", "spin open", "multiplier open"));
    heard.clear();
    network->loaded.clear();
    std::exchange(network->uncapped.at(AdType::VideoReward), {})();
    Step();
    EXPECT_THAT(heard, IsEmpty());
}

// The campaign never ends more than four hours ahead, so a save or a clock that says otherwise counts as four hours.
TEST_F(RewardsTest, ACampaignFromADamagedSaveOrUnderAClockSetBackCountsNoneToFourHours) {
    Boot();
    auto& game = GetGame();
    const double now = game.GetRealEpochSeconds();
    struct Case {
        const char* what;
        double end;
        int remaining;
        int count;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Ended", now - 100, 0, 0},
             {"A second left", now + 1, 1, 1},
             {"An hour and a second left", now + 3601, 3601, 2},
             {"Far ahead", now + 1e10, 4 * 3600, 4},
             {"Endless", std::numeric_limits<double>::infinity(), 4 * 3600, 4},
             {"Not a number", std::numeric_limits<double>::quiet_NaN(), 0, 0},
         }) {
        game.SetCampaignEndTime(c.end);
        EXPECT_EQ(game.GetCampaignTimeRemaining(), c.remaining) << c.what;
        EXPECT_EQ(game.GetCampaignCount(), c.count) << c.what;
    }

    game.SetCampaignEndTime(now + 3600);
    auto& clock = Engine::Service<Engine::ManualClock>();
    clock.SetUnixTime(clock.GetUnixTime() - 365 * 86400.0);
    EXPECT_EQ(game.GetCampaignCount(), 4) << "An hour left, and the clock set back a year";
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    EXPECT_EQ(game.GetCampaignOfflineTime(), 4 * 3600);

    const int maximumOffline = game.GetMaximumOfflineTime();
    for (const auto& [saved, read] : {std::pair(-2'147'479'200, 0), std::pair(31'546'800, 4 * 3600)}) {
        game.SetCampaignOfflineTime(saved);
        EXPECT_EQ(game.GetCampaignOfflineTime(), read) << saved;
        EXPECT_EQ(game.GetMaximumCampaignOfflineTime(), maximumOffline + read) << saved;
    }
}

}  // namespace
}  // namespace Testing
