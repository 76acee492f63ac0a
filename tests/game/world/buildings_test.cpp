/*
 * Boots a whole game on camps written as JSON and checks what the player and the rest of the game
 * can do with their buildings: unlock them, upgrade them, tap them, pay by them and find a queue
 * in them. The fixture registers the balance rows first, then BootCamp writes the world and boots
 * it, and the tests act through the controller, a building or a touch on the screen. Results are
 * read back from the same game by object name and path, so the names in the JSON and in the checks
 * must agree. Tests that boot in a loop end each run before the next one. The last part tries
 * content that must be refused at load, and small types that need no camp.
 */
#include <limits>
#include <tuple>

#include "base/number_format.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "engine/text/world_text.h"
#include "game/world/activities/queue.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/building_group.h"
#include "game/world/buildings/building_kinds.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/signs.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "support/base/maths_matchers.h"
#include "support/game/game_test.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/ui_data_storage_asset.h"

namespace Testing {
namespace {

using Game::AreaId;
using Game::Building;
using Game::BuildingState;
using Game::CharacterTypeTarget;
using testing::ElementsAre;

/// A camp of one group, whose buildings come from the fixture's template.
class BuildingsTest : public GameTest {
protected:
    // The rows must be in place before Boot. Three areas have one; Area_Recruit_02 is left out on
    // purpose for the tests, so giving it a row here would break AreasWithoutARowAreSwitchedOff.
    BuildingsTest() {
        AddContentFolder("world");
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleWorld": [{ "id": "camp" }],
            "MetaDataStorageIdleAreasList": [
              { "areaId": "Area_Recruit_01" }, { "areaId": "Area_Recruit_03" }, { "areaId": "Area_Worker_01" }])");
    }

    /// The buildings are objects of the group "Recruits", and are the controller's list in that order. Other objects
    /// of the world follow the camp.
    void BootCamp(const std::string& buildingsJson, const std::string& otherObjectsJson = "") {
        // The text is parsed only to learn the names. The children of the group are the caller's
        // text itself, so the list and the objects cannot drift apart. Every building needs a
        // "name", since the result of Find is used unchecked.
        const Base::Json buildings = Base::Json::ParseWithComments(buildingsJson);
        std::string list;
        for (const auto& building : buildings.AsArray()) {
            // The paths are relative to the camp: Drill and Range become "Recruits/Drill",
            // "Recruits/Range", with a separator before every entry but the first.
            list += fmt::format("{}\"Recruits/{}\"", list.empty() ? "" : ", ", building.Find("name")->AsString());
        }
        // Doubled braces come out as single ones, and the four empty pairs take the list, the
        // children, a comma and the other objects. The children have no brackets here because
        // buildingsJson is an array already. The camera stands 10 up and 10 back, tilted by 45
        // degrees, so it looks at the origin, where a building without a position stands and can
        // be touched.
        SetWorld(fmt::format(R"([
            {{ "name": "Camera", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
               "components": {{ "Camera": {{}} }} }},
            {{ "name": "Camp", "components": {{ "BuildingsController": {{ "buildings": [{}] }} }},
               "children": [{{ "name": "Recruits", "components": {{ "BuildingGroup": {{}} }}, "children": {} }}] }}
            {}{} ])",
                             list, buildingsJson, otherObjectsJson.empty() ? "" : ",", otherObjectsJson));
        // The world has to be set before this call, as booting is what loads it.
        Boot();
    }

    // Dereferences without a check, so it is for worlds that hold a controller. A test that
    // expects none asks the game for the pointer instead.
    static Game::BuildingsController& GetController() { return *GetGame().GetBuildingsController(); }
    // Finds by the component's base type, so a RecruitEntrance or a BusStop is found as well as a
    // plain Building. The name must belong to a placed building.
    Building& GetBuilding(std::string_view name) const { return *Find<Building>(name); }
    Engine::GameObject& GetPart(std::string_view building, std::string_view path) const {
        return *Find(building)->FindChild(path);
    }
    // The tree is "Locked" or "Unlocked": each has a popup of its own with its own price, so the
    // unlock and the upgrade can be read separately.
    std::string GetPrice(std::string_view building, std::string_view tree) const {
        return GetPart(building, fmt::format("{}/Popup/Canvas/Price", tree))
            .GetComponent<Engine::RichText>()
            ->GetText();
    }
    // Reads the animator's parameter and not whether the popup object is active, because "appear"
    // is what tells an open popup from a closed one.
    bool IsOpen(std::string_view building, std::string_view tree) const {
        return GetPart(building, fmt::format("{}/Popup", tree)).GetComponent<Engine::Animator>()->GetBool("appear");
    }
    // The conversion to two dimensions drops the depth and leaves the point that Tap, Press and
    // Release take.
    static Base::Vec2 GetScreenPoint(const Building& building) {
        return Base::Vec2(Engine::Camera::GetMain()->WorldToScreenPoint(building.GetTransform().GetPosition()));
    }
};

// Everything but the name comes from the template, which gives Drill the area Area_Recruit_01 and
// a price of 100 for its unlock.
const char* const Drill = R"({ "name": "Drill", "from": "Camp/building" })";
// Range stands 8 to the side, so that a touch on one building misses the other. Its unlock costs
// 20 against Drill's 100, and several tests depend on the cheaper building being the later one in
// the list.
const char* const Range = R"({ "name": "Range", "from": "Camp/building", "position": [8, 0, 0],
    "components": { "Building": { "areaId": "Area_Recruit_03", "overrideUnlockCost": 20 } } })";

