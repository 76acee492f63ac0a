// Rewarded power-ups and their buttons. The game does not start them: the camp's scene carries no AdsController, so
// nothing calls its Setup.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "framework/data/balance/idle_store_rows.h"
#include "framework/runtime/objects/vantle_behaviour.h"
#include "template/monetisation/power_ups/ad_power_up_button.h"

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

class AdsControllerOffer;
class RVGameObject;

/// Offers the player short power-ups in return for watching a rewarded video. It stays disabled, and offers
/// nothing, until `Setup`.
class AdsController : public Quorbit::VantleBehaviour {
public:
    using Type = Template::MetaDataStorageIdleRewardedVideo::Type;
    using Mode = AdPowerUpButton::Mode;

    static void Describe(Base::TypeBuilder<AdsController>& type);

    void Setup(Engine::Handle<Template::IdleTemplateGameManager> gameManager);
    bool IsSetup() const { return isSetup; }

    void ShowOffer(Type type, float duration);
    void ShowEffect(Type type, float duration, double amount, const std::string& prefix);
    /// After a completed video, or a forced grant. A type without a timer button cannot be activated.
    void ActivatePowerUp(Type type, std::optional<float> overrideValue = std::nullopt);
    /// Grants a power-up for `value` seconds without a video, once the type's world object is free. Does nothing
    /// before `Setup`.
    void ForcePowerUp(Type type, float value);
    void DeactivatePowerUp(Type type);
    void Hide(Engine::Handle<AdPowerUpButton> powerUp);
    void Hide(Type type);
    /// Ends every running effect, hides every button and starts each offer's lock-out again. Does nothing before
    /// `Setup`.
    void Reset() override;

    /// The first button in column order of that type whose mode has every flag of the filter; `index` is -1 when
    /// there is none.
    Engine::Handle<AdPowerUpButton> GetPowerUpByType(Type type, Mode modeFilter, int* index = nullptr) const;

    void OnButtonPressed(Engine::Handle<AdPowerUpButton> source);
    void OnDisplayAd();
    void OnCancelAd();
    void OnRVGameObjectTapped(Engine::Handle<RVGameObject> rvGO);
    void OnOfflineCampaign();
    bool PowerUpAdvertAvailable(Engine::Handle<AdPowerUpButton> adPowerUp) const;
    void RegisterPowerUpAdvertButton(Engine::Handle<AdPowerUpButton> adPowerUp);

    Engine::Handle<Template::IdleTemplateGameManager> GetGameManager() const { return gameManager; }
    double GetTotalTime() const { return totalTime; }
    Type GetNextOfferType() const { return nextOfferType; }
    const std::vector<Engine::Handle<AdPowerUpButton>>& GetPowerupButtons() const { return powerupButtons; }
    /// None for a type that has no offer.
    std::shared_ptr<AdsControllerOffer> FindOffer(Type type) const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<AdsControllerOffer> GetOffer(Type type) const;
    void UpdateOffers();
    bool LayOutColumn();
    void MoveToFront(const Engine::Handle<AdPowerUpButton>& button);
    void MoveToBack(const Engine::Handle<AdPowerUpButton>& button);
    void HideButton(const Engine::Handle<AdPowerUpButton>& button);
    Engine::Routine ActivateWhenFree(Type type, float value);

    Engine::Handle<Template::IdleTemplateGameManager> gameManager;
    std::vector<AdPowerupData> powerups;
    std::vector<Engine::Handle<AdPowerUpButton>> powerupButtons;
    Engine::Handle<Engine::GameObject> campaignButtonGameObject;
    bool refreshPositions = false;
    Base::OrderedMap<Type, std::shared_ptr<AdsControllerOffer>> offers;
    Engine::Handle<AdPowerUpButton> lastPowerUpShown;
    double totalTime = 0;
    Type nextOfferType = Type::Undefined;
    bool isSetup = false;
};

}  // namespace Game
