/*
 * Plays the rewarded power-up column frame by frame in a small world and checks which button
 * shows, how long its effect runs and what the van or crate does. SetPowerUps writes the balance
 * rows first, BootAndSetUp then boots the game and hands it to the AdsController, and StepSeconds
 * moves time on. An effect starts through a forced grant, through a press whose video counts as
 * watched without a network, or through an advert network that the test answers by hand.
 */
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/text/text_graphic.h"
#include "support/game/fake_advert_platform.h"
#include "support/game/game_test.h"
#include "template/monetisation/power_ups/ads_controller.h"
#include "template/monetisation/power_ups/ads_controller_offer.h"
#include "template/monetisation/power_ups/rv_game_object.h"
#include "template/monetisation/power_ups/rv_vehicle.h"
#include "template/monetisation/power_ups/ui_timer_border.h"
#include "template/monetisation/template_advert_manager.h"

namespace Game {
namespace {

using Type = AdsController::Type;
using Mode = AdPowerUpButton::Mode;

// The duration of an offer that does not run out, such as one that waits on an object in the
// world.
constexpr float Infinity = std::numeric_limits<float>::infinity();

// A column with a button of each mode: gold and the van's car share one button for offer and timer, golf has one of
// each. The van carries the car offer in the world.
constexpr const char* World = R"([
  { "name": "Camera", "tag": "MainCamera", "components": { "Camera": {} } },
  { "name": "PowerUps", "layer": "UI", "components": { "Canvas": {}, "AdsController": { "powerups": [
      { "type": "GoldReward", "placementTag": "pu_gold", "button": "Gold" },
      { "type": "CarFrequency", "placementTag": "pu_car", "button": "Car" },
      { "type": "GolfSpeedup", "placementTag": "pu_golf", "button": "GolfOffer" },
      { "type": "GolfSpeedup", "placementTag": "pu_golf", "button": "GolfTimer" } ] } },
    "children": [
      { "name": "Gold", "from": "PowerUps/power_up_button" },
      { "name": "Car", "from": "PowerUps/power_up_button" },
      { "name": "GolfOffer", "from": "PowerUps/power_up_button", "components": { "AdPowerUpButton": { "mode": "Offer" } } },
      { "name": "GolfTimer", "from": "PowerUps/power_up_button", "components": { "AdPowerUpButton": { "mode": "Timer" } } } ] },
  { "name": "Van", "components": { "RVGameObject": { "type": "CarFrequency", "activateVFX": "Smoke", "offerAfterArrived": true },
                                    "Animator": { "controller": "@PowerUps/world_object_animator" } },
    "children": [{ "name": "Smoke", "active": false }] },
  { "name": "CrateZone", "position": [10, 3, 20], "components": { "BoxCollider": { "size": [6, 2, 4] } } },
  { "name": "Crate", "components": { "RVCrate": { "spawnBounds": "CrateZone", "tapCollider": "Lid" } },
    "children": [{ "name": "Lid" }] } ])";

// Shared world and helpers. Each test has to set its rows before it boots, and an error left over
// at the end fails it.
class PowerUpsTest : public Testing::GameTest {
protected:
    PowerUpsTest() { SetWorld(World); }
    void TearDown() override {
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // The time scale is static and several tests set it to 0 or leave that to a video, so it
        // is put back for whatever test runs next.
        Engine::Time::SetTimeScale(1);
    }

