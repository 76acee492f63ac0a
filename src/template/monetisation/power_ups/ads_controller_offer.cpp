/*
 * Times the offer of one power-up with two moments on the controller's clock, the last active time
 * and the next offer time. While the last active time is not past the next offer time, the offer
 * waits for that moment and CanShow opens. Once showing or using it moves the last active time
 * beyond, CanOffer waits out the lock-out and the controller has GenerateOfferTime draw a new
 * moment.
 */
#include "template/monetisation/power_ups/ads_controller_offer.h"

#include "base/random.h"
#include "engine/core/services.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/monetisation/power_ups/ads_controller.h"
#include "template/monetisation/power_ups/rv_game_object.h"

namespace Game {
namespace {

/// The longest random wait, in seconds, before an offer that may appear does, so that offers do not come on the dot.
constexpr float longestOfferJitter = 8.0f;

}  // namespace

AdsControllerOffer::AdsControllerOffer(Type offerType, Engine::Handle<AdsController> controller, std::string tag)
    : adsController(controller), placementTag(std::move(tag)), type(offerType) {
    // Reads the row through the controller, which must already hold its game manager.
    SetOfferTime(GetTotalTime() + GetLockout());
}

const Template::MetaDataStorageIdleRewardedVideo& AdsControllerOffer::GetRvData() const {
    return adsController->GetGameManager()->GetRewardedVideoData(type);
}

double AdsControllerOffer::GetTotalTime() const {
    return adsController->GetTotalTime();
}

void AdsControllerOffer::GenerateOfferTime() {
    nextOfferTime = GetTotalTime() + Engine::Service<Base::Random>().Range(0.0f, longestOfferJitter);
}

void AdsControllerOffer::SetOfferTime(double time) {
    // Keeping the last active time one second earlier lets CanShow open at the given time without
    // another draw: for 60, the pair is 59 and 60.
    lastActiveTime = time - 1;
    nextOfferTime = time;
}

void AdsControllerOffer::ExtendOffer(float extraSeconds) {
    // Moves the start of the lock-out along with the button's longer count.
    lastActiveTime += extraSeconds;
    if (const auto button = adsController->GetPowerUpByType(type, AdPowerUpButton::Mode::Offer))
        button->ExtendTime(extraSeconds);
}

void AdsControllerOffer::Reset() {
    lastActiveTime = GetTotalTime();
}

bool AdsControllerOffer::IsActive() const {
    const auto button = adsController->GetPowerUpByType(type, AdPowerUpButton::Mode::Timer);
    if (!button) return false;
    if (const auto object = button->GetRVGameObject()) return object->IsBusy();
    return button->IsEffectActive();
}

bool AdsControllerOffer::CanStack() const {
    if (!GetRvData().GetAllowStack()) return false;
    const auto offerButton = adsController->GetPowerUpByType(type, AdPowerUpButton::Mode::Offer);
    const auto timerButton = adsController->GetPowerUpByType(type, AdPowerUpButton::Mode::Timer);
    // Stacking needs one button to show the running time while another makes the offer. A single
    // button with both modes is found twice and does not qualify.
    return offerButton && timerButton && offerButton != timerButton;
}

bool AdsControllerOffer::CanShow() const {
    return lastActiveTime <= nextOfferTime && nextOfferTime <= GetTotalTime();
}

bool AdsControllerOffer::CanOffer() const {
    // With a last active time of 130, a next offer time of 100 and a lock-out of 60, this turns
    // true at 190.
    return lastActiveTime >= nextOfferTime && GetTotalTime() - lastActiveTime >= GetLockout();
}

bool AdsControllerOffer::IsOnOffer() const {
    const auto button = adsController->GetPowerUpByType(type, AdPowerUpButton::Mode::Offer);
    return button && button->GetVisible();
}

bool AdsControllerOffer::AdAvailable() const {
    return adsController->GetGameManager()->CanShowVideoReward(placementTag);
}

}  // namespace Game
