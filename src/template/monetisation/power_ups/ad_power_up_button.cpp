/*
 * Runs one power-up button through its offer and timer forms. Setup links it to its controller and
 * world object, then ShowOffer or ShowEffect restarts the count and enables it; Awake keeps it
 * disabled until then. Two fields carry the state: activationTime counts up, duration is the goal,
 * and the time left is their difference. Reaching the goal triggers nothing in Update, so a form
 * ends through SetVisible or Deactivate.
 */
#include "template/monetisation/power_ups/ad_power_up_button.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/text/text_graphic.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/monetisation/power_ups/ads_controller.h"
#include "template/monetisation/power_ups/rv_game_object.h"
#include "template/monetisation/power_ups/ui_timer_border.h"
#include "ui/model/ui_manager.h"

namespace Game {

void AdPowerupData::Describe(Base::TypeBuilder<AdPowerupData>& type) {
    type.Field("type", &AdPowerupData::type)
        .Field("placementTag", &AdPowerupData::placementTag)
        .Field("button", &AdPowerupData::button);
}

void AdPowerUpButton::Describe(Base::TypeBuilder<AdPowerUpButton>& type) {
    type.Extends<VantleBehaviour>()
        .Field("mode", &AdPowerUpButton::mode)
        .Field("uiTimerBorder", &AdPowerUpButton::uiTimerBorder)
        .Method("OnFullyShown", &AdPowerUpButton::OnFullyShown)
        .Method("OnFullyHidden", &AdPowerUpButton::OnFullyHidden);
}

void AdPowerUpButton::Awake() {
    VantleBehaviour::Awake();
    SetEnabled(false);
}

void AdPowerUpButton::Setup(Engine::Handle<AdsController> controller,
                            Engine::Handle<Template::IdleTemplateGameManager> gm, const AdPowerupData& data) {
    gameManager = gm;
    adsController = controller;
    powerupData = data;
    container = GetComponent<Engine::RectTransform>();
    animator = GetComponent<Engine::Animator>();
    timeLabel = GetComponentInChildren<Engine::TextGraphic>(Engine::Inactive::Include);
    updateTimeLabel = static_cast<bool>(timeLabel);

    // Links the first world object of this type, inactive ones included. Without a match the
    // button works alone and its offers appear directly.
    for (const auto& object : Engine::GetScenes().FindComponents<RVGameObject>(Engine::Inactive::Include)) {
        if (object->GetType() != data.type) continue;
        object->Setup(gm);
        rvGameObject = object;
        object->OnIntroAnimDone.Add(this, &AdPowerUpButton::OnRVGameObjectAppeared);
        break;
    }
    if (uiTimerBorder) uiTimerBorder->SetTimer(duration);
}

void AdPowerUpButton::ShowOffer(float newDuration) {
    activationTime = 0;
    duration = newDuration;
    SetEnabled(true);
    effectActive = false;
    if (animator) animator->SetBool("timer", false);
    if (uiTimerBorder) {
        uiTimerBorder->GetGameObject().SetActive(true);
        uiTimerBorder->SetTimer(newDuration);
        uiTimerBorder->StartTimer();
    }
}

void AdPowerUpButton::ShowEffect(float newDuration, int valueAmount, const std::string& prefix) {
    activationTime = 0;
    duration = newDuration;
    SetEnabled(true);
    effectActive = true;
    // An amount of 50 with duration 0 counts as a value and gets a duration of 2, while 50 with
    // duration 30 is timed, so Update soon replaces the text with the time left.
    displayingValue = valueAmount > 0 && (newDuration <= 0 || std::isinf(newDuration));
    const bool timed = newDuration > 0 && std::isfinite(newDuration);
    if (animator) animator->SetBool("timer", timed || displayingValue);
    if (displayingValue) duration = 2;
    if (timeLabel) {
        timeLabel->SetText(valueAmount > 0 ? prefix + Quorbit::Ui::UiManager::ShortValue(valueAmount, "0") : "");
    }
}

void AdPowerUpButton::Update() {
    activationTime += Engine::Time::GetDeltaTime();
    if (uiTimerBorder) uiTimerBorder->GetGameObject().SetActive(!effectActive);
    if (updateTimeLabel && !displayingValue && timeLabel) timeLabel->SetText(GetRemainingTime());
}

bool AdPowerUpButton::GetVisible() const {
    return animator && animator->GetBool("appear");
}

void AdPowerUpButton::SetVisible(bool value) {
    // Asking for the current state must not set animating, because no animation would follow to
    // clear it through OnFullyShown or OnFullyHidden.
    if (value == GetVisible()) return;
    if (animator) animator->SetBool("appear", value);
    animating = true;
    if (!value) Deactivate();
}

void AdPowerUpButton::Deactivate() {
    // Using up the whole duration makes GetRemainingDuration return 0 from here on.
    activationTime = duration;
    SetEnabled(false);
    if (rvGameObject && rvGameObject->GetOfferAfterArrived()) rvGameObject->Disappear();
    effectActive = false;
}

void AdPowerUpButton::Pause() {
    // Only a running effect is paused, never an offer, and a call during the show or hide
    // animation is ignored.
    if (!animating && effectActive) SetEnabled(false);
}

void AdPowerUpButton::Resume() {
    if (!animating && effectActive) SetEnabled(true);
}

void AdPowerUpButton::OnRVGameObjectAppeared(Engine::Handle<RVGameObject> object) {
    if (object && object->GetOfferAfterArrived() && adsController) {
        // This second ShowOffer reaches the button only while the object reports itself busy;
        // otherwise the controller would send for the object again. The endless duration leaves
        // the offer open.
        adsController->ShowOffer(object->GetType(), std::numeric_limits<float>::infinity());
    }
}

std::string AdPowerUpButton::GetRemainingTime() const {
    if (!effectActive) return "00:00";
    const float remaining = GetRemainingDuration();
    // With 125.7 s left this gives 2 minutes and 5 seconds, "02:05". Minutes do not roll over into
    // hours: 3700 s reads "61:40".
    const int minutes = Base::FloorToInt(remaining / 60);
    const int seconds = Base::FloorToInt(std::fmod(remaining, 60.0f));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

}  // namespace Game
