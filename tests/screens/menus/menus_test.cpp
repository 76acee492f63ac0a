/*
 * Tests the game's menus, from the controller that slides them in and out down to the rows, cells
 * and small widgets. The base fixture loads a canvas whose controller knows its menus by key, and
 * records the finished transitions; derived fixtures add balance rows, a camp of buildings or a
 * single cell. Balance rows and content folders are set before Boot, and the controller is loaded
 * after it. A typical test then opens a menu by key and steps past the slide before it looks at
 * the content, since the slide runs over several frames and refuses other requests meanwhile.
 */
#include <limits>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/machine/clock.h"
#include "engine/core/time.h"
#include "engine/text/rich_text.h"
#include "game/world/buildings/building.h"
#include "screens/achievements/achievement_manager.h"
#include "screens/menus/achievements_menu.h"
#include "screens/menus/activity_item_cell.h"
#include "screens/menus/building_menu.h"
#include "screens/menus/buildings_ui_data.h"
#include "screens/menus/game_menu.h"
#include "screens/menus/game_menu_controller.h"
#include "screens/menus/iap_upgrades_menu.h"
#include "screens/menus/management_menu.h"
#include "screens/menus/small_menus.h"
#include "screens/menus/themes.h"
#include "screens/menus/top_panel_colour_changer.h"
#include "screens/menus/upgrade_cell.h"
#include "screens/store/iap_panel.h"
#include "screens/store/iap_panel_data.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "support/game/game_test.h"
#include "template/ui/template_ui_manager.h"
#include "ui/widgets/buttons/quorbit_button.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Game::UI {
namespace {

using State = UpgradeCell::UpgradeState;

// Half of the 540 by 960 canvas, where the buttons without an offset of their own lie.
const Base::Vec2 Centre(270, 480);

// A menu canvas as tall as the screen, with a banner spacer and three menus.
constexpr const char* MenuCanvas = R"([
  { "name": "Menus", "layer": "UI", "components": { "RectTransform": { "sizeDelta": [540, 960] }, "Canvas": {},
      "GraphicRaycaster": {},
      "GameMenuController": { "root": "Root", "bannerSpacer": "Spacer", "menuPrefabs": [
          { "key": "plain", "menuPrefab": "@Menus/plain_menu" },
          { "key": "building", "menuPrefab": "@Menus/building_menu" },
          { "key": "management", "menuPrefab": "@Menus/management_menu" },
          { "key": "iap", "menuPrefab": "@Menus/iap_menu" },
          { "key": "achievements", "menuPrefab": "@Menus/achievements_menu" },
          { "key": "notifications", "menuPrefab": "@Menus/notification_popup" }] } },
    "children": [
      { "name": "Root", "components": { "RectTransform": { "sizeDelta": [540, 960] } } },
      { "name": "Spacer" } ] }])";

class MenusTest : public Testing::GameTest {
protected:
    MenusTest() { AddContentFolder("menus"); }
    // The time scale is global, so a test that stops it must not leave it at 0 for the next one.
    void TearDown() override { Engine::Time::SetTimeScale(1); }

    // Call it after Boot, because Setup takes the running game's manager. The handler writes into
    // this fixture, and it is connected before a menu is opened, so that no transition goes
    // unrecorded.
    Engine::Handle<GameMenuController> LoadController() {
        LoadObjects(MenuCanvas);
        auto controller = Find<GameMenuController>("Menus");
        controller->Setup(GetInitialiser()->GetGameManager());
        controller->TransitionDoneAction.Connect([this](Engine::Handle<GameMenu> menu) { done.push_back(menu); })
            .Detach();
        return controller;
    }

    // Height of the menu against its anchor: 0 when it is fully open, and -960, one screen height
    // down, when it is out.
    static float Y(Engine::Handle<GameMenu> menu) {
        return Engine::RectTransform::Of(menu->GetGameObject())->GetAnchoredPosition().y;
    }

    // Finished transitions in order. A slide that ends with no menu open adds a null handle, so
    // the size counts slides and not menus.
    std::vector<Engine::Handle<GameMenu>> done;
};

TEST_F(MenusTest, AMenuIsMadeOnceAndSlidesInOverRealTimeWhileRequestsDuringTheSlideAreDropped) {
    Boot();
    auto controller = LoadController();
    // With game time stopped, the slide can move only on real time. The position checks below
    // would fail if the controller used scaled time, and a paused game could not open its menus.
    Engine::Time::SetTimeScale(0);

    const auto plain = controller->OpenMenu("plain", 3);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->GetGameObject().IsActiveSelf());
    EXPECT_EQ(plain->GetGameObject().GetParent(), Find("Root"));
    // The world loses its input from the request on, and the menu counts as open while it still
    // slides. Only GetMenuFullyOpened waits for the end.
    EXPECT_FALSE(GetGame().GetInputEnabled());
    EXPECT_TRUE(controller->IsMenuOpen("plain"));
    EXPECT_FALSE(controller->GetMenuFullyOpened());
    Step();
    // After one frame the menu is still near its start at -960.
    EXPECT_LT(Y(plain), -800.0f);

    // Refused while the slide runs, and nothing changes.
    EXPECT_FALSE(controller->OpenMenu("building", 7));
    EXPECT_EQ(controller->GetCurrentMenuIndex(), 3);
    EXPECT_EQ(controller->GetCurrentMenu(), plain);

    // The slide is sampled part way, about 0.15 s in, and again at about 0.35 s, when it must rest
    // exactly at 0. The waits of 0.4 s in the other tests rely on this length.
    StepSeconds(0.15);
    EXPECT_GT(Y(plain), -700.0f);
    EXPECT_LT(Y(plain), -250.0f);
    StepSeconds(0.2);
    EXPECT_EQ(Y(plain), 0.0f);
    EXPECT_TRUE(controller->GetMenuFullyOpened());
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], plain);

    // The current key returns the same menu without a slide; the exact class is what counts.
    EXPECT_EQ(controller->OpenMenu("plain", 4), plain);
    EXPECT_FALSE(controller->IsAnimating());
    EXPECT_TRUE(controller->IsMenuOfTypeOpen(Base::TypeOf<BaseFullscreenMenu>()));
    EXPECT_FALSE(controller->IsMenuOfTypeOpen(Base::TypeOf<GameMenu>()));

    // The current menu is never destroyed.
    controller->DestroyMenu("plain");
    EXPECT_TRUE(plain);

    // An unknown key slides the menu out and leaves none current; made menus are kept for reuse.
    EXPECT_FALSE(controller->OpenMenu("nothing", 5));
    StepSeconds(0.4);
    EXPECT_FALSE(plain->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Y(plain), -960.0f);
    EXPECT_TRUE(controller->GetMenuFullyClosed());
    ASSERT_EQ(done.size(), 2u);
    EXPECT_FALSE(done[1]);
    EXPECT_EQ(controller->OpenMenu("plain", 6), plain);
    StepSeconds(0.4);

    // The only request for "building" was refused during the slide, so there is no such menu yet.
    // Destroying a key without a menu has to pass without effect.
    controller->DestroyMenu("building");
    controller->ForceCloseMenu();
    EXPECT_FALSE(plain->GetGameObject().IsActiveSelf());
    // The forced close took the menu off at once, without a slide, and left it no longer current.
    // So this call does destroy it, where the same call had no effect while it was open.
    controller->DestroyMenu("plain");
    Step();
    EXPECT_FALSE(plain);
}

