/*
 * Decides which power-up offers appear, stacks their buttons in a column and turns a finished
 * video into a running effect. Update lets each offer check its times against totalTime, and
 * ShowOffer then brings up the world object or the button. A press or tap stores lastPowerUpShown,
 * which OnDisplayAd and OnCancelAd read to learn what the player chose. The order of
 * powerupButtons is the order on screen, and nextOfferType limits which type may come next. Setup
 * must run before the rest, since it supplies the game manager and the offers.
 */
#include "template/monetisation/power_ups/ads_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/random.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/monetisation/power_ups/ads_controller_offer.h"
#include "template/monetisation/power_ups/rv_game_object.h"

namespace Game {
namespace {

using Type = AdsController::Type;

/// Seconds that a power-up button takes to slide into its place when the stack above it changes.
constexpr float buttonSlideTime = 0.25f;

/// While the pending chain type is one of the others, only offers of that type may appear.
bool ChainAllows(Type nextOfferType, Type type) {
    switch (nextOfferType) {
        case Type::GoldReward:
        case Type::ExtraGolfers:
        case Type::EarningsBoostStack:
        case Type::Undefined: return true;
        default: return nextOfferType == type;
    }
}

/// Both ends possible; an empty or infinite range gives its lower end.
float RandomBetween(float low, float high) {
    // Half of an infinite duration is infinite too, so the comparison fails and the random
    // generator is never given an infinite bound by ActivatePowerUp. A NaN end also returns here.
    if (!(low < high)) return low;
    return Engine::Service<Base::Random>().Range(low, high);
}

}  // namespace

void AdsController::Describe(Base::TypeBuilder<AdsController>& type) {
    type.Extends<VantleBehaviour>()
        .Field("powerups", &AdsController::powerups)
        .Field("campaignButtonGameObject", &AdsController::campaignButtonGameObject)
        .Method("OnButtonPressed", &AdsController::OnButtonPressed)
        .Method("OnRVGameObjectTapped", &AdsController::OnRVGameObjectTapped)
        .Method("OnDisplayAd", &AdsController::OnDisplayAd)
        .Method("OnCancelAd", &AdsController::OnCancelAd)
        .Method("OnOfflineCampaign", &AdsController::OnOfflineCampaign);
}

void AdsController::Awake() {
    VantleBehaviour::Awake();
    SetEnabled(false);
}

void AdsController::Setup(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    // Must be set before the loop, because each new offer reads its lock-out through this
    // controller's game manager.
    gameManager = manager;
    offers = {};
    powerupButtons.clear();
    for (const AdPowerupData& entry : powerups) {
        if (entry.button) {
            powerupButtons.push_back(entry.button);
            entry.button->Setup(this, manager, entry);
        }
        // Offers are kept by type, so an offer button and a timer button of the same type share
        // one entry.
        offers.Set(entry.type, std::make_shared<AdsControllerOffer>(entry.type, this, entry.placementTag));
    }
    if (campaignButtonGameObject) campaignButtonGameObject->SetActive(manager->SupportsCampaign());
    nextOfferType = Type::Undefined;
    isSetup = true;
    SetEnabled(true);
}

void AdsController::Update() {
    // The flag stays set while a button is still on its way, so the layout runs each frame until
    // the column has settled.
    if (refreshPositions) refreshPositions = LayOutColumn();
    UpdateOffers();
    // Advanced last, so that offers handled in one frame compare against the same time. It uses
    // scaled time and stands still while a video holds the time scale at 0.
    totalTime += Engine::Time::GetDeltaTime();
}

void AdsController::UpdateOffers() {
    for (const std::shared_ptr<AdsControllerOffer>& offer : offers.GetValues()) {
        // A running power-up blocks its own offer unless it can stack on a separate button.
        if (offer->IsActive() && !offer->CanStack()) continue;
        const Type type = offer->GetType();
        if (offer->CanShow() && gameManager->GetIsRewardedVideoOfferApplicable(type) &&
            ChainAllows(nextOfferType, type)) {
            // Nothing has changed yet at this point, so an offer without a ready video is simply
            // tried again next frame.
            if (!offer->AdAvailable()) continue;
            // Places the last active time at the end of the offer, which closes CanShow. Shown at
            // 100 with an offer duration of 30 and a lock-out of 60, it becomes 130, and a new
            // offer time is drawn from 190 on.
            offer->SetLastActiveTime(totalTime + offer->GetOfferDuration());
            ShowOffer(type, offer->GetOfferDuration());
            // A type that ChainAllows does not treat as open to all now holds back the other types
            // until nextOfferType changes, for example in Hide.
            nextOfferType = type;
        } else if (offer->CanOffer()) {
            offer->GenerateOfferTime();
        }
    }
}

bool AdsController::LayOutColumn() {
    // Unscaled time keeps the buttons sliding while the game itself is stopped.
    const float deltaTime = Engine::Time::GetUnscaledDeltaTime();
    bool moving = false;
    float y = 0;
    for (const auto& button : powerupButtons) {
        if (!button || !button->GetVisible()) continue;
        const auto container = button->GetContainer();
        if (!container) continue;
        const Base::Vec2 position = Base::SmoothDamp(container->GetAnchoredPosition(), {0, y}, button->GetVelocity(),
                                                     buttonSlideTime, deltaTime);
        container->SetAnchoredPosition(position);
        if (std::abs(position.y - y) > 2 * std::numeric_limits<float>::epsilon()) moving = true;
        // Each visible button moves the next target down by its own height: heights of 120 and 100
        // give targets 0, -120 and -220. Hidden buttons are skipped above and leave no gap.
        y -= container->GetRect().height;
    }
    return moving;
}

Engine::Handle<AdPowerUpButton> AdsController::GetPowerUpByType(Type type, Mode modeFilter, int* index) const {
    // A button in both modes matches either filter. The column is reordered as buttons show and
    // hide, so a returned index holds only until the next move.
    for (std::size_t i = 0; i < powerupButtons.size(); ++i) {
        const auto& button = powerupButtons[i];
        if (button && button->GetPowerupData().type == type &&
            AdPowerUpButton::HasFlags(button->GetMode(), modeFilter)) {
            if (index) *index = static_cast<int>(i);
            return button;
        }
    }
    if (index) *index = -1;
    return nullptr;
}

std::shared_ptr<AdsControllerOffer> AdsController::FindOffer(Type type) const {
    const auto* offer = offers.Find(type);
    return offer ? *offer : nullptr;
}

std::shared_ptr<AdsControllerOffer> AdsController::GetOffer(Type type) const {
    auto offer = FindOffer(type);
    // For callers that cannot go on without an offer; FindOffer returns null instead.
    if (!offer) throw Base::KeyNotFoundError("There is no power-up of type {}", Base::NameOf(type));
    return offer;
}

void AdsController::MoveToFront(const Engine::Handle<AdPowerUpButton>& button) {
    const auto found = std::find(powerupButtons.begin(), powerupButtons.end(), button);
    // Rotating keeps the order of the others: moving C to the front of A, B, C gives C, A, B. A
    // button that is not in the column changes nothing.
    if (found != powerupButtons.end()) std::rotate(powerupButtons.begin(), found, found + 1);
}

void AdsController::MoveToBack(const Engine::Handle<AdPowerUpButton>& button) {
    const auto found = std::find(powerupButtons.begin(), powerupButtons.end(), button);
    if (found != powerupButtons.end()) std::rotate(found, found + 1, powerupButtons.end());
}

void AdsController::ShowOffer(Type type, float duration) {
    const auto button = GetPowerUpByType(type, Mode::Offer);
    if (!button) return;
    // A world object shows itself first; the button follows when it has arrived.
    if (const auto object = button->GetRVGameObject(); object && !object->IsBusy() && object->GetOfferAfterArrived()) {
        object->Appear();
        return;
    }
    // A fully hidden button starts at the top instead of sliding in from its old place. One that
    // is visible or still animating keeps its position, so it does not jump.
    if (!button->GetVisible() && !button->IsAnimating()) {
        if (const auto container = button->GetContainer()) container->SetAnchoredPosition({0, 0});
    }
    button->ShowOffer(duration);
    MoveToFront(button);
    button->SetVisible(true);
    refreshPositions = true;
}

void AdsController::ShowEffect(Type type, float duration, double amount, const std::string& prefix) {
    const auto button = GetPowerUpByType(type, Mode::Timer);
    if (!button) return;
    if (!button->GetVisible() && !button->IsAnimating()) {
        if (const auto container = button->GetContainer()) container->SetAnchoredPosition({0, 0});
    }
    // The amount loses its fraction, so 2.9 is shown as 2, and 0.5 becomes 0 and leaves the label
    // empty.
    button->ShowEffect(duration, Base::TruncateToInt(amount), prefix);
    MoveToFront(button);
    button->SetVisible(true);
    refreshPositions = true;
}

void AdsController::ActivatePowerUp(Type type, std::optional<float> overrideValue) {
    const auto offer = GetOffer(type);
    const auto button = GetPowerUpByType(type, Mode::Timer);
    if (!button) throw Base::InvalidOperationError("The power-up {} has no timer button", Base::NameOf(type));
    const Template::MetaDataStorageIdleRewardedVideo& row = offer->GetRvData();

    float duration = overrideValue.value_or(static_cast<float>(row.duration1));
    // A second duration above zero caps the total time left, also for an override. With 30 s to
    // add, a cap of 100 and 80 s left, only 20 s are added.
    if (static_cast<float>(row.duration2) > std::numeric_limits<float>::epsilon()) {
        // Only a running effect counts: a button still in offer form may be waiting out an endless offer.
        const float remaining = button->IsEffectActive() ? button->GetRemainingDuration() : 0.0f;
        duration = std::min(duration, static_cast<float>(row.duration2) - remaining);
    }
    // A stackable type starts its lock-out now. Another type starts it at a random point in the
    // second half of the effect: for 60 s, between 30 and 60 s from now.
    offer->SetLastActiveTime(row.GetAllowStack() ? totalTime : totalTime + RandomBetween(duration * 0.5f, duration));

    // A running effect only gets more time; the game manager is not asked to activate it a second
    // time.
    if (button->IsEffectActive()) {
        button->ExtendTime(duration);
    } else {
        const auto object = button->GetRVGameObject();
        const double amount = object ? object->GetAmount() : row.multiplier;
        gameManager->ActivateRVPowerup(offer, amount);
        if (object) {
            if (object->GetOfferAfterArrived())
                object->Activate();
            else
                object->Appear();
        }
        ShowEffect(type, duration, amount, gameManager->GetRVPrefix(type));
    }
    // A button with both modes has just turned from offer into timer and must stay. A timer-only
    // button leaves the type's separate offer button to be hidden.
    if (!AdPowerUpButton::HasFlags(button->GetMode(), Mode::Offer)) Hide(type);
}

void AdsController::ForcePowerUp(Type type, float value) {
    // A spin of the wheel may land here before anything has set the controller up.
    if (!isSetup) return;
    const auto button = GetPowerUpByType(type, Mode::Timer);
    const auto object = button ? button->GetRVGameObject() : nullptr;
    if (object && object->IsBusy())
        StartRoutine(ActivateWhenFree(type, value));
    else
        ActivatePowerUp(type, value);
}

Engine::Routine AdsController::ActivateWhenFree(Type type, float value) {
    for (;;) {
        // Looked up again each frame, since the button or its object may have changed during the
        // wait. If the button is gone, the loop ends and ActivatePowerUp throws.
        const auto button = GetPowerUpByType(type, Mode::Timer);
        const auto object = button ? button->GetRVGameObject() : nullptr;
        if (!object || !object->IsBusy()) break;
        co_await Engine::NextFrame();
    }
    ActivatePowerUp(type, value);
}

void AdsController::DeactivatePowerUp(Type type) {
    // Ends the effect in the game manager only; the button keeps its state until the caller hides
    // or deactivates it.
    gameManager->DectivateRVPowerup(GetOffer(type));
}

void AdsController::Hide(Engine::Handle<AdPowerUpButton> powerUp) {
    if (!powerUp || std::find(powerupButtons.begin(), powerupButtons.end(), powerUp) == powerupButtons.end()) return;
    const Type type = powerUp->GetPowerupData().type;
    // Must come before hiding, because SetVisible(false) clears the button's effect flag and the
    // game manager would then not be told.
    if (powerUp->IsEffectActive()) DeactivatePowerUp(type);
    Hide(type);
}

void AdsController::HideButton(const Engine::Handle<AdPowerUpButton>& button) {
    // The button must not be null. It goes behind the others, and the refresh lets the remaining
    // ones close the gap.
    MoveToBack(button);
    button->SetVisible(false);
    refreshPositions = true;
}

void AdsController::Hide(Type type) {
    const auto button = GetPowerUpByType(type, Mode::Offer);
    if (!button) return;
    HideButton(button);
    nextOfferType = gameManager->GetRewardedVideoData(type).GetChainTrigger();
    if (nextOfferType != Type::Undefined) {
        // The chained offer's lock-out counts from this moment: hidden at 100 with a lock-out of
        // 20, its next time is drawn from 120 on. A time already drawn that lies ahead still
        // stands.
        if (const auto chained = FindOffer(nextOfferType)) chained->SetLastActiveTime(totalTime);
    }
}

void AdsController::Reset() {
    if (!isSetup) return;
    // Hiding reorders the column, so walk a copy of it.
    const std::vector<Engine::Handle<AdPowerUpButton>> buttons = powerupButtons;
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        if (!*button) continue;
        const Type type = (*button)->GetPowerupData().type;
        // The effect flag is read before Deactivate clears it. Deactivate is called directly
        // because SetVisible does nothing for a button that is already hidden.
        if ((*button)->IsEffectActive()) DeactivatePowerUp(type);
        (*button)->Deactivate();
        Hide(type);
        // A timer-only button is not the type's offer button.
        if ((*button)->GetVisible()) HideButton(*button);
    }
    // Comes after the hiding, which may itself set the last active time of chained offers.
    for (const auto& offer : offers.GetValues()) offer->Reset();
}