// Gym sits between two buildings with rows, so code that walks the list has to get past it to
// reach Range.
TEST_F(BuildingsTest, AreasWithoutARowAreSwitchedOff) {
    BootCamp(fmt::format(R"([{}, {{ "name": "Gym", "from": "Camp/building",
        "components": {{ "Building": {{ "areaId": "Area_Recruit_02" }} }} }}, {}])",
                         Drill, Range));

    EXPECT_FALSE(Find("Gym")->IsActiveSelf());
    EXPECT_TRUE(GetBuilding("Range").IsInitialised());
    // A building is found by the id or by its full name. A name without its "Area_" prefix finds
    // nothing, and neither does an area that no building here has.
    EXPECT_EQ(GetController().GetBuildingById(AreaId::Area_Recruit_03), &GetBuilding("Range"));
    EXPECT_EQ(GetController().GetBuildingById("Area_Recruit_01"), &GetBuilding("Drill"));
    EXPECT_FALSE(GetController().GetBuildingById("Recruit_01"));
    EXPECT_FALSE(GetController().GetBuildingById(AreaId::Area_CarPark_01));

    // Nothing that walks the listed buildings trips over the one without a row.
    GetGame().SetCurrency(1000);
    // 1000 would pay for any of the prices, so the count of 2 shows that Gym is left out because
    // of its missing row and not for want of money.
    EXPECT_EQ(GetController().GetNumberOfAreasThatCanBeUnlocked(), 2);
    GetController().DebugUnlockAllAreas();
    EXPECT_EQ(GetController().GetNumAreasBuilt(), 2);
    // As a switch of worlds does.
    EXPECT_NO_THROW(GetController().ResetAllBuildings());
    // The reset must not switch Gym on again, while Range comes back built because its area is
    // still unlocked.
    EXPECT_FALSE(Find("Gym")->IsActiveSelf());
    EXPECT_EQ(GetBuilding("Range").GetBuildState(), BuildingState::Built);
}

TEST_F(BuildingsTest, PricesShowBeforeTheirPopupsHaveEverBeenActive) {
    BootCamp(fmt::format("[{}, {}]", Drill, Range));
    // The upgrade popup lies under "Unlocked", which is still off. Its price must be filled in all
    // the same, or the popup would first open with the template's text.
    EXPECT_FALSE(GetPart("Drill", "Unlocked").IsActiveSelf());
    EXPECT_EQ(GetPrice("Drill", "Unlocked"), "$100");
    EXPECT_EQ(GetPrice("Drill", "Locked"), "$100");
    // The 20 comes from overrideUnlockCost, which replaces the cost that Drill shows.
    EXPECT_EQ(GetPrice("Range", "Locked"), "$20");
}

TEST_F(BuildingsTest, UnlockingNeedsTheWholePriceAndBuildsAtOnce) {
    // One below the price and exactly the price: 99 buys nothing and stays whole, 100 buys and
    // leaves 0.
    for (const double money : {99.0, 100.0}) {
        SCOPED_TRACE(money);
        BootCamp(fmt::format("[{}]", Drill));
        GetGame().SetCurrency(money);
        Building& drill = GetBuilding("Drill");
        drill.BuyPressed();

        // One flag drives all the checks below, so the two passes must differ in every one of
        // them. The trees "Locked" and "Unlocked" exclude each other.
        const bool bought = money >= 100;
        EXPECT_EQ(GetGame().GetAreaUnlocked(AreaId::Area_Recruit_01), bought);
        EXPECT_EQ(drill.IsBuilt(), bought);
        EXPECT_EQ(drill.GetBuildState(), bought ? BuildingState::Built : BuildingState::Locked);
        EXPECT_EQ(GetPart("Drill", "Unlocked").IsActiveSelf(), bought);
        EXPECT_EQ(GetPart("Drill", "Locked").IsActiveSelf(), !bought);
        EXPECT_EQ(GetController().GetUnlockedBuildings().size(), bought ? 1U : 0U);
        EXPECT_EQ(GetGame().GetCurrency(), bought ? 0 : money);
        // Each pass boots a camp of its own, so this run has to end before BootCamp is called
        // again.
        QuitToNewRun();
    }
}

TEST_F(BuildingsTest, FinishingEndsEvenWhenTheSaveDoesNotKeepTheBuiltFlag) {
    BootCamp(fmt::format("[{}]", Drill));
    GetGame().DebugUnlockArea("Area_Recruit_01");
    Building& drill = GetBuilding("Drill");
    // As a store that has stopped saving answers: the flag reads false whatever is set.
    GetSave().DeleteKey(fmt::format("Area_Recruit_01_world{}_built", GetGame().GetWorld()));
    GetSave().DisableSaving();
    // Puts the live state back while the area stays unlocked, so that RefreshMetadata has to
    // finish the building once more.
    drill.SetBuildState(BuildingState::Locked);

    drill.RefreshMetadata();
    // IsBuilt follows the saved flag and GetBuildState the live state, so the two may disagree.
    // Finishing must go by the live state: waiting for the flag to read true would never end here.
    EXPECT_FALSE(drill.IsBuilt());
    EXPECT_EQ(drill.GetBuildState(), BuildingState::Built);
    EXPECT_TRUE(GetPart("Drill", "Unlocked").IsActiveSelf());
    EXPECT_FALSE(GetPart("Drill", "Locked").IsActiveSelf());
    EXPECT_NO_THROW(GetController().Reset());
    // The building has been finished twice by now, yet it may be listed only once.
    EXPECT_EQ(GetController().GetUnlockedBuildings().size(), 1U);
}

TEST_F(BuildingsTest, ALockedAreaOffersItsUnlockWhateverItsSavedBuiltFlagSays) {
    BootCamp(fmt::format("[{}, {}]", Drill, Range));
    // Saves a built flag for an area that was never unlocked. The building takes it up at the
    // reload, which is why it is looked up only afterwards.
    GetSave().SetBoolean(fmt::format("Area_Recruit_01_world{}_built", GetGame().GetWorld()), true);
    Reload();
    Building& drill = GetBuilding("Drill");
    ASSERT_EQ(drill.GetBuildState(), BuildingState::Locked);
    EXPECT_FALSE(GetPart("Drill", "Unlocked").IsActiveSelf());
    // The next price is that of the unlock, although the flag alone would call for an upgrade.
    EXPECT_EQ(drill.GetNextPrice(), 100);

    GetGame().SetCurrency(100);
    drill.Tap();
    // Which of the two popups opens follows from the lock on the area.
    EXPECT_TRUE(IsOpen("Drill", "Locked"));
    EXPECT_FALSE(IsOpen("Drill", "Unlocked"));
    drill.BuyPressed();
    EXPECT_TRUE(GetGame().GetAreaUnlocked(AreaId::Area_Recruit_01));
    EXPECT_EQ(drill.GetBuildState(), BuildingState::Built);
    // The unlock and the first upgrade both cost 100, so the balance alone cannot tell which of
    // them was bought. The level can.
    EXPECT_EQ(drill.GetLevelOfUpgrade(), 0) << "The unlock was bought, not an upgrade";
    EXPECT_EQ(GetGame().GetCurrency(), 0);
    EXPECT_FALSE(GetController().IsViewingBuildingMenu());
    // An open popup makes the camp ignore taps on other buildings, so Range opening proves that
    // the purchase has really ended the menu.
    GetBuilding("Range").Tap();
    EXPECT_TRUE(IsOpen("Range", "Locked"));
}

