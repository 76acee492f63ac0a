/*
 * Boots a small test game and checks the popup that offers a power-up in exchange for watching a
 * video. The fixture puts three power-up buttons in the world, adds balance and text rows, and
 * then loads a menu canvas whose controller opens the popup by key. Each test opens it through
 * that controller for one power-up and reads the result back from named objects: texts, artwork,
 * colours and the watch button. The controller refuses to open a menu while a slide is running, so
 * tests step 0.4 seconds before they open the popup again.
 */
#include "screens/menus/video_reward_popup.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/text/rich_text.h"
#include "screens/menus/game_menu_controller.h"
#include "support/game/game_test.h"
#include "template/monetisation/power_ups/ads_controller.h"
#include "ui/widgets/buttons/quorbit_button.h"

namespace Game::UI {
namespace {

using Type = AdsController::Type;

// A power-up column with gold, golf and extra-golfers buttons.
constexpr const char* World = R"([
  { "name": "Camera", "tag": "MainCamera", "components": { "Camera": {} } },
  { "name": "PowerUps", "layer": "UI", "components": { "Canvas": {}, "AdsController": { "powerups": [
      { "type": "GoldReward", "placementTag": "pu_gold", "button": "Gold" },
      { "type": "GolfSpeedup", "placementTag": "pu_golf", "button": "Golf" },
      { "type": "ExtraGolfers", "placementTag": "pu_golfers", "button": "Golfers" } ] } },
    "children": [
      { "name": "Gold", "from": "PowerUps/power_up_button" },
      { "name": "Golf", "from": "PowerUps/power_up_button" },
      { "name": "Golfers", "from": "PowerUps/power_up_button" } ] } ])";

// The keys are what the tests pass to OpenVideoRewardPopup. "video" leads to a real popup and
// "plain" to a menu of another kind. "nothing" is not listed here, which makes it the unknown key
// of the refusal checks.
constexpr const char* MenuCanvas = R"([
  { "name": "Menus", "layer": "UI", "components": { "RectTransform": { "sizeDelta": [540, 960] }, "Canvas": {},
      "GraphicRaycaster": {},
      "GameMenuController": { "root": "Root", "menuPrefabs": [
          { "key": "video", "menuPrefab": "@Menus/video_reward_popup" },
          { "key": "plain", "menuPrefab": "@Menus/plain_menu" }] } },
    "children": [{ "name": "Root", "components": { "RectTransform": { "sizeDelta": [540, 960] } } }] }])";

class VideoRewardPopupTest : public Testing::GameTest {
protected:
    // Content and rows must be in place before Boot, so they are set here and each test boots the
    // game itself.
    VideoRewardPopupTest() {
        AddContentFolder("menus");
        SetWorld(World);
        // The numbers show up in the popup's texts. Gold has duration1 90 and multiplier 2.5, and
        // its info pattern "x{0} for {1} {2}" gives "x2.5 for 2 minutes", since 90 seconds is 1.5
        // minutes and rounds to 2. Golf has 30 and 3, which its pattern "{0} {1} {2}" turns into
        // "3 30 seconds".
        SetRows("Data/balance", R"("MetaDataStorageIdleWorld": [{ "world": "Camp", "id": "camp" }],
            "MetaDataStorageIdleRewardedVideo": [
              { "type": "GoldReward", "lockout": 500, "offerDuration": 100, "duration1": 90, "multiplier": 2.5 },
              { "type": "GolfSpeedup", "lockout": 500, "offerDuration": 100, "duration1": 30, "multiplier": 3 },
              { "type": "ExtraGolfers", "lockout": 500, "offerDuration": 100, "duration1": 60, "multiplier": 4 } ])");
        // Doubled braces come out of fmt as single ones. Patterns such as "x{0} for {1} {2}" are
        // passed in as arguments, so fmt copies their braces unchanged and they stay placeholders
        // for the game to fill.
        const auto text = [](const char* key, const char* value) {
            return fmt::format(R"({{ "key": "loc_videorewards_{}", "localisationList": {{ "en-us": "{}" }} }})", key,
                               value);
        };
        SetRows("data_template_localisation",
                fmt::format(R"("LocalisationDataStorageNode": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}])",
                            text("goldreward_title", "Gold rush"), text("goldreward_info", "x{0} for {1} {2}"),
                            text("goldreward_bonus", "{0} for {1} {2}"), text("golfspeedup_title", "Fast golf"),
                            text("golfspeedup_info", "{0} {1} {2}"), text("golfspeedup_bonus", "x{0} {1} {2}"),
                            text("second", "second"), text("seconds", "seconds"), text("minute", "minute"),
                            text("minutes", "minutes"), text("watch_hint", "Watch a short video")));
    }
    // The time scale is set through a static call and not on an object of the test, so it is put
    // back to 1 here to keep a changed scale out of the next test.
    void TearDown() override { Engine::Time::SetTimeScale(1); }

