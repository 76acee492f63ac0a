/*
 * Declares the nodes that the store's code writes to: one panel for the store itself and one for
 * its sale decorations, with the small structs that make up their lists. The lists are what gets
 * loaded, and each panel's OnAfterDeserialise builds private maps from them, which the getters
 * expose read-only. A node handle may be empty, and both the dialog text and the sale code skip an
 * empty one. The sale panel as a whole is optional too, in which case prices still change but no
 * artwork does.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "framework/data/balance/idle_store_rows.h"
#include "screens/kit/ui_data_storage_node_bounce.h"
#include "template/economy/iap_enums.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_scroll_view.h"
#include "ui/model/nodes/layout/layout_nodes.h"
#include "ui/model/nodes/layout/ui_data_storage_node_transform.h"
#include "ui/model/nodes/media/drawing_nodes.h"
#include "ui/model/nodes/media/ui_data_storage_node_image.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_bitmask_enumeration.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_enumeration.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_timer.h"
#include "ui/model/nodes/ui_data_storage_node_list.h"
#include "ui/model/nodes/ui_data_storage_node_panel.h"
#include "ui/model/nodes/ui_data_storage_node_prefab.h"

// The nodes of the idle game's store.
namespace Template {

// The mode is a bitmask, so flags can be combined, whereas the section below is a plain
// enumeration with one value at a time.
class UiDataStorageNodeSelectorIdleIapPanelMode
    : public Quorbit::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<IapPanelMode> {};
class UiDataStorageNodeSelectorIdleIapPanelSection
    : public Quorbit::Ui::UiDataStorageNodeSelectorEnumeration<IapPanelSection> {};

// Declared ahead because the dialog text takes the panel by reference, while the panel holds
// dialog texts by value and so needs that struct complete first.
class UiDataPanelIdleIap;

/// The nodes of one row of the store: a pack of currency.
struct UiDataPanelIdleIapRow {
    static void Describe(Base::TypeBuilder<UiDataPanelIdleIapRow>& type);

    /// The row id of its balance-sheet row.
    std::string id;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> button;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> image;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> bannerEnable;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> bannerBackground;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> bannerForeground;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> bannerText;
    // Raw text takes a finished string, here a price already formatted for the player. The plain
    // text nodes, such as those of the dialog, are given localisation keys instead.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeRawText> priceText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberText> valueText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeParticlePrefab> gemParticles;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeTransform> gemTransform;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeList> earnList;
};

/// The localisation keys of one of the store's dialogs.
struct UiDataPanelIdleIapDialogText {
    static void Describe(Base::TypeBuilder<UiDataPanelIdleIapDialogText>& type);

    /// Into the dialog's title, body and button texts.
    void Apply(UiDataPanelIdleIap& panelData) const;

    std::string title;
    std::string body;
    std::string button;
};

class UiDataPanelIdleIap : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    using Iap = UiDataPanelIdleIapRow;
    using DialogText = UiDataPanelIdleIapDialogText;
    // Shortens the handle types below; Node<T> is the same type as Engine::Handle<T>.
    template <class T>
    using Node = Engine::Handle<T>;
    using Button = Node<Quorbit::Ui::UiDataStorageNodeButton>;
    using Toggle = Node<Quorbit::Ui::UiDataStorageNodeSelectorToggle>;
    using Text = Node<Quorbit::Ui::UiDataStorageNodeText>;
    using RawText = Node<Quorbit::Ui::UiDataStorageNodeRawText>;
    using NumberText = Node<Quorbit::Ui::UiDataStorageNodeNumberText>;
    using Priority = Node<Quorbit::Ui::UiDataStorageNodeScrollViewPagePriority>;

    static void Describe(Base::TypeBuilder<UiDataPanelIdleIap>& type);

    /// Each entry of iapList by its id. Throws KeyNotFoundError for a row that the panel lacks.
    const Iap& GetIap(const std::string& id) const;
    // The rows in the order of iapList, for callers that go through all of them.
    const Base::OrderedMap<std::string, Iap>& GetIapMap() const { return iapMap; }

    Node<Quorbit::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Button closeButton;
    NumberText hardCurrencyText;
    NumberText softCurrencyText;
    Node<Quorbit::Ui::UiDataStorageNodeTransform> earnTransform;
    Node<Quorbit::Ui::UiDataStorageNodeImage> earnImage;
    Node<Game::UiDataStorageNodeBounce> currencyBounce;
    Node<UiDataStorageNodeSelectorIdleIapPanelMode> modeSelector;
    Button dialogButton;
    Button dialogCloseButton;
    Text dialogTitle;
    Text dialogBody;
    Text dialogButtonText;
    Node<UiDataStorageNodeSelectorIdleIapPanelSection> sectionSelector;
    Toggle hardCurrencySelector;
    Toggle specialIapsSelector;
    Node<Quorbit::Ui::UiDataStorageNodeScrollViewPageSnap> specialIapSnap;
    // The pager's page priorities. The sale code sets one to 2 while its page has a sale price or
    // a running experiment and back to 0 otherwise. The customisation, adverts, manager and
    // special offer priorities below work the same way.
    Priority doubleMoneyPriority;
    Priority customisationPriority;
    Priority noAdsPriority;
    Priority managerPriority;
    Priority specialOfferPriority;
    Toggle specialOfferSelector;
    Node<Quorbit::Ui::UiDataStorageNodePrefab> specialOfferPrefab;
    Node<Quorbit::Ui::UiDataStorageNodeTimer> specialOfferTimer;
    RawText specialOfferPrice;
    Button specialOfferButton;
    NumberText specialOfferHardText;
    NumberText specialOfferSoftText;
    Text specialOfferTitleText;
    Text specialOfferBodyText;
    RawText noAdsPrice;
    Button noAdsButton;
    Toggle noAdsSelector;
    Text noAdsTitle;
    Text noAdsBody;
    // Switched on only while a sale's special event is active. The sale code takes this page's
    // price text and button from the sale panel, not from the two nodes that follow.
    Toggle specialEventSelector;
    RawText specialEventPrice;
    Button specialEventButton;
    Text specialEventTitle;
    Text specialEventBody;
    RawText managerPrice;
    Button managerButton;
    Toggle managerSelector;
    Text managerTitle;
    Text mangerBody;
    // This is where the double-money price goes: the sale code pairs this text with the
    // double-money product and with doubleMoneyPriority.
    RawText drillSergeantCost;
    Button drillSergeantButton;
    Toggle drillSergeantSelector;
    Text drillSergeantTitle;
    Text drillSergeantBody;
    // Receives the price of the Customization product, or its sale price. The sale code writes
    // here and not to customisesPrice.
    RawText customisationCost;
    Button customisationButton;
    Toggle customisationSelector;
    Text customisationTitle;
    Text customisationBody;
    RawText customisesPrice;
    Button customiseButton;
    Toggle customiseSelector;
    Node<Quorbit::Ui::UiDataStorageNodeEnable> bannerEnable;
    Node<Quorbit::Ui::UiDataStorageNodeLayoutElement> bannerLayoutElement;
    // The rows as loaded. GetIap and GetIapMap read copies made from this list, so an entry added
    // here after loading is not found by them. The handles in a copy still refer to the same
    // nodes.
    std::vector<Iap> iapList;
    DialogText retryText;
    DialogText failedText;
    DialogText managerFailedText;

protected:
    void OnAfterDeserialise() override;

private:
    // Rebuilt from iapList by OnAfterDeserialise and changed nowhere else, which keeps the
    // references from GetIap valid between loads.
    Base::OrderedMap<std::string, Iap> iapMap;
};

/// A sale's decorations, by its code.
struct UiDataPanelIdleIapSaleEvent {
    static void Describe(Base::TypeBuilder<UiDataPanelIdleIapSaleEvent>& type);

    // Must equal the reported sale or experiment code exactly; a code without an entry gets no
    // decoration.
    std::string key;
    Engine::Handle<Engine::GameObject> timerPrefab;
    Engine::Handle<Engine::GameObject> bannerPrefab;
    // For purchase rows, the row's own entry decides between this and bigPrefab.
    Engine::Handle<Engine::GameObject> smallPrefab;
    Engine::Handle<Engine::GameObject> bigPrefab;
    // Shared by the no-adverts, manager and double-money pages, the special offer and the
    // customisation page.
    Engine::Handle<Engine::GameObject> upgradePrefab;
    Engine::Handle<Engine::GameObject> specialEventPrefab;
};

// The decoration slot of one purchase row, matched by position: the entry at index 2 decorates the
// third row of the store's purchase list. Rows beyond the end of the list have no slot and stay
// undecorated.
struct UiDataPanelIdleIapSaleIapPrefab {
    static void Describe(Base::TypeBuilder<UiDataPanelIdleIapSaleIapPrefab>& type);

    // Picks bigPrefab over smallPrefab from the running sale's decorations.
    bool big = false;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodePrefab> data;
};

struct UiDataPanelIdleIapSaleNonConsumablePrefab {
    static void Describe(Base::TypeBuilder<UiDataPanelIdleIapSaleNonConsumablePrefab>& type);

    // An entry that is given no id keeps this default and counts as the slot for Customization.
    NonConsumable id = NonConsumable::Customization;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodePrefab> data;
};

/// The store's sale decorations.
class UiDataPanelIdleIapSale : public Quorbit::Ui::UiDataStorageNodePanel {
public:
    using Event = UiDataPanelIdleIapSaleEvent;
    using IapPrefab = UiDataPanelIdleIapSaleIapPrefab;
    using NonConsumablePrefab = UiDataPanelIdleIapSaleNonConsumablePrefab;
    using Prefab = Engine::Handle<Quorbit::Ui::UiDataStorageNodePrefab>;

    static void Describe(Base::TypeBuilder<UiDataPanelIdleIapSale>& type);

    // Sorted by code, not in the order of eventList.
    const std::map<std::string, Event>& GetEventMap() const { return eventMap; }
    const std::map<NonConsumable, Prefab>& GetNonConsumableMap() const { return nonConsumableMap; }

    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> timerEnable;
    Prefab timerPrefab;
    Prefab bannerPrefab;
    std::vector<IapPrefab> iapPrefabList;
    Prefab specialOfferPrefab;
    Prefab noAdsPrefab;
    Prefab managerPrefab;
    Prefab doubleMoneyPrefab;
    Prefab customisePrefab;
    Prefab specialEventPrefab;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> specialEventButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeRawText> specialEventPriceText;
    // Switched together with timerEnable, so both countdowns show or hide at once.
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeEnable> specialEventTimerEnable;
    Prefab specialEventTimerPrefab;
    // The template for the special event's countdown. It is the same for every sale, whereas the
    // main countdown's template comes from the sale's own entry.
    Engine::Handle<Engine::GameObject> specialEventTimerPrefabObject;
    std::vector<NonConsumablePrefab> nonConsumablePrefabList;
    std::vector<Event> eventList;

protected:
    void OnAfterDeserialise() override;

private:
    // Both maps are filled from the lists by OnAfterDeserialise, with the last entry of a key
    // winning.
    std::map<std::string, Event> eventMap;
    std::map<NonConsumable, Prefab> nonConsumableMap;
};

}  // namespace Template