TEST_F(BuildingsTest, UpgradesStopAtTheLastLevel) {
    BootCamp(fmt::format("[{}]", Drill));
    GetGame().DebugUnlockArea("Area_Recruit_01");
    GetGame().SetCurrency(1000);
    Building& drill = GetBuilding("Drill");
    // Reads the three levels in order, so that one comparison shows which are on. Levels add up: a
    // higher one leaves the lower ones showing.
    const auto shown = [this] {
        std::vector<bool> levels;
        for (const char* level : {"Unlocked/Level 0", "Unlocked/Level 1", "Unlocked/Level 2"}) {
            levels.push_back(GetPart("Drill", level).IsActiveSelf());
        }
        return levels;
    };
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    EXPECT_EQ(drill.GetNextPrice(), 100);

    // The first upgrade costs the starting 100 and the second 150, so 1000 falls to 900 and then
    // to 750.
    drill.BuyPressed();
    EXPECT_EQ(GetGame().GetCurrency(), 900);
    EXPECT_EQ(drill.GetLevelOfUpgrade(), 1);
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
    EXPECT_EQ(GetPrice("Drill", "Unlocked"), "$150");

    drill.BuyPressed();
    EXPECT_EQ(GetGame().GetCurrency(), 750);
    EXPECT_EQ(drill.GetLevelOfUpgrade(), 2);
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
    // No price at all, and not a price of 0, marks the last level. A third press therefore takes
    // no money and leaves the level at 2.
    EXPECT_EQ(drill.GetNextPrice(), std::nullopt);

    drill.BuyPressed();
    EXPECT_EQ(GetGame().GetCurrency(), 750);
    EXPECT_EQ(drill.GetLevelOfUpgrade(), 2);
    // The level is kept for every world; the built flag for this one.
    EXPECT_EQ(GetSave().GetInt("levelOfUpgrade_Area_Recruit_01"), 2);
    EXPECT_TRUE(GetSave().GetBoolean("Area_Recruit_01_world0_built"));
}

/// A purchase switches on the new level and leaves alone what shows already: a machine of the first level that is
/// running goes on running, though an animator that is switched off forgets its parameters. A level that hides an
/// object of an earlier one still hides it, and a refresh of every building changes nothing.
TEST_F(BuildingsTest, BuyingALevelLeavesWhatShowsAlreadyRunning) {
    // The levels replace the template's own. Sign starts switched off, is shown by level 0 and
    // hidden by level 2, and Machine is a child of level 0.
    BootCamp(R"([{ "name": "Drill", "from": "Camp/building",
        "components": { "Building": { "upgrade": { "upgradeLevels": [
            { "enableList": ["Unlocked/Level 0", "Unlocked/Sign"] },
            { "enableList": ["Unlocked/Level 1"] },
            { "enableList": ["Unlocked/Level 2"], "disableList": ["Unlocked/Sign"] } ] } } },
        "overrides": { "Unlocked": { "children": [{ "name": "Sign", "active": false }] },
                       "Unlocked/Level 0": { "children": [{ "name": "Machine",
                           "components": { "Animator": { "controller": "@Animators/switch" } } }] } } }])");
    GetGame().DebugUnlockArea("Area_Recruit_01");
    GetGame().SetCurrency(1000);
    Building& drill = GetBuilding("Drill");
    const auto machine = Find<Engine::Animator>("Machine");
    ASSERT_TRUE(machine);
    // The parameter serves as a witness. If a purchase switched "Level 0" off and on again, even
    // within one frame, "on" would read false afterwards.
    machine->SetBool("on", true);

    drill.BuyPressed();
    EXPECT_TRUE(GetPart("Drill", "Unlocked/Level 1").IsActiveSelf());
    EXPECT_TRUE(GetPart("Drill", "Unlocked/Sign").IsActiveSelf());
    EXPECT_TRUE(machine->GetBool("on"));

    // Reaches level 2, whose disableList takes effect on an object that level 0 had enabled.
    drill.BuyPressed();
    EXPECT_TRUE(GetPart("Drill", "Unlocked/Level 2").IsActiveSelf());
    EXPECT_FALSE(GetPart("Drill", "Unlocked/Sign").IsActiveSelf());
    EXPECT_TRUE(machine->GetBool("on"));

    // Levels 0 and 2 name the same sign with opposite wishes. In a refresh the later level must
    // win, and Machine must not be switched off on the way.
    GetController().RefreshVisualLevels();
    EXPECT_TRUE(machine->GetBool("on"));
    EXPECT_FALSE(GetPart("Drill", "Unlocked/Sign").IsActiveSelf());
}

TEST_F(BuildingsTest, AStoredLevelIsReadWithinTheBuildingsLevels) {
    // What is written to the save, which levels then show, and the balance and level after one
    // press of the buy button, starting from 1000.
    struct Case {
        int stored;
        std::vector<bool> shown;
        double moneyAfterBuying;
        int levelAfterBuying;
    };
    const std::vector<bool> first{true, false, false};
    const std::vector<bool> all{true, true, true};
    // A stored level above the last counts as the last, 2, so nothing is left to buy and 1000
    // stays. One below zero counts as 0, so a press pays 100 and leads to level 1. The two limits
    // of int would also overflow in a sum or a difference made before the value is brought into
    // range.
    for (const Case& test : {Case{std::numeric_limits<int>::max(), all, 1000, 2}, Case{7, all, 1000, 2},
                             Case{-5, first, 900, 1}, Case{std::numeric_limits<int>::min(), first, 900, 1}}) {
        SCOPED_TRACE(test.stored);
        BootCamp(fmt::format("[{}]", Drill));
        GetGame().DebugUnlockArea("Area_Recruit_01");
        GetGame().SetCurrency(1000);
        // Written straight to the save, past the building, so the looks must be refreshed before
        // they are read.
        GetSave().SetInt("levelOfUpgrade_Area_Recruit_01", test.stored);
        Building& drill = GetBuilding("Drill");
        drill.RefreshVisualLevels();
        std::vector<bool> shown;
        for (const char* level : {"Unlocked/Level 0", "Unlocked/Level 1", "Unlocked/Level 2"}) {
            shown.push_back(GetPart("Drill", level).IsActiveSelf());
        }
        EXPECT_EQ(shown, test.shown);

        // From a stored -5 the press must lead to 1 and not to -4: the range is applied before the
        // level is raised.
        drill.BuyPressed();
        EXPECT_EQ(GetGame().GetCurrency(), test.moneyAfterBuying);
        EXPECT_EQ(drill.GetLevelOfUpgrade(), test.levelAfterBuying);
        QuitToNewRun();
    }
}

