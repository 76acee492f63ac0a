/*
 * Fills a fullscreen popup with the offer of one rewarded video and passes the player's choice on
 * to the ads controller. Setup translates the fixed texts and subscribes to availability changes;
 * each Show then remembers its power-up and redraws the texts, content and icon for that type.
 * Later availability changes are judged for the remembered power-up. Shutdown ends the
 * subscription, and Close also tells the controller that the ad was cancelled.
 */
#include "screens/menus/video_reward_popup.h"

#include <cmath>

#include "base/enum_names.h"
#include "base/number_format.h"
#include "base/type_builder.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/text/text_graphic.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/monetisation/power_ups/ad_power_up_button.h"
#include "template/monetisation/power_ups/ads_controller.h"
#include "template/monetisation/power_ups/rv_game_object.h"
#include "ui/model/ui_manager.h"
#include "ui/widgets/buttons/quorbit_button.h"

namespace Game::UI {

void VideoRewardPopup::Content::Describe(Base::TypeBuilder<Content>& type) {
    type.Field("type", &Content::type).Field("gameObject", &Content::gameObject);
}

void VideoRewardPopup::IconData::Describe(Base::TypeBuilder<IconData>& type) {
    type.Field("icon", &IconData::icon)
        .Field("leftGradientColor", &IconData::leftGradientColor)
        .Field("rightGradientColor", &IconData::rightGradientColor)
        .Field("iconColor", &IconData::iconColor);
}

void VideoRewardPopup::Describe(Base::TypeBuilder<VideoRewardPopup>& type) {
    type.Extends<BaseFullscreenMenu>()
        .Field("defaultContent", &VideoRewardPopup::defaultContent)
        .Field("contentList", &VideoRewardPopup::contentList)
        .Field("icon", &VideoRewardPopup::icon)
        .Field("title", &VideoRewardPopup::title)
        .Field("info", &VideoRewardPopup::info)
        .Field("bonus", &VideoRewardPopup::bonus)
        .Field("iconData", &VideoRewardPopup::iconData)
        .Field("videoIcons", &VideoRewardPopup::videoIcons)
        .Field("rvClaimText", &VideoRewardPopup::rvClaimText)
        .Field("button", &VideoRewardPopup::button)
        .Method("OnDisplayAd", &VideoRewardPopup::OnDisplayAd)
        .Method("Hide", &VideoRewardPopup::Hide);
}

// Returns a reference, so the manager and its ads controller must exist before any caller gets
// here.
Game::AdsController& VideoRewardPopup::Ads() const {
    return *Manager().GetAdsController();
}

void VideoRewardPopup::Setup(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    // A second run would use the translated texts as keys and subscribe the handler twice.
    if (isSetup) return;
    BaseFullscreenMenu::Setup(manager);
    // The text placed in each label is its localisation key. Inactive objects are included because
    // Show may reveal them later.
    for (const auto& text : GetGameObject().GetComponentsInChildren<Engine::TextGraphic>(Engine::Inactive::Include)) {
        text->SetText(Localise(text->GetText(), "videorewards"));
    }
    Manager().VideoRewardAvailabilityHasChanged.Add(this, &VideoRewardPopup::OnAdvertAvailabilityChange);
    animator = GetGameObject().GetComponent<Engine::Animator>();
    isSetup = true;
}

void VideoRewardPopup::Shutdown() {
    // Without a completed Setup there is no subscription to remove, and the manager may already be
    // gone.
    if (isSetup && gameManager) {
        Manager().VideoRewardAvailabilityHasChanged.Remove(this, &VideoRewardPopup::OnAdvertAvailabilityChange);
    }
}

void VideoRewardPopup::Close() {
    BaseFullscreenMenu::Close();
    Ads().OnCancelAd();
}

void VideoRewardPopup::OnDisplayAd() {
    Ads().OnDisplayAd();
}

void VideoRewardPopup::OnAdvertAvailabilityChange(bool available) {
    // Both conditions must hold: videos in general are available, and this power-up may offer one.
    const bool interactable = available && Ads().PowerUpAdvertAvailable(powerUp);
    for (const auto& watch : button) {
        if (watch) watch->SetInteractable(interactable);
    }
}

// The unit is chosen before rounding, so 59.6 gives 60 seconds, not 1 minute. 90 s is 1.5 minutes
// and becomes 2, while 150 s is 2.5 and also becomes 2.
void VideoRewardPopup::FormatSeconds(float seconds, std::string& time, std::string& suffix) const {
    const bool minutes = seconds >= 60.0f;
    // The default rounding mode takes halves to the even neighbour.
    const double number = std::nearbyint(minutes ? seconds / 60.0 : static_cast<double>(seconds));
    time = Base::FormatNumber(number);
    // Singular or plural follows the rounded text, so 80 s, shown as 1, takes "minute".
    const char* key = minutes ? (time == "1" ? "minute" : "minutes") : (time == "1" ? "second" : "seconds");
    suffix = Localise(key, "videorewards");
}

// The power-up must not be null, as it is used at once. Its type selects the data row, the texts,
// the content and the icon.
void VideoRewardPopup::Show(Engine::Handle<Game::AdPowerUpButton> shown) {
    powerUp = shown;
    type = powerUp->GetPowerupData().type;

    const bool available = Ads().PowerUpAdvertAvailable(powerUp);
    for (const auto& watch : button) {
        if (watch) watch->SetInteractable(available);
    }
    Ads().RegisterPowerUpAdvertButton(powerUp);

    const Template::MetaDataStorageIdleRewardedVideo& row = Manager().GetRewardedVideoData(type);
    std::string time, suffix;
    FormatSeconds(static_cast<float>(row.duration1), time, suffix);

    // Without adverts the reward is simply claimed, so the video icons are hidden and the caption
    // comes from another key and sheet.
    const bool noAds = Manager().IsNoAdsMode();
    for (const auto& videoIcon : videoIcons) {
        if (videoIcon) videoIcon->GetGameObject().SetActive(!noAds);
    }
    const std::string claim = noAds ? Localise("noadverts_claim", "videorewards") : Localise("campaign_button", "idle");
    for (const auto& caption : rvClaimText) {
        if (caption) caption->SetText(claim);
    }

    // The enum's name is part of the text keys, so renaming a type also needs its "_title",
    // "_info" and "_bonus" entries renamed.
    const std::string typeName(Base::NameOf(type));
    if (title) title->SetText(Localise(typeName + "_title", "videorewards"));
    const auto worldObject = powerUp->GetRVGameObject();
    // An offer tied to an object in the world shows that object's amount; others show the row's
    // multiplier. The info text below uses the multiplier in both cases.
    const std::string amount = worldObject ? Quorbit::Ui::UiManager::ShortValue(worldObject->GetAmount(), "0")
                                           : Base::FormatNumber(row.multiplier);
    if (info) {
        info->SetText(Base::FormatIndexed(Localise(typeName + "_info", "videorewards"), row.multiplier, time, suffix));
    }
    const std::string bonusText = Localise(typeName + "_bonus", "videorewards");
    // The stacking boost's text takes no time, so the suffix is its second argument, where the
    // other texts have it third.
    const std::string reward = row.type == Type::EarningsBoostStack
                                   ? Base::FormatIndexed(bonusText, amount, suffix)
                                   : Base::FormatIndexed(bonusText, amount, time, suffix);
    for (const auto& line : bonus) {
        if (line) line->SetText(reward);
    }

    // An entry for this type counts as a match even without an object, and the default content
    // then stays hidden.
    bool matched = false;
    for (const Content& content : contentList) {
        const bool shownHere = content.type == type;
        matched = matched || shownHere;
        if (content.gameObject) content.gameObject->SetActive(shownHere);
    }
    // An object listed under several types stays shown when one of them matches.
    for (const Content& content : contentList) {
        // For an object listed under this type and then another, the first loop shows it and hides
        // it again; this pass brings it back.
        if (content.type == type && content.gameObject) content.gameObject->SetActive(true);
    }
    if (defaultContent) defaultContent->SetActive(!matched);

    // The type's numeric value is the position in iconData, so the list must follow the enum's
    // order. A type past its end keeps the icon and colours of the previous Show.
    const auto index = static_cast<std::size_t>(type);
    if (index < iconData.size()) {
        const IconData& data = iconData[index];
        if (icon) {
            icon->SetSprite(data.icon);
            icon->SetColor(data.iconColor);
        }
        if (leftGradientImage) leftGradientImage->SetColor(data.leftGradientColor);
        if (rightGradientImage) rightGradientImage->SetColor(data.rightGradientColor);
    }
}

}  // namespace Game::UI
