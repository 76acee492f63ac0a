/*
 * Holds several small pieces of interface that don't depend on each other. The notification popup
 * turns its two buttons into a setting on the manager plus an analytics event. The area badge
 * switches between a locked and an unlocked look, the radial timer shows progress and drives an
 * animator flag, and the prestige display turns a multiplier into a percentage. References to
 * texts, images and animators are tested before use, so a part that isn't assigned is skipped.
 */
#include "screens/menus/small_menus.h"

#include "base/number_format.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/widgets/buttons/quorbit_button.h"

namespace Game::UI {

void NotificationRequestPopUp::Describe(Base::TypeBuilder<NotificationRequestPopUp>& type) {
    type.Extends<BaseFullscreenMenu>()
        .Field("icon", &NotificationRequestPopUp::icon)
        .Field("buyText", &NotificationRequestPopUp::buyText)
        .Field("buyButton", &NotificationRequestPopUp::buyButton)
        .Method("OnEnableClicked", &NotificationRequestPopUp::OnEnableClicked)
        .Method("Hide", &NotificationRequestPopUp::Hide);
}

void NotificationRequestPopUp::Setup(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    BaseFullscreenMenu::Setup(manager);
    animator = GetComponent<Engine::Animator>();
    if (buyButton) buyButton->Clicked.Add(this, &NotificationRequestPopUp::OnEnableClicked);
    // The close button counts as a refusal: pressing it switches notifications off.
    if (closeButton) closeButton->Clicked.Add(this, &NotificationRequestPopUp::DisableNotifications);
}

// An empty key leaves its text as it is, so a caller can replace some texts and keep the rest.
void NotificationRequestPopUp::SetText(const std::string& titleKey, const std::string& bodyKey,
                                       const std::string& buyKey, const std::string& sheet) {
    // Remembered for BuyPressed, which sends it with its event, so SetText should come before a
    // press. It is stored even when empty.
    id = titleKey;
    if (!titleKey.empty() && titleText) titleText->SetText(Localise(titleKey, sheet));
    if (!bodyKey.empty() && descriptionText) descriptionText->SetText(Localise(bodyKey, sheet));
    if (!buyKey.empty() && buyText) buyText->SetText(Localise(buyKey, sheet));
}

void NotificationRequestPopUp::OnEnableClicked() {
    Manager().SetNotificationsEnabled(true);
    // Analytics may be absent; the setting is changed and the popup closed all the same.
    if (const auto analytics = Manager().GetAnalyticsManager()) {
        analytics->LogDesignEvent({"Building Notifications", "Enabled", "In PopUp"});
    }
    Close();
}

// Unlike OnEnableClicked, this doesn't call Close itself.
void NotificationRequestPopUp::DisableNotifications() {
    Manager().SetNotificationsEnabled(false);
    if (const auto analytics = Manager().GetAnalyticsManager()) {
        analytics->LogDesignEvent({"Building Notifications", "Disabled", "In PopUp"});
    }
}

// Only adds the event; the result is whatever the base class returns.
bool NotificationRequestPopUp::BuyPressed(Engine::Handle<UpgradeCell> cell, Base::Vec2 position, IdleUpgrade upgrade) {
    if (const auto analytics = Manager().GetAnalyticsManager()) analytics->LogDesignEvent({"EnableNotifications", id});
    return GameMenu::BuyPressed(cell, position, upgrade);
}

void UiAreaPopupDependency::Describe(Base::TypeBuilder<UiAreaPopupDependency>& type) {
    type.Extends<Engine::Component>()
        .Field("background", &UiAreaPopupDependency::background)
        .Field("areaName", &UiAreaPopupDependency::areaName)
        .Field("check", &UiAreaPopupDependency::check)
        .Field("padlock", &UiAreaPopupDependency::padlock)
        .Field("lockedColor", &UiAreaPopupDependency::lockedColor)
        .Field("unlockedColor", &UiAreaPopupDependency::unlockedColor);
}

// Exactly one of check and padlock is active afterwards. The colour applies to the background
// alone and is the caller's choice, whatever the lock state.
void UiAreaPopupDependency::SetArea(const std::string& area, bool locked, Base::Color color) {
    if (background) background->SetColor(color);
    if (areaName) areaName->SetText(area);
    if (check) check->GetGameObject().SetActive(!locked);
    if (padlock) padlock->GetGameObject().SetActive(locked);
}

// Picks the colour from the lock state and leaves the rest to the other overload.
void UiAreaPopupDependency::SetArea(const std::string& area, bool locked) {
    SetArea(area, locked, locked ? lockedColor : unlockedColor);
}

void Area::Describe(Base::TypeBuilder<Area>& type) {
    type.Extends<Engine::Component>().Field("label", &Area::label);
}

}  // namespace Game::UI

void RadialTimer::Describe(Base::TypeBuilder<RadialTimer>& type) {
    type.Extends<Engine::Component>()
        .Field("radialImage", &RadialTimer::radialImage)
        .Field("animator", &RadialTimer::animator)
        .Field("dontLookAtCam", &RadialTimer::dontLookAtCam);
}

void RadialTimer::Awake() {
    animActive = "Active";
    // The main camera is looked up once and kept; without one, UpdateTimer skips the turning.
    cam = Engine::Camera::GetMain();
}

void RadialTimer::UpdateTimer(float progress, bool show) {
    // Stores the true progress even while hidden: 0.4 with show false keeps 0.4 here but draws an
    // empty ring.
    fillAmmount = progress;
    const float fill = show ? progress : 0.0f;
    if (radialImage) radialImage->SetFillAmount(fill);
    // The turn happens only within this call, so the timer follows a moving camera only as often
    // as it is updated.
    if (!dontLookAtCam && cam) GetTransform().LookAt(cam->GetTransform().GetPosition());
    // toggleShow remembers the last state, so the animator is written only when the timer appears
    // or disappears, not on each update. A shown timer with progress 0 counts as hidden.
    if (toggleShow && fill <= 0) {
        toggleShow = false;
        if (animator) animator->SetBool(animActive, false);
    } else if (!toggleShow && fill > 0) {
        toggleShow = true;
        if (animator) animator->SetBool(animActive, true);
    }
}

void PrestigeHud::Describe(Base::TypeBuilder<PrestigeHud>& type) {
    type.Extends<Engine::Component>()
        .Field("multiplierText", &PrestigeHud::multiplierText)
        .Field("multiplierAnimator", &PrestigeHud::multiplierAnimator);
}

void PrestigeHud::ShowMultiplier(double multiplier) {
    // The multiplier includes the base of 1, so only the gain is shown: 1.5 reads +50% and 1 reads
    // +0%.
    if (multiplierText) multiplierText->SetText("+" + Base::FormatNumber((multiplier - 1) * 100, "N0") + "%");
    if (multiplierAnimator) multiplierAnimator->SetBool("appear", true);
}
