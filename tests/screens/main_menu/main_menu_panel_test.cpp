#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/main_menu_panel.h"
#include "support/game/game_test.h"

namespace Template {
namespace {

using MenuState = MainMenuPanel::MenuState;

class MainMenuPanelTest : public Testing::GameTest {
protected:
    MainMenuPanelTest() { AddContentFolder("main_menu"); }

    static MainMenuPanel& GetPanel() { return *GetGame().GetMainMenuPanel(); }
    static UiDataPanelIdleMainMenu& GetData() { return *GetPanel().GetPanelData(); }
};

TEST_F(MainMenuPanelTest, Boots) {
    Boot();
    ASSERT_TRUE(GetGame().GetMainMenuPanel());
    EXPECT_EQ(GetPanel().GetCurrentMenuState(), MenuState::None);
}

}  // namespace
}  // namespace Template
