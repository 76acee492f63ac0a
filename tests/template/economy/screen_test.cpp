/*
 * Boots the game on a small scene and checks two things that screens rely on: the current building
 * that goes with an open panel, and the input switch shared with the camera. The fixture's
 * constructor lays down the rows and the world first, and each test then boots and works through
 * the game manager.
 */
#include <gtest/gtest.h>

#include "game/world/buildings/building.h"
#include "game/world/camera/drag_camera_controller.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

using Template::AreaId;

/// A camp of one ground with two buildings, for the first two recruit areas, and a camera that can be dragged.
class IdleScreenTest : public GameTest {
protected:
    IdleScreenTest() {
        // Three areas have rows but the world below has buildings for two, so Area_Recruit_03 is a
        // listed area with no building to find.
        SetRows("Data/balance", R"("MetaDataStorageIdleAreasList": [
            { "areaId": "Area_Recruit_01", "defaultUnlock": true },
            { "areaId": "Area_Recruit_02" },
            { "areaId": "Area_Recruit_03" }])");
        SetWorld(R"([
            { "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {}, "CameraBrain": {} } },
            { "name": "Follow" },
            { "name": "Rig", "rotation": [90, 0, 0], "components": {
                "VirtualCamera": { "follow": "Follow", "followOffset": [0, 30, 0] },
                "FollowZoom": { "minimum": 4, "maximum": 100 },
                "DragCameraController": {} } },
            { "name": "Camp", "components": { "BuildingsController": {} }, "children": [
              { "name": "Training", "components": { "BuildingGroup": {} }, "children": [
                { "name": "Range", "components": { "Building": { "areaId": "Area_Recruit_01" } } },
                { "name": "Gym", "components": { "Building": { "areaId": "Area_Recruit_02" } } }] }] }])");
    }
};

TEST_F(IdleScreenTest, APanelOpenedForAnAreaHoldsItsBuildingAndAnyOtherPanelNone) {
    Boot();
    auto& game = GetGame();
    struct Case {
        AreaId area;
        const char* building;
    };
    // The area without a building comes between the two others, so a Gym left over from the panel
    // before it would fail the second case.
    for (const Case& test : {Case{AreaId::Area_Recruit_02, "Gym"}, Case{AreaId::Area_Recruit_03, nullptr},
                             Case{AreaId::Area_Recruit_01, "Range"}}) {
        game.OpenPanel(test.area);
        const auto building = game.GetCurrentBuilding();
        // An empty handle and a null expectation both read as "none", so a missing building is
        // compared as text and never dereferenced.
        EXPECT_EQ(building ? building->GetGameObject().GetName() : "none", test.building ? test.building : "none")
            << Base::NameOf(test.area);
    }
    // This panel is opened by name, not by area, and right after Range was current, so the old
    // building has to be dropped.
    game.OpenPanel("CoinConversion");
    EXPECT_FALSE(game.GetCurrentBuilding());
}

TEST_F(IdleScreenTest, InputIsOnOnceTheSceneIsUpAndSwitchesTheCameraWithIt) {
    Boot();
    auto& game = GetGame();
    const auto camera = Find<Game::DragCameraController>("Rig");
    ASSERT_EQ(game.GetCameraController(), camera);
    EXPECT_TRUE(game.GetInputEnabled());

    game.SetInputEnabled(false);
    EXPECT_FALSE(game.GetInputEnabled());
    EXPECT_FALSE(camera->GetInputEnabled());
    // Input was switched off just above, so hiding the popup has to bring back both the manager's
    // flag and the camera's.
    game.HideVideoRewardPopup();
    EXPECT_TRUE(game.GetInputEnabled());
    EXPECT_TRUE(camera->GetInputEnabled());

    // Comes last because it leaves the two apart: the flag is off while the camera still takes
    // input.
    game.AssignInputEnabled(false);
    EXPECT_FALSE(game.GetInputEnabled());
    EXPECT_TRUE(camera->GetInputEnabled()) << "only the flag is assigned";
}

}  // namespace
}  // namespace Testing