    /// Seconds, with a lock-out, offer duration, first and second duration and the chain.
    void SetPowerUps(const std::string& gold = "2, 100, 30, 0", const std::string& car = "1, 100, 20, 0",
                     const std::string& golf = "3, 100, 40, 0", const std::string& carChain = "") {
        // Builds one balance row from a text such as "2, 100, 30, 0". Values that the text leaves
        // out stay 0, because sscanf does not touch the variables it finds no number for.
        const auto row = [](const char* type, const std::string& values, const std::string& chain) {
            float lockout = 0, offer = 0, first = 0, second = 0;
            std::sscanf(values.c_str(), "%f, %f, %f, %f", &lockout, &offer, &first, &second);
            return fmt::format(R"({{ "type": "{}", "lockout": {}, "offerDuration": {}, "duration1": {},
                                     "duration2": {}, "multiplier": 2.5, "chainTrigger": "{}" }})",
                               type, lockout, offer, first, second, chain);
        };
        // Only the car row can carry a chain trigger; gold and golf get an empty one.
        SetRows("Data/balance", fmt::format(R"("MetaDataStorageIdleWorld": [{{ "world": "Camp", "id": "camp" }}],
                                       "MetaDataStorageIdleRewardedVideo": [{}, {}, {}])",
                                            row("GoldReward", gold, ""), row("CarFrequency", car, carChain),
                                            row("GolfSpeedup", golf, "")));
    }

    void BootAndSetUp() {
        Boot();
        controller = GetGame().GetAdsController();
        // A failed ASSERT leaves only this helper, not the test that called it. It does keep Setup
        // from being called on an empty handle.
        ASSERT_TRUE(controller);
        controller->Setup(&GetGame());
    }

    Engine::Handle<AdPowerUpButton> Button(const std::string& name) const {
        return Find(name)->GetComponent<AdPowerUpButton>();
    }
    // Inactive objects are searched too, since the van's object is switched off once it has driven
    // away.
    Engine::Handle<RVGameObject> Van() const {
        return Engine::GetScenes().FindComponent<RVGameObject>(Engine::Inactive::Include);
    }
    std::string Label(const std::string& name) const {
        return Child(name, "Label")->GetComponent<Engine::TextGraphic>()->GetText();
    }
    Engine::Handle<Engine::GameObject> Child(const std::string& name, const std::string& child) const {
        return Find(name)->FindBelow(child);
    }
    // Zero is the top of the column and lower buttons have negative values.
    float ColumnY(const std::string& name) const { return Button(name)->GetContainer()->GetAnchoredPosition().y; }
    // Sixty steps make a second. Rounding to the nearest step keeps a float such as 1.9 from
    // losing one to truncation: 1.9 s is 114 steps.
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    // Offers need an advert to be available. The debug mode without adverts provides that, and in
    // it a pressed button's video counts as watched with no network behind it.
    void SetAdverts(bool available) { GetGame().SetDebugNoAds(available); }

    Engine::Handle<AdsController> controller;
};

TEST_F(PowerUpsTest, AnOfferAppearsAfterItsLockOutOfGameTimeOnceAnAdvertCanBeShown) {
    SetPowerUps("2, 100, 30, 0", "50, 100, 20, 0", "50, 100, 40, 0");
    BootAndSetUp();
    const auto gold = Button("Gold");

    // Time with the time scale at 0 does not count.
    Engine::Time::SetTimeScale(0);
    // These five seconds are longer than gold's lock-out of 2, so an offer would be due if
    // unscaled time counted.
    StepSeconds(5);
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(controller->GetTotalTime(), 0.0f);
    StepSeconds(1.9f);
    EXPECT_FALSE(gold->GetVisible());

    // Due, but no advert: it waits, and shows in the first frame that has one.
    StepSeconds(1);
    // At 2.9 s of game time the lock-out of 2 s is over, so only the lack of an advert holds the
    // offer back.
    EXPECT_FALSE(gold->GetVisible());
    SetAdverts(true);
    Step();
    EXPECT_TRUE(gold->GetVisible());
    EXPECT_FALSE(gold->IsEffectActive());
    EXPECT_EQ(controller->GetNextOfferType(), Type::GoldReward);
    // A button moves to the front of the list when it is shown.
    EXPECT_EQ(controller->GetPowerupButtons().front(), gold);

    // The border runs down over the offer's duration, and the slide in ends.
    StepSeconds(40);
    EXPECT_FALSE(gold->IsAnimating());
    // An offer has no effect time to show, so the label stays at zero while the border alone
    // counts down: 40 of 100 seconds gone leaves a fill of 0.6.
    EXPECT_EQ(Label("Gold"), "00:00");
    EXPECT_NEAR(Child("Gold", "Border")->GetComponent<Engine::Image>()->GetFillAmount(), 0.6f, 0.02f);
    EXPECT_EQ(gold->GetContainer()->GetAnchoredPosition().y, 0.0f);
}

