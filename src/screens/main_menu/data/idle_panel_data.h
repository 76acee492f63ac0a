/*
 * Gives the idle game's main menu, its sale decorations and its spin wheel typed handles to their
 * UI nodes, so that other code reaches a button, text or list through a named field. Three panel
 * classes carry the handles, and static Describe functions present these types and their nested
 * structs to a type builder. Enumerations pair with selector classes, bitmask selectors for flags
 * and plain ones where a single value applies. Two classes also keep derived state: the support
 * selector has mutable members that its const getters can write, and the sale panel has a map
 * beside its event list, tied to deserialisation.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/curve.h"
#include "framework/data/balance/idle_store_rows.h"
#include "screens/kit/ui_data_storage_node_bounce.h"
#include "screens/main_menu/data/battle_menu.h"
#include "template/economy/idle_screen.h"
#include "template/ui/template_panel_data.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/layout/layout_nodes.h"
#include "ui/model/nodes/layout/ui_data_storage_node_transform.h"
#include "ui/model/nodes/media/ui_data_storage_node_image.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_bitmask_enumeration.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_enumeration.h"
#include "ui/model/nodes/text/ui_data_storage_node_application_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_progress.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_timer.h"
#include "ui/model/nodes/ui_data_storage_node_animator.h"
#include "ui/model/nodes/ui_data_storage_node_cell.h"
#include "ui/model/nodes/ui_data_storage_node_list.h"
#include "ui/model/nodes/ui_data_storage_node_panel.h"
#include "ui/model/nodes/ui_data_storage_node_prefab.h"
#include "ui/model/values/shared_value_nodes.h"

// The nodes of the idle game's heads-up display and store, and the selectors over the template's enumerations.
namespace Template {

/// Flags: which buttons the top right of the heads-up display shows.
enum class MenuLayout {
    // Each value is a bit of its own, so a set of buttons is a sum: UpgradeMenu1, Ornaments and
    // Worlds together are 1 + 4 + 8 = 13. A new entry has to take an unused power of two, the next
    // being 512; a value of 3 would mean UpgradeMenu1 and UpgradeMenu2.
    UpgradeMenu1 = 1,
    UpgradeMenu2 = 2,
    Ornaments = 4,
    Worlds = 8,
    Manager = 16,
    Generic1 = 32,
    Generic2 = 64,
    Generic3 = 128,
    Zones = 256
};
// The enumerators are listed by hand, so a value added to the enumeration has to be added here too
// before it is described.
DESCRIBE_ENUM(MenuLayout, UpgradeMenu1, UpgradeMenu2, Ornaments, Worlds, Manager, Generic1, Generic2, Generic3, Zones)

/// The offline dialog's variant: without a manager, with one to buy, or with one owned.
enum class OfflineState { Normal, ManagerAdvert, Manager };
DESCRIBE_ENUM(OfflineState, Normal, ManagerAdvert, Manager)

/// Flags: the entries of the settings dialog.
enum class SettingsLayout {
    // Combined in the same way as MenuLayout: Haptic, Sound and Language together are 1 + 2 + 128
    // = 131.
    Haptic = 1,
    Sound = 2,
    RestorePurchase = 4,
    Gdpr = 8,
    Privacy = 16,
    SocialMedia = 32,
    Discord = 64,
    Language = 128
};
DESCRIBE_ENUM(SettingsLayout, Haptic, Sound, RestorePurchase, Gdpr, Privacy, SocialMedia, Discord, Language)

enum class SocialMediaSettingsLayout { Facebook = 2, Twitter = 4, Instagram = 8 };
// The flags begin at 2, so bit 0 has no name here and the full set is 2 + 4 + 8 = 14, not 7. Code
// that turns a list position into a flag must shift by one more than the position: Instagram, at
// position 2, is 1 << 3 = 8.
DESCRIBE_ENUM(SocialMediaSettingsLayout, Facebook, Twitter, Instagram)

enum class UnlockState { Locked, Purchase, Unlocked };
// The implicit values are 0, 1 and 2, so a value-initialised UnlockState is Locked. They exclude
// one another and must not be combined as bits.
DESCRIBE_ENUM(UnlockState, Locked, Purchase, Unlocked)

class UiDataStorageNodeSelectorIdleMenuState
    : public Quorbit::Ui::UiDataStorageNodeSelectorEnumeration<IdleScreen::MenuState> {};
// Derives from the bitmask selector because several buttons can show at once, while the menu state
// above is a single value. The class adds no members; it gives the template instantiation a name
// that handles can use.
class UiDataStorageNodeSelectorIdleMenu : public Quorbit::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<MenuLayout> {
};
class UiDataStorageNodeSelectorIdleOfflineState
    : public Quorbit::Ui::UiDataStorageNodeSelectorEnumeration<OfflineState> {};
class UiDataStorageNodeSelectorIdleSettings
    : public Quorbit::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<SettingsLayout> {};
class UiDataStorageNodeSelectorIdleSocialMediaSettings
    : public Quorbit::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<SocialMediaSettingsLayout> {};
// The enumeration belongs to the spin's meta data, so a type added there also changes the set of
// values this selector ranges over.
class UiDataStorageNodeSelectorIdleSpinType
    : public Quorbit::Ui::UiDataStorageNodeSelectorEnumeration<MetaDataStorageIdleSpin::Type> {};
// The alias lets callers write State::Purchase through the selector without naming the enumeration
// behind it.
class UiDataStorageNodeSelectorIdleUnlock : public Quorbit::Ui::UiDataStorageNodeSelectorEnumeration<UnlockState> {
public:
    using State = UnlockState;
};

/// Also known as UiDataStorageNodeSelectorSupport::Feature. Plain values, not flags.
enum class SupportFeature {
    // The values run from 0 for Manager to 9 for Campaign. Combining them as bits would name
    // another feature: CrossPromotion | Banners is 1 | 2 = 3, which is Unlocks. A group of
    // features therefore needs a container, such as the set in the selector below.
    Manager,
    CrossPromotion,
    Banners,
    Unlocks,
    GenericMenu1,
    GenericMenu2,
    GenericMenu3,
    EarnEffect,
    HardCurrency,
    Campaign
};
DESCRIBE_ENUM(SupportFeature, Manager, CrossPromotion, Banners, Unlocks, GenericMenu1, GenericMenu2, GenericMenu3,
              EarnEffect, HardCurrency, Campaign)

/// Which features the game manager supports, asked again at every read of the state.
class UiDataStorageNodeSelectorSupport : public Quorbit::Ui::UiDataStorageNodeSelector {
public:
    using Feature = SupportFeature;

    std::vector<std::string> GetStateStringList() const override;
    /// The supported features' names, joined by commas; the same text while the answers stay the same.
    const std::string& GetCurrentStateString() const override;
    // The parameter has the same name as the private member, so a definition that keeps it must
    // write this->stateString to reach the member.
    void SetCurrentStateString(const std::string& stateString) override;

    /// Throws NotImplementedError for a value outside the enumeration.
    bool IsFeatureSupported(Feature feature) const;

private:
    // Mutable so that a const read can update it, which means that const here does not promise a
    // read without writes. A std::set is ordered by value whatever the order of insertion:
    // Campaign added before Manager still comes after it, so text built by walking the set is
    // stable.
    mutable std::set<Feature> featureSet;
    // Gives the text storage that outlives the call, as a getter returning a reference needs. A
    // caller who wants to compare an earlier state with a later one should copy the string, since
    // a reference would show the new text.
    mutable std::string stateString;
};

/// The version, and after it the first six hexadecimal digits of the local experiment's digest, if there is one.
class UiDataStorageNodeIdleVersionText : public Quorbit::Ui::UiDataStorageNodeVersionText {
protected:
    // Supplies just the part after the version; the version text itself stays with the base class.
    std::string GetSuffix() const override;
};

/// A reward dialog: its amount, and the buttons that collect or multiply it.
struct UiDataPanelIdleMainMenuMenu {
    // C++ does not list a struct's members to the builder by itself, so a new field has to be
    // named in the definition as well as declared below.
    static void Describe(Base::TypeBuilder<UiDataPanelIdleMainMenuMenu>& type);

    // The main panel holds this struct twice, as offlineReward and as reward, so a field added
    // here appears in both dialogs and needs a node in each.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> collectButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> multiplierButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberText> rewardText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeParticlePrefab> collectEffect;
    /// Seconds between the collect and the dialog's close.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeFloatValue> collectEffectDelay;
};

/// A sprite for each kind of upgrade that the template shows.
struct UiDataPanelIdleMainMenuUpgradeSprites {
    using Sprite = Engine::Handle<Quorbit::Ui::UiDataStorageNodeSpriteValue>;

    static void Describe(Base::TypeBuilder<UiDataPanelIdleMainMenuUpgradeSprites>& type);

    /// Throws NotImplementedError for a kind without a sprite.
    Sprite GetSprite(IdleUpgrade upgrade) const;

    // Four groups of one rate and two capacities, plus the single product sprite, make 4 × 3 + 1 =
    // 13 fields. As these are named fields and not a table, a new kind of upgrade needs a field
    // here and a matching branch in GetSprite.
    Sprite inputRateSprite;
    Sprite inputCapacity1Sprite;
    Sprite inputCapacity2Sprite;
    Sprite productSprite;
    Sprite processingRateSprite;
    Sprite processingCapacity1Sprite;
    Sprite processingCapacity2Sprite;
    Sprite outputRateSprite;
    Sprite outputCapacity1Sprite;
    Sprite outputCapacity2Sprite;
    Sprite deliveryRateSprite;
    Sprite deliveryCapacity1Sprite;
    Sprite deliveryCapacity2Sprite;
};

// One flat panel for the whole menu, with the fields grouped by area. Apart from the sprite
// lookups it declares no behaviour of its own: the code that holds the panel fills the texts and
// reacts to the buttons through these public handles.
class UiDataPanelIdleMainMenu : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    using Menu = UiDataPanelIdleMainMenuMenu;
    using UpgradeSprites = UiDataPanelIdleMainMenuUpgradeSprites;
    using Sprite = Engine::Handle<Quorbit::Ui::UiDataStorageNodeSpriteValue>;
    // The aliases below build on this one and create no new types: Button is exactly
    // Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton>, so it can be exchanged with the
    // handles spelled out in UiDataPanelIdleMainMenuMenu.
    template <class T>
    using Node = Engine::Handle<T>;
    using Button = Node<Quorbit::Ui::UiDataStorageNodeButton>;
    using Toggle = Node<Quorbit::Ui::UiDataStorageNodeSelectorToggle>;
    using Enable = Node<Quorbit::Ui::UiDataStorageNodeEnable>;
    using Text = Node<Quorbit::Ui::UiDataStorageNodeText>;
    using RawText = Node<Quorbit::Ui::UiDataStorageNodeRawText>;
    using NumberText = Node<Quorbit::Ui::UiDataStorageNodeNumberText>;
    using CountText = Node<Quorbit::Ui::UiDataStorageNodeNumberCountText>;

    static void Describe(Base::TypeBuilder<UiDataPanelIdleMainMenu>& type);

    // Forwards to the sprite table, so a kind without a sprite throws here just as it does there.
    Sprite GetUpgradeSprite(IdleUpgrade upgrade) const { return upgradeSprites.GetSprite(upgrade); }
    /// The first ornament sprite of that name; none when there is no such sprite.
    Node<UiDataStorageNodeNamedSpriteValue> GetOrnamentSprite(const std::string& id) const;
    /// Throws ArgumentOutOfRangeError for an index outside the list.
    Sprite GetWorldSprite(int world) const;
    Sprite GetZoneSprite(int zone) const;

    // Balances
    CountText currencyText;
    CountText hardCurrencyText;
    CountText tokensText;
    Node<Quorbit::Ui::UiDataStorageNodeStringValue> currencyPrefixString;
    Node<Game::UiDataStorageNodeBounce> currencyBounce;
    Node<Game::UiDataStorageNodeBounce> hardCurrencyBounce;
    Node<Game::UiDataStorageNodeBounce> tokensBounce;

    // Banner
    Toggle bannerSelector;
    Node<Quorbit::Ui::UiDataStorageNodeLayoutElement> bannerLayoutElement;

    // The template of a menu-button cell
    Button menuButton;
    Text menuButtonTitle;
    Text menuButtonSubtitle;
    Text menuButtonLevelName;
    NumberText menuButtonLevel;
    NumberText menuButtonCost;
    Enable menuButtonEnable;
    Node<Quorbit::Ui::UiDataStorageNodeParticlePrefab> menuButtonPressEffect;

    // Layout and states
    Node<UiDataStorageNodeSelectorIdleMenu> topRightSelector;
    // Holds one IdleScreen::MenuState at a time, whereas topRightSelector above takes a
    // combination of MenuLayout flags: Worlds with Zones is 8 + 256 = 264.
    Node<UiDataStorageNodeSelectorIdleMenuState> menuStateSelector;
    Button closeMenuButton;
    Toggle uAButtonsActiveSelector;

    // HUD buttons
    Button settingsButton;
    Button managerMenuButton;
    Button dailyRVButton;
    Button genericMenu1Button;
    Button genericMenu2Button;
    Button iapStoreButton;
    Button softCurrencyStoreButton;
    Button hardCurrencyStoreButton;
    Button modifierMenuButton;
    Button achievementsMenuButton;
    Button worldMapMenuButton;
    Button prestigeMenuButton;
    Button customizationMenuButton;
    Button managementMenuButton;
    Button golfHoleManagementMenuButton;
    Button changelogButton;
    Button infoButton;
    Toggle achievementsMenuActiveSelector;
    Toggle doubleMoneyMenuActiveSelector;
    Toggle noAdvertsMenuActiveSelector;
    Toggle customiseMenuActiveSelector;
    Toggle worldMapButtonActiveSelector;
    Toggle prestigeButtonActiveSelector;
    Toggle customizationButtonActiveSelector;
    Toggle infoButtonBadge;
    Toggle infoButtonScreenToggle;
    Node<Quorbit::Ui::UiDataStorageNodeAnimator> changelogAnimator;
    Node<Quorbit::Ui::UiDataStorageNodeTimer> tournamentTimerText;

    // Settings
    Node<UiDataStorageNodeSelectorIdleSettings> settingSelector;
    // Whether an entry shows is a matter for settingSelector above, which takes SettingsLayout
    // flags: Sound with Privacy is 2 + 16 = 18. The on or off state of sound and haptics has
    // separate toggles further down.
    Button soundButton;
    Button hapticButton;
    Button notificationsButton;
    Button privacyButton;
    Button supportButton;
    Button discordButton;
    Button languageButton;
    Button reviewButton;
    Toggle soundEnabledSelector;
    Toggle hapticEnabledSelector;
    // SettingsLayout has no flag for notifications, so settingSelector cannot express their
    // visibility and this toggle stands beside it. It is also distinct from
    // notificationsEnabledSelector, so showing the entry and switching notifications on are two
    // settings.
    Toggle showNotificationsSelector;
    Toggle notificationsEnabledSelector;
    Node<Quorbit::Ui::UiDataStorageNodeSelectorDevice> deviceSelector;
    Node<UiDataStorageNodeIdleVersionText> versionText;

    // Language
    Node<Quorbit::Ui::UiDataStorageNodeList> languageList;
    // This text and the button below belong to the list's cell. The panel has one handle for each
    // of them, not one for each language.
    RawText languageCellText;
    Button languageCellButton;

    // Save game
    RawText saveGameName;
    Button loadGameYesButton;
    Button loadGameNoButton;
    Button saveGameLoadButton;
    Button saveGameOverwriteButton;

    // Survey
    Text surveyTitleText;
    Text surveyBodyText;
    Text surveyButtonText;
    NumberText surveyRewardText;
    Button surveyButton;

    // Purchases
    Button noadvertsButton;
    Button noadvertsBuyButton;
    Button managerButton;
    Button managerBuyButton;
    Button doubleMoneyButton;
    Button doubleMoneyBuyButton;
    Button customiseButton;
    Button customiseBuyButton;
    Button purchaseManagerButton;
    // The costs in this group are RawText nodes, while menuButtonCost is a NumberText, so the two
    // kinds of cost are filled through different node types.
    RawText noadvertsCost;
    RawText managerCost;
    RawText customiseCost;
    RawText doubleMoneyCost;
    Enable managerButtonEnable;
    Toggle managerSelector;
    Text managerBodyText;
    NumberText managerManagedOfflineReward;
    NumberText managerMaximumOfflineReward;
    NumberText managerMaximumManagedOfflineReward;
    Node<Quorbit::Ui::UiDataStorageNodeProgress> managerEarningsProgress;

    // Special offer
    Toggle specialOfferSelectorToggle;
    Node<Quorbit::Ui::UiDataStorageNodePrefab> specialOfferPrefab;
    Button specialOfferButton;
    Button specialOfferBuyButton;
    RawText specialOfferCostText;
    Node<Quorbit::Ui::UiDataStorageNodeTimer> specialOfferTimer;
    NumberText specialOfferHardText;
    NumberText specialOfferSoftText;

    // Non-consumables
    Node<Quorbit::Ui::UiDataStorageNodeList> nonConsumableButtonsList;
    Button nonConsumableCellButton;
    Node<Quorbit::Ui::UiDataStorageNodeImage> nonConsumableCellImage;
    Node<Quorbit::Ui::UiDataStorageNodePrefab> nonConsumablePopUpPrefab;
    Text nonConsumableTitleText;
    RawText nonConsumableCostText;
    Button nonConsumableBuyButton;

    // Offline rewards and campaign
    Node<UiDataStorageNodeSelectorIdleOfflineState> offlineSelector;
    NumberText offlineMultiplierText;
    Button offlinePrefabButton;
    Node<Quorbit::Ui::UiDataStorageNodeProgress> offlineHoursProgress;
    // Held by value, so this dialog and the next each have their own five handles. Setting a
    // handle in one leaves the other as it was.
    Menu offlineReward;
    Menu reward;
    Button campaignButton;
    Node<Quorbit::Ui::UiDataStorageNodeCount> campaignTimeCount;
    Enable campaignBonusEnable;
    Enable campaignAdvertEnable;
    Enable campaignNoAdvertsEnable;

    // Popup
    Text popupTitle;
    Node<Quorbit::Ui::UiDataStorageNodePrefab> popupPrefab;

    // Worlds
    Node<Quorbit::Ui::UiDataStorageNodeSelectorIndex> worldSelector;
    // An index separate from worldSelector, so moving one leaves the other where it is.
    Node<Quorbit::Ui::UiDataStorageNodeSelectorIndex> nextWorldSelector;
    NumberText nextWorldLevel;
    Text nextWorldName;

    // Earn effects
    Node<Quorbit::Ui::UiDataStorageNodeList> earnSoftCurrencyUiList;
    Node<Quorbit::Ui::UiDataStorageNodeList> earnHardCurrencyUiList;
    Node<Quorbit::Ui::UiDataStorageNodeTransform> earnSoftCurrencyUiTransform;
    Node<Quorbit::Ui::UiDataStorageNodeTransform> earnHardCurrencyUiTransform;
    Enable earnSoftCurrencyEnable;
    Enable earnHardCurrencyEnable;
    Node<Quorbit::Ui::UiDataStorageNodePrefab> softCurrencyEarnEffectPrefab;

    // Sprite tables
    UpgradeSprites upgradeSprites;
    // Searched by name, and the first match wins, so GetOrnamentSprite cannot reach a later entry
    // with the same name. The world sprites below are found by position instead: removing the
    // entry at index 1 makes the former index 2 answer to 1, so their order must follow the
    // numbering of the worlds.
    std::vector<Node<UiDataStorageNodeNamedSpriteValue>> ornamentSpriteList;
    std::vector<Sprite> worldSpriteList;
    std::vector<Sprite> zoneSpriteList;

    // Battle
    UiDataPanelIdleMainMenuBattleMenu battleMenu;
};

/// The decorations of the heads-up display while a sale runs, by sale code.
class UiDataPanelIdleMainMenuSale : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    struct Event {
        static void Describe(Base::TypeBuilder<Event>& type);

        // The sale code under which the entry is found in the map. Of two entries with the same
        // code only the later can be looked up, though both remain in eventList.
        std::string key;
        // These two are game objects chosen by the sale. The panel's fields of the same names are
        // UI prefab nodes and exist once for all sales, so the two kinds are not interchangeable.
        Engine::Handle<Engine::GameObject> badgePrefab;
        Engine::Handle<Engine::GameObject> specialEventPrefab;
    };

    static void Describe(Base::TypeBuilder<UiDataPanelIdleMainMenuSale>& type);

    /// By key; a later entry takes the place of an earlier one.
    const std::map<std::string, Event>& GetEventMap() const { return eventMap; }

    // The source from which the lookup map is derived. The map is a separate container, so
    // changing this list at run time does not by itself change what GetEventMap returns.
    std::vector<Event> eventList;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodePrefab> badgePrefab;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeAnimator> badgeAnimator;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodePrefab> specialEventPrefab;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> specialEventButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeRawText> specialEventPriceText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> specialEventTimerEnable;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodePrefab> specialEventTimerPrefab;
    // Belongs to the panel and not to an Event, so the same object serves every sale, unlike the
    // two prefabs that vary by code.
    Engine::Handle<Engine::GameObject> specialEventTimerPrefabObject;

protected:
    // Runs once the serialised fields are loaded, which is the earliest point at which eventMap
    // can be built from eventList. Before the map is filled, GetEventMap returns an empty one, so
    // lookups have to wait for it.
    void OnAfterDeserialise() override;

private:
    // Stores copies of the events, ordered by key and not by their place in the list. A list with
    // the keys A, B, A gives two entries, and A is the third one of the list. The getter returns a
    // reference, which must not outlive the panel.
    std::map<std::string, Event> eventMap;
};

/// The spin wheel's nodes. The segment nodes are the templates of a cell, and also the result's own view.
class UiDataPanelIdleMainMenuSpin : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelIdleMainMenuSpin>& type);

    /// The wheel turns by -A times one of these, from 0 to 1.
    std::vector<Base::Curve> curveList;
    // The turn is negative: with an A of 720, a curve value of 0.25 gives -180 and a value of 1
    // gives -720. A curve that ends below 1 would therefore stop the wheel short of its full turn.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeTransform> transform;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> menuButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> enabled;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> badgeEnabled;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeList> list;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeCell> cell;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> text;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeTimer> duration;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberText> value;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberText> reward;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberText> rewardedMultiplier;
    // Shows one spin type at a time. As a segment node it serves both the cells and the result, so
    // it has to be set for each view.
    Engine::Handle<UiDataStorageNodeSelectorIdleSpinType> typeSelector;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> icon;
    // Lets the icon be switched on or off without changing the image that the icon node holds.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> iconEnable;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> background;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> button;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> collectButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> rewardedButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberText> count;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> infoText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> infoTextShort;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeAnimator> segmentAnimator;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeSelectorToggle> buttonSelector;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeParticlePrefab> collectEffect;
    // Separate from the delay of the same name in UiDataPanelIdleMainMenuMenu, so the spin's
    // timing can change without affecting the reward dialogs.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeFloatValue> collectEffectDelay;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodePrefab> rewardPrefab;
};

}  // namespace Template
