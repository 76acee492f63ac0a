/*
 * Declares the upgrade row, the base for menus that hold such rows, and two small components.
 * ActivityItemCell gets its item through Setup and its changing numbers through UpdateCell, and
 * reports presses through buyPressed without buying anything itself. BaseActivityMenu keeps a list
 * of rows and offers empty virtual hooks, so a derived menu overrides only those it needs.
 * StatCell and RoomCell take no part in that flow.
 */
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/enum_names.h"
#include "engine/core/component.h"
#include "screens/menus/game_menu.h"
#include "template/economy/idle_upgrades.h"
#include "template/fwd.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class RichText;
class Sprite;
class ToggleGroup;
}  // namespace Engine

namespace Quorbit::Ui {
class QuorbitButton;
}

/// One upgrade row of an area: its level, cost, current and next output, and a button that buys, at the press and on
/// every repeat while held.
class ActivityItemCell : public Engine::Component {
public:
    using UpgradeType = Template::IdleUpgrades::UpgradeType;
    using AreaId = Template::AreaId;
    // The numbers reach the animator as they are, from Locked as 0 to CannotAfford as 4. Inserting
    // or reordering values changes what the animator receives.
    enum class State { Locked, Unlocked, Upgrade, MaxedOut, CannotAfford };
    friend DESCRIBE_ENUM(State, Locked, Unlocked, Upgrade, MaxedOut, CannotAfford)

    static void Describe(Base::TypeBuilder<ActivityItemCell>& type);

    // Call before UpdateCell. It subscribes to the button each time it runs.
    void Setup(Engine::Handle<Template::IdleTemplateGameManager> gm, Engine::Handle<Engine::Sprite> itemSprite,
               Base::Color itemColor, const std::string& id, AreaId areaId, UpgradeType upgradeType);
    // The cost is compared with the soft or the hard balance according to isSoftCurrency, which
    // also picks the prefix shown.
    void UpdateCell(int level, double cost, bool canUnlock, bool canUpgradeItem, bool isSoftCurrency);
    void BuyPressed();
    // Does nothing, but is described by name, so it can still be called that way.
    void Customise() {}

    // Changes only the stored state and the animator; texts and button visibility are left to
    // UpdateCell.
    void SetCurrentState(State value);
    State GetCurrentState() const { return currentState; }
    Engine::Handle<Quorbit::Ui::QuorbitButton> GetBuyButton() const { return buyButton; }
    const std::string& GetUpgradeId() const { return itemId; }
    // Null when no buy button is assigned.
    Engine::Handle<Engine::RectTransform> GetBuyButtonTransform() const;

    /// With the item's id.
    Base::Event<const std::string&> buyPressed;

    Engine::Handle<Engine::Image> itemImage;
    Engine::Handle<Engine::RichText> itemNameText;
    Engine::Handle<Engine::RichText> itemLevel;
    Engine::Handle<Engine::RichText> costText;
    Engine::Handle<Engine::RichText> itemDescriptionText;
    Engine::Handle<Engine::RichText> itemCurrentOutputText;
    Engine::Handle<Engine::RichText> itemNextOutputText;
    Engine::Handle<Engine::RichText> maxText;
    // Its press events drive buying. Setup and UpdateCell tolerate its absence, and the press
    // handlers run only through it.
    Engine::Handle<Quorbit::Ui::QuorbitButton> buyButton;
    Engine::Handle<Engine::GameObject> upgradeCompleteObject;
    Engine::Handle<Engine::GameObject> upgradePlusIcon;
    Engine::Handle<Engine::GameObject> upgradeStatsContainer;
    Engine::Handle<Engine::GameObject> customisationObject;
    Engine::Handle<Engine::Button> customisationButton;
    Engine::Handle<Engine::RichText> buyButtonUpgradeText;
    Engine::Handle<Engine::Image> upgradeTypeImage;
    Engine::Handle<Engine::Animator> stateAnimator;
    // These strings are put in front of numbers in the output text; the arrow separates the
    // current figure from the next.
    std::string arrowSpriteString;
    std::string golferSpriteString;
    std::string buggySpriteString;
    std::string timerSpriteString;
    std::string receptionistSpriteString;
    // When true, buying happens at the press and on each repeat; when false, once at a valid
    // release.
    bool canHoldBuy = true;

private:
    std::string OutputText(int level, int max) const;
    void OnPressStarted(bool startedValid);
    void OnPressEnded(bool endedValid);
    void Attempt(bool valid);

    // Sent with buyPressed and used for the manager's lookups.
    std::string itemId;
    AreaId currentAreaId = AreaId::Area_Null;
    UpgradeType currentUpgradeType = UpgradeType::Capacity;
    // Null until Setup; UpdateCell and OutputText dereference it unchecked.
    Engine::Handle<Template::IdleTemplateGameManager> gameManager;
    // Matches the animator only after the first SetCurrentState, since this initial value is not
    // sent to it.
    State currentState = State::Locked;
};

/// The base of menus built from activity cells.
class BaseActivityMenu : public Game::UI::GameMenu {
public:
    using UpgradeType = Template::IdleUpgrades::UpgradeType;

    static void Describe(Base::TypeBuilder<BaseActivityMenu>& type);

    // The hooks do nothing by default, so a derived menu that leaves one out simply ignores that
    // call.
    virtual void SetupMenu() {}
    virtual void BuyUpgradePressed(const std::string&) {}
    // The parameters are unnamed because the base ignores them; an override must repeat these
    // types exactly.
    virtual void UpdateUpgradeInfo(int, double, Engine::Handle<Engine::Sprite>, const std::string&, bool,
                                   const std::string&, Template::AreaId) {}

protected:
    UpgradeType currentUpgradeType = UpgradeType::Capacity;
    Engine::Handle<ActivityItemCell> baseActivityCell;
    Engine::Handle<Engine::ToggleGroup> toggleGroup;
    Engine::Handle<Engine::Image> percentageCompleteImage;
    Engine::Handle<Engine::RichText> percentageCompleteText;
    // Starts empty; the base declares the list but adds no cells to it.
    std::vector<Engine::Handle<ActivityItemCell>> activityItemCells;
};

/// An icon and a text on a coloured background.
class StatCell : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<StatCell>& type);

    void UpdateStatCell(Engine::Handle<Engine::Sprite> iconSprite, const std::string& textString,
                        Base::Color backgroundColor);

    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::RichText> infoText;
};

/// Marks a room's cell in a scene.
class RoomCell : public Engine::Component {
public:
    // Adds no fields or behaviour to the component; its type is all that it contributes.
    static void Describe(Base::TypeBuilder<RoomCell>& type) { type.Extends<Engine::Component>(); }
};