TEST_F(PowerUpsTest, WhileALocalChainIsPendingOnlyItsOwnTypeIsOffered) {
    SetPowerUps("2, 100, 30, 0", "1, 100, 20, 0", "50, 100, 40, 0");
    BootAndSetUp();
    SetAdverts(true);
    // The car offer waits for its van, which then brings the button.
    StepSeconds(1.5f);
    // The car is due at 1 s, before gold at 2 s. Its van sets offerAfterArrived, so at 1.5 s the
    // van is on its way and the button has yet to appear.
    EXPECT_TRUE(Van()->IsBusy());
    EXPECT_EQ(controller->GetNextOfferType(), Type::CarFrequency);
    StepSeconds(1);
    EXPECT_TRUE(Button("Car")->GetVisible());
    // The row's offer duration of 100 does not apply to an offer that came with the van.
    EXPECT_EQ(Button("Car")->GetDuration(), Infinity);

    StepSeconds(5);
    EXPECT_FALSE(Button("Gold")->GetVisible()) << "due, but held back by the chain";

    // Once the car offer is dropped, its chain (none) frees the others.
    controller->Hide(Type::CarFrequency);
    // Gold has been due since 2 s, so it needs no new lock-out, only the chain out of its way and
    // its turn.
    StepSeconds(10);
    EXPECT_TRUE(Button("Gold")->GetVisible());
}

// The fourth value of the row, the second duration, limits the time left after a grant, and 0
// means no limit. With a limit of 50, 30 + 30 gives 50; without one it gives 60. The third value
// plays no part, since ForcePowerUp brings its own seconds.
TEST_F(PowerUpsTest, StackedGrantsExtendTheTimerUpToTheSecondDuration) {
    struct Case {
        const char* gold;
        float first, second, remaining;
    } cases[] = {
        {"100, 100, 30, 50", 30, 30, 50},  // capped so that at most 50 s remain
        {"100, 100, 30, 0", 30, 30, 60},   // no cap
        {"100, 100, 30, 50", 60, 10, 50},  // the first grant is capped too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        SetPowerUps(c.gold);
        BootAndSetUp();
        GetGame().ForcePowerUp(Type::GoldReward, c.first);
        // One frame passes between the grants, so about 0.02 s has run off the first, which the
        // tolerance below allows for.
        Step();
        GetGame().ForcePowerUp(Type::GoldReward, c.second);
        EXPECT_TRUE(Button("Gold")->IsEffectActive());
        EXPECT_NEAR(Button("Gold")->GetRemainingDuration(), c.remaining, 0.05f);
        // The next case needs its own balance rows, so this run ends before they are set and the
        // game boots again.
        QuitToNewRun();
    }
}

TEST_F(PowerUpsTest, AGrantOnAButtonStillOfferingIgnoresTheOffersTimeLeft) {
    SetPowerUps("100, 100, 30, 50");
    BootAndSetUp();
    // An endless offer, as one that waited for its world object.
    controller->ShowOffer(Type::GoldReward, Infinity);
    // The grant takes the first duration, 30. Had the endless offer time been added to it, the
    // limit of 50 would show instead.
    controller->ActivatePowerUp(Type::GoldReward);
    EXPECT_TRUE(Button("Gold")->IsEffectActive());
    EXPECT_EQ(Button("Gold")->GetRemainingDuration(), 30.0f);
    StepSeconds(5.5f);
    // 24.5 s are left and the label drops the fraction.
    EXPECT_EQ(Label("Gold"), "00:24");
}