TEST_F(BuildingsTest, NothingIsBoughtWithABalanceThatIsNotAFiniteNumber) {
    // The two slip through different comparisons. Every ordered comparison with NaN is false, so
    // "balance < price" does not stop it, while infinity is at least as large as any price.
    for (const double money : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(money);
        BootCamp(fmt::format("[{}, {}]", Drill, Range));
        GetGame().DebugUnlockArea("Area_Recruit_01");
        GetGame().SetCurrency(money);
        // Drill's area is unlocked, so its press tries an upgrade, and Range's tries an unlock.
        // Both ways to spend have to refuse.
        GetBuilding("Drill").BuyPressed();
        GetBuilding("Range").BuyPressed();
        EXPECT_EQ(GetBuilding("Drill").GetLevelOfUpgrade(), 0);
        EXPECT_FALSE(GetGame().GetAreaUnlocked(AreaId::Area_Recruit_03));
        QuitToNewRun();
    }
}

TEST_F(BuildingsTest, ABalanceThatIsNotAFiniteNumberAffordsNothing) {
    // Gives the popup one known button in an asset that the test can load by name, so that the
    // state of the button can be read directly.
    AddContent("Nodes/popup",
               R"({ "type": "UiDataStorageAsset", "parts": { "buy": { "type": "UiDataStorageNodeButton" } } })");
    // Changes the template before BootCamp, because the buildings are made from it at boot. "#buy"
    // points to the part "buy" of the asset above.
    ChangeContent("Camp/popup",
                  R"({ "partsFrom": "Nodes/popup", "components": { "BuildingMenu": { "buyButton": "#buy" } } })");
    BootCamp(fmt::format("[{}, {}]", Drill, Range));
    const Game::BuildingGroup& group = *Find<Game::BuildingGroup>("Recruits");
    // The popup has to be open while the balance changes, since it is the open menu that keeps the
    // button up to date.
    Tap(GetScreenPoint(GetBuilding("Drill")));
    ASSERT_TRUE(IsOpen("Drill", "Locked"));
    const auto buy = Engine::GetResources()
                         .Load<Quorbit::Ui::UiDataStorageAsset>("Nodes/popup")
                         ->GetSpecificDataStorage<Quorbit::Ui::UiDataStorageNodeButton>()
                         .at(0);

    // No balance is ever set to one, but a test that reaches past the guards must still buy nothing.
    for (const double money : {1000.0, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(money);
        // Writes to the wallet itself and not through the game's SetCurrency, so that the checks
        // on affording are reached with the infinite value.
        GetGame().GetWallet().SetCurrency(GetGame().GetWorld(), money);
        // One frame, in which the open menu takes up the new balance.
        Step();
        const bool affords = std::isfinite(money);
        EXPECT_EQ(buy->pressEnabled.GetValue(), affords);
        EXPECT_EQ(GetController().CanUnlockAnything(), affords);
        // 1000 covers the prices 100 and 20 one by one, hence 2. The controller, the group and the
        // button must all agree.
        EXPECT_EQ(GetController().GetNumberOfAreasThatCanBeUnlocked(), affords ? 2 : 0);
        EXPECT_EQ(group.CanUnlockSomething(), affords);
    }
}

TEST_F(BuildingsTest, NumbersThatTheCampCannotUseAreRefusedAtLoadByFileObjectAndField) {
    // The object to load, its fields, and the part of the message that names field and value.
    // Values appear as they are formatted, so 1e308 is matched as "1e+308".
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Drill", R"("upgrade": { "upgradeCostMultiplier": 1e308 })",
         "field 'upgradeCostMultiplier': 1e+308 is outside"},
        {"Drill", R"("upgrade": { "upgradeStartingCost": -1 })", "field 'upgradeStartingCost': -1 is outside"},
        {"Drill", R"("overrideUnlockCost": -5)", "field 'overrideUnlockCost': -5 is outside"},
        {"Camp", R"("MaxCharacters": -1)", "field 'MaxCharacters': -1 is outside"},
    };
    for (const auto& [object, fields, message] : cases) {
        SCOPED_TRACE(fields);
        // The object's name chooses the component that the fields go into.
        const std::string component = object == "Camp" ? "BuildingsController" : "Building";
        const std::string json =
            fmt::format(R"({{ "name": "{}", "from": "Camp/building", "components": {{ "{}": {{ {} }} }} }})", object,
                        component, fields);
        // The object, the file and the field are matched one at a time, with a new load for each,
        // so the order of the parts in the message does not matter here.
        EXPECT_THAT([&] { LoadObject(json); }, ThrowsWith<Base::ContentError>(fmt::format("object '{}'", object)));
        EXPECT_THAT([&] { LoadObject(json); }, ThrowsWith<Base::ContentError>(".jsonc: "));
        EXPECT_THAT([&] { LoadObject(json); }, ThrowsWith<Base::ContentError>(message));
    }
}

