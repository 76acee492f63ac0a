#pragma once

#include <string>

#include "base/maths.h"
#include "framework/data/balance/idle_store_rows.h"
#include "framework/runtime/objects/vantle_behaviour.h"

namespace Engine {
class Animator;
class RectTransform;
class TextGraphic;
}  // namespace Engine

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

class AdPowerUpButton;
class AdsController;
class RVGameObject;
class UiTimerBorder;

/// One power-up that the controller offers, as set in its scene.
struct AdPowerupData {
    static void Describe(Base::TypeBuilder<AdPowerupData>& type);

    Template::MetaDataStorageIdleRewardedVideo::Type type =
        Template::MetaDataStorageIdleRewardedVideo::Type::GoldReward;
    /// The rewarded-video placement that the advert layer is asked for.
    std::string placementTag;
    Engine::Handle<AdPowerUpButton> button;
};

/// The on-screen button of one power-up: in offer form it invites the player to watch a video, with a border that
/// runs down; in timer form it shows the time left of the running power-up, or for an instant reward its value.
class AdPowerUpButton : public Quorbit::VantleBehaviour {
public:
    enum class Mode { Offer = 1, Timer = 2 };
    friend DESCRIBE_ENUM(Mode, Offer, Timer)

    static void Describe(Base::TypeBuilder<AdPowerUpButton>& type);

    static bool HasFlags(Mode mode, Mode flags) {
        return (static_cast<int>(mode) & static_cast<int>(flags)) == static_cast<int>(flags);
    }

    void Setup(Engine::Handle<AdsController> controller, Engine::Handle<Template::IdleTemplateGameManager> gm,
               const AdPowerupData& powerupData);
    void ShowOffer(float newDuration);
    /// An instant reward (no positive, finite duration) shows its value for 2 s.
    void ShowEffect(float newDuration, int valueAmount, const std::string& prefix);
    void Deactivate();
    void ExtendTime(float extraSeconds) { duration += extraSeconds; }
    void SetTimeLeft(float secondsLeft) { activationTime = duration - secondsLeft; }
    void Pause();
    void Resume();
    void OnRVGameObjectAppeared(Engine::Handle<RVGameObject> object);
    // The ends of the show and hide animations.
    void OnFullyShown() { animating = false; }
    void OnFullyHidden() { animating = false; }

    /// The animator's "appear". Hiding deactivates the button.
    bool GetVisible() const;
    void SetVisible(bool value);
    bool IsAnimating() const { return animating; }
    bool IsEffectActive() const { return effectActive; }
    bool IsDisplayingValue() const { return displayingValue; }
    Mode GetMode() const { return mode; }
    const AdPowerupData& GetPowerupData() const { return powerupData; }
    Engine::Handle<RVGameObject> GetRVGameObject() const { return rvGameObject; }
    Engine::Handle<UiTimerBorder> GetUiTimerBorder() const { return uiTimerBorder; }
    Engine::Handle<Engine::RectTransform> GetContainer() const { return container; }
    Base::Vec2& GetVelocity() { return velocity; }
    float GetDuration() const { return duration; }
    float GetActivationTime() const { return activationTime; }
    float GetRemainingDuration() const { return std::max(duration - activationTime, 0.0f); }
    /// "00:00" without a running effect, otherwise minutes and seconds, each rounded down.
    std::string GetRemainingTime() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool animating = false;
    bool effectActive = false;
    Engine::Handle<RVGameObject> rvGameObject;
    AdPowerupData powerupData;
    Base::Vec2 velocity{0, 0};
    Mode mode = static_cast<Mode>(3);
    Engine::Handle<UiTimerBorder> uiTimerBorder;
    bool updateTimeLabel = false;
    Engine::Handle<Engine::TextGraphic> timeLabel;
    float activationTime = 0;
    float duration = 0;
    bool displayingValue = false;
    Engine::Handle<Template::IdleTemplateGameManager> gameManager;
    Engine::Handle<AdsController> adsController;
    Engine::Handle<Engine::RectTransform> container;
    Engine::Handle<Engine::Animator> animator;
};

}  // namespace Game