TEST_F(PowerUpsTest, AWatchedVideoStartsThePowerUpAndRestoresTheTimeScale) {
    SetPowerUps("1, 100, 90, 0");
    BootAndSetUp();
    SetAdverts(true);
    StepSeconds(1.5f);
    const auto gold = Button("Gold");
    ASSERT_TRUE(gold->GetVisible());

    // Without adverts to show, a press plays the video straight away.
    controller->OnButtonPressed(gold);
    EXPECT_EQ(Engine::Time::GetTimeScale(), 0.0f);
    // The video ends although the time scale is 0, so its end cannot hang on scaled time.
    StepSeconds(0.1f);
    EXPECT_EQ(Engine::Time::GetTimeScale(), 1.0f);
    EXPECT_TRUE(gold->IsEffectActive());
    EXPECT_TRUE(gold->GetVisible());
    // A few frames of the 90 s have already run, and 89.9 s is shown as 01:29.
    EXPECT_EQ(Label("Gold"), "01:29");
    EXPECT_TRUE(GetGame().GetInputEnabled());

    // A running effect is never offered again meanwhile.
    StepSeconds(30);
    // By now the lock-out of 1 s has passed many times over, yet the button still shows the timer
    // of its effect.
    EXPECT_TRUE(gold->IsEffectActive());
    EXPECT_EQ(Label("Gold"), "00:59");
}

/// The game's advert manager over a network that the test answers.
class FakeTemplateAdvertManager : public Template::TemplateAdvertManager {
public:
    // Shared with the manager through CreatePlatform, so what the test does to this object is what
    // the manager's adverts see.
    std::shared_ptr<Testing::FakeAdvertPlatform> fake = std::make_shared<Testing::FakeAdvertPlatform>();

protected:
    std::shared_ptr<IAdvertPlatform> CreatePlatform(std::function<void(bool)> activated) override {
        // Reports success before the platform is returned, so activation is already over when the
        // manager receives it.
        activated(true);
        return fake;
    }
};