TEST_F(MenusTest, ClosingWithNoMenuStillSlidesAndTheSpacerFollowsTheBanner) {
    Boot();
    auto controller = LoadController();
    // The spacer is off until the game reports a banner, and from then on it follows the reported
    // value.
    EXPECT_FALSE(Find("Spacer")->IsActiveSelf());
    GetGame().BannerVisibilityHasChanged.Raise(true);
    EXPECT_TRUE(Find("Spacer")->IsActiveSelf());
    GetGame().BannerVisibilityHasChanged.Raise(false);
    EXPECT_FALSE(Find("Spacer")->IsActiveSelf());

    controller->CloseMenu();
    // With no menu to move, the close still takes the time of a slide. The controller counts as
    // closed only at its end, and the report then carries a null menu.
    EXPECT_TRUE(controller->IsAnimating());
    EXPECT_FALSE(controller->GetMenuFullyClosed());
    StepSeconds(0.4);
    EXPECT_TRUE(controller->GetMenuFullyClosed());
    ASSERT_EQ(done.size(), 1u);
    EXPECT_FALSE(done[0]);

    // Queued behind a slide, a menu opens once the slide is over.
    controller->CloseMenu();
    controller->OpenMenuAfterClose("plain", 2);
    EXPECT_FALSE(controller->GetCurrentMenu());
    // This wait has to cover the running close only. IsMenuOpen is already true while the queued
    // menu slides in.
    StepSeconds(0.4);
    EXPECT_TRUE(controller->IsMenuOpen("plain"));
}

TEST_F(MenusTest, TheCloseButtonGivesTheWorldItsInputBackAndStopsTheRefresh) {
    Boot();
    auto controller = LoadController();
    const auto plain = controller->OpenMenu("plain", 0);
    StepSeconds(0.4);
    // Opening starts the refresh and Close ends it, so a menu that is closed but still current
    // does no more periodic work.
    EXPECT_TRUE(plain->IsRefreshing());
    Press("Close");
    EXPECT_TRUE(GetGame().GetInputEnabled());
    EXPECT_FALSE(plain->IsRefreshing());
    // Closing does not move the menu: that is the controller's.
    EXPECT_EQ(controller->GetCurrentMenu(), plain);
    // Closing a menu that is already closed must leave the world's input on.
    plain->Close();
    EXPECT_TRUE(GetGame().GetInputEnabled());
}

// A row with a 100-unit buy button in the middle of the screen, and an animator.
class UpgradeCellTest : public MenusTest {
protected:
    // Loads a row with the component `kind` and finds it as a Cell, so the two have to name the
    // same class. `fields` is pasted right after the animator field and therefore starts with a
    // comma, as in `, "rootAnimator": "."`. The braces of the JSON are doubled because fmt reads
    // single ones as placeholders. Both outcomes of a buy go into `reports` in the order they
    // happen.
    template <class Cell>
    Engine::Handle<Cell> LoadCell(const std::string& kind, const std::string& fields = "") {
        LoadObjects(fmt::format(R"([{{ "name": "Events", "components": {{ "StandaloneInputModule": {{}} }} }},
            {{ "name": "Canvas", "components": {{ "RectTransform": {{ "sizeDelta": [540, 960] }}, "Canvas": {{}},
                "GraphicRaycaster": {{}} }}, "children": [
              {{ "name": "Row", "components": {{ "{}": {{ "buyButton": "Buy", "animator": "."{} }},
                  "Animator": {{ "controller": "@Menus/cell_animator" }} }},
                "children": [
                  {{ "name": "Locked" }}, {{ "name": "Upgradable" }},
                  {{ "name": "Buy", "components": {{ "RectTransform": {{ "sizeDelta": [100, 100] }}, "Image": {{}},
                      "QuorbitButton": {{}} }} }} ] }} ] }}])",
                                kind, fields));
        Step();
        auto cell = Find<Cell>("Row");
        cell->BuySucceeded.Connect([this] { reports.push_back("bought"); }).Detach();
        cell->BuyFailed.Connect([this] { reports.push_back("failed"); }).Detach();
        return cell;
    }

    // Looked up afresh on each call, because a test may destroy the row and load another one under
    // the same name.
    Engine::Handle<Engine::Animator> RowAnimator() const { return Find<Engine::Animator>("Row"); }

    std::vector<std::string> reports;
};

TEST_F(UpgradeCellTest, HoldToBuyBuysAtThePressAndOnEachRepeatAndAPlainCellOnlyOnARelease) {
    Boot();
    auto cell = LoadCell<UpgradeCell>("UpgradeCell");
    cell->OnInstantiate();
    // The last argument turns hold-to-buy on. It is what differs between this part of the test and
    // the next one, which passes false and buys on the release.
    cell->Setup(nullptr, "Area_Recruit_01", IdleUpgrade::Product, false, true);
    cell->SetState(State::upgradeable);
    Press(Centre);
    Step();
    EXPECT_EQ(reports, std::vector<std::string>{"bought"});
    // The press has bought once, and two repeats fall within the next 0.8 s, which makes three.
    // The release must not add a fourth.
    StepSeconds(0.8);
    EXPECT_EQ(reports.size(), 3u);
    Release(Centre);
    Step();
    EXPECT_EQ(reports.size(), 3u);

    reports.clear();
    cell->Setup(nullptr, "Area_Recruit_01", IdleUpgrade::Product, false, false);
    // The same 0.8 s that gave two repeats before must now give nothing until the button is let
    // go.
    Press(Centre);
    StepSeconds(0.8);
    EXPECT_TRUE(reports.empty());
    Release(Centre);
    Step();
    EXPECT_EQ(reports, std::vector<std::string>{"bought"});

    // A release away from the button buys nothing, and a press that cannot be used fails.
    reports.clear();
    Press(Centre);
    Step();
    // The button is 100 high about the centre, from 430 to 530, so a pointer at 900 is well clear
    // of it.
    MoveTo({270, 900});
    Release({270, 900});
    Step();
    EXPECT_TRUE(reports.empty());
    cell->SetState(State::cantafford);
    cell->Setup(nullptr, "Area_Recruit_01", IdleUpgrade::Product, false, true);
    // The press reports the failure at once, and the release after it must not report a second
    // one.
    Press(Centre);
    Step();
    Release(Centre);
    Step();
    EXPECT_EQ(reports, std::vector<std::string>{"failed"});
}

TEST_F(UpgradeCellTest, EachKindOfRowShowsItsStateOnItsButtonAndAnimator) {
    Boot();
    // The button and the animator are checked apart, since their flags can differ: a
    // ManagementCell that is maxed out has its button off while the animator's "Interactable" is
    // on.
    struct Case {
        State state;
        bool interactable;
        bool animatorInteractable;
        bool animatorLocked;
    };
    // The cell's type is left open, so that the same check serves both UpgradeCell and
    // ManagementCell.
    const auto check = [&](auto cell, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(Base::NameOf(c.state));
            // From the opposite look, so that every parameter that the state sets shows.
            RowAnimator()->SetBool("Interactable", !c.animatorInteractable);
            cell->SetState(c.state);
            EXPECT_EQ(cell->GetBuyButton()->GetInteractable(), c.interactable);
            EXPECT_EQ(RowAnimator()->GetBool("Interactable"), c.animatorInteractable);
            EXPECT_EQ(RowAnimator()->GetBool("Locked"), c.animatorLocked);
        }
    };
    {
        auto cell = LoadCell<UpgradeCell>("UpgradeCell");
        check(cell, {{State::locked, false, false, true},
                     {State::upgradeable, true, true, false},
                     {State::cantafford, false, false, true},
                     {State::maxedOut, false, false, false}});
        // The first row has to go before the next one is loaded, or two objects named "Row" would
        // exist and the lookups by name could meet the wrong one.
        Engine::Destroy(Engine::Handle<Engine::GameObject>(&cell->GetGameObject()));
        Step();
    }
    {
        auto cell = LoadCell<ManagementCell>("ManagementCell", R"(, "rootAnimator": ".")");
        // This kind of row departs from the plain one in both cases: cantafford does not show as
        // locked, and maxedOut leaves the animator interactable.
        check(cell, {{State::cantafford, false, false, false}, {State::maxedOut, false, true, false}});
        // maxedOut was the last case, so 3 is the number which that state leaves in the animator.
        EXPECT_EQ(RowAnimator()->GetInteger("State"), 3);
    }
}