TEST_F(BuildingsTest, ContentMistakesAreRefusedAtLoadNamingTheFileThatHoldsThemTheObjectAndTheField) {
    // A building of its own file, as each of the camp's is, which the scene places as "Drill".
    const auto ownFile = [](const std::string& fields) {
        // The file has no name of its own. The object gets "Drill" from the scene, and the message
        // has to combine that name with the path of this file.
        return fmt::format(R"({{ "from": "Camp/building", {} }})", fields);
    };
    // Puts a balance sheet into the scene as an asset written inline, so a bad row is reported
    // through the whole chain of component, "asset", "rows", table and row number.
    const auto sheet = [](const std::string& rows) {
        return fmt::format(R"({{ "name": "Balance", "components": {{ "MetaDataStorageIdle": {{ "asset": {{
            "type": "MetaDataStorageIdleAsset", "rows": {{ {} }} }} }} }} }})",
                           rows);
    };
    const std::string building = "Camp/own.jsonc: object 'Drill': ";
    const std::string inSheet = "object 'Balance': MetaDataStorageIdle: field 'asset': field 'rows': ";
    struct Case {
        std::string file;    // The building's own file, or none.
        std::string object;  // The object that the scene holds; by default "Drill", of that file.
        // The start of the message: the file, and for most cases the object, that the mistake is
        // to be found in.
        std::string where;
        std::string message;
    };
    // A mistake in the building's own file must be reported against that file, and one in the
    // scene against "scenes/Test", even for an object that uses a template. Where two objects
    // clash, the later one is named: Range has the area first, so the message is about Drill. Rows
    // count from 0, so the second achievement is row 1.
    const Case cases[] = {
        {ownFile(R"("components": { "Building": { "ProductValue": -5 } })"), "", building,
         "Building: field 'ProductValue': -5 is outside"},
        {ownFile(R"("components": { "Building": { "OverrideActivityDuration": -1 } })"), "", building,
         "Building: field 'OverrideActivityDuration': -1 is outside"},
        {ownFile(R"("components": { "Building": { "OverrideQueueSize": -1 } })"), "", building,
         "Building: field 'OverrideQueueSize': -1 is outside"},
        // A line without a slot turns away each recruit who reaches it, and one of millions exhausts the memory.
        {ownFile(R"("components": { "Building": { "OverrideQueueSize": 0 } })"), "", building,
         "Building: field 'OverrideQueueSize': 0 is outside"},
        {ownFile(R"("components": { "Building": { "OverrideQueueSize": 2000000000 } })"), "", building,
         "Building: field 'OverrideQueueSize': 2000000000 is outside"},
        {ownFile(R"("children": [{ "name": "Line", "components": { "Queue": { "numSpaces": 2000000000 } } }])"), "",
         "Camp/own.jsonc: object 'Drill/Line': ", "Queue: field 'numSpaces': 2000000000 is outside"},
        {ownFile(R"("components": { "BoxCollider": { "size": [4, 1e308, 4] } })"), "", building,
         "BoxCollider: field 'size': 1e+308 is outside"},
        {ownFile(R"("components": { "Building": { "areaId": 4 } })"), "", building,
         "Building: field 'areaId': 4 is a number, where a name is needed"},
        {ownFile(R"("components": { "Building": { "areaId": "Area_Recruit_03" } })"), R"({ "name": "Camp", "children": [
            { "name": "Range", "from": "Camp/building", "components": { "Building": { "areaId": "Area_Recruit_03" } } },
            { "name": "Drill", "from": "Camp/own" }] })",
         "Camp/own.jsonc: object 'Camp/Drill': ",
         "Building: field 'areaId': Area_Recruit_03 is the area of 'Camp/Range' already"},
        {ownFile(R"("layer": [14])"), "", building, "field 'layer': expected an integer"},
        {ownFile(R"("layer": 99)"), "", building, "field 'layer': There is no layer 99"},
        {"", R"({ "name": "Drill", "from": "Camp/building", "components": { "Building": { "ProductValue": 1e308 } } })",
         "scenes/Test", "object 'Drill': Building: field 'ProductValue': 1e+308 is outside"},
        {"", R"({ "name": "Gate", "components": { "CharacterSpawner": { "spawnDelay": -1 } } })", "scenes/Test",
         "object 'Gate': CharacterSpawner: field 'spawnDelay': -1 is outside"},
        {"", R"({ "name": "Gate", "components": { "VehicleSpawner": { "spawnDelay": -1 } } })", "scenes/Test",
         "object 'Gate': VehicleSpawner: field 'spawnDelay': -1 is outside"},
        // A run that calls more cars than the car park has spaces sends the rest in and out again, and one that does
        // not end piles them up on the road.
        {"", R"({ "name": "Gate", "components": { "VehicleSpawner": { "numberToSpawn": 7 } } })", "scenes/Test",
         "object 'Gate': VehicleSpawner: field 'numberToSpawn': 7 is outside 0 to 6"},
        {"", R"({ "name": "Gate", "components": { "VehicleSpawner": { "numberToSpawn": 2147483647 } } })",
         "scenes/Test", "object 'Gate': VehicleSpawner: field 'numberToSpawn': 2147483647 is outside"},
        {"", R"({ "name": "Bus", "components": { "BusController": { "timeBetweenRecruits": -1 } } })", "scenes/Test",
         "object 'Bus': BusController: field 'timeBetweenRecruits': -1 is outside"},
        {"", sheet(R"("MetaDataStorageIdleGlobals": [{ "minimumOfflineTime": -1 }])"), "scenes/Test",
         inSheet + "MetaDataStorageIdleGlobals 0: field 'minimumOfflineTime': -1 is outside"},
        {"", sheet(R"("MetaDataStorageIdleGlobals": [{ "maximumOfflineTime": -1 }])"), "scenes/Test",
         inSheet + "MetaDataStorageIdleGlobals 0: field 'maximumOfflineTime': -1 is outside"},
        {"", sheet(R"("MetaDataStorageIdleAchievement": [{ "id": "a", "scReward": 1e308 }])"), "scenes/Test",
         inSheet + "MetaDataStorageIdleAchievement 0: field 'scReward': 1e+308 is outside"},
        {"", sheet(R"("MetaDataStorageIdleAreasList": [{ "areaId": "Area_Recruit_01" }],
            "MetaDataStorageIdleAchievement": [{ "id": "a", "condition": "Unlock", "areaID": "Area_Recruit_01" },
              { "id": "b", "condition": "Unlock", "areaID": "Area_Recruit_02" }])"),
         "scenes/Test",
         inSheet + "MetaDataStorageIdleAchievement 1: field 'areaID': Area_Recruit_02 has no row in "
                   "MetaDataStorageIdleAreasList"},
    };
    for (const auto& [file, object, where, message] : cases) {
        SCOPED_TRACE(file + object);
        // Every case reuses the name "Camp/own", so the file has to be replaced before the object
        // that uses it is loaded.
        if (!file.empty()) AddContent("Camp/own", file);
        const std::string json = object.empty() ? R"({ "name": "Drill", "from": "Camp/own" })" : object;
        // Place and message are matched separately, as other words may stand between them.
        EXPECT_THAT([&] { LoadObject(json); }, ThrowsWith<Base::ContentError>(where));
        EXPECT_THAT([&] { LoadObject(json); }, ThrowsWith<Base::ContentError>(message));
    }
}