TEST_F(PowerUpsTest, AVideoFromTheAdvertNetworkIsWatchedOrTurnedDown) {
    using Quorbit::Utilities::Adverts::AdType;
    Base::GetTypes().Add<FakeTemplateAdvertManager>("FakeTemplateAdvertManager");
    // The manager is created from this content by type name, so both the type and the content have
    // to be registered before the boot.
    AddContent("Managers/TemplateAdvertManager", R"({ "components": { "FakeTemplateAdvertManager": {} } })");
    SetPowerUps("1, 100, 90, 0");
    BootAndSetUp();
    // The cast yields an empty handle if the game made its usual manager instead, and the assert
    // below then stops the test.
    const auto adverts = GetManager<Template::TemplateAdvertManager>().Cast<FakeTemplateAdvertManager>();
    ASSERT_TRUE(adverts);
    Testing::FakeAdvertPlatform& network = *adverts->fake;
    const auto gold = Button("Gold");

    // Nothing is offered until the network has a video to show.
    StepSeconds(1.5f);
    EXPECT_FALSE(gold->GetVisible());
    // Answers the request for a rewarded video that the manager has already made; from here on an
    // advert is available.
    network.Load(AdType::VideoReward).complete();
    Step(2);
    ASSERT_TRUE(gold->GetVisible());

    // Watching it to the end starts the power-up, with the game stood still meanwhile.
    controller->OnButtonPressed(gold);
    // With a real network the press alone does not play the video. This call is the player's yes,
    // and the placement tag it displays comes from the button's entry in the world.
    controller->OnDisplayAd();
    EXPECT_THAT(network.calls, testing::Contains("DisplayAd pu_gold"));
    EXPECT_EQ(Engine::Time::GetTimeScale(), 0.0f);
    StepSeconds(1);
    // The effect waits for the network's answer, not for time to pass.
    EXPECT_FALSE(gold->IsEffectActive());
    network.EndDisplay(AdType::VideoReward).watched();
    Step();
    EXPECT_EQ(Engine::Time::GetTimeScale(), 1.0f);
    EXPECT_TRUE(gold->IsEffectActive());
    EXPECT_NEAR(gold->GetRemainingDuration(), 90, 0.1f);
    EXPECT_TRUE(GetGame().GetInputEnabled());

    // A second video on the running power-up stacks onto its timer, which stands still while the player decides.
    StepSeconds(10);
    // The first video is used up, so a new request must be open before another can be loaded.
    ASSERT_TRUE(network.requests.contains(AdType::VideoReward));
    network.Load(AdType::VideoReward).complete();
    Step();
    controller->OnButtonPressed(gold);
    StepSeconds(2);
    controller->OnDisplayAd();
    network.EndDisplay(AdType::VideoReward).watched();
    Step();
    // After 10 s, 80 of the 90 s were left. The 2 s spent deciding do not count, and the second
    // video adds 90, which makes 170. The row's second duration is 0, so nothing limits the sum.
    EXPECT_NEAR(gold->GetRemainingDuration(), 170, 0.1f);

    // A reset ends it and takes the button away.
    controller->Reset();
    EXPECT_FALSE(gold->IsEffectActive());
    EXPECT_FALSE(gold->GetVisible());

    // Turned down half way, a video gives nothing and the offer goes.
    StepSeconds(10);
    ASSERT_TRUE(network.requests.contains(AdType::VideoReward));
    network.Load(AdType::VideoReward).complete();
    StepSeconds(10);
    ASSERT_TRUE(gold->GetVisible());
    controller->OnButtonPressed(gold);
    controller->OnDisplayAd();
    EXPECT_EQ(Engine::Time::GetTimeScale(), 0.0f);
    // The cancelled answer has to restore the time scale as well, or the game would stay frozen
    // after a video that was turned down.
    network.EndDisplay(AdType::VideoReward).cancelled();
    Step();
    EXPECT_EQ(Engine::Time::GetTimeScale(), 1.0f);
    EXPECT_FALSE(gold->IsEffectActive());
    EXPECT_FALSE(gold->GetVisible());
}

TEST_F(PowerUpsTest, PressingARunningPowerUpStopsItsTimerUntilThePlayerDecides) {
    SetPowerUps("100, 100, 30, 0");
    BootAndSetUp();
    const auto gold = Button("Gold");
    GetGame().ForcePowerUp(Type::GoldReward, 60);
    StepSeconds(1);
    // The button slides in while its effect already runs, and the slide is over within this first
    // second.
    ASSERT_FALSE(gold->IsAnimating());

    // Pausing and resuming by hand does the same.
    gold->Pause();
    StepSeconds(1);
    // Of the 60 s one ran before the pause and none during it.
    EXPECT_NEAR(gold->GetRemainingDuration(), 59, 0.05f);
    gold->Resume();
    StepSeconds(1);
    EXPECT_NEAR(gold->GetRemainingDuration(), 58, 0.05f);

    // With adverts to sell, a press opens the popup and holds the timer.
    controller->OnButtonPressed(gold);
    StepSeconds(2);
    EXPECT_NEAR(gold->GetRemainingDuration(), 58, 0.05f);
    // Only this button's timer stands still; unlike during a video, the game goes on.
    EXPECT_EQ(Engine::Time::GetTimeScale(), 1.0f);

    // Turning the video down ends the effect and takes the button away.
    controller->OnCancelAd();
    EXPECT_FALSE(gold->IsEffectActive());
    EXPECT_FALSE(gold->GetVisible());
    EXPECT_EQ(gold->GetRemainingDuration(), 0.0f);
    // A hidden button moves to the back of the list.
    EXPECT_EQ(controller->GetPowerupButtons().back(), gold);
}