    // The order matters: the adverts controller comes from the booted game and is set up first,
    // and only then is the canvas loaded, whose menu controller needs the game manager that Boot
    // has created.
    void BootAndLoad() {
        Boot();
        ads = GetGame().GetAdsController();
        ads->Setup(&GetGame());
        LoadObjects(MenuCanvas);
        controller = Find<GameMenuController>("Menus");
        controller->Setup(GetInitialiser()->GetGameManager());
    }

    Engine::Handle<AdPowerUpButton> PowerUp(const std::string& name) const {
        return Find(name)->GetComponent<AdPowerUpButton>();
    }
    std::string Text(const std::string& name) const { return Find(name)->GetComponent<Engine::RichText>()->GetText(); }
    // Reads the object's own switch, so the answer does not depend on whether its parents are
    // active.
    bool Active(const std::string& name) const { return Find(name)->IsActiveSelf(); }
    bool Watchable() const { return Find("Watch")->GetComponent<Quorbit::Ui::QuorbitButton>()->GetInteractable(); }
    // Counts 60 frames to a second and rounds to the nearest whole frame: 0.4 seconds is 24 steps.
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    Engine::Handle<AdsController> ads;
    Engine::Handle<GameMenuController> controller;
};

TEST_F(VideoRewardPopupTest, ThePopupIsFilledForItsPowerUpAndReopeningItRefillsItInPlace) {
    BootAndLoad();
    // The controller hands back a general menu, and the cast gives an empty handle if it is not
    // this popup. The assertion below then ends the test before anything is read through it.
    const auto popup = controller->OpenVideoRewardPopup("video", PowerUp("Gold")).As<VideoRewardPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetPowerUp(), PowerUp("Gold"));
    EXPECT_EQ(popup->GetType(), Type::GoldReward);
    EXPECT_EQ(Text("Hint"), "Watch a short video");  // inactive texts are localised too
    EXPECT_EQ(Text("Title"), "Gold rush");
    EXPECT_EQ(Text("Info"), "x2.5 for 2 minutes");
    EXPECT_EQ(Text("Bonus"), "2.5 for 2 minutes");
    EXPECT_TRUE(Active("GoldArt"));
    EXPECT_FALSE(Active("GolfArt"));
    EXPECT_FALSE(Active("DefaultArt"));
    EXPECT_EQ(Find("Left")->GetComponent<Engine::Image>()->GetColor(), (Base::Color{1, 0, 0, 1}));
    EXPECT_EQ(Find("Right")->GetComponent<Engine::Image>()->GetColor(), (Base::Color{0, 1, 0, 1}));
    EXPECT_EQ(Find("Icon")->GetComponent<Engine::Image>()->GetColor(), (Base::Color{0, 0, 1, 1}));
    EXPECT_FALSE(controller->OpenVideoRewardPopup("video", PowerUp("Golf")));  // refused during the slide
    StepSeconds(0.4f);
    EXPECT_TRUE(controller->GetMenuFullyOpened());

    // Opened again while current: refilled without a slide, and still shown.
    EXPECT_EQ(controller->OpenVideoRewardPopup("video", PowerUp("Golf")), popup);
    EXPECT_FALSE(controller->IsAnimating());
    // Another 24 frames give a late hide or a leftover slide time to show itself before the popup
    // is checked as still active and current.
    StepSeconds(0.4f);
    EXPECT_TRUE(popup->GetGameObject().IsActiveSelf());
    EXPECT_EQ(controller->GetCurrentMenu(), popup);
    EXPECT_EQ(popup->GetType(), Type::GolfSpeedup);
    EXPECT_EQ(Text("Title"), "Fast golf");
    EXPECT_EQ(Text("Info"), "3 30 seconds");
    EXPECT_TRUE(Active("GolfArt"));
    EXPECT_FALSE(Active("GoldArt"));
    // The icon table has no golf entry: the colours stay as they were.
    EXPECT_EQ(Find("Left")->GetComponent<Engine::Image>()->GetColor(), (Base::Color{1, 0, 0, 1}));

    // A type without artwork shows the default; a plain menu is not a popup.
    controller->OpenVideoRewardPopup("video", PowerUp("Golfers"));
    EXPECT_TRUE(Active("DefaultArt"));
    EXPECT_FALSE(Active("GoldArt"));
    EXPECT_FALSE(Active("GolfArt"));
    // Neither refusal may disturb what is open: the popup is still the current menu afterwards.
    EXPECT_FALSE(controller->OpenVideoRewardPopup("plain", PowerUp("Gold")));
    EXPECT_FALSE(controller->OpenVideoRewardPopup("nothing", PowerUp("Gold")));
    EXPECT_EQ(controller->GetCurrentMenu(), popup);

    // Closing gives the world its input back and cancels the offer.
    popup->Close();
    EXPECT_TRUE(GetGame().GetInputEnabled());
    EXPECT_FALSE(popup->IsRefreshing());
}

