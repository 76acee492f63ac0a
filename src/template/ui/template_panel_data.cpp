/*
 * Describes the data behind the template's UI panels to the type system, so that their parts can
 * be reached by name. Each Describe names the base type and then pairs a string with a pointer to
 * a member. The panel classes work on the same members: BusyPanel and OverlayPanel fetch their
 * data panel by its type and write to its parts directly. The compiler checks the member pointers
 * but not the strings, so a misspelt or swapped name still builds. A new member needs its own line
 * here to be described.
 */
#include "template/ui/template_panel_data.h"

#include <fmt/format.h>

#include "engine/canvas/sprite.h"

namespace Template {

// Lists only the field this type adds and names its base through Extends. The field is registered
// without DefaultPart, unlike nearly all the panel fields below.
void UiDataStorageNodeNamedSpriteValue::Describe(Base::TypeBuilder<UiDataStorageNodeNamedSpriteValue>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodeSpriteValue>().Field("spriteName",
                                                                    &UiDataStorageNodeNamedSpriteValue::spriteName);
}

// Adds the sprite's name to the base label, so that nodes with similar labels can be told apart: a
// base label "Icon" and the spriteName "coin" give "Icon (coin)". An empty name still leaves the
// brackets. The base class must be named in the call, or the method would call itself without end.
std::string UiDataStorageNodeNamedSpriteValue::GetDisplayName(int index, const List& nodeList) const {
    return fmt::format("{} ({})", UiDataStorageNodeSpriteValue::GetDisplayName(index, nodeList), spriteName);
}

// Pairs two separate buttons, closeButton and proceedButton, with the canvas and the animation.
// Each string repeats its member's name exactly, which makes a mismatch easy to spot.
void UiDataPanelBonus::Describe(Base::TypeBuilder<UiDataPanelBonus>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("rootCanvas", &UiDataPanelBonus::rootCanvas, Engine::DefaultPart)
        .Field("bonusAnimate", &UiDataPanelBonus::bonusAnimate, Engine::DefaultPart)
        .Field("closeButton", &UiDataPanelBonus::closeButton, Engine::DefaultPart)
        .Field("proceedButton", &UiDataPanelBonus::proceedButton, Engine::DefaultPart);
}

// BusyPanel dereferences all three parts without a check. Its constructor already writes the
// colour of backgroundImage, SetVisible writes rootCanvas, and hiding also clears messageText. A
// data panel that lacks one of them fails at that call and not here.
void UiDataPanelBusy::Describe(Base::TypeBuilder<UiDataPanelBusy>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("rootCanvas", &UiDataPanelBusy::rootCanvas, Engine::DefaultPart)
        .Field("backgroundImage", &UiDataPanelBusy::backgroundImage, Engine::DefaultPart)
        .Field("messageText", &UiDataPanelBusy::messageText, Engine::DefaultPart);
}

// OverlayPanel uses these parts unchecked as well. Setup needs bannerEnable, debugBannerEnable,
// bannerBackgroundImage and messageButton, so they must be there from the start. The three message
// texts and messageEnable are first needed when a message is shown. The background image is
// switched through its disabled value, the opposite sense to the enable parts.
void UiDataPanelOverlay::Describe(Base::TypeBuilder<UiDataPanelOverlay>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("bannerEnable", &UiDataPanelOverlay::bannerEnable, Engine::DefaultPart)
        .Field("bannerBackgroundImage", &UiDataPanelOverlay::bannerBackgroundImage, Engine::DefaultPart)
        .Field("debugBannerEnable", &UiDataPanelOverlay::debugBannerEnable, Engine::DefaultPart)
        .Field("messageEnable", &UiDataPanelOverlay::messageEnable, Engine::DefaultPart)
        .Field("messageTitleText", &UiDataPanelOverlay::messageTitleText, Engine::DefaultPart)
        .Field("messageBodyText", &UiDataPanelOverlay::messageBodyText, Engine::DefaultPart)
        .Field("messageButtonText", &UiDataPanelOverlay::messageButtonText, Engine::DefaultPart)
        .Field("messageButton", &UiDataPanelOverlay::messageButton, Engine::DefaultPart);
}

// The text input and the slider each have a toggle, a cancel button and an accept button of their
// own. Their names differ only in the middle, as in debugInputCancelButton and
// debugSliderCancelButton, so take care to keep string and member together. debugInputSlider
// stands among the slider's fields in spite of its name.
void UiDataPanelDebugMenu::Describe(Base::TypeBuilder<UiDataPanelDebugMenu>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("modeSelector", &UiDataPanelDebugMenu::modeSelector, Engine::DefaultPart)
        .Field("debugButtonCell", &UiDataPanelDebugMenu::debugButtonCell, Engine::DefaultPart)
        .Field("debugButtonList", &UiDataPanelDebugMenu::debugButtonList, Engine::DefaultPart)
        .Field("debugButton", &UiDataPanelDebugMenu::debugButton, Engine::DefaultPart)
        .Field("debugButtonText", &UiDataPanelDebugMenu::debugButtonText, Engine::DefaultPart)
        .Field("debugFPSText", &UiDataPanelDebugMenu::debugFPSText, Engine::DefaultPart)
        .Field("debugTestText", &UiDataPanelDebugMenu::debugTestText, Engine::DefaultPart)
        .Field("debugInfoText", &UiDataPanelDebugMenu::debugInfoText, Engine::DefaultPart)
        .Field("debugCloseButton", &UiDataPanelDebugMenu::debugCloseButton, Engine::DefaultPart)
        .Field("debugInputToggle", &UiDataPanelDebugMenu::debugInputToggle, Engine::DefaultPart)
        .Field("debugInput", &UiDataPanelDebugMenu::debugInput, Engine::DefaultPart)
        .Field("debugInputText", &UiDataPanelDebugMenu::debugInputText, Engine::DefaultPart)
        .Field("debugInputCancelButton", &UiDataPanelDebugMenu::debugInputCancelButton, Engine::DefaultPart)
        .Field("debugInputAcceptButton", &UiDataPanelDebugMenu::debugInputAcceptButton, Engine::DefaultPart)
        .Field("debugSliderToggle", &UiDataPanelDebugMenu::debugSliderToggle, Engine::DefaultPart)
        .Field("debugInputSlider", &UiDataPanelDebugMenu::debugInputSlider, Engine::DefaultPart)
        .Field("debugSliderMin", &UiDataPanelDebugMenu::debugSliderMin, Engine::DefaultPart)
        .Field("debugSliderMax", &UiDataPanelDebugMenu::debugSliderMax, Engine::DefaultPart)
        .Field("debugSliderProgress", &UiDataPanelDebugMenu::debugSliderProgress, Engine::DefaultPart)
        .Field("debugSliderCancelButton", &UiDataPanelDebugMenu::debugSliderCancelButton, Engine::DefaultPart)
        .Field("debugSliderAcceptButton", &UiDataPanelDebugMenu::debugSliderAcceptButton, Engine::DefaultPart);
}

// The last three fields, webClose, accessTitle and deleteTitle, are registered without
// DefaultPart, while those before them have it. Keep the two kinds apart when adding a field.
// accessTitle and accessTitleText are different members, one of each kind.
void UiDataPanelGdpr::Describe(Base::TypeBuilder<UiDataPanelGdpr>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("modeSelector", &UiDataPanelGdpr::modeSelector, Engine::DefaultPart)
        .Field("fadeAnimate", &UiDataPanelGdpr::fadeAnimate, Engine::DefaultPart)
        .Field("acceptButton", &UiDataPanelGdpr::acceptButton, Engine::DefaultPart)
        .Field("rejectButton", &UiDataPanelGdpr::rejectButton, Engine::DefaultPart)
        .Field("closeButton", &UiDataPanelGdpr::closeButton, Engine::DefaultPart)
        .Field("settingsButton", &UiDataPanelGdpr::settingsButton, Engine::DefaultPart)
        .Field("ageSwitch", &UiDataPanelGdpr::ageSwitch, Engine::DefaultPart)
        .Field("analyticsSwitch", &UiDataPanelGdpr::analyticsSwitch, Engine::DefaultPart)
        .Field("adsSwitch", &UiDataPanelGdpr::adsSwitch, Engine::DefaultPart)
        .Field("informationButton", &UiDataPanelGdpr::informationButton, Engine::DefaultPart)
        .Field("forgetButton", &UiDataPanelGdpr::forgetButton, Engine::DefaultPart)
        .Field("accessButton", &UiDataPanelGdpr::accessButton, Engine::DefaultPart)
        .Field("backButton", &UiDataPanelGdpr::backButton, Engine::DefaultPart)
        .Field("accessTitleText", &UiDataPanelGdpr::accessTitleText, Engine::DefaultPart)
        .Field("nameButton", &UiDataPanelGdpr::nameButton, Engine::DefaultPart)
        .Field("nameText", &UiDataPanelGdpr::nameText, Engine::DefaultPart)
        .Field("emailButton", &UiDataPanelGdpr::emailButton, Engine::DefaultPart)
        .Field("emailText", &UiDataPanelGdpr::emailText, Engine::DefaultPart)
        .Field("sendButton", &UiDataPanelGdpr::sendButton, Engine::DefaultPart)
        .Field("idfaText", &UiDataPanelGdpr::idfaText, Engine::DefaultPart)
        .Field("policyButton", &UiDataPanelGdpr::policyButton, Engine::DefaultPart)
        .Field("partnerButton", &UiDataPanelGdpr::partnerButton, Engine::DefaultPart)
        .Field("iosResetButton", &UiDataPanelGdpr::iosResetButton, Engine::DefaultPart)
        .Field("androidResetButton", &UiDataPanelGdpr::androidResetButton, Engine::DefaultPart)
        .Field("limitedSelector", &UiDataPanelGdpr::limitedSelector, Engine::DefaultPart)
        .Field("attSelector", &UiDataPanelGdpr::attSelector, Engine::DefaultPart)
        .Field("deviceSelector", &UiDataPanelGdpr::deviceSelector, Engine::DefaultPart)
        .Field("deviceSettingsButton", &UiDataPanelGdpr::deviceSettingsButton, Engine::DefaultPart)
        .Field("ccpaAllowSaleSwitch", &UiDataPanelGdpr::ccpaAllowSaleSwitch, Engine::DefaultPart)
        .Field("webClose", &UiDataPanelGdpr::webClose)
        .Field("accessTitle", &UiDataPanelGdpr::accessTitle)
        .Field("deleteTitle", &UiDataPanelGdpr::deleteTitle);
}

// closeButton and settingsButton also occur in UiDataPanelGdpr. They are separate members
// registered on separate builders, so changing one panel's entry leaves the other's alone.
void UiDataPanelGdprBanner::Describe(Base::TypeBuilder<UiDataPanelGdprBanner>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("rootCanvas", &UiDataPanelGdprBanner::rootCanvas, Engine::DefaultPart)
        .Field("closeButton", &UiDataPanelGdprBanner::closeButton, Engine::DefaultPart)
        .Field("settingsButton", &UiDataPanelGdprBanner::settingsButton, Engine::DefaultPart);
}

// This panel has a single described part, the selector for the banner.
void UiDataPanelInGame::Describe(Base::TypeBuilder<UiDataPanelInGame>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>().Field("bannerSelector", &UiDataPanelInGame::bannerSelector,
                                                              Engine::DefaultPart);
}

// streakDayCount and streakDaysText are two members with nearly the same name, and so are
// gameCell, gameIcon and gameButton at a glance. Swapping two strings here would exchange the
// parts without a compile error.
void UiDataPanelStreak::Describe(Base::TypeBuilder<UiDataPanelStreak>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("backButton", &UiDataPanelStreak::backButton, Engine::DefaultPart)
        .Field("streakButton", &UiDataPanelStreak::streakButton, Engine::DefaultPart)
        .Field("uploadButton", &UiDataPanelStreak::uploadButton, Engine::DefaultPart)
        .Field("gamesSectionTransform", &UiDataPanelStreak::gamesSectionTransform, Engine::DefaultPart)
        .Field("aspectRatioFitter", &UiDataPanelStreak::aspectRatioFitter, Engine::DefaultPart)
        .Field("pageList", &UiDataPanelStreak::pageList, Engine::DefaultPart)
        .Field("gridList", &UiDataPanelStreak::gridList, Engine::DefaultPart)
        .Field("gameCell", &UiDataPanelStreak::gameCell, Engine::DefaultPart)
        .Field("streakDayCount", &UiDataPanelStreak::streakDayCount, Engine::DefaultPart)
        .Field("streakDaysText", &UiDataPanelStreak::streakDaysText, Engine::DefaultPart)
        .Field("gameIcon", &UiDataPanelStreak::gameIcon, Engine::DefaultPart)
        .Field("gameHighScore", &UiDataPanelStreak::gameHighScore, Engine::DefaultPart)
        .Field("gameButton", &UiDataPanelStreak::gameButton, Engine::DefaultPart)
        .Field("gamePlayedToggle", &UiDataPanelStreak::gamePlayedToggle, Engine::DefaultPart);
}

// The canvas and its group are separate parts, as are pageNumber and pageCount, so code that
// changes one of a pair has to set the other itself. titleSelector and pageSelector are likewise
// registered apart from the texts.
void UiDataPanelTips::Describe(Base::TypeBuilder<UiDataPanelTips>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNodePanel>()
        .Field("rootCanvas", &UiDataPanelTips::rootCanvas, Engine::DefaultPart)
        .Field("rootCanvasGroup", &UiDataPanelTips::rootCanvasGroup, Engine::DefaultPart)
        .Field("tapButton", &UiDataPanelTips::tapButton, Engine::DefaultPart)
        .Field("titleText", &UiDataPanelTips::titleText, Engine::DefaultPart)
        .Field("bodyText", &UiDataPanelTips::bodyText, Engine::DefaultPart)
        .Field("pageNumber", &UiDataPanelTips::pageNumber, Engine::DefaultPart)
        .Field("pageCount", &UiDataPanelTips::pageCount, Engine::DefaultPart)
        .Field("titleSelector", &UiDataPanelTips::titleSelector, Engine::DefaultPart)
        .Field("pageSelector", &UiDataPanelTips::pageSelector, Engine::DefaultPart);
}

}  // namespace Template