// Both golf buttons have the type GolfSpeedup. The one in offer mode shows the offer, the one in
// timer mode shows the running effect, and the two are not visible together.
TEST_F(PowerUpsTest, ATimerOnlyButtonHidesTheOfferOfItsType) {
    SetPowerUps("100, 100, 30, 0", "100, 100, 20, 0", "3, 100, 40, 0");
    BootAndSetUp();
    SetAdverts(true);
    StepSeconds(3.5f);
    ASSERT_TRUE(Button("GolfOffer")->GetVisible());
    controller->OnButtonPressed(Button("GolfOffer"));
    // Long enough for the video to count as watched and for the column to swap the two buttons.
    StepSeconds(1);
    EXPECT_TRUE(Button("GolfTimer")->IsEffectActive());
    EXPECT_TRUE(Button("GolfTimer")->GetVisible());
    EXPECT_FALSE(Button("GolfOffer")->GetVisible());
    EXPECT_EQ(controller->GetPowerupButtons().front(), Button("GolfTimer"));
}

TEST_F(PowerUpsTest, ResetEndsEveryEffectHidesEveryButtonAndRestartsEachLockOut) {
    SetPowerUps("5, 100, 30, 0", "100, 100, 20, 0", "5, 100, 40, 0");
    BootAndSetUp();
    SetAdverts(true);
    StepSeconds(5.5f);
    // Grants go through whether or not an offer is showing. Gold comes first and golf second,
    // which sets the order in the column below.
    GetGame().ForcePowerUp(Type::GoldReward, 60);
    GetGame().ForcePowerUp(Type::GolfSpeedup, 60);
    StepSeconds(1);
    ASSERT_TRUE(Button("Gold")->IsEffectActive());
    ASSERT_TRUE(Button("GolfTimer")->GetVisible());
    // The column stacks its visible buttons downwards, latest first.
    EXPECT_FALSE(Button("GolfOffer")->GetVisible());
    // The latest grant sits at the top and pushes gold one place, 100 units, down. The tolerance
    // leaves room for the end of the slide.
    EXPECT_NEAR(ColumnY("GolfTimer"), 0, 0.5f);
    EXPECT_NEAR(ColumnY("Gold"), -100, 0.5f);

    controller->Reset();
    for (const char* name : {"Gold", "Car", "GolfOffer", "GolfTimer"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Button(name)->GetVisible());
        EXPECT_FALSE(Button(name)->IsEffectActive());
    }
    // Lock-outs count from an offer's last active time, so a reset moves that time to the present
    // for all three types, including the car, which had not been shown.
    const double now = controller->GetTotalTime();
    for (const Type type : {Type::GoldReward, Type::CarFrequency, Type::GolfSpeedup})
        EXPECT_EQ(controller->FindOffer(type)->GetLastActiveTime(), now);

    // Each offer waits its whole lock-out again.
    StepSeconds(4.5f);
    EXPECT_FALSE(Button("Gold")->GetVisible());
    EXPECT_FALSE(Button("GolfOffer")->GetVisible());
    // Gold and golf fall due at the same moment, 5 s after the reset. Which one is offered first
    // is left open, so either button will do.
    StepSeconds(9);
    EXPECT_TRUE(Button("Gold")->GetVisible() || Button("GolfOffer")->GetVisible());
}