// A camp of three buildings, of which only the first is open at the start.
class CampMenusTest : public MenusTest {
protected:
    CampMenusTest() {
        AddContentFolder("world");
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleWorld": [{ "id": "camp" }],
            "MetaDataStorageIdleAreasList": [
              { "areaId": "Area_Recruit_01" }, { "areaId": "Area_Recruit_03" }, { "areaId": "Area_Worker_01" }],
            "MetaDataStorageIdleAreasModifier": [
              { "areaId": "Area_Recruit_01" }, { "areaId": "Area_Recruit_03" }, { "areaId": "Area_Worker_01" }])");
        // The area ids on the buildings have to match those in the balance rows above. Range sets
        // its own unlock cost of 20, which the management test relies on for its price and its
        // balances.
        SetWorld(R"([{ "name": "Camera", "tag": "MainCamera", "components": { "Camera": {} } },
            { "name": "Camp", "components": { "BuildingsController": { "buildings": [
                "Recruits/Drill", "Recruits/Range", "Recruits/Workshop"] } },
              "children": [{ "name": "Recruits", "components": { "BuildingGroup": {} }, "children": [
                { "name": "Drill", "from": "Camp/building", "components": { "Building": {
                    "areaId": "Area_Recruit_01", "overrideUnlockedAtStart": true } } },
                { "name": "Range", "from": "Camp/building", "position": [8, 0, 0], "components": { "Building": {
                    "areaId": "Area_Recruit_03", "overrideUnlockCost": 20 } } },
                { "name": "Workshop", "from": "Camp/building", "position": [16, 0, 0], "components": { "Building": {
                    "areaId": "Area_Worker_01" } } } ] }] }])");
    }
};

TEST_F(CampMenusTest, TheMenuShowsItsBuildingWithoutMilestonesAndSwipesToTheNextOpenOne) {
    Boot();
    GetGame().DebugUnlockArea("Area_Recruit_01");
    // Range, which stands between the two unlocked buildings, stays locked, so that a swipe from
    // Drill has something to pass over.
    GetGame().DebugUnlockArea("Area_Worker_01");
    auto controller = LoadController();
    // OpenMenu is given only a key and an index, so the building to show has to be the game's
    // current one before the menu opens.
    GetGame().SetCurrentBuilding(Find<Building>("Drill"));
    const auto menu = controller->OpenMenu("building", 0).Cast<BuildingMenu>();
    ASSERT_TRUE(menu);
    StepSeconds(0.4);
    EXPECT_EQ(menu->GetMenuType(), MenuType::Building);
    EXPECT_EQ(menu->GetBuilding(), Find<Building>("Drill"));
    EXPECT_THAT(Find<Engine::RichText>("Title")->GetText(), testing::HasSubstr("area_recruit_01"));
    // The game gives no milestones and no multiplier: the texts show nothing, the slider stays, and nothing fails.
    EXPECT_FALSE(menu->GetMilestones());
    EXPECT_EQ(Find<Engine::RichText>("Next")->GetText(), "");
    EXPECT_EQ(Find<Engine::RichText>("Multiplier")->GetText(), "");
    EXPECT_EQ(Find<Engine::Slider>("Slider")->GetValue(), 0.0f);

    // The locked building is passed over; the info panel slides out to the left and comes back from the right.
    menu->ScrollRight();
    // The building and its title change at once, and only the info panel takes time. It is beyond
    // -50 after about 0.1 s, beyond 50 on the other side after 0.2 s, and back at exactly 0 by 0.4
    // s.
    EXPECT_EQ(menu->GetBuilding(), Find<Building>("Workshop"));
    EXPECT_THAT(Find<Engine::RichText>("Title")->GetText(), testing::HasSubstr("area_worker_01"));
    StepSeconds(0.1);
    EXPECT_LT(Find("Info")->GetTransform().GetLocalPosition().x, -50.0f);
    StepSeconds(0.1);
    EXPECT_GT(Find("Info")->GetTransform().GetLocalPosition().x, 50.0f);
    StepSeconds(0.2);
    EXPECT_EQ(Find("Info")->GetTransform().GetLocalPosition().x, 0.0f);
    // Workshop is the last building, so the next swipe goes round to the first one.
    menu->ScrollRight();
    EXPECT_EQ(menu->GetBuilding(), Find<Building>("Drill"));

    // This is the same green that the theme lookup test at the end finds as the primary colour of
    // "range", the theme it gets for ProcessingRate.
    EXPECT_EQ(menu->GetUpgradeBackingColor(IdleUpgrade::ProcessingRate), (Base::Color{0, 1, 0, 1}));

    // A colour theme tints the panels at once and fades the top panel.
    menu->SetColourTheme(Engine::GetResources().Load<ThemeCollection>("Menus/camp_themes")->GetTheme("range"));
    EXPECT_EQ(Find<Engine::Image>("Panel")->GetColor(), (Base::Color{0, 1, 0, 1}));
    StepSeconds(0.5);
    EXPECT_EQ(Find<Quorbit::Ui::QuorbitImage>("Banner")->GetColor(), (Base::Color{0, 1, 0, 1}));
    // An upgrade without an icon throws and names itself, instead of handing back an empty sprite.
    // The call sits in a lambda so that the matcher can catch what it throws.
    EXPECT_THAT([&] { menu->GetUpgradeIconSprite(IdleUpgrade::InputRate); },
                Testing::ThrowsWith<Base::KeyNotFoundError>("No Icon For Upgrade InputRate"));

    EXPECT_FALSE(menu->GetSeenWarBuildingPopup());
    menu->SetSeenWarBuildingPopup(true);
    // Setting the flag writes it to the save under this key. A renamed key would no longer find
    // the flags of existing saves.
    EXPECT_TRUE(GetSave().GetBoolean("BuildingMenu_SeenWarBuildingPopup"));
}