TEST_F(BuildingsTest, ARealTouchOpensThePopupWhichBuysAndCloses) {
    BootCamp(fmt::format("[{}]", Drill));
    // Enough for the unlock and one upgrade, 100 each, with 50 left at the end.
    GetGame().SetCurrency(250);
    Building& drill = GetBuilding("Drill");

    Tap(GetScreenPoint(drill));
    EXPECT_TRUE(IsOpen("Drill", "Locked"));
    EXPECT_TRUE(GetController().IsViewingBuildingMenu());
    // The building's own camera is on for as long as its popup is open, and has to go off when the
    // popup closes, whether by a purchase or by the button.
    EXPECT_TRUE(drill.GetUiCamera()->GetGameObject().IsActiveSelf());

    // Pressed by name, as a player would press the button, so the popup's wiring is tested along
    // with the purchase.
    Press("Buy");
    EXPECT_TRUE(drill.IsBuilt());
    EXPECT_FALSE(IsOpen("Drill", "Locked"));
    EXPECT_FALSE(GetController().IsViewingBuildingMenu());
    EXPECT_FALSE(drill.GetUiCamera()->GetGameObject().IsActiveSelf());

    // The upgrade popup stays open after a purchase, until it is closed.
    Tap(GetScreenPoint(drill));
    EXPECT_TRUE(IsOpen("Drill", "Unlocked"));
    Press("Buy");
    EXPECT_EQ(drill.GetLevelOfUpgrade(), 1);
    EXPECT_TRUE(IsOpen("Drill", "Unlocked"));
    Press("Close");
    EXPECT_FALSE(IsOpen("Drill", "Unlocked"));
    EXPECT_FALSE(GetController().IsViewingBuildingMenu());
    EXPECT_EQ(GetGame().GetCurrency(), 50);
}

TEST_F(BuildingsTest, ProductPaysTheBuildingsValueTimesTheMoneyMultiplierAndIsLoggedAtThePause) {
    BootCamp(fmt::format("[{}]", Drill));
    auto& game = GetGame();
    // Taken from the building, so that the template's value may change. It must be above 0, or the
    // sums below would hold even if nothing were paid.
    const double value = GetBuilding("Drill").GetProductValue();
    ASSERT_GT(value, 0);
    game.GetIapManager()->SetDoubleMoneyPurchased(true);
    std::vector<std::pair<int, double>> processed;
    // The connection is kept in a variable for the whole test, so that the handler goes on
    // recording.
    const auto listening = game.ProductHasProcessed.Connect(
        [&](int count, double unitValue, Engine::Handle<Engine::Object>) { processed.emplace_back(count, unitValue); });

    const double before = game.GetCurrency();
    // Three products at twice the value make 6 * value. Listeners get the count and the unit value
    // after doubling, (3, 2 * value).
    game.ProcessProduct(AreaId::Area_Recruit_01, 3, nullptr);
    EXPECT_EQ(game.GetCurrency(), before + 6 * value);
    // No building in this camp has the area, so the unit value is 0. The signal is raised all the
    // same, as the second record shows.
    game.ProcessProduct(AreaId::Area_Worker_01, 2, nullptr);
    EXPECT_EQ(game.GetCurrency(), before + 6 * value) << "An area without a building earns nothing";
    EXPECT_THAT(processed, ElementsAre(std::pair(3, 2 * value), std::pair(2, 0.0)));

    // Throws away what has been logged so far, so that the next look sees only what the pause
    // adds.
    analyticsSdk.TakeCalls();
    GoAway(1);
    EXPECT_THAT(analyticsSdk.TakeCalls(),
                testing::Contains(fmt::format("NewResourceEvent(Source, SoftCurrency, {}, Product, 5)",
                                              Base::FormatNumber(6 * value))));
    // A second pause with nothing made in between must not log the same earnings again.
    GoAway(1);
    EXPECT_THAT(analyticsSdk.TakeCalls(), testing::Not(testing::Contains(testing::HasSubstr("Product"))))
        << "Nothing was made since";
}

TEST_F(BuildingsTest, TheFirstControllerOfTheWorldInRootOrderIsTheCamps) {
    SetWorld(R"([{ "name": "First", "components": { "BuildingsController": {} } },
                 { "name": "Second", "components": { "BuildingsController": {} } }])");
    Boot();
    // Both controllers are valid, so the order of the root objects alone decides.
    EXPECT_EQ(GetGame().GetBuildingsController(), Find<Game::BuildingsController>("First"));
}

TEST_F(BuildingsTest, AWorldSceneLoadedLaterIsSetUpAtOnceAndASwitchCoversTheScreenUntilItIsBack) {
    // Registered as a scene of its own and not as the booted world, which holds just a camera. The
    // game therefore starts without a controller.
    AddScene(
        "IdleGame_01",
        fmt::format(
            R"([{{ "name": "Camp", "components": {{ "BuildingsController": {{ "buildings": ["Recruits/Drill"] }} }},
        "children": [{{ "name": "Recruits", "components": {{ "BuildingGroup": {{}} }}, "children": [{}] }}] }}])",
            Drill));
    SetWorld(R"([{ "name": "Camera", "tag": "MainCamera", "components": { "Camera": {} } }])");
    Boot();
    auto& game = GetGame();
    ASSERT_FALSE(game.GetBuildingsController());

    int loaded = 0;
    // Loading runs over several frames, so the test steps until the callback has counted once. The
    // wait has a limit, so a load that never ends fails the test and does not hang it.
    game.LoadSplitScene(0, {}, [&](const auto&) { ++loaded; });
    ASSERT_TRUE(StepUntil([&] { return loaded == 1; }, 5));
    ASSERT_TRUE(game.GetBuildingsController());
    EXPECT_TRUE(GetBuilding("Drill").IsInitialised()) << "Set up as soon as it arrived";

    game.SwitchScene(0);
    // Busy has to be true straight after the call, before any frame has passed, or input could
    // still reach the old world.
    EXPECT_TRUE(game.IsBusy());
    ASSERT_TRUE(StepUntil([&] { return !game.IsBusy(); }, 5));
    // Two buildings here would mean that the new scene was added beside the old one.
    EXPECT_EQ(Engine::GetScenes().FindComponents<Building>().size(), 1U) << "The old world scene has gone";
    EXPECT_TRUE(GetBuilding("Drill").IsInitialised());
}