TEST_F(VideoRewardPopupTest, SecondsReadAsSecondsOrMinutesRoundedHalfToEven) {
    BootAndLoad();
    const auto popup = controller->OpenVideoRewardPopup("video", PowerUp("Gold")).As<VideoRewardPopup>();
    ASSERT_TRUE(popup);
    // Below 60 the value stays in seconds even if it rounds up to 60, so 59.5 reads "60 seconds".
    // From 60 on it is divided first: 150 is 2.5 minutes and goes to the even 2, while 210 is 3.5
    // and goes to the even 4. The singular suffix belongs to a shown "1" alone, so 0.5 gives "0
    // seconds".
    const struct {
        float seconds;
        const char* time;
        const char* suffix;
    } cases[] = {{30, "30", "seconds"}, {59.5f, "60", "seconds"}, {1, "1", "second"},    {0.5f, "0", "seconds"},
                 {60, "1", "minute"},   {90, "2", "minutes"},     {150, "2", "minutes"}, {210, "4", "minutes"}};
    for (const auto& [seconds, time, suffix] : cases) {
        // Fresh strings for each case, so a result left from the case before cannot pass for this
        // one.
        std::string shownTime, shownSuffix;
        popup->FormatSeconds(seconds, shownTime, shownSuffix);
        EXPECT_EQ(shownTime, time) << seconds;
        EXPECT_EQ(shownSuffix, suffix) << seconds;
    }
}

TEST_F(VideoRewardPopupTest, TheWatchButtonFollowsAdvertsAndNoAdsModeHidesTheVideoSymbols) {
    BootAndLoad();
    const auto popup = controller->OpenVideoRewardPopup("video", PowerUp("Gold")).As<VideoRewardPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Watchable());
    EXPECT_TRUE(Active("VideoIcon"));
    EXPECT_EQ(Text("Caption"), GetGame().Localise("campaign_button", "idle"));

    // A change of availability reaches the open popup at once.
    GetGame().SetDebugNoAds(true);
    // The power-up already counts as available here, but the open popup is told only by the event
    // raised next. The button follows the value the event carries: raising false switches it off
    // although the no-adverts mode is still on.
    ASSERT_TRUE(ads->PowerUpAdvertAvailable(PowerUp("Gold")));
    GetGame().VideoRewardAvailabilityHasChanged.Raise(true);
    EXPECT_TRUE(Watchable());
    GetGame().VideoRewardAvailabilityHasChanged.Raise(false);
    EXPECT_FALSE(Watchable());

    StepSeconds(0.4f);
    // Opening again works the availability out anew, so the button is on once more even though the
    // last event said false.
    ASSERT_TRUE(controller->OpenVideoRewardPopup("video", PowerUp("Gold")));
    EXPECT_TRUE(Watchable());
    EXPECT_FALSE(Active("VideoIcon"));
    EXPECT_EQ(Text("Caption"), GetGame().Localise("noadverts_claim", "videorewards"));
}

}  // namespace
}  // namespace Game::UI