TEST_F(CampMenusTest, TheManagementMenuListsEveryAreaAndUnlocksTheNextOneWhenThereIsMoney) {
    Boot();
    GetGame().DebugUnlockArea("Area_Recruit_01");
    auto controller = LoadController();
    const auto menu = controller->OpenMenu("management", 0).Cast<ManagementMenu>();
    ASSERT_TRUE(menu);
    StepSeconds(0.4);
    // One row for each building, and a closing row that the refresh leaves alone.
    const auto rows = Find("Cells")->GetChildren();
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_EQ(menu->GetUpgradeCells().size(), 3u);
    const auto closing = menu->GetClosingCell();
    // The addresses are compared, to show that the closing cell is the very object in the last
    // row; `operator->` yields the plain pointer behind the handle.
    EXPECT_EQ(&closing->GetGameObject(), rows[3].operator->());
    EXPECT_EQ(closing->GetState(), State::locked);
    EXPECT_THAT(closing->titleText->GetText(), testing::HasSubstr("area_locked_title"));
    EXPECT_FALSE(closing->levelText->GetGameObject().IsActiveSelf());

    const auto cells = menu->GetUpgradeCells();
    const auto drill = Find<Building>("Drill");
    // The unlocked building may or may not be finished at this moment, so the expected state
    // follows its build state: maxedOut once it is built, cantafford until then.
    EXPECT_EQ(cells[0]->GetState(),
              drill->GetBuildState() == BuildingState::Built ? State::maxedOut : State::cantafford);
    // Range is the first area still locked, so its row is the one on offer, at the price of 20
    // that its building sets.
    EXPECT_EQ(cells[1]->GetState(), State::upgradeable);
    EXPECT_THAT(cells[1]->costText->GetText(), testing::HasSubstr("20"));
    // The area after a locked one says so, with its price.
    EXPECT_EQ(cells[2]->GetState(), State::locked);
    EXPECT_THAT(cells[2]->desciptionText->GetText(), testing::HasSubstr("area_locked_previous"));

    // Too little money sends the player to the conversion and unlocks nothing.
    GetGame().SetCurrency(5);
    EXPECT_FALSE(menu->BuyPressed(cells[1], {}, IdleUpgrade::Product));
    EXPECT_FALSE(GetGame().GetAreaUnlocked("Area_Recruit_03"));

    // The clock set back three and a half days before the first boot: the days are written with four digits.
    auto& clock = Engine::Service<Engine::ManualClock>();
    // The difference of -3.5 days is cut towards zero to -3 and written as -0003. Rounding down
    // would give -0004.
    clock.SetUnixTime(clock.GetUnixTime() - 3.5 * 86400);
    // Drops the calls recorded so far, so that the check below sees only what the purchase sends.
    analyticsSdk.TakeCalls();
    GetGame().SetCurrency(50);
    EXPECT_TRUE(menu->BuyPressed(cells[1], {}, IdleUpgrade::Product));
    EXPECT_THAT(analyticsSdk.TakeCalls(), testing::Contains("NewDesignEvent(Area Unlocked:Area_Recruit_03:-0003)"));
    EXPECT_TRUE(GetGame().GetAreaUnlocked("Area_Recruit_03"));
    // The 50 held less the price of 20.
    EXPECT_EQ(GetGame().GetCurrency(), 30);
    EXPECT_TRUE(GetGame().GetInputEnabled());
    EXPECT_NE(cells[1]->GetState(), State::upgradeable);
    // With Range unlocked, Workshop is the first locked area and takes over the offer. No frame is
    // stepped after BuyPressed, so the rows have to be refreshed within that call.
    EXPECT_EQ(cells[2]->GetState(), State::upgradeable);
}

// Two items of five levels: one multiplies, one adds.
class IapMenuTest : public MenusTest {
protected:
    IapMenuTest() {
        // "speed" lists five levels, so it takes four buys to its maximum; "seats" lists two and
        // is there after one. The fractions are chosen cases: 10.75 tests how a price is cut,
        // 1.125 and 1.375 how a half per cent is rounded.
        SetRows("Data/balance", R"("MetaDataStorageIdleHardCurrencyItem": [
            { "id": "speed", "levelList": [{ "cost": 10.75, "multiplier": 1.125 }, { "cost": 20, "multiplier": 1.375 },
                { "cost": 30, "multiplier": 1.2 }, { "cost": 40, "multiplier": 1.3 }, { "cost": 50, "multiplier": 1.4 }] },
            { "id": "seats", "levelList": [{ "cost": 5, "offset": 2 }, { "cost": 6, "offset": 3 }] }])");
    }
};

TEST_F(IapMenuTest, ARowShowsItsLevelPriceAndBonusAndFollowsTheBalance) {
    Boot();
    auto controller = LoadController();
    const auto menu = controller->OpenMenu("iap", 0).Cast<IAPUpgradesMenu>();
    StepSeconds(0.4);
    EXPECT_EQ(Find<Quorbit::Ui::QuorbitImage>("Top")->GetColor(), (Base::Color{0, 0, 1, 1}));
    const auto cell = Find<IapUpgradeCell>("Row");
    // ScrollCellIndex fills the row with the item at that index, so this one cell shows "speed" at
    // 0 and "seats" at 1.
    cell->ScrollCellIndex(0);
    EXPECT_TRUE(cell->CanHoldBuy());
    const auto text = [&](std::string_view name) { return Find<Engine::RichText>(name)->GetText(); };
    // The stored level starts at 0 and is shown as 1. Until the first buy the text is at half
    // opacity and the bar is empty.
    EXPECT_THAT(text("Level"), testing::EndsWith(" 1"));
    EXPECT_EQ(Find<Engine::RichText>("Level")->GetColor().a, 0.5f);
    EXPECT_EQ(Find<Quorbit::Ui::QuorbitImage>("Bar")->GetFillAmount(), 0.0f);
    // The price of 10.75 is cut to 10 for display, where rounding would show 11.
    EXPECT_THAT(text("Cost"), testing::EndsWith(" 10"));
    // A multiplier is shown as its gain in per cent, and a half goes to the even neighbour: 1.125
    // is 12.5 and shows 12, while 1.375 after the buy is 37.5 and shows 38.
    EXPECT_EQ(text("Badge"), "+12%");
    EXPECT_FALSE(cell->GetAffordable());
    // Rows take the themes in turn.
    EXPECT_EQ(Find<Quorbit::Ui::QuorbitImage>("Bar")->GetColor(), (Base::Color{1, 0, 0, 1}));
    EXPECT_EQ(Find<Quorbit::Ui::QuorbitImage>("Stripe")->GetColor(), (Base::Color{0, 1, 0, 1}));
    cell->ScrollCellIndex(1);
    EXPECT_EQ(Find<Quorbit::Ui::QuorbitImage>("Bar")->GetColor(), (Base::Color{0, 0, 1, 1}));
    cell->ScrollCellIndex(0);

    // A change of balance refreshes the rows that were filled; a buy raises the level.
    GetGame().SetHardCurrency(100);
    // Nothing was called on the cell since the balance changed, so the change itself must have
    // refreshed it.
    EXPECT_TRUE(cell->GetAffordable());
    // No balance is ever set to one, but one that is not a finite number, past the guards, still affords nothing.
    GetGame().GetWallet().SetHardCurrency(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(cell->GetAffordable());
    GetGame().GetWallet().SetHardCurrency(100);
    EXPECT_TRUE(menu->BuyPressed(cell, {}, IdleUpgrade::InputRate));
    // The full price is taken, not the one displayed: 89.25 is left, and not 90.
    EXPECT_EQ(GetGame().GetHardCurrency(), 100 - 10.75);
    EXPECT_EQ(text("Badge"), "+38%");
    EXPECT_EQ(Find<Engine::RichText>("Level")->GetColor().a, 1.0f);
    // One buy made of the four that five levels allow.
    EXPECT_EQ(Find<Quorbit::Ui::QuorbitImage>("Bar")->GetFillAmount(), 0.25f);

    // An adding item shows its offset, and its last level is the maximum.
    cell->ScrollCellIndex(1);
    EXPECT_EQ(text("Badge"), "+2");
    GetGame().SetHardCurrency(50);
    menu->BuyPressed(cell, {}, IdleUpgrade::InputRate);
    EXPECT_EQ(text("Badge"), "+3");
    // The single buy put "seats" on its second and last level. The bar is full at one step of one,
    // the button goes off, and the maximum text takes the place of the price.
    EXPECT_FALSE(cell->GetBuyButton()->GetInteractable());
    EXPECT_EQ(Find<Quorbit::Ui::QuorbitImage>("Bar")->GetFillAmount(), 1.0f);
    EXPECT_THAT(text("Cost"), testing::HasSubstr("maximum"));
}

TEST_F(IapMenuTest, HoldingAHardCurrencyRowBuysOnEachRepeatThatTheBalanceStillCovers) {
    Boot();
    auto controller = LoadController();
    controller->OpenMenu("iap", 0);
    StepSeconds(0.4);
    const auto cell = Find<IapUpgradeCell>("Row");
    cell->ScrollCellIndex(0);
    std::vector<std::string> attempts;
    cell->BuySucceeded.Connect([&] { attempts.push_back("bought"); }).Detach();
    cell->BuyFailed.Connect([&] { attempts.push_back("failed"); }).Detach();

    Press(Centre);
    Step();
    // Enough for the first level only, before the first repeat.
    GetGame().SetHardCurrency(25);
    // The press itself failed for want of money. The first repeat finds 25, pays 10.75 and leaves
    // 14.25; the second finds the next level at 20 and fails.
    StepSeconds(0.6);
    StepSeconds(0.2);
    Release(Centre);
    Step();
    // Three attempts and no fourth: the release after the repeats reports nothing.
    EXPECT_EQ(attempts, (std::vector<std::string>{"failed", "bought", "failed"}));
    EXPECT_EQ(GetGame().GetHardCurrency(), 25 - 10.75);
    EXPECT_EQ(GetGame().GetHardCurrencyItemLevel(*GetGame().GetHardCurrencyItemList()[0]), 1);
}

TEST_F(IapMenuTest, AHoldThatBeganShortOfThePriceEndsAtTheStoresHardCurrencySection) {
    AddContentFolder("store");
    Boot();
    GetGame().LoadIap({});
    // GetPanelByName throws as long as the panel is not there. The miss is turned into a null
    // pointer, so that StepUntil can ask again on each frame until the store has loaded.
    const auto findStore = [] {
        try {
            return std::dynamic_pointer_cast<Template::IapPanel>(
                GetGame().GetUiManager()->GetPanelByName("uiscene_iap"));
        } catch (const Base::KeyNotFoundError&) {
            return std::shared_ptr<Template::IapPanel>();
        }
    };
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(findStore()); }, 5));
    auto controller = LoadController();
    controller->OpenMenu("iap", 0);
    StepSeconds(0.4);
    const auto cell = Find<IapUpgradeCell>("Row");
    cell->ScrollCellIndex(0);
    // The store has to be hidden at this point, or the check after the release would prove
    // nothing.
    ASSERT_FALSE(GetGame().GetIapVisible());

    Press(Centre);
    Step();
    // Affordable by the release, yet the press began without the money: it ends in the store, not in a buy.
    GetGame().SetHardCurrency(25);
    Release(Centre);
    Step();
    EXPECT_TRUE(GetGame().GetIapVisible());
    EXPECT_EQ(findStore()->GetPanelData()->sectionSelector->GetCurrentState(), Template::IapPanelSection::HardCurrency);
    // The 25 held by then would have covered the first price of 10.75, so a level of 0 shows that
    // the release did not buy.
    EXPECT_EQ(GetGame().GetHardCurrencyItemLevel(*GetGame().GetHardCurrencyItemList()[0]), 0);
}

