/*
 * Describes the data behind the idle main menu's panels, so that their nodes, sprites and prefabs
 * can be reached by name. It also holds the lookups that turn an ornament id, a world, a zone or
 * an upgrade into its sprite. The lookups differ when nothing fits: the ornament one returns null,
 * whereas the others throw. The sale panel keeps its events as a described list and derives a map
 * by key from it after loading, so the list is the source and the map must be rebuilt from it.
 */
#include "screens/main_menu/data/idle_panel_data.h"

#include "base/errors.h"
#include "engine/canvas/sprite.h"

namespace Template {

// Describes a plain group of reward nodes. Unlike the panels below, it extends no node type and
// gives no field Engine::DefaultPart. Spin has fields with some of the same names, such as
// `collectButton` and `collectEffect`, but they belong to a separate type, so a change to one
// description does not carry over to the other.
void UiDataPanelIdleMainMenuMenu::Describe(Base::TypeBuilder<UiDataPanelIdleMainMenuMenu>& type) {
    type.Field("collectButton", &UiDataPanelIdleMainMenuMenu::collectButton)
        .Field("multiplierButton", &UiDataPanelIdleMainMenuMenu::multiplierButton)
        .Field("rewardText", &UiDataPanelIdleMainMenuMenu::rewardText)
        .Field("collectEffect", &UiDataPanelIdleMainMenuMenu::collectEffect)
        .Field("collectEffectDelay", &UiDataPanelIdleMainMenuMenu::collectEffectDelay);
}

// Ties each name to the member it stands for. The compiler checks the member pointer but not the
// string, so a misspelt name still builds. To add a node, declare the member and add its line
// here; to rename one, change both together, keeping odd forms such as `uAButtonsActiveSelector`
// the same on both sides.
void UiDataPanelIdleMainMenu::Describe(Base::TypeBuilder<UiDataPanelIdleMainMenu>& type) {
    // Nearly all fields carry Engine::DefaultPart. The exceptions are `offlineReward`, `reward`,
    // `upgradeSprites`, the three sprite lists and `battleMenu`. Of these, `upgradeSprites` and
    // `battleMenu` are types with descriptions of their own, so a change to their contents belongs
    // in those descriptions and not in this one.
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("currencyText", &UiDataPanelIdleMainMenu::currencyText, Engine::DefaultPart)
        .Field("hardCurrencyText", &UiDataPanelIdleMainMenu::hardCurrencyText, Engine::DefaultPart)
        .Field("tokensText", &UiDataPanelIdleMainMenu::tokensText, Engine::DefaultPart)
        .Field("currencyBounce", &UiDataPanelIdleMainMenu::currencyBounce, Engine::DefaultPart)
        .Field("hardCurrencyBounce", &UiDataPanelIdleMainMenu::hardCurrencyBounce, Engine::DefaultPart)
        .Field("tokensBounce", &UiDataPanelIdleMainMenu::tokensBounce, Engine::DefaultPart)
        .Field("currencyPrefixString", &UiDataPanelIdleMainMenu::currencyPrefixString, Engine::DefaultPart)
        .Field("bannerSelector", &UiDataPanelIdleMainMenu::bannerSelector, Engine::DefaultPart)
        .Field("bannerLayoutElement", &UiDataPanelIdleMainMenu::bannerLayoutElement, Engine::DefaultPart)
        .Field("menuButton", &UiDataPanelIdleMainMenu::menuButton, Engine::DefaultPart)
        .Field("menuButtonTitle", &UiDataPanelIdleMainMenu::menuButtonTitle, Engine::DefaultPart)
        .Field("menuButtonSubtitle", &UiDataPanelIdleMainMenu::menuButtonSubtitle, Engine::DefaultPart)
        .Field("menuButtonLevelName", &UiDataPanelIdleMainMenu::menuButtonLevelName, Engine::DefaultPart)
        .Field("menuButtonLevel", &UiDataPanelIdleMainMenu::menuButtonLevel, Engine::DefaultPart)
        .Field("menuButtonCost", &UiDataPanelIdleMainMenu::menuButtonCost, Engine::DefaultPart)
        .Field("menuButtonEnable", &UiDataPanelIdleMainMenu::menuButtonEnable, Engine::DefaultPart)
        .Field("menuButtonPressEffect", &UiDataPanelIdleMainMenu::menuButtonPressEffect, Engine::DefaultPart)
        .Field("topRightSelector", &UiDataPanelIdleMainMenu::topRightSelector, Engine::DefaultPart)
        .Field("menuStateSelector", &UiDataPanelIdleMainMenu::menuStateSelector, Engine::DefaultPart)
        .Field("closeMenuButton", &UiDataPanelIdleMainMenu::closeMenuButton, Engine::DefaultPart)
        .Field("uAButtonsActiveSelector", &UiDataPanelIdleMainMenu::uAButtonsActiveSelector, Engine::DefaultPart)
        .Field("settingsButton", &UiDataPanelIdleMainMenu::settingsButton, Engine::DefaultPart)
        .Field("managerMenuButton", &UiDataPanelIdleMainMenu::managerMenuButton, Engine::DefaultPart)
        .Field("dailyRVButton", &UiDataPanelIdleMainMenu::dailyRVButton, Engine::DefaultPart)
        .Field("genericMenu1Button", &UiDataPanelIdleMainMenu::genericMenu1Button, Engine::DefaultPart)
        .Field("genericMenu2Button", &UiDataPanelIdleMainMenu::genericMenu2Button, Engine::DefaultPart)
        .Field("iapStoreButton", &UiDataPanelIdleMainMenu::iapStoreButton, Engine::DefaultPart)
        .Field("softCurrencyStoreButton", &UiDataPanelIdleMainMenu::softCurrencyStoreButton, Engine::DefaultPart)
        .Field("hardCurrencyStoreButton", &UiDataPanelIdleMainMenu::hardCurrencyStoreButton, Engine::DefaultPart)
        .Field("modifierMenuButton", &UiDataPanelIdleMainMenu::modifierMenuButton, Engine::DefaultPart)
        .Field("achievementsMenuButton", &UiDataPanelIdleMainMenu::achievementsMenuButton, Engine::DefaultPart)
        .Field("worldMapMenuButton", &UiDataPanelIdleMainMenu::worldMapMenuButton, Engine::DefaultPart)
        .Field("prestigeMenuButton", &UiDataPanelIdleMainMenu::prestigeMenuButton, Engine::DefaultPart)
        .Field("customizationMenuButton", &UiDataPanelIdleMainMenu::customizationMenuButton, Engine::DefaultPart)
        .Field("managementMenuButton", &UiDataPanelIdleMainMenu::managementMenuButton, Engine::DefaultPart)
        .Field("golfHoleManagementMenuButton", &UiDataPanelIdleMainMenu::golfHoleManagementMenuButton,
               Engine::DefaultPart)
        .Field("changelogButton", &UiDataPanelIdleMainMenu::changelogButton, Engine::DefaultPart)
        .Field("infoButton", &UiDataPanelIdleMainMenu::infoButton, Engine::DefaultPart)
        .Field("achievementsMenuActiveSelector", &UiDataPanelIdleMainMenu::achievementsMenuActiveSelector,
               Engine::DefaultPart)
        .Field("doubleMoneyMenuActiveSelector", &UiDataPanelIdleMainMenu::doubleMoneyMenuActiveSelector,
               Engine::DefaultPart)
        .Field("noAdvertsMenuActiveSelector", &UiDataPanelIdleMainMenu::noAdvertsMenuActiveSelector,
               Engine::DefaultPart)
        .Field("customiseMenuActiveSelector", &UiDataPanelIdleMainMenu::customiseMenuActiveSelector,
               Engine::DefaultPart)
        .Field("worldMapButtonActiveSelector", &UiDataPanelIdleMainMenu::worldMapButtonActiveSelector,
               Engine::DefaultPart)
        .Field("prestigeButtonActiveSelector", &UiDataPanelIdleMainMenu::prestigeButtonActiveSelector,
               Engine::DefaultPart)
        .Field("customizationButtonActiveSelector", &UiDataPanelIdleMainMenu::customizationButtonActiveSelector,
               Engine::DefaultPart)
        .Field("infoButtonBadge", &UiDataPanelIdleMainMenu::infoButtonBadge, Engine::DefaultPart)
        .Field("infoButtonScreenToggle", &UiDataPanelIdleMainMenu::infoButtonScreenToggle, Engine::DefaultPart)
        .Field("changelogAnimator", &UiDataPanelIdleMainMenu::changelogAnimator, Engine::DefaultPart)
        .Field("tournamentTimerText", &UiDataPanelIdleMainMenu::tournamentTimerText, Engine::DefaultPart)
        .Field("settingSelector", &UiDataPanelIdleMainMenu::settingSelector, Engine::DefaultPart)
        .Field("soundButton", &UiDataPanelIdleMainMenu::soundButton, Engine::DefaultPart)
        .Field("hapticButton", &UiDataPanelIdleMainMenu::hapticButton, Engine::DefaultPart)
        .Field("notificationsButton", &UiDataPanelIdleMainMenu::notificationsButton, Engine::DefaultPart)
        .Field("privacyButton", &UiDataPanelIdleMainMenu::privacyButton, Engine::DefaultPart)
        .Field("supportButton", &UiDataPanelIdleMainMenu::supportButton, Engine::DefaultPart)
        .Field("discordButton", &UiDataPanelIdleMainMenu::discordButton, Engine::DefaultPart)
        .Field("languageButton", &UiDataPanelIdleMainMenu::languageButton, Engine::DefaultPart)
        .Field("reviewButton", &UiDataPanelIdleMainMenu::reviewButton, Engine::DefaultPart)
        .Field("soundEnabledSelector", &UiDataPanelIdleMainMenu::soundEnabledSelector, Engine::DefaultPart)
        .Field("hapticEnabledSelector", &UiDataPanelIdleMainMenu::hapticEnabledSelector, Engine::DefaultPart)
        .Field("showNotificationsSelector", &UiDataPanelIdleMainMenu::showNotificationsSelector, Engine::DefaultPart)
        .Field("notificationsEnabledSelector", &UiDataPanelIdleMainMenu::notificationsEnabledSelector,
               Engine::DefaultPart)
        .Field("deviceSelector", &UiDataPanelIdleMainMenu::deviceSelector, Engine::DefaultPart)
        .Field("versionText", &UiDataPanelIdleMainMenu::versionText, Engine::DefaultPart)
        .Field("languageList", &UiDataPanelIdleMainMenu::languageList, Engine::DefaultPart)
        .Field("languageCellText", &UiDataPanelIdleMainMenu::languageCellText, Engine::DefaultPart)
        .Field("languageCellButton", &UiDataPanelIdleMainMenu::languageCellButton, Engine::DefaultPart)
        .Field("saveGameName", &UiDataPanelIdleMainMenu::saveGameName, Engine::DefaultPart)
        .Field("loadGameYesButton", &UiDataPanelIdleMainMenu::loadGameYesButton, Engine::DefaultPart)
        .Field("loadGameNoButton", &UiDataPanelIdleMainMenu::loadGameNoButton, Engine::DefaultPart)
        .Field("saveGameLoadButton", &UiDataPanelIdleMainMenu::saveGameLoadButton, Engine::DefaultPart)
        .Field("saveGameOverwriteButton", &UiDataPanelIdleMainMenu::saveGameOverwriteButton, Engine::DefaultPart)
        .Field("surveyTitleText", &UiDataPanelIdleMainMenu::surveyTitleText, Engine::DefaultPart)
        .Field("surveyBodyText", &UiDataPanelIdleMainMenu::surveyBodyText, Engine::DefaultPart)
        .Field("surveyButtonText", &UiDataPanelIdleMainMenu::surveyButtonText, Engine::DefaultPart)
        .Field("surveyRewardText", &UiDataPanelIdleMainMenu::surveyRewardText, Engine::DefaultPart)
        .Field("surveyButton", &UiDataPanelIdleMainMenu::surveyButton, Engine::DefaultPart)
        .Field("noadvertsButton", &UiDataPanelIdleMainMenu::noadvertsButton, Engine::DefaultPart)
        .Field("noadvertsBuyButton", &UiDataPanelIdleMainMenu::noadvertsBuyButton, Engine::DefaultPart)
        .Field("managerButton", &UiDataPanelIdleMainMenu::managerButton, Engine::DefaultPart)
        .Field("managerBuyButton", &UiDataPanelIdleMainMenu::managerBuyButton, Engine::DefaultPart)
        .Field("doubleMoneyButton", &UiDataPanelIdleMainMenu::doubleMoneyButton, Engine::DefaultPart)
        .Field("doubleMoneyBuyButton", &UiDataPanelIdleMainMenu::doubleMoneyBuyButton, Engine::DefaultPart)
        .Field("customiseButton", &UiDataPanelIdleMainMenu::customiseButton, Engine::DefaultPart)
        .Field("customiseBuyButton", &UiDataPanelIdleMainMenu::customiseBuyButton, Engine::DefaultPart)
        .Field("purchaseManagerButton", &UiDataPanelIdleMainMenu::purchaseManagerButton, Engine::DefaultPart)
        .Field("noadvertsCost", &UiDataPanelIdleMainMenu::noadvertsCost, Engine::DefaultPart)
        .Field("managerCost", &UiDataPanelIdleMainMenu::managerCost, Engine::DefaultPart)
        .Field("customiseCost", &UiDataPanelIdleMainMenu::customiseCost, Engine::DefaultPart)
        .Field("doubleMoneyCost", &UiDataPanelIdleMainMenu::doubleMoneyCost, Engine::DefaultPart)
        .Field("managerButtonEnable", &UiDataPanelIdleMainMenu::managerButtonEnable, Engine::DefaultPart)
        .Field("managerSelector", &UiDataPanelIdleMainMenu::managerSelector, Engine::DefaultPart)
        .Field("managerBodyText", &UiDataPanelIdleMainMenu::managerBodyText, Engine::DefaultPart)
        .Field("managerManagedOfflineReward", &UiDataPanelIdleMainMenu::managerManagedOfflineReward,
               Engine::DefaultPart)
        .Field("managerMaximumOfflineReward", &UiDataPanelIdleMainMenu::managerMaximumOfflineReward,
               Engine::DefaultPart)
        .Field("managerMaximumManagedOfflineReward", &UiDataPanelIdleMainMenu::managerMaximumManagedOfflineReward,
               Engine::DefaultPart)
        .Field("managerEarningsProgress", &UiDataPanelIdleMainMenu::managerEarningsProgress, Engine::DefaultPart)
        .Field("specialOfferSelectorToggle", &UiDataPanelIdleMainMenu::specialOfferSelectorToggle, Engine::DefaultPart)
        .Field("specialOfferPrefab", &UiDataPanelIdleMainMenu::specialOfferPrefab, Engine::DefaultPart)
        .Field("specialOfferButton", &UiDataPanelIdleMainMenu::specialOfferButton, Engine::DefaultPart)
        .Field("specialOfferBuyButton", &UiDataPanelIdleMainMenu::specialOfferBuyButton, Engine::DefaultPart)
        .Field("specialOfferCostText", &UiDataPanelIdleMainMenu::specialOfferCostText, Engine::DefaultPart)
        .Field("specialOfferTimer", &UiDataPanelIdleMainMenu::specialOfferTimer, Engine::DefaultPart)
        .Field("specialOfferHardText", &UiDataPanelIdleMainMenu::specialOfferHardText, Engine::DefaultPart)
        .Field("specialOfferSoftText", &UiDataPanelIdleMainMenu::specialOfferSoftText, Engine::DefaultPart)
        .Field("nonConsumableButtonsList", &UiDataPanelIdleMainMenu::nonConsumableButtonsList, Engine::DefaultPart)
        .Field("nonConsumableCellButton", &UiDataPanelIdleMainMenu::nonConsumableCellButton, Engine::DefaultPart)
        .Field("nonConsumableCellImage", &UiDataPanelIdleMainMenu::nonConsumableCellImage, Engine::DefaultPart)
        .Field("nonConsumablePopUpPrefab", &UiDataPanelIdleMainMenu::nonConsumablePopUpPrefab, Engine::DefaultPart)
        .Field("nonConsumableTitleText", &UiDataPanelIdleMainMenu::nonConsumableTitleText, Engine::DefaultPart)
        .Field("nonConsumableCostText", &UiDataPanelIdleMainMenu::nonConsumableCostText, Engine::DefaultPart)
        .Field("nonConsumableBuyButton", &UiDataPanelIdleMainMenu::nonConsumableBuyButton, Engine::DefaultPart)
        .Field("offlineSelector", &UiDataPanelIdleMainMenu::offlineSelector, Engine::DefaultPart)
        .Field("offlineMultiplierText", &UiDataPanelIdleMainMenu::offlineMultiplierText, Engine::DefaultPart)
        .Field("offlinePrefabButton", &UiDataPanelIdleMainMenu::offlinePrefabButton, Engine::DefaultPart)
        .Field("offlineHoursProgress", &UiDataPanelIdleMainMenu::offlineHoursProgress, Engine::DefaultPart)
        .Field("offlineReward", &UiDataPanelIdleMainMenu::offlineReward)
        .Field("reward", &UiDataPanelIdleMainMenu::reward)
        .Field("campaignButton", &UiDataPanelIdleMainMenu::campaignButton, Engine::DefaultPart)
        .Field("campaignTimeCount", &UiDataPanelIdleMainMenu::campaignTimeCount, Engine::DefaultPart)
        .Field("campaignBonusEnable", &UiDataPanelIdleMainMenu::campaignBonusEnable, Engine::DefaultPart)
        .Field("campaignAdvertEnable", &UiDataPanelIdleMainMenu::campaignAdvertEnable, Engine::DefaultPart)
        .Field("campaignNoAdvertsEnable", &UiDataPanelIdleMainMenu::campaignNoAdvertsEnable, Engine::DefaultPart)
        .Field("popupTitle", &UiDataPanelIdleMainMenu::popupTitle, Engine::DefaultPart)
        .Field("popupPrefab", &UiDataPanelIdleMainMenu::popupPrefab, Engine::DefaultPart)
        .Field("worldSelector", &UiDataPanelIdleMainMenu::worldSelector, Engine::DefaultPart)
        .Field("nextWorldSelector", &UiDataPanelIdleMainMenu::nextWorldSelector, Engine::DefaultPart)
        .Field("nextWorldLevel", &UiDataPanelIdleMainMenu::nextWorldLevel, Engine::DefaultPart)
        .Field("nextWorldName", &UiDataPanelIdleMainMenu::nextWorldName, Engine::DefaultPart)
        .Field("earnSoftCurrencyUiList", &UiDataPanelIdleMainMenu::earnSoftCurrencyUiList, Engine::DefaultPart)
        .Field("earnHardCurrencyUiList", &UiDataPanelIdleMainMenu::earnHardCurrencyUiList, Engine::DefaultPart)
        .Field("earnSoftCurrencyUiTransform", &UiDataPanelIdleMainMenu::earnSoftCurrencyUiTransform,
               Engine::DefaultPart)
        .Field("earnHardCurrencyUiTransform", &UiDataPanelIdleMainMenu::earnHardCurrencyUiTransform,
               Engine::DefaultPart)
        .Field("earnSoftCurrencyEnable", &UiDataPanelIdleMainMenu::earnSoftCurrencyEnable, Engine::DefaultPart)
        .Field("earnHardCurrencyEnable", &UiDataPanelIdleMainMenu::earnHardCurrencyEnable, Engine::DefaultPart)
        .Field("softCurrencyEarnEffectPrefab", &UiDataPanelIdleMainMenu::softCurrencyEarnEffectPrefab,
               Engine::DefaultPart)
        .Field("upgradeSprites", &UiDataPanelIdleMainMenu::upgradeSprites)
        .Field("ornamentSpriteList", &UiDataPanelIdleMainMenu::ornamentSpriteList)
        .Field("worldSpriteList", &UiDataPanelIdleMainMenu::worldSpriteList)
        .Field("zoneSpriteList", &UiDataPanelIdleMainMenu::zoneSpriteList)
        .Field("battleMenu", &UiDataPanelIdleMainMenu::battleMenu);
}

// Searches the list from the front for an entry whose name equals `id`. If two entries share a
// name the earlier one wins, so the order of the list matters. The result is the named entry
// itself, not the bare sprite inside it, and the cost grows with the length of the list.
Engine::Handle<UiDataStorageNodeNamedSpriteValue> UiDataPanelIdleMainMenu::GetOrnamentSprite(
    const std::string& id) const {
    for (const auto& sprite : ornamentSpriteList) {
        // Empty slots in the list are passed over; without the first test, reading the name of one
        // would go through a null handle.
        if (sprite && sprite->spriteName == id) return sprite;
    }
    // An unknown id, or an empty list, is an ordinary outcome here and not an error, so callers
    // have to test the result before using it.
    return nullptr;
}

// Describes the spin panel in the same way as the main menu's panel, as a panel node with named
// parts. Some names, such as `menuButton` and `reward`, occur in both panels; each description
// points to its own type's member, so lines copied from one to the other need their class name
// changed as well.
void UiDataPanelIdleMainMenuSpin::Describe(Base::TypeBuilder<UiDataPanelIdleMainMenuSpin>& type) {
    // `curveList` is the one field here without Engine::DefaultPart; the others all carry it.
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("curveList", &UiDataPanelIdleMainMenuSpin::curveList)
        .Field("transform", &UiDataPanelIdleMainMenuSpin::transform, Engine::DefaultPart)
        .Field("menuButton", &UiDataPanelIdleMainMenuSpin::menuButton, Engine::DefaultPart)
        .Field("enabled", &UiDataPanelIdleMainMenuSpin::enabled, Engine::DefaultPart)
        .Field("badgeEnabled", &UiDataPanelIdleMainMenuSpin::badgeEnabled, Engine::DefaultPart)
        .Field("list", &UiDataPanelIdleMainMenuSpin::list, Engine::DefaultPart)
        .Field("cell", &UiDataPanelIdleMainMenuSpin::cell, Engine::DefaultPart)
        .Field("text", &UiDataPanelIdleMainMenuSpin::text, Engine::DefaultPart)
        .Field("duration", &UiDataPanelIdleMainMenuSpin::duration, Engine::DefaultPart)
        .Field("value", &UiDataPanelIdleMainMenuSpin::value, Engine::DefaultPart)
        .Field("reward", &UiDataPanelIdleMainMenuSpin::reward, Engine::DefaultPart)
        .Field("rewardedMultiplier", &UiDataPanelIdleMainMenuSpin::rewardedMultiplier, Engine::DefaultPart)
        .Field("typeSelector", &UiDataPanelIdleMainMenuSpin::typeSelector, Engine::DefaultPart)
        .Field("icon", &UiDataPanelIdleMainMenuSpin::icon, Engine::DefaultPart)
        .Field("iconEnable", &UiDataPanelIdleMainMenuSpin::iconEnable, Engine::DefaultPart)
        .Field("background", &UiDataPanelIdleMainMenuSpin::background, Engine::DefaultPart)
        .Field("button", &UiDataPanelIdleMainMenuSpin::button, Engine::DefaultPart)
        .Field("collectButton", &UiDataPanelIdleMainMenuSpin::collectButton, Engine::DefaultPart)
        .Field("rewardedButton", &UiDataPanelIdleMainMenuSpin::rewardedButton, Engine::DefaultPart)
        .Field("count", &UiDataPanelIdleMainMenuSpin::count, Engine::DefaultPart)
        .Field("infoText", &UiDataPanelIdleMainMenuSpin::infoText, Engine::DefaultPart)
        .Field("infoTextShort", &UiDataPanelIdleMainMenuSpin::infoTextShort, Engine::DefaultPart)
        .Field("segmentAnimator", &UiDataPanelIdleMainMenuSpin::segmentAnimator, Engine::DefaultPart)
        .Field("buttonSelector", &UiDataPanelIdleMainMenuSpin::buttonSelector, Engine::DefaultPart)
        .Field("collectEffect", &UiDataPanelIdleMainMenuSpin::collectEffect, Engine::DefaultPart)
        .Field("collectEffectDelay", &UiDataPanelIdleMainMenuSpin::collectEffectDelay, Engine::DefaultPart)
        .Field("rewardPrefab", &UiDataPanelIdleMainMenuSpin::rewardPrefab, Engine::DefaultPart);
}

// Four stages, input, processing, output and delivery, have a rate sprite and two capacity sprites
// each. With the single product sprite that makes 4 * 3 + 1 = 13 fields, one for each case in
// GetSprite. The type extends no node, as the main panel holds it as a part called
// `upgradeSprites`.
void UiDataPanelIdleMainMenuUpgradeSprites::Describe(Base::TypeBuilder<UiDataPanelIdleMainMenuUpgradeSprites>& type) {
    using Self = UiDataPanelIdleMainMenuUpgradeSprites;
    type.Field("inputRateSprite", &Self::inputRateSprite)
        .Field("inputCapacity1Sprite", &Self::inputCapacity1Sprite)
        .Field("inputCapacity2Sprite", &Self::inputCapacity2Sprite)
        .Field("productSprite", &Self::productSprite)
        .Field("processingRateSprite", &Self::processingRateSprite)
        .Field("processingCapacity1Sprite", &Self::processingCapacity1Sprite)
        .Field("processingCapacity2Sprite", &Self::processingCapacity2Sprite)
        .Field("outputRateSprite", &Self::outputRateSprite)
        .Field("outputCapacity1Sprite", &Self::outputCapacity1Sprite)
        .Field("outputCapacity2Sprite", &Self::outputCapacity2Sprite)
        .Field("deliveryRateSprite", &Self::deliveryRateSprite)
        .Field("deliveryCapacity1Sprite", &Self::deliveryCapacity1Sprite)
        .Field("deliveryCapacity2Sprite", &Self::deliveryCapacity2Sprite);
}

// Maps an upgrade to its own member, one case for each described field. A new upgrade needs three
// additions that must agree: the member, its line in Describe and a case here. A member that was
// never filled in is returned as it stands, without an error, because only the kind of upgrade is
// checked and not the sprite.
UiDataPanelIdleMainMenuUpgradeSprites::Sprite UiDataPanelIdleMainMenuUpgradeSprites::GetSprite(
    IdleUpgrade upgrade) const {
    switch (upgrade) {
        case IdleUpgrade::InputRate: return inputRateSprite;
        case IdleUpgrade::InputCapacity1: return inputCapacity1Sprite;
        case IdleUpgrade::InputCapacity2: return inputCapacity2Sprite;
        // The product stands outside the stages, so it has one sprite and no rate or capacity
        // variants.
        case IdleUpgrade::Product: return productSprite;
        case IdleUpgrade::ProcessingRate: return processingRateSprite;
        case IdleUpgrade::ProcessingCapacity1: return processingCapacity1Sprite;
        case IdleUpgrade::ProcessingCapacity2: return processingCapacity2Sprite;
        case IdleUpgrade::OutputRate: return outputRateSprite;
        case IdleUpgrade::OutputCapacity1: return outputCapacity1Sprite;
        case IdleUpgrade::OutputCapacity2: return outputCapacity2Sprite;
        case IdleUpgrade::DeliveryRate: return deliveryRateSprite;
        case IdleUpgrade::DeliveryCapacity1: return deliveryCapacity1Sprite;
        case IdleUpgrade::DeliveryCapacity2: return deliveryCapacity2Sprite;
        // Catches enumerators that have no case, and names the one at fault in the message.
        // Because of this default, compilers do not warn when a new enumerator is left out of the
        // switch; the gap shows only when that upgrade's sprite is asked for.
        default: throw Base::NotImplementedError("Upgrade type: {}: is not yet implemented", Base::NameOf(upgrade));
    }
}

// Takes the world as an index from 0 in the order of `worldSpriteList`, so reordering that list
// changes which sprite a world gets. Callers that count worlds from 1 must subtract one first.
UiDataPanelIdleMainMenu::Sprite UiDataPanelIdleMainMenu::GetWorldSprite(int world) const {
    // With 3 sprites, worlds 0 to 2 pass, while -1 and 3 throw; with an empty list every world
    // throws. The check comes before the subscript, which must not be reached with an index
    // outside the list. std::ssize gives a signed size, so the comparison with an int does not mix
    // signed and unsigned numbers.
    if (world < 0 || world >= std::ssize(worldSpriteList))
        throw Base::ArgumentOutOfRangeError("No sprite for world {}", world);
    return worldSpriteList[world];
}

// Follows the same rules as GetWorldSprite but reads a list of its own, which may have a different
// length, so an index valid for one need not be valid for the other. The world plays no part in
// the lookup: zone 0 gives the same sprite whichever world is shown.
UiDataPanelIdleMainMenu::Sprite UiDataPanelIdleMainMenu::GetZoneSprite(int zone) const {
    // The message carries the rejected number, which tells a negative index from one past the end.
    // A slot that exists but is empty is not caught here, and its value is returned as it is.
    if (zone < 0 || zone >= std::ssize(zoneSpriteList))
        throw Base::ArgumentOutOfRangeError("No sprite for zone {}", zone);
    return zoneSpriteList[zone];
}

// Describes one entry of the sale panel's `eventList`. The `key` is what the entry is filed under
// in `eventMap`, so it should be unique within the list.
void UiDataPanelIdleMainMenuSale::Event::Describe(Base::TypeBuilder<Event>& type) {
    type.Field("key", &Event::key)
        .Field("badgePrefab", &Event::badgePrefab)
        .Field("specialEventPrefab", &Event::specialEventPrefab);
}

// Describes `eventList` but not `eventMap`, because the map is derived in OnAfterDeserialise.
// `badgePrefab` and `specialEventPrefab` occur both here and in each event: the ones here belong
// to the panel itself, the others to a single sale event.
void UiDataPanelIdleMainMenuSale::Describe(Base::TypeBuilder<UiDataPanelIdleMainMenuSale>& type) {
    using Self = UiDataPanelIdleMainMenuSale;
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("eventList", &Self::eventList)
        .Field("badgePrefab", &Self::badgePrefab)
        .Field("badgeAnimator", &Self::badgeAnimator)
        .Field("specialEventPrefab", &Self::specialEventPrefab)
        .Field("specialEventButton", &Self::specialEventButton)
        .Field("specialEventPriceText", &Self::specialEventPriceText)
        .Field("specialEventTimerEnable", &Self::specialEventTimerEnable)
        .Field("specialEventTimerPrefab", &Self::specialEventTimerPrefab)
        .Field("specialEventTimerPrefabObject", &Self::specialEventTimerPrefabObject);
}

// Rebuilds the lookup by key from the loaded list. Events added to `eventList` or changed there
// afterwards do not reach the map until this has run again.
void UiDataPanelIdleMainMenuSale::OnAfterDeserialise() {
    // This method takes the place of the base class's own, so without this call the panel's part
    // of the work would be skipped.
    UiDataStorageNodePanel::OnAfterDeserialise();
    // The method may run more than once on the same object, and without clearing, keys that have
    // since left the list would linger.
    eventMap.clear();
    // For a repeated key the later entry replaces the earlier one: of two events with the same
    // key, the map keeps the second. This is the opposite of GetOrnamentSprite, where the first
    // match wins. A plain insert would keep the first instead.
    for (const Event& event : eventList) eventMap.insert_or_assign(event.key, event);
}

}  // namespace Template
