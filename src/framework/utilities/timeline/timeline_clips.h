// Clips for timelines. The game does not play any timeline, so none of them runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/curve.h"
#include "base/enum_names.h"
#include "engine/timeline/playable.h"
#include "framework/runtime/fwd.h"
#include "framework/utilities/animation/animation_typewrite.h"

namespace Engine {
class Animator;
class ClipPlayer;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

/// Clips for timelines. Each does nothing when what it refers to is missing.
namespace Quorbit::Timeline {

/// Switches an animator on or off as the clip starts.
class AnimatorEnablePlayable : public Engine::PlayableBehaviour {
public:
    void OnBehaviourPlay(const Engine::Playable& playable, const Engine::FrameInfo& info) override;

    Engine::Handle<Engine::Animator> animatorBehaviour;
    bool toEnable = false;
};

class AnimatorEnablePlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Base::TypeBuilder<AnimatorEnablePlayableAsset>& type);

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(const Engine::PlayableGraph& graph) override;

    Engine::ExposedReference animatorBehaviour;
    bool toEnable = false;
};

/// Slides two letterbox bars in at the clip's start and out at its end.
class CutsceneBarsPlayable : public Engine::PlayableBehaviour {
public:
    enum class EaseType { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
    friend DESCRIBE_ENUM(EaseType, Linear, EaseIn, EaseOut, EaseInOut)

    /// Valid only with both bars.
    void Setup(EaseType newEaseType, Engine::Handle<Engine::RectTransform> newTopBar,
               Engine::Handle<Engine::RectTransform> newBottomBar, float newDuration, bool newSlideIn,
               bool newSlideOut);
    bool IsValid() const { return valid; }

    void OnBehaviourPlay(const Engine::Playable& playable, const Engine::FrameInfo& info) override;
    void OnBehaviourPause(const Engine::Playable& playable, const Engine::FrameInfo& info) override;
    void ProcessFrame(const Engine::Playable& playable, const Engine::FrameInfo& info) override;

private:
    void SetBarPositions(float topY, float bottomY);

    EaseType easeType = EaseType::EaseInOut;
    Engine::Handle<Engine::RectTransform> topBar;
    Engine::Handle<Engine::RectTransform> bottomBar;
    float duration = 1.0f;
    float topHeight = 0.0f;
    float bottomHeight = 0.0f;
    bool slideIn = true;
    bool slideOut = true;
    bool valid = false;
};

class CutsceneBarsPlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Base::TypeBuilder<CutsceneBarsPlayableAsset>& type);

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(const Engine::PlayableGraph& graph) override;

    CutsceneBarsPlayable::EaseType easingType = CutsceneBarsPlayable::EaseType::EaseInOut;
    float easingDuration = 1.0f;
    /// Its first two children are the top and the bottom bar.
    Engine::ExposedReference barsRoot;
    Engine::Handle<Engine::RectTransform> topBar;
    Engine::Handle<Engine::RectTransform> bottomBar;
    bool slideIn = true;
    bool slideOut = true;
};

/// Destroys objects as the clip starts.
class DestroyObjectsPlayable : public Engine::PlayableBehaviour {
public:
    void OnBehaviourPlay(const Engine::Playable& playable, const Engine::FrameInfo& info) override;

    std::vector<Engine::Handle<Engine::GameObject>> objectsToDestroy;
};

class DestroyObjectsPlayableAsset : public Engine::PlayableAsset {
public:
    struct ObjectRef {
        static void Describe(Base::TypeBuilder<ObjectRef>& type);

        Engine::ExposedReference objectReference;
    };

    static void Describe(Base::TypeBuilder<DestroyObjectsPlayableAsset>& type);

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(const Engine::PlayableGraph& graph) override;

    std::vector<ObjectRef> objectsToDestroy;
};

/// Blends an image's colour along a curve over the clip.
class FadeToBlackPlayable : public Engine::PlayableBehaviour {
public:
    void OnBehaviourPlay(const Engine::Playable& playable, const Engine::FrameInfo& info) override;
    void OnBehaviourPause(const Engine::Playable& playable, const Engine::FrameInfo& info) override;
    void ProcessFrame(const Engine::Playable& playable, const Engine::FrameInfo& info) override;

    Base::Curve fadeCurve;
    Engine::Handle<Engine::Image> fadeUi;
    Base::Color sourceColor = Base::Color::Black;
    Base::Color destinationColor = Base::Color::Black;
    Base::Color resetColor = Base::Color::Black;
};

class FadeToBlackPlayableAsset : public Engine::PlayableAsset {
public:
    enum class FadeType { FadeToBlack = 0, FadeFromBlack = 1, FadeToFrom = 2, FadeFromTo = 3, Custom = 4 };
    friend DESCRIBE_ENUM(FadeType, FadeToBlack, FadeFromBlack, FadeToFrom, FadeFromTo, Custom)

    static void Describe(Base::TypeBuilder<FadeToBlackPlayableAsset>& type);