// In the camp, three achievements on their own presenters: one counted, one that pays hard currency, and an unlock of
// an area that is still locked, whose target is 0.
class AchievementsMenuTest : public CampMenusTest {
protected:
    AchievementsMenuTest() {
        SetRows("Data/balance", R"("MetaDataStorageIdleAchievement": [
            { "id": "hut", "characterID": "None", "condition": "Complete", "achievementAction": "Groundskeeper_Visit",
              "achievementValueType": "Lifetime", "value": 2, "scReward": 1000 },
            { "id": "tour", "characterID": "Char_Activities", "condition": "Complete",
              "achievementAction": "HomeTour_Host_Generic", "achievementValueType": "Lifetime", "value": 1,
              "scReward": 7, "hcReward": 4 },
            { "id": "unlock", "characterID": "Char_Pros", "condition": "Unlock", "achievementAction": "Unlock_Activity",
              "areaID": "Area_Recruit_03", "value": 0, "scReward": 3 } ])");
    }

    // Call it after Boot, and set any other balance rows before that. It returns once the slide is
    // over, when the cells are made and filled.
    Engine::Handle<AchievementsMenu> OpenAchievements() {
        auto controller = LoadController();
        const auto menu = controller->OpenMenu("achievements", 0).Cast<AchievementsMenu>();
        StepSeconds(0.4);
        return menu;
    }

    // Reads whichever text field the caller picks by a pointer to member. The handle is
    // dereferenced first, because `.*` needs the cell itself.
    static std::string Text(Engine::Handle<AchievementsCell> cell,
                            Engine::Handle<Engine::RichText> AchievementsCell::*text) {
        return ((*cell).*text)->GetText();
    }

    static AchievementManager& GetAchievements() { return *GetGame().GetAchievementManager(); }
};

TEST_F(AchievementsMenuTest, CellsShowProgressAndWhatAClaimPays) {
    Boot();
    GetGame().GetIapManager()->SetDoubleMoneyPurchased(true);
    // With double money on, a cell that doubled its soft reward would read 2000 instead of 1000
    // below.
    ASSERT_TRUE(GetGame().HasDoubleMoney());
    const auto menu = OpenAchievements();
    ASSERT_TRUE(menu);
    const auto& cells = menu->GetAchievementCells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(Find("AllDone")->IsActiveSelf());

    // The soft reward is not doubled, for the claim does not double it; a hard reward wins over a soft one.
    EXPECT_EQ(Text(cells[0], &AchievementsCell::costText), GetGame().GetWorldCurrencyPrefix(0) + "1000");
    EXPECT_EQ(Text(cells[1], &AchievementsCell::costText), GetGame().GetWorldHardCurrencyPrefix(0) + "4");
    EXPECT_EQ(Text(cells[0], &AchievementsCell::progressText), "0/2");
    EXPECT_EQ(Text(cells[0], &AchievementsCell::claimText), GetGame().Localise("goto", "idle"));
    EXPECT_EQ(Text(cells[1], &AchievementsCell::titleText), GetGame().Localise("tournament_title", "tournaments"));

    // An unlock with target 0 counts to 1, but its bar fills only up to the row's value.
    EXPECT_FALSE(GetGame().GetAreaUnlocked(Template::AreaId::Area_Recruit_03));
    EXPECT_EQ(Text(cells[2], &AchievementsCell::progressText), "0/1");
    EXPECT_EQ(cells[2]->progressSliderImage->GetFillAmount(), 0.0f);

    GetAchievements().IncrementHutVisits();
    // The cells catch up with the manager on a periodic refresh, and 1.1 s is long enough to take
    // one in.
    StepSeconds(1.1);
    EXPECT_EQ(Text(cells[0], &AchievementsCell::progressText), "1/2");
    EXPECT_EQ(cells[0]->progressSliderImage->GetFillAmount(), 0.5f);
    GetAchievements().IncrementHutVisits();
    StepSeconds(1.1);
    EXPECT_TRUE(cells[0]->IsAchievementFinished());
    // The same button leads elsewhere while the achievement is unfinished and pays once it is
    // done, so its caption changes from "goto" to "claim".
    EXPECT_EQ(Text(cells[0], &AchievementsCell::claimText), GetGame().Localise("claim", "idle"));
    EXPECT_TRUE(cells[0]->cellAnimator->GetBool("Completed"));

    EXPECT_EQ(menu->GetAchievementButtonFromId("tour"), cells[1]->buyButton);
    EXPECT_THROW(menu->GetAchievementButtonFromId("nothing"), Base::KeyNotFoundError);
}