TEST_F(PowerUpsTest, WithoutSetUpGrantsAndResetsDoNothing) {
    SetPowerUps();
    Boot();
    // The world has its controller here, but Setup is deliberately not called on it.
    controller = GetGame().GetAdsController();
    ASSERT_TRUE(controller);
    EXPECT_NO_THROW(GetGame().ForcePowerUp(Type::GoldReward, 30));
    EXPECT_NO_THROW(controller->Reset());
    StepSeconds(5);
    EXPECT_FALSE(Button("Gold")->GetVisible());
    EXPECT_FALSE(Button("Gold")->IsEffectActive());
    // Without Setup even the controller's clock stands still, so no lock-out can run out.
    EXPECT_EQ(controller->GetTotalTime(), 0.0f);

    // A world without a controller takes a grant too.
    QuitToNewRun();
    // The world can be swapped only between runs: after quitting the last one and before the next
    // boot.
    SetWorld(R"([{ "name": "Camera", "tag": "MainCamera", "components": { "Camera": {} } }])");
    Boot();
    EXPECT_FALSE(GetGame().GetAdsController());
    EXPECT_NO_THROW(GetGame().ForcePowerUp(Type::GoldReward, 30));
}

TEST_F(PowerUpsTest, AForcedGrantWaitsUntilTheWorldObjectIsFree) {
    SetPowerUps("100, 100, 30, 0", "100, 100, 20, 0");
    BootAndSetUp();
    const auto van = Van();
    van->Appear();
    van->Appear();  // busy: ignored
    EXPECT_TRUE(van->IsBusy());
    EXPECT_TRUE(van->GetGameObject().IsActiveSelf());

    GetGame().ForcePowerUp(Type::CarFrequency, 45);
    // The van is still busy, so the grant is held back and not lost.
    StepSeconds(1);
    EXPECT_FALSE(Button("Car")->IsEffectActive());

    // It drives away; then the grant goes through and lights its effect.
    van->Disappear();
    StepSeconds(1);
    EXPECT_FALSE(van->IsBusy());
    EXPECT_TRUE(Button("Car")->IsEffectActive());
    // The full 45 s start when the van is gone. Had the second of waiting counted, the label would
    // be near 00:43.
    EXPECT_EQ(Label("Car"), "00:44");
    // The world file starts the smoke switched off, so the effect must have switched it on.
    EXPECT_TRUE(van->GetActivateVFX()->IsActiveSelf());
}

TEST_F(PowerUpsTest, ACancelledOfferFromTheWorldWaitsOutAnEffectsLengthAndTheVanLeaves) {
    SetPowerUps("100, 100, 30, 0", "1, 100, 20, 0");
    BootAndSetUp();
    SetAdverts(true);
    StepSeconds(3);
    ASSERT_TRUE(Button("Car")->GetVisible());

    // A tap on the van opens the same question as a press on its button, and the cancel below
    // answers it.
    controller->OnRVGameObjectTapped(Van());
    controller->OnCancelAd();
    EXPECT_FALSE(Button("Car")->GetVisible());
    // The last active time is set 20 s ahead, the row's first duration, so the offer stays away
    // for that time and its lock-out of 1 s on top.
    EXPECT_EQ(controller->FindOffer(Type::CarFrequency)->GetLastActiveTime(), controller->GetTotalTime() + 20);
    StepSeconds(1);
    EXPECT_FALSE(Van()->IsBusy());
    // The van's object is switched off once it has left, which is why Van() also looks among
    // inactive ones.
    EXPECT_FALSE(Van()->GetGameObject().IsActiveSelf());
}