    /// The curve of the fade type, or the asset's own for `Custom`.
    Base::Curve GetAnimationCurve() const;
    /// Stores the fade type's curve back into the asset.
    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(const Engine::PlayableGraph& graph) override;

    Engine::ExposedReference fadeUi;
    Base::Color sourceColor = Base::Color::Black;
    Base::Color destinationColor = Base::Color::Black;
    Base::Color resetColor = Base::Color::Black;
    FadeType fadeType = FadeType::FadeToBlack;
    Base::Curve fadeCurve;
};

/// Types a text in while fading it in, holds it, then fades it out.
class FadeTypewritePlayable : public Engine::PlayableBehaviour {
public:
    struct AnimationParameters {
        static void Describe(Base::TypeBuilder<AnimationParameters>& type);

        float letterPause = 0.0f;
        float fadeInTime = 0.0f;
        float readDelay = 0.0f;
        float fadeOutTime = 0.0f;
        float targetAlpha = 0.0f;
    };

    void OnBehaviourPlay(const Engine::Playable& playable, const Engine::FrameInfo& info) override;
    void OnBehaviourPause(const Engine::Playable& playable, const Engine::FrameInfo& info) override;
    void ProcessFrame(const Engine::Playable& playable, const Engine::FrameInfo& info) override;
    void OnPlayableDestroy(const Engine::Playable& playable) override;

    Engine::Handle<Engine::Text> textUi;
    /// None until the asset is given its localised text.
    std::optional<std::string> text;
    AnimationParameters animParams;
    std::optional<AnimationTypewrite> typewrite;

private:
    void SetAlpha(float alpha);
};

class FadeTypewritePlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Base::TypeBuilder<FadeTypewritePlayableAsset>& type);

    void SetLocalisedText(std::string value) { localisedText = std::move(value); }
    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(const Engine::PlayableGraph& graph) override;

    Engine::ExposedReference textUi;
    std::string text;
    FadeTypewritePlayable::AnimationParameters parameters;
    std::string sampleText;
    std::optional<std::string> localisedText;
};

/// Plays a named clip of a clip player as the timeline's clip starts.
class LegacyAnimationPlayable : public Engine::PlayableBehaviour {
public:
    struct LegacyAnimationPack {
        Engine::Handle<Engine::ClipPlayer> legacyAnimation;
        std::string animationName;
    };

    void OnBehaviourPlay(const Engine::Playable& playable, const Engine::FrameInfo& info) override;

    std::optional<LegacyAnimationPack> animation;
};

class LegacyAnimationPlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Base::TypeBuilder<LegacyAnimationPlayableAsset>& type);

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(const Engine::PlayableGraph& graph) override;

    Engine::ExposedReference legacyAnimation;
    std::string animationName;
};

/// Posts a notification on the event bus of a scene's initialiser as the clip starts.
class NotificationTriggerPlayable : public Engine::PlayableBehaviour {
public:
    void OnBehaviourPlay(const Engine::Playable& playable, const Engine::FrameInfo& info) override;

    Engine::Handle<SceneInitialiser> initialiser;
    std::shared_ptr<NotificationManagement::INotification> notification;
};

class NotificationTriggerPlayableAsset : public Engine::PlayableAsset {
public:
    enum class NotificationType { TimelineStart = 0, TimelineEnd = 1 };
    friend DESCRIBE_ENUM(NotificationType, TimelineStart, TimelineEnd)

    static void Describe(Base::TypeBuilder<NotificationTriggerPlayableAsset>& type);

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(const Engine::PlayableGraph& graph) override;

    Engine::ExposedReference initialiser;
    NotificationType notification = NotificationType::TimelineStart;
};

/// Puts animators at the end of a state as the clip starts, and may switch them off there.
class SetAnimatorStatePlayable : public Engine::PlayableBehaviour {
public:
    struct AnimatorState {
        Engine::Handle<Engine::Animator> animator;
        int layer = 0;
        std::string stateName;
        bool setAndDisable = false;
    };

    void OnBehaviourPlay(const Engine::Playable& playable, const Engine::FrameInfo& info) override;

    std::vector<AnimatorState> states;
};

class SetAnimatorStatePlayableAsset : public Engine::PlayableAsset {
public:
    struct AnimatorStateReference {
        static void Describe(Base::TypeBuilder<AnimatorStateReference>& type);

        bool error = false;
        Engine::ExposedReference animator;
        int layer = 0;
        std::string stateName;
        bool setAndDisable = false;
    };

    static void Describe(Base::TypeBuilder<SetAnimatorStatePlayableAsset>& type);

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(const Engine::PlayableGraph& graph) override;
    /// For tools that add rows: a row copied from the one above gets a slot of its own rather than sharing one.
    void OnValidate();

    std::vector<AnimatorStateReference> animatorStates;
    bool initialised = false;
    int arraySize = 0;

protected:
    void OnAfterDeserialise() override;
};

}  // namespace Quorbit::Timeline