TEST_F(AchievementsMenuTest, AClaimCompletedBetweenRefreshesPaysOnceAndRetiresTheCell) {
    Boot();
    const auto menu = OpenAchievements();
    ASSERT_EQ(menu->GetAchievementCells().size(), 3u);
    const auto hut = menu->GetAchievementCells()[0];
    // Press finds a button by its name, so the hut's button gets one that the other cells do not
    // share.
    hut->buyButton->GetGameObject().SetName("HutClaim");

    // Unfinished: a press navigates and pays nothing.
    const double soft = GetGame().GetCurrency();
    Press("HutClaim");
    EXPECT_EQ(GetGame().GetCurrency(), soft);
    EXPECT_EQ(menu->GetAchievementCells().size(), 3u);

    // Completed since the last refresh, so the cell itself does not know yet.
    GetAchievements().IncrementHutVisits();
    GetAchievements().IncrementHutVisits();
    ASSERT_FALSE(hut->IsAchievementFinished());
    Press("HutClaim");
    // The press goes by the achievement's present progress and not by the cell's outdated flag, so
    // the full 1000 is paid at once.
    EXPECT_EQ(GetGame().GetCurrency(), soft + 1000);
    // The claimed cell leaves the menu's list in the same call, while its object lives on for the
    // exit animation. A null check on the handle therefore does not tell whether a cell still
    // counts.
    EXPECT_EQ(menu->GetAchievementCells().size(), 2u);
    EXPECT_FALSE(hut->buyButton->IsInteractable());
    EXPECT_TRUE(hut->buttonAnimator->GetBool("Claimed"));

    // Further presses, and the cell's own handler, pay nothing more.
    hut->ClaimPressed();
    Press("HutClaim");
    EXPECT_EQ(GetGame().GetCurrency(), soft + 1000);
    EXPECT_TRUE(GetAchievements().HasAchievementBeenRewarded("hut"));

    // The exit has two steps. Within 0.3 s the "Spawn" flag goes off while the object still
    // exists, and by 1.3 s the object is destroyed.
    StepSeconds(0.3);
    EXPECT_FALSE(hut->cellAnimator->GetBool("Spawn"));
    ASSERT_TRUE(hut);
    StepSeconds(1.0);
    EXPECT_FALSE(hut);
}

TEST_F(AchievementsMenuTest, ClosingDestroysClaimedCellsAtOnceAndAFullListTakesNoNewCell) {
    Boot();
    const auto menu = OpenAchievements();
    const auto tour = menu->GetAchievementCells()[1];
    // "tour" needs a value of 1, so one tournament completes it and the claim below goes through.
    GetAchievements().IncrementTournamentsHeld();
    menu->ClaimPressed(tour);
    EXPECT_EQ(menu->GetAchievementCells().size(), 2u);
    // Left alone, a claimed cell is still there after 0.3 s, as the test above shows. Close cuts
    // that short, and one step later the cell is gone.
    menu->Close();
    Step();
    EXPECT_FALSE(tour);

    // A new activation waits, then fills a free place; with three shown it gets none.
    menu->AchievementActivated(GetAchievements().GetActiveAchievementList()[0]);
    // The new cell is not there after 0.3 s but is there after 0.6 s, so the wait before it ends
    // between the two.
    StepSeconds(0.3);
    EXPECT_EQ(menu->GetAchievementCells().size(), 2u);
    StepSeconds(0.3);
    ASSERT_EQ(menu->GetAchievementCells().size(), 3u);
    menu->AchievementActivated(GetAchievements().GetActiveAchievementList()[0]);
    // The same 0.6 s was enough for the cell before, so a count that stays at three means refused
    // and not merely late.
    StepSeconds(0.6);
    EXPECT_EQ(menu->GetAchievementCells().size(), 3u);
}

TEST_F(AchievementsMenuTest, WithNothingActiveTheMenuSaysAllIsClaimed) {
    // Replaces the fixture's three achievements with an empty list, which has to happen before
    // Boot.
    SetRows("Data/balance", R"("MetaDataStorageIdleAchievement": [])");
    Boot();
    const auto menu = OpenAchievements();
    EXPECT_TRUE(menu->GetAchievementCells().empty());
    EXPECT_TRUE(Find("AllDone")->IsActiveSelf());
    EXPECT_EQ(Find<Engine::RichText>("AllDone")->GetText(), GetGame().Localise("all_claimed", "achievements"));
}

// An entrance whose cart upgrade has two levels past the first; the row's animator shows its state.
class ActivityCellTest : public MenusTest {
protected:
    ActivityCellTest() {
        SetRows("Data/balance", R"("MetaDataStorageIdleAreaEntrance": [
            { "itemId": "buggie_cart", "genericItemId": "cart", "isActiveLevel": true, "cost": 1 },
            { "itemId": "buggie_cart", "isActiveLevel": true, "cost": 2 },
            { "itemId": "buggie_cart", "isActiveLevel": true, "cost": 3 } ])");
    }

    // Needs a booted game, whose manager goes to Setup. Setup gets only the item's id, so the
    // upgrade is added to the game first. The objects hold no input module, which a test with
    // pointer presses has to load itself.
    Engine::Handle<::ActivityItemCell> LoadActivityCell() {
        GetGame().AddUpgrade<MetaDataStorageIdleAreaEntrance>(AreaId::Entrance, Template::AreaClass::Area_Fake1);
        LoadObjects(R"([{ "name": "Canvas", "components": { "RectTransform": { "sizeDelta": [540, 960] },
              "Canvas": {}, "GraphicRaycaster": {} }, "children": [
            { "name": "Row", "components": { "ActivityItemCell": { "buyButton": "Buy", "stateAnimator": ".",
                  "itemLevel": "Level", "costText": "Cost", "itemCurrentOutputText": "Output",
                  "itemNextOutputText": "Next", "upgradeCompleteObject": "Complete", "customisationObject": "Custom",
                  "golferSpriteString": "<g>", "arrowSpriteString": "<a>" },
                "Animator": { "controller": "@Menus/cell_animator" } },
              "children": [
                { "name": "Level", "components": { "RichText": {} } },
                { "name": "Cost", "components": { "RichText": {} } },
                { "name": "Output", "components": { "RichText": {} } },
                { "name": "Next", "components": { "RichText": {} } },
                { "name": "Complete" }, { "name": "Custom" },
                { "name": "Buy", "components": { "RectTransform": { "sizeDelta": [100, 100] }, "Image": {},
                    "QuorbitButton": {} } } ] } ] }])");
        auto cell = Find<::ActivityItemCell>("Row");
        cell->Setup(GetInitialiser()->GetGameManager(), nullptr, Base::Color{1, 0, 0, 1}, "buggie_cart",
                    AreaId::Entrance, ::ActivityItemCell::UpgradeType::Capacity);
        return cell;
    }
};

