#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screens/menus/game_menu.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Image;
class Slider;
class Sprite;
class Transform;
}  // namespace Engine

namespace Quorbit::Ui {
class QuorbitImage;
}

namespace Game {
class Building;
}

class StatCell;

namespace Game::UI {

enum class MenuType { Management, Building };
DESCRIBE_ENUM(MenuType, Management, Building)

/// The icon and backing colour of one kind of upgrade.
struct UpgradeTheme {
    static void Describe(Base::TypeBuilder<UpgradeTheme>& type);

    IdleUpgrade upgrade = IdleUpgrade::InputRate;
    Base::Color background = Base::Color{1, 1, 1, 1};
    Engine::Handle<Engine::Sprite> icon;
    Engine::Handle<Engine::Sprite> backgroundImage;
};

/// The full-screen menu of one building: its name, its product milestones with a progress slider, its upgrade cells,
/// and arrows that swipe to the previous or next unlocked building.
class BuildingMenu : public BaseFullscreenMenu {
public:
    static constexpr const char* SeenWarBuildlingPopupKey = "BuildingMenu_SeenWarBuildingPopup";

    static void Describe(Base::TypeBuilder<BuildingMenu>& type);

    void Setup(Engine::Handle<Template::IdleTemplateGameManager> gameManager) override;
    void OnMenuEnabled() override;
    bool BuyPressed(Engine::Handle<UpgradeCell> cell, Base::Vec2 position, IdleUpgrade upgrade) override;
    void UpdateCells() override {}

    void ScrollLeft();
    void ScrollRight();
    void UpdateInfoPanel();
    void UpdateSlider(bool canTriggerMilestone);
    /// The menu's own refresh of a cell; it hides the list's two-argument one, which does nothing here.
    void UpdateCell(Engine::Handle<UpgradeCell> cell, int idx, bool canTriggerMilestone);
    void SetUpCell(Engine::Handle<UpgradeCell> uCell, IdleUpgrade upgrade);
    void SetUpgradeIcon(Engine::Handle<Quorbit::Ui::QuorbitImage> icon,
                        Engine::Handle<Quorbit::Ui::QuorbitImage> iconBacking, IdleUpgrade idleUpgrade) const;
    /// Throw when no theme is for that kind.
    Engine::Handle<Engine::Sprite> GetUpgradeIconSprite(IdleUpgrade idleUpgrade) const;
    Base::Color GetUpgradeBackingColor(IdleUpgrade idleUpgrade) const;
    void MileStoneReached();
    /// Tints the themed panels and effects, and fades the top panel, to the theme's primary colour.
    void SetColourTheme(const ThemeCollection::Theme& theme);

    bool GetSeenWarBuildingPopup() const;
    void SetSeenWarBuildingPopup(bool value);

    Engine::Handle<Building> GetBuilding() const { return building; }
    MenuType GetMenuType() const { return menuType; }
    const std::optional<std::string>& GetCharacterClass() const { return characterClass; }
    /// None while the game gives no milestones.
    const std::optional<std::pair<int, int>>& GetMilestones() const { return milestones; }

private:
    void Scroll(bool right);
    void FillInfoTexts();
    void ReadMilestones();
    float Progress() const;
    Engine::Routine Swipe(float end);
    Engine::Routine SlideAcross(Engine::Handle<Engine::Transform> target, float end);
    Engine::Routine LerpSlider(float target, bool lastMilestone);

    Engine::Handle<Building> building;
    std::optional<std::string> characterClass;
    std::vector<UpgradeTheme> upgradeThemes;
    Engine::Handle<ThemeCollection> characterThemes;
    Engine::Handle<Engine::GameObject> prefabStatCell;
    Engine::Handle<Quorbit::Ui::QuorbitImage> infoPanelIcon;
    Engine::Handle<Quorbit::Ui::QuorbitImage> infoPanelIconBacking;
    Engine::Handle<Quorbit::Ui::QuorbitImage> inforPanelBackgroundImage;
    Engine::Handle<Engine::RectTransform> infoTextsParent;
    Engine::Handle<Engine::Animator> infoPanelAnimator;
    Engine::Handle<Engine::Slider> productSlider;
    Engine::Handle<Engine::RichText> productMilestone;
    Engine::Handle<Engine::RichText> previousMilestone;
    Engine::Handle<Engine::RichText> multiplierText;
    Engine::Handle<Engine::GameObject> popupPrefab;
    Engine::Handle<Engine::Button> rightButton;
    Engine::Handle<Engine::Button> leftButton;
    Engine::Handle<Engine::RichText> changeActivityText;
    Engine::Handle<Engine::Image> iconBackgroundImage;
    std::vector<Engine::Handle<Engine::Image>> themedPanels;
    std::vector<Engine::Handle<Engine::ParticleSystem>> themedVFX;
    std::vector<Engine::Handle<StatCell>> statCells;
    std::optional<std::pair<int, int>> milestones;
    MenuType menuType = MenuType::Building;
    Engine::RoutineHandle lerpSliderCoroutine;
};

}  // namespace Game::UI