TEST_F(PowerUpsTest, TheButtonShowsTimeLeftOrAnInstantValue) {
    SetPowerUps();
    BootAndSetUp();
    const auto gold = Button("Gold");
    EXPECT_EQ(gold->GetRemainingTime(), "00:00");

    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {{60, "01:00"}, {125.7f, "02:05"}, {6000, "100:00"}, {0.5f, "00:00"}};
    for (const Case& c : cases) {
        gold->ShowEffect(c.seconds, 0, "");
        EXPECT_EQ(gold->GetRemainingTime(), c.shown) << c.seconds;
    }

    // With no seconds but a value, the button shows the value behind its prefix for two seconds
    // instead of a timer.
    gold->ShowEffect(0, 250, "+");
    EXPECT_TRUE(gold->IsDisplayingValue());
    EXPECT_EQ(gold->GetDuration(), 2.0f);
    EXPECT_EQ(Label("Gold"), "+250");
    EXPECT_TRUE(Find("Gold")->GetComponent<Engine::Animator>()->GetBool("timer"));
    StepSeconds(1);
    EXPECT_EQ(Label("Gold"), "+250") << "a value is not overwritten by the time";

    // With neither seconds nor a value there is nothing to show, so the label is emptied and the
    // animator leaves its timer state.
    gold->ShowEffect(0, 0, "+");
    EXPECT_EQ(Label("Gold"), "");
    EXPECT_FALSE(Find("Gold")->GetComponent<Engine::Animator>()->GetBool("timer"));

    // Showing again what is shown changes nothing.
    gold->SetVisible(true);
    StepSeconds(1);
    ASSERT_FALSE(gold->IsAnimating());
    // The button is already visible, so this call must not start the slide again.
    gold->SetVisible(true);
    EXPECT_FALSE(gold->IsAnimating());
    EXPECT_TRUE(gold->IsEffectActive());
}

TEST_F(PowerUpsTest, TheTimerBorderRunsDownAndStartsAgain) {
    SetPowerUps();
    BootAndSetUp();
    const auto border = Child("Gold", "Border")->GetComponent<UiTimerBorder>();
    const auto image = Child("Gold", "Border")->GetComponent<Engine::Image>();
    border->SetTimer(10);
    border->StartTimer();
    StepSeconds(5);
    EXPECT_NEAR(image->GetFillAmount(), 0.5f, 0.01f);
    StepSeconds(5.05f);
    // 10.05 s have passed on a border of 10 s. It has started over and is only 0.05 s into the new
    // run, so it is almost full.
    EXPECT_GT(image->GetFillAmount(), 0.98f);

    // An endless one stays full.
    border->SetTimer(Infinity);
    StepSeconds(3);
    // An endless duration must give exactly 1, with no rounding and no invalid number from
    // dividing by infinity.
    EXPECT_EQ(image->GetFillAmount(), 1.0f);
}

TEST_F(PowerUpsTest, ACrateLandsOnTheGroundInsideItsSpawnBox) {
    SetPowerUps();
    BootAndSetUp();
    const auto crate = Engine::GetScenes().FindComponent<RVCrate>(Engine::Inactive::Include);
    ASSERT_TRUE(crate);
    crate->Setup(&GetGame());
    // The lid is the crate's tap collider and is off until the crate can be tapped.
    EXPECT_FALSE(crate->GetGameObject().FindBelow("Lid")->IsActiveSelf());
    // One landing inside the box could be luck, so the check runs twenty times.
    for (int i = 0; i < 20; ++i) {
        crate->Go();
        const Base::Vec3 position = crate->GetTransform().GetPosition();
        // The box is centred at 10, 3, 20 and measures 6 by 2 by 4, so x runs from 7 to 13 and z
        // from 18 to 22. Its height is ignored: the crate lands on the ground at 0, not between 2
        // and 4.
        EXPECT_EQ(position.y, 0.0f);
        EXPECT_GE(position.x, 7.0f);
        EXPECT_LE(position.x, 13.0f);
        EXPECT_GE(position.z, 18.0f);
        EXPECT_LE(position.z, 22.0f);
        // A second Go on a busy crate leaves it busy, and one Reset is enough to free it.
        crate->Go();
        EXPECT_TRUE(crate->IsBusy());
        crate->Reset();
        EXPECT_FALSE(crate->IsBusy());
    }

    int finished = 0;
    crate->RVFinished = [&] { ++finished; };
    crate->Go();
    // Leave reports the end at once, without a frame in between. The crate is freed and switched
    // off by OnLeave, which ends the departure.
    crate->Leave();
    EXPECT_EQ(finished, 1);
    crate->OnLeave();
    EXPECT_FALSE(crate->IsBusy());
    EXPECT_FALSE(crate->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace Game