TEST_F(ActivityCellTest, TheStateWeighsTheCostAgainstTheBalanceOfItsOwnCurrency) {
    Boot();
    const auto cell = LoadActivityCell();
    using CellState = ::ActivityItemCell::State;
    struct Case {
        int level;
        double cost;
        bool canUnlock, canUpgrade, soft;
        CellState state;
    };
    GetGame().SetCurrency(100);
    GetGame().SetHardCurrency(10);
    // The balances are 100 soft and 10 hard, so a cost of 50 is within reach in one currency and
    // not in the other. When both flags are set, canUnlock wins over canUpgrade. Level 2 is the
    // last one and counts before the cost: 500 is more than the balance, yet the state is MaxedOut
    // and not CannotAfford.
    for (const Case& c : {
             // Soft costs against the soft balance.
             Case{1, 150, true, true, true, CellState::CannotAfford},
             Case{1, 50, true, true, true, CellState::Unlocked},
             Case{1, 50, false, true, true, CellState::Upgrade},
             Case{1, 50, false, false, true, CellState::Locked},
             // Hard costs against the hard balance, whatever the soft one holds.
             Case{1, 50, true, true, false, CellState::CannotAfford},
             Case{1, 5, false, true, false, CellState::Upgrade},
             Case{2, 500, true, true, true, CellState::MaxedOut},
         }) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.cost << " " << c.soft);
        cell->UpdateCell(c.level, c.cost, c.canUnlock, c.canUpgrade, c.soft);
        EXPECT_EQ(cell->GetCurrentState(), c.state);
        // The animator gets the number of the enum value, so reordering the states would change
        // what its controller shows.
        EXPECT_EQ(Find<Engine::Animator>("Row")->GetInteger("State"), static_cast<int>(c.state));
    }
}

TEST_F(ActivityCellTest, AtItsMaximumTheCellHidesTheBuyButtonAndTheNextOutput) {
    Boot();
    const auto cell = LoadActivityCell();
    GetGame().SetCurrency(100);
    cell->UpdateCell(1, 2, false, true, true);
    EXPECT_EQ(Find<Engine::RichText>("Level")->GetText(), "Lvl 1");
    EXPECT_EQ(Find<Engine::RichText>("Cost")->GetText(), GetGame().GetWorldCurrencyPrefix(0) + "2");
    EXPECT_TRUE(Find("Buy")->IsActiveSelf());
    EXPECT_FALSE(Find("Complete")->IsActiveSelf());
    EXPECT_TRUE(Find("Next")->IsActiveSelf());
    // The arrow stands in the output text only while there is a next level to point to.
    EXPECT_THAT(Find<Engine::RichText>("Output")->GetText(), testing::HasSubstr("<a>"));
    EXPECT_TRUE(Find("Custom")->IsActiveSelf());

    cell->UpdateCell(2, 3, false, true, true);
    EXPECT_FALSE(Find("Buy")->IsActiveSelf());
    EXPECT_TRUE(Find("Complete")->IsActiveSelf());
    EXPECT_FALSE(Find("Next")->IsActiveSelf());
    EXPECT_THAT(Find<Engine::RichText>("Output")->GetText(), testing::StartsWith("<g>"));
    EXPECT_THAT(Find<Engine::RichText>("Output")->GetText(), testing::Not(testing::HasSubstr("<a>")));

    std::vector<std::string> bought;
    cell->buyPressed.Connect([&](const std::string& id) { bought.push_back(id); }).Detach();
    // The cell is at its maximum with its button hidden, and a direct call still sends the id. The
    // event is a request, and whoever listens decides whether a purchase follows.
    cell->BuyPressed();
    EXPECT_EQ(bought, std::vector<std::string>{"buggie_cart"});
}

TEST_F(ActivityCellTest, AHeldButtonAsksOnThePressAndEachRepeatAndAPlainOneOnlyOnARelease) {
    Boot();
    // Pointer presses need an input module, and the two tests above do without one because they
    // call the cell directly.
    LoadObjects(R"([{ "name": "Events", "components": { "StandaloneInputModule": {} } }])");
    const auto cell = LoadActivityCell();
    GetGame().SetCurrency(100);
    cell->UpdateCell(1, 2, false, true, true);
    Step();
    int asked = 0;
    // Counts only requests that carry the right id, so a wrong one would show up as a missing
    // count.
    cell->buyPressed.Connect([&](const std::string& id) { asked += id == "buggie_cart"; }).Detach();

    Press(Centre);
    Step();
    EXPECT_EQ(asked, 1);
    // The press has asked once and two repeats follow within 0.8 s, the same rhythm as in the
    // upgrade cell.
    StepSeconds(0.8);
    EXPECT_EQ(asked, 3);
    Release(Centre);
    Step();
    EXPECT_EQ(asked, 3);

    asked = 0;
    // The flag holds from the next press on, without another Setup.
    cell->canHoldBuy = false;
    Press(Centre);
    StepSeconds(0.8);
    EXPECT_EQ(asked, 0);
    Release(Centre);
    Step();
    EXPECT_EQ(asked, 1);
    // A release away from the button asks for nothing.
    Press(Centre);
    Step();
    MoveTo({270, 900});
    Release({270, 900});
    Step();
    EXPECT_EQ(asked, 1);
}

TEST_F(MenusTest, ThemeAndSpriteLookupsFallBackOrNameWhatIsMissing) {
    // The lookups work on the loaded assets alone, so this test needs neither Boot nor a menu.
    auto& resources = Engine::GetResources();
    const auto themes = resources.Load<ThemeCollection>("Menus/camp_themes");
    // A theme can be asked for by its id, by an area or by an upgrade, and all three ways lead to
    // "range" here.
    EXPECT_EQ(themes->GetTheme("range").primaryColour, (Base::Color{0, 1, 0, 1}));
    EXPECT_EQ(themes->GetTheme(AreaId::Area_Recruit_03).id, "range");
    EXPECT_EQ(themes->GetTheme(IdleUpgrade::ProcessingRate).id, "range");
    // Whatever is unknown gets the first theme.
    EXPECT_EQ(themes->GetTheme("nothing").id, "drill");
    EXPECT_EQ(themes->GetTheme(AreaId::Area_Worker_01).id, "drill");
    EXPECT_EQ(resources.Load<IAPThemeData>("Menus/iap_themes")->GetTheme("steel").tertiaryColour,
              (Base::Color{1, 1, 1, 1}));

    const auto data = resources.Load<BuildingsUiData>("Menus/camp_ui_data");
    // Ids are compared without regard to case, and the entry found keeps its own spelling: "boots"
    // finds "Boots", and "ROPE_climb" finds "rope_climb".
    EXPECT_EQ(data->GetDataForUpgrade(AreaId::Area_Recruit_01, "boots")->ItemId, "Boots");
    EXPECT_EQ(data->GetDataForUpgrade(AreaId::Area_Recruit_01, "ROPE_climb")->ItemId, "rope_climb");
    // Unlike the themes, this data has no fallback. "boots" exists for Area_Recruit_01 only, so
    // asking for it under another area throws, and the message names both.
    EXPECT_THAT([&] { data->GetDataForUpgrade(AreaId::Area_Recruit_03, "boots"); },
                Testing::ThrowsWith<Base::KeyNotFoundError>("No Data for Area_Recruit_03 with the upgrade Id boots"));
    // The addresses are equal, so the caller gets the stored entry itself and not a copy of it.
    EXPECT_EQ(&data->GetDataForArea(AreaId::Area_Recruit_01), &data->BuildingUiDatas[0]);
    EXPECT_THAT([&] { data->GetDataForArea(AreaId::Area_Worker_01); },
                Testing::ThrowsWith<Base::KeyNotFoundError>("No Data for area Area_Worker_01"));
    EXPECT_NO_THROW(data->GetSpriteForUpgradeType(BuildingsUiData::UpgradeType::Rate));
    EXPECT_THAT([&] { data->GetSpriteForUpgradeType(BuildingsUiData::UpgradeType::Value); },
                Testing::ThrowsWith<Base::KeyNotFoundError>("No Data for upgrade type Value"));
}