TEST_F(BuildingsTest, OnlyAShortStillTouchTapsABuilding) {
    BootCamp(fmt::format("[{}]", Drill));
    const Base::Vec2 centre = GetScreenPoint(GetBuilding("Drill"));

    // Held for 0.35 seconds without moving, so that only the time can be what rejects it.
    Press(centre);
    StepSeconds(0.35);
    Release(centre);
    EXPECT_FALSE(IsOpen("Drill", "Locked")) << "Held too long";

    // The touch ends where it began, so a check of start against end would accept it. The step of
    // 7 within one frame is what has to count.
    Press(centre);
    MoveTo(centre + Base::Vec2(7, 0));
    MoveTo(centre);
    Release(centre);
    EXPECT_FALSE(IsOpen("Drill", "Locked")) << "Moved too far in one frame, even though it came back";

    // Stays just inside both limits, with a step of 5 and a hold of 0.2 seconds. The limits thus
    // lie between 5 and 7, and between 0.2 and 0.35.
    Press(centre);
    MoveTo(centre + Base::Vec2(5, 0));
    StepSeconds(0.2);
    Release(centre + Base::Vec2(5, 0));
    EXPECT_TRUE(IsOpen("Drill", "Locked"));
}

TEST_F(BuildingsTest, AnOpenPopupIgnoresTapsOnOtherBuildings) {
    BootCamp(fmt::format("[{}, {}]", Drill, Range));
    // Calls Tap on the buildings directly, so the second one is turned down by the state of the
    // menu and not by something lying over it on the screen.
    GetBuilding("Drill").Tap();
    GetBuilding("Range").Tap();
    EXPECT_TRUE(IsOpen("Drill", "Locked"));
    EXPECT_FALSE(IsOpen("Range", "Locked"));
}

TEST_F(BuildingsTest, OnlyTheFirstLockedBuildingWithAPriceCounts) {
    BootCamp(fmt::format("[{}, {}]", Drill, Range));
    // 50 pays for Range at 20 but not for Drill at 100. CanUnlockAnything looks at Drill, the
    // first locked one, and says no, while the count takes in every building and finds 1.
    GetGame().SetCurrency(50);
    EXPECT_FALSE(GetController().CanUnlockAnything());
    EXPECT_EQ(GetController().GetNumberOfAreasThatCanBeUnlocked(), 1);
    GetGame().SetCurrency(100);
    EXPECT_TRUE(GetController().CanUnlockAnything());
}

TEST_F(BuildingsTest, GroupsOfferTheFirstBuildingThatServesTheType) {
    // Both buildings are unlocked from the start, so the lists and the type alone decide which is
    // offered. Drill keeps the template's target, which serves workers as well as recruits.
    BootCamp(R"([
        { "name": "Drill", "from": "Camp/building", "components": { "Building": { "overrideUnlockedAtStart": true } } },
        { "name": "Workshop", "from": "Camp/building", "position": [8, 0, 0], "components": { "Building": {
            "areaId": "Area_Worker_01", "characterTypeTarget": "Worker", "overrideUnlockedAtStart": true } } } ])");
    const Game::BuildingGroup& group = *Find<Game::BuildingGroup>("Recruits");
    const std::vector<AreaId> drill{AreaId::Area_Recruit_01};
    EXPECT_EQ(group.GetNextAvailableBuilding(nullptr, nullptr, CharacterTypeTarget::Recruit), &GetBuilding("Drill"));
    EXPECT_EQ(group.GetNextAvailableBuilding(nullptr, nullptr, CharacterTypeTarget::Worker), &GetBuilding("Drill"));
    // A building in the first list is passed over, so a worker gets Workshop. A recruit gets
    // nothing, since Workshop serves workers only.
    EXPECT_EQ(group.GetNextAvailableBuilding(&drill, nullptr, CharacterTypeTarget::Worker), &GetBuilding("Workshop"));
    EXPECT_FALSE(group.GetNextAvailableBuilding(&drill, nullptr, CharacterTypeTarget::Recruit));
    // The second list does not shut a building out: Drill stands in it and is still offered.
    EXPECT_EQ(group.GetNextAvailableBuilding(nullptr, &drill, CharacterTypeTarget::Worker), &GetBuilding("Drill"));
    // The controller's own search treats the first list in the same way.
    EXPECT_EQ(GetController().GetNextAvailableBuilding(&drill, nullptr, nullptr, false), &GetBuilding("Workshop"));
}

TEST_F(BuildingsTest, WhenEveryQueueIsFullOnlyAnActiveOneIsOffered) {
    // The first queue is switched off by the building's visual levels after set-up has found it.
    BootCamp(R"([{ "name": "Drill", "from": "Camp/building",
        "components": { "Building": { "overrideUnlockedAtStart": true } },
        "overrides": { "Unlocked/Level 1": { "children": [{ "name": "Hidden queue", "components": { "Queue": {} } }] },
                       "Unlocked/Level 0": { "children": [{ "name": "Open queue", "components": { "Queue": {} } }] } } }])");
    const Building& drill = GetBuilding("Drill");
    // Set-up collects the queues of all levels, active or not. "Level 1" is off at level 0, so one
    // of the two queues found is hidden.
    ASSERT_EQ(drill.GetQueues().size(), 2U);
    // Full, as a line without a slot always is.
    for (const auto& queue : drill.GetQueues()) queue->SetSize(0);
    // Repeated because a choice between full queues may be drawn at random. With two equal
    // chances, a hidden queue that was wrongly eligible would escape 20 draws about once in a
    // million.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(drill.GetAvaliableQueue(), Find<Game::Queue>("Open queue"));
}

TEST_F(BuildingsTest, KindsOfBuildingChangeOneRule) {
    // A recruit entrance turns recruits away when its queues are full; a bus stop never changes its looks.
    BootCamp(R"([
        { "name": "Gate", "from": "Camp/building", "components": { "Building": null, "RecruitEntrance": {
            "areaId": "Area_Recruit_01", "overrideUnlockedAtStart": true,
            "lockedParent": "Locked", "unlockedParent": "Unlocked" } },
          "overrides": { "Unlocked": { "children": [{ "name": "Gate queue", "components": { "Queue": {} } }] } } },
        { "name": "Stop", "from": "Camp/building", "position": [8, 0, 0], "components": { "Building": null,
            "BusStop": { "areaId": "Area_Recruit_03", "overrideUnlockedAtStart": true,
                         "lockedParent": "Locked", "unlockedParent": "Unlocked" } } } ])");
    // The null in the JSON takes the template's Building away, so that the other kind stands in
    // its place. The parents are named again there, as they went with the removed component.
    const Building& gate = GetBuilding("Gate");
    EXPECT_TRUE(GetPart("Gate", "Unlocked").IsActiveSelf());
    ASSERT_EQ(gate.GetQueues().size(), 1U);
    gate.GetQueues().front()->SetSize(0);
    // A plain building with a full queue still offers it, as the test before shows. The entrance
    // gives none.
    EXPECT_FALSE(gate.GetAvaliableQueue());

    // The area counts as unlocked for the game, while the stop itself stays Locked in state and
    // looks and is therefore missing from the controller's list.
    EXPECT_TRUE(GetGame().GetAreaUnlocked(AreaId::Area_Recruit_03));
    EXPECT_EQ(GetBuilding("Stop").GetBuildState(), BuildingState::Locked);
    EXPECT_FALSE(GetPart("Stop", "Unlocked").IsActiveSelf());
    EXPECT_THAT(GetController().GetUnlockedBuildings(), ElementsAre(&gate));
}