void AdsController::OnButtonPressed(Engine::Handle<AdPowerUpButton> source) {
    if (!source) return;
    // Stored first, because OnDisplayAd reads it at once when the game runs without adverts.
    lastPowerUpShown = source;
    if (gameManager->IsNoAdsMode())
        OnDisplayAd();
    else
        gameManager->OpenVideoRewardPopup(source);
    // The timer stands still while the player decides.
    if (!source->IsAnimating() && source->IsEffectActive()) source->SetEnabled(false);
}

void AdsController::OnRVGameObjectTapped(Engine::Handle<RVGameObject> rvGO) {
    if (!rvGO) return;
    const auto button = GetPowerUpByType(rvGO->GetType(), Mode::Offer);
    gameManager->OpenVideoRewardPopup(button);
    // May be empty when the type has no offer button; OnDisplayAd and OnCancelAd then only close
    // the popup.
    lastPowerUpShown = button;
}

void AdsController::OnDisplayAd() {
    gameManager->HideVideoRewardPopup();
    if (!lastPowerUpShown) return;
    const Type type = lastPowerUpShown->GetPowerupData().type;
    const Engine::Handle<AdsController> self(this);
    // The callbacks hold the type and a handle, so a later press cannot change what is granted.
    // Each restores the time scale before checking the handle, or the game would stay frozen once
    // the controller is gone.
    const auto onComplete = [self, type] {
        Engine::Time::SetTimeScale(1);
        if (!self) return;
        self->ActivatePowerUp(type);
        self->gameManager->HideVideoRewardPopup();
        // ActivatePowerUp hides nothing for a button with both modes, so the chain is moved on
        // here.
        self->nextOfferType = self->gameManager->GetRewardedVideoData(type).GetChainTrigger();
    };
    const auto onCancelled = [self] {
        Engine::Time::SetTimeScale(1);
        if (self) self->OnCancelAd();
    };
    // A failure only closes the popup and leaves the offer standing, whereas cancelling also hides
    // it.
    const auto onFailed = [self](const std::string&) {
        Engine::Time::SetTimeScale(1);
        if (self) self->gameManager->HideVideoRewardPopup();
    };
    if (gameManager->ShowVideoReward(Template::AdvertServedReason::Boost, onComplete, onCancelled, onFailed,
                                     lastPowerUpShown->GetPowerupData().placementTag)) {
        Engine::Time::SetTimeScale(0);
    }
}

void AdsController::OnCancelAd() {
    gameManager->HideVideoRewardPopup();
    if (!lastPowerUpShown) return;
    const Type type = lastPowerUpShown->GetPowerupData().type;
    // With a world object the wait grows by the effect's length: cancelled at 100 with a first
    // duration of 60 and a lock-out of 30, a new time is drawn from 190 on.
    if (lastPowerUpShown->GetRVGameObject()) {
        if (const auto offer = FindOffer(type))
            offer->SetLastActiveTime(totalTime + static_cast<float>(offer->GetRvData().duration1));
    }
    Hide(lastPowerUpShown);
}

void AdsController::OnOfflineCampaign() {
    gameManager->ShowCampaign();
}

bool AdsController::PowerUpAdvertAvailable(Engine::Handle<AdPowerUpButton> adPowerUp) const {
    return adPowerUp && gameManager->CanShowVideoReward(adPowerUp->GetPowerupData().placementTag);
}

void AdsController::RegisterPowerUpAdvertButton(Engine::Handle<AdPowerUpButton> adPowerUp) {
    if (adPowerUp) gameManager->RegisterVideoRewardButton(adPowerUp->GetPowerupData().placementTag);
}

}  // namespace Game