TEST_F(MenusTest, TheTopPanelFadesOverRealTimeFromTheFirstImagesColour) {
    // As in the slide test, stopped game time shows that the fade runs on real time.
    Engine::Time::SetTimeScale(0);
    LoadObjects(R"([{ "name": "Panel", "components": { "RectTransform": {}, "Canvas": {},
          "TopPanelColourChanger": { "images": ["A", "B"], "defaultColour": "#000000" } },
        "children": [
          { "name": "A", "components": { "QuorbitImage": { "color": "#ffffff" } } },
          { "name": "B", "components": { "QuorbitImage": { "color": "#00ff00" } } } ] }])");
    const auto a = Find<Quorbit::Ui::QuorbitImage>("A");
    const auto b = Find<Quorbit::Ui::QuorbitImage>("B");
    // On start it resets to the default colour in 0.2 s.
    StepSeconds(0.25);
    EXPECT_EQ(a->GetColor(), (Base::Color{0, 0, 0, 1}));
    EXPECT_EQ(b->GetColor(), (Base::Color{0, 0, 0, 1}));

    Find<TopPanelColourChanger>("Panel")->ChangeColour(Base::Color{1, 0, 0, 1});
    // Red is near 0.5 after 0.2 s, so the whole fade from black lasts about 0.4 s, and the further
    // 0.25 s below goes past its end.
    StepSeconds(0.2);
    EXPECT_NEAR(a->GetColor().r, 0.5f, 0.1f);
    EXPECT_EQ(a->GetColor(), b->GetColor());
    StepSeconds(0.25);
    EXPECT_EQ(a->GetColor(), (Base::Color{1, 0, 0, 1}));
    EXPECT_EQ(b->GetColor(), (Base::Color{1, 0, 0, 1}));
}

TEST_F(MenusTest, TheNotificationPopupSwitchesNotificationsOnOrOffAsItCloses) {
    // On a device whose notifications can be switched on.
    localNotifications.available = true;
    Boot();
    auto controller = LoadController();
    const auto popup = controller->OpenMenu("notifications", 0).Cast<NotificationRequestPopUp>();
    ASSERT_TRUE(popup);
    StepSeconds(0.4);
    const auto text = [&](std::string_view name) { return Find<Engine::RichText>(name)->GetText(); };

    // An empty key keeps its text.
    popup->SetText("notify_title", "", "notify_enable", "idle");
    // The key of the title serves as the popup's id as well.
    EXPECT_EQ(popup->GetId(), "notify_title");
    EXPECT_EQ(text("Title"), GetGame().Localise("notify_title", "idle"));
    EXPECT_EQ(text("Body"), "old body");
    EXPECT_EQ(text("Caption"), GetGame().Localise("notify_enable", "idle"));

    GetGame().SetNotificationsEnabled(true);
    Press("Close");
    constexpr const char* NotificationsKey = "BaseTemplateGameManager_NotificationsEnabled";
    // The default of true makes a missing entry fail here, so the check passes only if the close
    // really wrote false.
    EXPECT_FALSE(GetSave().GetBoolean(NotificationsKey, true));
    EXPECT_FALSE(GetGame().GetNotificationsEnabled());
    EXPECT_TRUE(GetGame().GetInputEnabled());

    // Close has already given the input back, so it is taken away again to show that the other
    // button returns it too.
    GetGame().SetInputEnabled(false);
    Press("Enable");
    EXPECT_TRUE(GetSave().GetBoolean(NotificationsKey));
    EXPECT_TRUE(GetGame().GetNotificationsEnabled());
    EXPECT_TRUE(GetGame().GetInputEnabled());
    // The popup takes part in the same buy call as the other menus, but it has nothing to charge
    // for and answers true even without a cell.
    EXPECT_TRUE(popup->BuyPressed(nullptr, {}, IdleUpgrade::InputRate));
}

TEST_F(MenusTest, TheRadialTimerTellsItsAnimatorOnlyWhenItAppearsOrGoes) {
    // One object carries the three widgets, which share a label and an animator. Each group of
    // checks below therefore reads what the widget called last has written.
    LoadObjects(R"([{ "name": "Timer", "components": { "RectTransform": {}, "Canvas": {},
          "RadialTimer": { "radialImage": ".", "animator": ".", "dontLookAtCam": true },
          "Image": { "type": "Filled" }, "Animator": { "controller": "@Menus/radial_animator" },
          "PrestigeHud": { "multiplierText": "Label", "multiplierAnimator": "." },
          "UiAreaPopupDependency": { "areaName": "Label", "check": "Check", "padlock": "Padlock",
              "background": "Check", "lockedColor": "#ff0000", "unlockedColor": "#00ff00" } },
        "children": [{ "name": "Label", "components": { "RichText": {} } },
          { "name": "Check", "components": { "Image": {} } }, { "name": "Padlock", "components": { "Image": {} } }] }])");
    const auto timer = Find<RadialTimer>("Timer");
    const auto animator = Find<Engine::Animator>("Timer");
    timer->UpdateTimer(0.5f, true);
    EXPECT_TRUE(animator->GetBool("Active"));
    EXPECT_EQ(Find<Engine::Image>("Timer")->GetFillAmount(), 0.5f);
    timer->UpdateTimer(0.7f, false);
    EXPECT_FALSE(animator->GetBool("Active"));
    // A hidden timer still takes in its fill; only the animator is left alone.
    EXPECT_EQ(timer->GetFillAmmount(), 0.7f);
    // Not sent again while hidden: a value set from elsewhere stays.
    animator->SetBool("Active", true);
    timer->UpdateTimer(0.8f, false);
    EXPECT_TRUE(animator->GetBool("Active"));
    animator->SetBool("Active", false);
    timer->UpdateTimer(0.1f, true);
    EXPECT_TRUE(animator->GetBool("Active"));

    // A multiplier is shown as its gain over 1 in per cent, with a comma for the thousands: 1.25
    // gives +25%, and 13.5 gives 12.5 times 100, or +1,250%.
    Find<PrestigeHud>("Timer")->ShowMultiplier(1.25);
    EXPECT_EQ(Find<Engine::RichText>("Label")->GetText(), "+25%");
    EXPECT_TRUE(animator->GetBool("appear"));
    Find<PrestigeHud>("Timer")->ShowMultiplier(13.5);
    EXPECT_EQ(Find<Engine::RichText>("Label")->GetText(), "+1,250%");

    const auto line = Find<UiAreaPopupDependency>("Timer");
    // The second argument means locked: true shows the padlock and false the check. The background
    // is the check's own image here, so that image takes the unlocked colour.
    line->SetArea("Range", true);
    EXPECT_EQ(Find<Engine::RichText>("Label")->GetText(), "Range");
    EXPECT_TRUE(Find("Padlock")->IsActiveSelf());
    EXPECT_FALSE(Find("Check")->IsActiveSelf());
    line->SetArea("Drill", false);
    EXPECT_FALSE(Find("Padlock")->IsActiveSelf());
    EXPECT_TRUE(Find("Check")->IsActiveSelf());
    EXPECT_EQ(Find<Engine::Image>("Check")->GetColor(), (Base::Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace Game::UI
