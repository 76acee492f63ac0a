#include <string>
#include <vector>

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace Testing
