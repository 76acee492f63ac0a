#pragma once

#include <string>

#include "base/enum_names.h"
#include "engine/core/component.h"
#include "framework/data/balance/idle_enums.h"
#include "screens/menus/themes.h"

namespace Engine {
class Animator;
class AudioClip;
class GameObject;
class RichText;
class ScrollView;
class Transform;
}  // namespace Engine

namespace Quorbit::Ui {
class QuorbitButton;
class QuorbitImage;
}  // namespace Quorbit::Ui

namespace Game::UI {

class GameMenu;
using Template::AreaId;
using Template::IdleUpgrade;

/// A row that buys one upgrade: a press buys on release, or, with hold-to-buy, at the press and on every repeat.
class UpgradeCell : public Engine::Component {
public:
    enum class UpgradeState { locked, upgradeable, cantafford, maxedOut };
    friend DESCRIBE_ENUM(UpgradeState, locked, upgradeable, cantafford, maxedOut)

    static void Describe(Base::TypeBuilder<UpgradeCell>& type);

    /// For menus that create their cells themselves.
    void Setup(Engine::Handle<GameMenu> gameMenu, const std::string& itemId, IdleUpgrade upgrade, bool showLevel,
               bool holdBuy);
    /// The recycling list gives the cell a row, or takes it back.
    void ScrollCellIndex(int idx);
    void CellCleared();
    void OnPointerUp();

    UpgradeState GetState() const { return state; }
    void SetState(UpgradeState value);
    int GetIndex() const { return index; }
    virtual bool GetAffordable() const { return true; }
    virtual void OnInstantiate();
    virtual void OnCleared();
    virtual void OnPressStarted(bool startedValid);
    virtual void CannotAfford() {}
    virtual void UpdateState();
    virtual void TriggerBuy();

    const std::string& GetId() const { return id; }
    void SetId(const std::string& value) { id = value; }
    IdleUpgrade GetIdleUpgrade() const { return idleUpgrade; }
    Engine::Handle<GameMenu> GetGameMenu() const { return gameMenu; }
    bool CanHoldBuy() const { return canHoldBuy; }
    Engine::Handle<Quorbit::Ui::QuorbitButton> GetBuyButton() const { return buyButton; }

    Engine::Handle<Engine::RichText> titleText;
    Engine::Handle<Engine::RichText> desciptionText;
    Engine::Handle<Engine::RichText> costText;
    Engine::Handle<Engine::RichText> levelText;
    Engine::Handle<Quorbit::Ui::QuorbitImage> icon;
    Engine::Handle<Quorbit::Ui::QuorbitImage> iconBacking;
    Engine::Handle<Quorbit::Ui::QuorbitImage> levelIcon;
    Engine::Handle<Engine::GameObject> badge;
    Engine::Handle<Engine::RichText> badgeText;
    Engine::Handle<Engine::RichText> lockedText;

    Base::Event<> BuySucceeded;
    Base::Event<> BuyFailed;

protected:
    enum class Kind { Plain, Iap, Management };

    void Awake() override;
    /// Shows the state on the decorations, the button and the animator, as this kind of cell does.
    void ApplyState(Kind kind);
    void SetInteractable(bool value) const;
    void SetAnimatorBool(std::string_view name, bool value) const;
    void SetAnimatorTrigger(std::string_view name) const;
    bool GetAnimatorBool(std::string_view name) const;
    Base::Vec2 ButtonPosition() const;

    Engine::Handle<GameMenu> gameMenu;
    std::string id;
    IdleUpgrade idleUpgrade = IdleUpgrade::InputRate;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::GameObject> locked;
    Engine::Handle<Engine::GameObject> unlocked;
    Engine::Handle<Engine::GameObject> upgradable;
    Engine::Handle<Engine::GameObject> maxedOut;
    Engine::Handle<Quorbit::Ui::QuorbitButton> buyButton;
    Engine::Handle<Engine::ScrollView> scrollRect;
    bool canHoldBuy = false;
    int index = 0;
    UpgradeState state = UpgradeState::locked;
    bool initialised = false;

private:
    void Attempt(bool valid);
    void OnPressEnded(bool endedValid);
    void OnBuySucceeded();
    void OnBuyFailed();

    Engine::Handle<Engine::AudioClip> buySound;
    Engine::Handle<Engine::AudioClip> buyFailedSound;
    int currentPitchStep = 0;
    float maxBuyFrequency = 0.25f;
    double lastBuyTime = -1e9;
    float minBuyFailedFrequency = 0.3f;
    double lastBuyFailedTime = -1e9;
    // What the press in progress saw when it began.
    bool pressCouldAfford = false;
    bool pressStartedValid = false;
};

/// An image of a hard-currency row and the colour of the row's theme that it takes.
struct ThemedImage {
    static void Describe(Base::TypeBuilder<ThemedImage>& type);

    Engine::Handle<Quorbit::Ui::QuorbitImage> image;
    IAPThemeData::ColourEnum colourEnum = IAPThemeData::ColourEnum::Primary;
};

/// A row that buys a hard-currency item, always on hold.
class IapUpgradeCell : public UpgradeCell {
public:
    static void Describe(Base::TypeBuilder<IapUpgradeCell>& type);

    bool GetAffordable() const override;
    void OnInstantiate() override;
    void CannotAfford() override;
    void UpdateState() override;
    void TriggerBuy() override;
    /// Colours the themed images.
    void ThemeCell(const IAPThemeData::Theme& theme);

    Engine::Handle<Quorbit::Ui::QuorbitImage> progressBar;
    std::vector<ThemedImage> themedImages;
};

/// A row of the management menu: one area of the camp.
class ManagementCell : public UpgradeCell {
public:
    static void Describe(Base::TypeBuilder<ManagementCell>& type);

    using UpgradeCell::SetId;
    void SetId(AreaId area);
    AreaId GetAreaId() const { return areaId; }
    bool GetIsConstructionCell() const { return isConstructionCell; }
    void SetIsConstructionCell(bool value);
    void SetDistanceText(const std::string& value);
    void UpdateState() override;
    void TriggerBuy() override;

private:
    Engine::Handle<Engine::Animator> rootAnimator;
    Engine::Handle<Engine::Transform> constructionTape;
    Engine::Handle<Engine::RichText> distanceText;
    AreaId areaId = AreaId::Area_Null;
    bool isConstructionCell = false;
};

}  // namespace Game::UI
