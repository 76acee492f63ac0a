/*
 * Registers the fields of the store panel's node types by name and turns the lists they load into
 * maps for lookup. The Describe methods pair each name with a member. Once a panel has been
 * deserialised, its OnAfterDeserialise runs the base step and rebuilds the maps from the lists.
 * GetIap then finds a currency row by id, and the sale code finds decorations by sale or
 * experiment code, so neither lookup has anything to find before that step. The maps hold copies
 * of the entries, so a later change to a list does not reach them.
 */
#include "screens/store/iap_panel_data.h"

#include "base/errors.h"

namespace Template {

// A row is a plain struct with no base to extend, so the fields registered here are all it has. A
// member added to the struct needs its own line here to be registered.
void UiDataPanelIdleIapRow::Describe(Base::TypeBuilder<UiDataPanelIdleIapRow>& type) {
    using Self = UiDataPanelIdleIapRow;
    // The id is a plain string, and OnAfterDeserialise files the row under it; the other fields
    // are handles to nodes.
    type.Field("id", &Self::id)
        .Field("button", &Self::button)
        .Field("image", &Self::image)
        .Field("bannerEnable", &Self::bannerEnable)
        .Field("bannerBackground", &Self::bannerBackground)
        .Field("bannerForeground", &Self::bannerForeground)
        .Field("bannerText", &Self::bannerText)
        .Field("priceText", &Self::priceText)
        .Field("valueText", &Self::valueText)
        .Field("gemParticles", &Self::gemParticles)
        .Field("gemTransform", &Self::gemTransform)
        .Field("earnList", &Self::earnList);
}

void UiDataPanelIdleIapDialogText::Describe(Base::TypeBuilder<UiDataPanelIdleIapDialogText>& type) {
    using Self = UiDataPanelIdleIapDialogText;
    // These are localisation keys, not finished text. The button key is for the label on the
    // dialog's button, not for the button node itself.
    type.Field("title", &Self::title).Field("body", &Self::body).Field("button", &Self::button);
}

// Copies the three keys into the panel's dialog nodes, so the one dialog can serve for retries and
// for failures. Each node is tested on its own: a panel without a body text, for example, still
// gets its title and button label. Applying another text overwrites all three, so nothing of the
// previous dialog remains in the nodes that exist.
void UiDataPanelIdleIapDialogText::Apply(UiDataPanelIdleIap& panelData) const {
    if (panelData.dialogTitle) panelData.dialogTitle->text.SetValue(title);
    if (panelData.dialogBody) panelData.dialogBody->text.SetValue(body);
    if (panelData.dialogButtonText) panelData.dialogButtonText->text.SetValue(button);
}

void UiDataPanelIdleIap::Describe(Base::TypeBuilder<UiDataPanelIdleIap>& type) {
    using Self = UiDataPanelIdleIap;
    // Extends adds the fields of the panel base to those listed here. The handles to single nodes
    // are registered with DefaultPart, while iapList and the three dialog texts are values that
    // the panel itself owns and go without it. The map of rows is not registered, because it is
    // derived from iapList after loading.
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("rootCanvas", &Self::rootCanvas, Engine::DefaultPart)
        .Field("closeButton", &Self::closeButton, Engine::DefaultPart)
        .Field("hardCurrencyText", &Self::hardCurrencyText, Engine::DefaultPart)
        .Field("softCurrencyText", &Self::softCurrencyText, Engine::DefaultPart)
        .Field("earnTransform", &Self::earnTransform, Engine::DefaultPart)
        .Field("earnImage", &Self::earnImage, Engine::DefaultPart)
        .Field("currencyBounce", &Self::currencyBounce, Engine::DefaultPart)
        .Field("modeSelector", &Self::modeSelector, Engine::DefaultPart)
        .Field("dialogButton", &Self::dialogButton, Engine::DefaultPart)
        .Field("dialogCloseButton", &Self::dialogCloseButton, Engine::DefaultPart)
        .Field("dialogTitle", &Self::dialogTitle, Engine::DefaultPart)
        .Field("dialogBody", &Self::dialogBody, Engine::DefaultPart)
        .Field("dialogButtonText", &Self::dialogButtonText, Engine::DefaultPart)
        .Field("sectionSelector", &Self::sectionSelector, Engine::DefaultPart)
        .Field("hardCurrencySelector", &Self::hardCurrencySelector, Engine::DefaultPart)
        .Field("specialIapsSelector", &Self::specialIapsSelector, Engine::DefaultPart)
        .Field("specialIapSnap", &Self::specialIapSnap, Engine::DefaultPart)
        .Field("doubleMoneyPriority", &Self::doubleMoneyPriority, Engine::DefaultPart)
        .Field("customisationPriority", &Self::customisationPriority, Engine::DefaultPart)
        .Field("noAdsPriority", &Self::noAdsPriority, Engine::DefaultPart)
        .Field("managerPriority", &Self::managerPriority, Engine::DefaultPart)
        .Field("specialOfferPriority", &Self::specialOfferPriority, Engine::DefaultPart)
        .Field("specialOfferSelector", &Self::specialOfferSelector, Engine::DefaultPart)
        .Field("specialOfferPrefab", &Self::specialOfferPrefab, Engine::DefaultPart)
        .Field("specialOfferTimer", &Self::specialOfferTimer, Engine::DefaultPart)
        .Field("specialOfferPrice", &Self::specialOfferPrice, Engine::DefaultPart)
        .Field("specialOfferButton", &Self::specialOfferButton, Engine::DefaultPart)
        .Field("specialOfferHardText", &Self::specialOfferHardText, Engine::DefaultPart)
        .Field("specialOfferSoftText", &Self::specialOfferSoftText, Engine::DefaultPart)
        .Field("specialOfferTitleText", &Self::specialOfferTitleText, Engine::DefaultPart)
        .Field("specialOfferBodyText", &Self::specialOfferBodyText, Engine::DefaultPart)
        .Field("noAdsPrice", &Self::noAdsPrice, Engine::DefaultPart)
        .Field("noAdsButton", &Self::noAdsButton, Engine::DefaultPart)
        .Field("noAdsSelector", &Self::noAdsSelector, Engine::DefaultPart)
        .Field("noAdsTitle", &Self::noAdsTitle, Engine::DefaultPart)
        .Field("noAdsBody", &Self::noAdsBody, Engine::DefaultPart)
        .Field("specialEventSelector", &Self::specialEventSelector, Engine::DefaultPart)
        .Field("specialEventPrice", &Self::specialEventPrice, Engine::DefaultPart)
        .Field("specialEventButton", &Self::specialEventButton, Engine::DefaultPart)
        .Field("specialEventTitle", &Self::specialEventTitle, Engine::DefaultPart)
        .Field("specialEventBody", &Self::specialEventBody, Engine::DefaultPart)
        .Field("managerPrice", &Self::managerPrice, Engine::DefaultPart)
        .Field("managerButton", &Self::managerButton, Engine::DefaultPart)
        .Field("managerSelector", &Self::managerSelector, Engine::DefaultPart)
        .Field("managerTitle", &Self::managerTitle, Engine::DefaultPart)
        .Field("mangerBody", &Self::mangerBody, Engine::DefaultPart)
        .Field("drillSergeantCost", &Self::drillSergeantCost, Engine::DefaultPart)
        .Field("drillSergeantButton", &Self::drillSergeantButton, Engine::DefaultPart)
        .Field("drillSergeantSelector", &Self::drillSergeantSelector, Engine::DefaultPart)
        .Field("drillSergeantTitle", &Self::drillSergeantTitle, Engine::DefaultPart)
        .Field("drillSergeantBody", &Self::drillSergeantBody, Engine::DefaultPart)
        .Field("customisationCost", &Self::customisationCost, Engine::DefaultPart)
        .Field("customisationButton", &Self::customisationButton, Engine::DefaultPart)
        .Field("customisationSelector", &Self::customisationSelector, Engine::DefaultPart)
        .Field("customisationTitle", &Self::customisationTitle, Engine::DefaultPart)
        .Field("customisationBody", &Self::customisationBody, Engine::DefaultPart)
        .Field("customisesPrice", &Self::customisesPrice, Engine::DefaultPart)
        .Field("customiseButton", &Self::customiseButton, Engine::DefaultPart)
        .Field("customiseSelector", &Self::customiseSelector, Engine::DefaultPart)
        .Field("bannerEnable", &Self::bannerEnable, Engine::DefaultPart)
        .Field("bannerLayoutElement", &Self::bannerLayoutElement, Engine::DefaultPart)
        .Field("iapList", &Self::iapList)
        .Field("retryText", &Self::retryText)
        .Field("failedText", &Self::failedText)
        .Field("managerFailedText", &Self::managerFailedText);
}

// Files each row under its id, keeping the order of iapList in the ordered map. The base step runs
// first. Clearing before filling means that a second deserialisation starts afresh and leaves no
// row of the previous list behind.
void UiDataPanelIdleIap::OnAfterDeserialise() {
    UiDataStorageNodePanel::OnAfterDeserialise();
    iapMap.Clear();
    for (const Iap& iap : iapList) iapMap.Add(iap.id, iap);
}

// Looks the id up in the map, not in iapList, so it throws for every id until OnAfterDeserialise
// has run. The reference points into the map and must not be kept across another deserialisation,
// which clears it. The sale code calls this with ids from the balance sheet, so a balance row that
// it touches needs a row of the same id here.
const UiDataPanelIdleIap::Iap& UiDataPanelIdleIap::GetIap(const std::string& id) const {
    const Iap* found = iapMap.Find(id);
    if (!found) throw Base::KeyNotFoundError("The store has no row \"{}\"", id);
    return *found;
}

void UiDataPanelIdleIapSaleEvent::Describe(Base::TypeBuilder<UiDataPanelIdleIapSaleEvent>& type) {
    using Self = UiDataPanelIdleIapSaleEvent;
    // The key is compared with the codes that the game manager and the purchase manager report for
    // a running sale or experiment. The remaining fields are templates, one for each kind of place
    // that can be decorated, and a place picks its own by pointer to member.
    type.Field("key", &Self::key)
        .Field("timerPrefab", &Self::timerPrefab)
        .Field("bannerPrefab", &Self::bannerPrefab)
        .Field("smallPrefab", &Self::smallPrefab)
        .Field("bigPrefab", &Self::bigPrefab)
        .Field("upgradePrefab", &Self::upgradePrefab)
        .Field("specialEventPrefab", &Self::specialEventPrefab);
}

void UiDataPanelIdleIapSaleIapPrefab::Describe(Base::TypeBuilder<UiDataPanelIdleIapSaleIapPrefab>& type) {
    // There is no id here: an entry belongs to the purchase row at the same position in the
    // store's list. Reordering these entries therefore moves artwork to other rows.
    type.Field("big", &UiDataPanelIdleIapSaleIapPrefab::big).Field("data", &UiDataPanelIdleIapSaleIapPrefab::data);
}

void UiDataPanelIdleIapSaleNonConsumablePrefab::Describe(
    Base::TypeBuilder<UiDataPanelIdleIapSaleNonConsumablePrefab>& type) {
    // Unlike the entries for purchase rows, these name their product, so their order matters only
    // where two share an id.
    type.Field("id", &UiDataPanelIdleIapSaleNonConsumablePrefab::id)
        .Field("data", &UiDataPanelIdleIapSaleNonConsumablePrefab::data);
}

void UiDataPanelIdleIapSale::Describe(Base::TypeBuilder<UiDataPanelIdleIapSale>& type) {
    using Self = UiDataPanelIdleIapSale;
    // The handles to nodes are registered with DefaultPart; specialEventTimerPrefabObject is a
    // template object rather than a node and goes without it, as do the lists. The two maps are
    // left out because they are rebuilt from the lists.
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("timerEnable", &Self::timerEnable, Engine::DefaultPart)
        .Field("timerPrefab", &Self::timerPrefab, Engine::DefaultPart)
        .Field("bannerPrefab", &Self::bannerPrefab, Engine::DefaultPart)
        .Field("iapPrefabList", &Self::iapPrefabList)
        .Field("specialOfferPrefab", &Self::specialOfferPrefab, Engine::DefaultPart)
        .Field("noAdsPrefab", &Self::noAdsPrefab, Engine::DefaultPart)
        .Field("managerPrefab", &Self::managerPrefab, Engine::DefaultPart)
        .Field("doubleMoneyPrefab", &Self::doubleMoneyPrefab, Engine::DefaultPart)
        .Field("customisePrefab", &Self::customisePrefab, Engine::DefaultPart)
        .Field("specialEventPrefab", &Self::specialEventPrefab, Engine::DefaultPart)
        .Field("specialEventButton", &Self::specialEventButton, Engine::DefaultPart)
        .Field("specialEventPriceText", &Self::specialEventPriceText, Engine::DefaultPart)
        .Field("specialEventTimerEnable", &Self::specialEventTimerEnable, Engine::DefaultPart)
        .Field("specialEventTimerPrefab", &Self::specialEventTimerPrefab, Engine::DefaultPart)
        .Field("specialEventTimerPrefabObject", &Self::specialEventTimerPrefabObject)
        .Field("nonConsumablePrefabList", &Self::nonConsumablePrefabList)
        .Field("eventList", &Self::eventList);
}

// Rebuilds both lookup maps after the base step. They are cleared first so that entries dropped
// from a list do not survive a second deserialisation.
void UiDataPanelIdleIapSale::OnAfterDeserialise() {
    UiDataStorageNodePanel::OnAfterDeserialise();
    eventMap.clear();
    nonConsumableMap.clear();
    // A later entry replaces an earlier one of the same key.
    for (const Event& entry : eventList) eventMap.insert_or_assign(entry.key, entry);
    // The same rule holds here: with two entries for Customization, the slot of the second is the
    // one that gets decorated.
    for (const NonConsumablePrefab& entry : nonConsumablePrefabList)
        nonConsumableMap.insert_or_assign(entry.id, entry.data);
}

}  // namespace Template