TEST_F(BuildingsTest, TheLocalisedAreaDropsItsNumber) {
    // Only a number at the end is dropped: "Area_Recruit_03" becomes "Area_Recruit". A last part
    // made of letters, as in "Area_Recruit_Graduation", stays.
    for (const auto& [area, name] : {std::pair{"Area_Recruit_03", "Area_Recruit"},
                                     {"Area_Master", "Area_Master"},
                                     {"Area_Recruit_Graduation", "Area_Recruit_Graduation"}}) {
        const auto building =
            LoadObject(fmt::format(R"({{ "name": "B", "components": {{ "Building": {{ "areaId": "{}" }} }} }})", area));
        EXPECT_EQ(building->GetComponent<Building>()->GetAreaIdForLoc(), name);
    }
}

/// The arrow stands over the building that it stands for, as high as it is placed over its own object.
TEST_F(BuildingsTest, TheArrowFollowsWhatTheFirstLockedBuildingCosts) {
    // The arrow's own object stands at x = -20 with the arrow 5 above it. Over Drill at the origin
    // that gives (0, 5, 0), so the height is kept and the place is the building's.
    BootCamp(fmt::format("[{}, {}]", Drill, Range),
             R"({ "name": "Management", "position": [-20, 0, 0],
                  "components": { "Management": { "arrow": "Arrow" } },
                  "children": [{ "name": "Arrow", "active": false, "position": [0, 5, 0] }] })");
    const Engine::GameObject& arrow = *Find("Arrow");
    GetGame().SetCurrency(100);
    // The arrow need not react in the same frame, so every check first lets about a second go by.
    StepSeconds(1.1);
    EXPECT_TRUE(arrow.IsActiveSelf());
    EXPECT_THAT(arrow.GetTransform().GetPosition(), Testing::IsNear(Base::Vec3(0, 5, 0)));
    // The cheaper building later in the list does not count.
    GetGame().SetCurrency(50);
    StepSeconds(1);
    EXPECT_FALSE(arrow.IsActiveSelf());
    // Once the first is built, the next is the one.
    GetGame().DebugUnlockArea("Area_Recruit_01");
    StepSeconds(1);
    EXPECT_TRUE(arrow.IsActiveSelf());
    EXPECT_THAT(arrow.GetTransform().GetPosition(), Testing::IsNear(Base::Vec3(8, 5, 0)));
}

TEST_F(BuildingsTest, ASignTranslatesItsKeyUntilItShowsABuildingsName) {
    BootCamp(fmt::format("[{}]", Drill), R"({ "name": "Sign", "components": { "Sign": {} },
        "children": [{ "name": "Text", "components": { "WorldText": { "text": "loc_signs_welcome", "richText": true } } }] })");
    const Engine::WorldText& text = *Find<Engine::WorldText>("Text");
    EXPECT_EQ(text.GetText(), "loc_signs_welcome");
    // The content asks for rich text, and the sign switches it off on its text.
    EXPECT_FALSE(text.GetRichText());

    Find<Game::Sign>("Sign")->Refresh(GetBuilding("Drill"));
    // The key is made from the area without its number and in small letters: Area_Recruit_01, then
    // Area_Recruit, then "loc_buildings_area_recruit".
    EXPECT_EQ(text.GetText(), "loc_buildings_area_recruit");
    // A change of language makes the sign translate again. It must use the building's key by now
    // and not fall back to the welcome text it was loaded with.
    GetGame().LanguageHasChanged.Raise();
    EXPECT_EQ(text.GetText(), "loc_buildings_area_recruit");
}

TEST(UpgradeTest, PricesGrowInAStraightLineFromTheStartingCost) {
    struct Case {
        float multiplier;
        int level;
        float cost;
    };
    // Level 0 costs the starting 100 whatever the multiplier. From level 1 the cost is 100 * 1.5 *
    // level: 150, 300, 450. A multiplier of 0 keeps the price at 100 and does not make upgrades
    // free. These numbers are exact as floats, so they can be compared for equality.
    for (const Case& each :
         {Case{1.5f, 0, 100}, {1.5f, 1, 150}, {1.5f, 2, 300}, {1.5f, 3, 450}, {0, 0, 100}, {0, 2, 100}}) {
        Game::Upgrade upgrade;
        upgrade.upgradeStartingCost = 100;
        upgrade.upgradeCostMultiplier = each.multiplier;
        EXPECT_EQ(upgrade.GetCost(each.level), each.cost) << each.multiplier << " at " << each.level;
    }
}

TEST_F(BuildingsTest, ALevelStopsAtAMissingObject) {
    const auto first = Engine::GameObject::Create("First");
    const auto missing = Engine::GameObject::Create("Missing");
    const auto last = Engine::GameObject::Create("Last");
    const auto off = Engine::GameObject::Create("Off");
    Game::UpgradeLevel level;
    level.enableList = {first, missing, last};
    level.disableList = {off};
    first->SetActive(false);
    last->SetActive(false);
    // Destroyed after the list was filled, so the list keeps an entry whose object is gone.
    Engine::DestroyImmediate(missing);

    // The walk goes in list order and ends at the gap: First is on, Last is not reached, and the
    // objects to disable are left alone. The result reports that the level is incomplete.
    EXPECT_FALSE(level.Activate());
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_FALSE(last->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());

    // Without the gap the same call runs to its end, and now the disableList is applied as well.
    level.enableList = {first, last};
    EXPECT_TRUE(level.Activate());
    EXPECT_TRUE(last->IsActiveSelf());
    EXPECT_FALSE(off->IsActiveSelf());
    // Deactivate swaps the two lists: what the level had enabled goes off, and what it had
    // disabled comes on.
    EXPECT_TRUE(level.Deactivate());
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());
}

}  // namespace
}  // namespace Testing
