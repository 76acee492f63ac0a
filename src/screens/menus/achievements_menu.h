/*
 * Declares the achievements menu and the cell it fills its list with. The menu owns the decisions:
 * it computes progress, checks claims and keeps the two cell lists, while the cell shows what it
 * is given and raises claimPressed. The two refer to each other, the menu through its lists and
 * the cell through a handle used for localisation. A cell needs OnInstantiate before its first
 * UpdateCell, and Retire ends its use.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "framework/data/balance/idle_area_rows.h"
#include "screens/menus/game_menu.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class RichText;
class Transform;
}  // namespace Engine

namespace Game {
class AchievementManager;
}

namespace Game::UI {

// Declared ahead because the cell holds a handle to the menu, whose definition follows the cell's.
class AchievementsMenu;

/// One active achievement: its texts, progress and reward, and a button that claims it once it is complete or
/// otherwise takes the player to where it can be made.
class AchievementsCell : public Engine::Component {
public:
    using Achievement = Template::MetaDataStorageIdleAchievement;

    static void Describe(Base::TypeBuilder<AchievementsCell>& type);

    void OnInstantiate(Engine::Handle<Achievement> achievement);
    void UpdateCell(const std::string& titleString, const std::string& descriptionString,
                    const std::string& costString);
    // Switches the cell to its claimable look; it does not claim or pay anything.
    void AchievementComplete();
    /// Bound to the button.
    void ClaimPressed();
    /// Plays the claimed cell out and destroys it; a second call does nothing.
    void Retire();

    Engine::Handle<Achievement> GetAchievementData() const { return achievementData; }
    Engine::Handle<Engine::Button> GetClaimButtonTransform() const { return buyButton; }
    bool IsAchievementFinished() const { return achievementFinished; }

    // Raised with the cell itself, so one menu handler can serve every cell. A retiring cell no
    // longer raises it.
    Base::Event<Engine::Handle<AchievementsCell>> claimPressed;

    Engine::Handle<Engine::RichText> titleText;
    Engine::Handle<Engine::RichText> descriptionText;
    Engine::Handle<Engine::RichText> costText;
    Engine::Handle<Engine::Animator> cellAnimator;
    Engine::Handle<Engine::Animator> buttonAnimator;
    Engine::Handle<Engine::Button> buyButton;
    Engine::Handle<Engine::RichText> progressText;
    Engine::Handle<Engine::RichText> claimText;
    Engine::Handle<Engine::Image> progressSliderImage;

private:
    Engine::Routine RemoveCell();

    // Found through the parents in OnInstantiate. While it is null the button text is left
    // unchanged.
    Engine::Handle<AchievementsMenu> gameMenu;
    // Set by AchievementComplete and not reset afterwards.
    bool achievementFinished = false;
    // Once true, presses and further Retire calls are ignored until the object is destroyed.
    bool retiring = false;
    Engine::Handle<Achievement> achievementData;
};

/// Lists the achievements that the achievement manager keeps active and is where they are claimed.
class AchievementsMenu : public GameMenu {
public:
    using Achievement = Template::MetaDataStorageIdleAchievement;

    static void Describe(Base::TypeBuilder<AchievementsMenu>& type);

    void Setup(Engine::Handle<Template::IdleTemplateGameManager> gameManager) override;
    void OnMenuEnabled() override;
    void UpdateCells() override;
    void Close() override;

    // Refreshes a single cell, whereas UpdateCells also prunes the list and switches the
    // all-claimed message.
    void UpdateCell(Engine::Handle<AchievementsCell> aCell);
    std::string GetDynamicAchievementLocalisation(const Achievement& data);
    void AchievementActivated(Engine::Handle<Achievement> newAchievement);
    void ClaimPressed(Engine::Handle<AchievementsCell> aCell);
    void GoToAchievement(const Achievement& achievement);
    // Throws when no unclaimed cell has the id.
    Engine::Handle<Engine::Button> GetAchievementButtonFromId(const std::string& achievementId) const;
    Engine::Handle<AchievementManager> GetAchievementManager() const;

    const std::vector<Engine::Handle<AchievementsCell>>& GetAchievementCells() const { return achievementCells; }

private:
    void CreateCell(Engine::Handle<Achievement> achievement);
    std::string AreaText(const Achievement& data) const;
    Engine::Routine SpawnAfterDelay(Engine::Handle<Achievement> achievement);

    // Claimed cells that are playing out; Close destroys whatever is left of them.
    std::vector<Engine::Handle<AchievementsCell>> achievementCellsToDestroy;
    Engine::Handle<Engine::GameObject> prefabAchievementCell;
    Engine::Handle<Engine::RichText> achievementsCompleteText;
    Engine::Handle<Engine::Transform> achievementsCompleteTransform;
    // Seconds between an achievement becoming active and its cell being made.
    float achievementSpawnRate = 0.5f;
    Engine::Handle<Engine::RichText> taglineText;
    Engine::Handle<Engine::RichText> descriptionText;
    // Unclaimed cells only. Its size decides whether a newly activated achievement still gets a
    // cell.
    std::vector<Engine::Handle<AchievementsCell>> achievementCells;
};

}  // namespace Game::UI
