/*
 * Turns timeline clip assets into the behaviours that carry them out. An asset's Describe lists
 * its fields by name, and its CreatePlayable resolves scene references through the graph's
 * resolver and copies the settings into a new behaviour. The behaviour then acts from its
 * callbacks: once on play, and for some clips on every processed frame and on pause. A reference
 * that does not resolve still yields a behaviour, which then finds an empty handle and does
 * nothing. Assets are not only read: making a playable stores the bars in one asset and the curve
 * in another.
 */
#include "framework/utilities/timeline/timeline_clips.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"
#include "framework/runtime/hierarchy/scene_initialiser.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "framework/utilities/timeline/timeline_notifications.h"

namespace Quorbit::Timeline {

using Engine::FrameInfo;
using Engine::Playable;
using Engine::PlayableGraph;

namespace {

// Accepts an empty handle, so callers can pass the result of GetParent() without testing it first.
void SetActive(Engine::Handle<Engine::GameObject> object, bool active) {
    if (object) object->SetActive(active);
}

// Gives an empty handle when the object's transform is of another kind, since a failed
// dynamic_cast of a pointer is null. The cutscene bars rely on this to turn down unsuitable
// children.
Engine::Handle<Engine::RectTransform> AsRect(Engine::GameObject& object) {
    return dynamic_cast<Engine::RectTransform*>(&object.GetTransform());
}

}  // namespace

// Animator enabling.

void AnimatorEnablePlayableAsset::Describe(Base::TypeBuilder<AnimatorEnablePlayableAsset>& type) {
    type.Extends<PlayableAsset>()
        .Field("animatorBehaviour", &AnimatorEnablePlayableAsset::animatorBehaviour)
        .Field("toEnable", &AnimatorEnablePlayableAsset::toEnable);
}

std::shared_ptr<Engine::PlayableBehaviour> AnimatorEnablePlayableAsset::CreatePlayable(const PlayableGraph& graph) {
    auto behaviour = std::make_shared<AnimatorEnablePlayable>();
    if (const auto animator = animatorBehaviour.Resolve<Engine::Animator>(graph.resolver)) {
        behaviour->animatorBehaviour = animator;
        behaviour->toEnable = toEnable;
    }
    return behaviour;
}

// Nothing is put back when the clip pauses or ends: the animator stays as this left it.
void AnimatorEnablePlayable::OnBehaviourPlay(const Playable&, const FrameInfo&) {
    if (animatorBehaviour) animatorBehaviour->SetEnabled(toEnable);
}

// Cutscene bars.

void CutsceneBarsPlayableAsset::Describe(Base::TypeBuilder<CutsceneBarsPlayableAsset>& type) {
    // The asset's topBar and bottomBar are left out, because CreatePlayable works them out again
    // from barsRoot.
    type.Extends<PlayableAsset>()
        .Field("easingType", &CutsceneBarsPlayableAsset::easingType)
        .Field("easingDuration", &CutsceneBarsPlayableAsset::easingDuration)
        .Field("barsRoot", &CutsceneBarsPlayableAsset::barsRoot)
        .Field("slideIn", &CutsceneBarsPlayableAsset::slideIn)
        .Field("slideOut", &CutsceneBarsPlayableAsset::slideOut);
}

std::shared_ptr<Engine::PlayableBehaviour> CutsceneBarsPlayableAsset::CreatePlayable(const PlayableGraph& graph) {
    auto behaviour = std::make_shared<CutsceneBarsPlayable>();
    Engine::Handle<Engine::GameObject> root = barsRoot.Resolve<Engine::GameObject>(graph.resolver);
    // The reference may hold the object itself or a component on it; the second lookup covers the
    // component.
    if (!root) {
        if (const auto component = barsRoot.Resolve<Engine::Component>(graph.resolver))
            root = &component->GetGameObject();
    }
    if (root) {
        // Only the order of the children tells the bars apart. If either is absent or has no
        // RectTransform, Setup leaves the behaviour invalid and the clip does nothing.
        topBar = root->GetChildCount() > 0 ? AsRect(root->GetChild(0)) : nullptr;
        bottomBar = root->GetChildCount() > 1 ? AsRect(root->GetChild(1)) : nullptr;
        behaviour->Setup(easingType, topBar, bottomBar, easingDuration, slideIn, slideOut);
    }
    return behaviour;
}

// The heights are measured here and not again, so a bar resized later still slides by its old
// height. This is also the only place that sets valid; without a call to it the behaviour stays
// idle.
void CutsceneBarsPlayable::Setup(EaseType newEaseType, Engine::Handle<Engine::RectTransform> newTopBar,
                                 Engine::Handle<Engine::RectTransform> newBottomBar, float newDuration, bool newSlideIn,
                                 bool newSlideOut) {
    easeType = newEaseType;
    topBar = newTopBar;
    bottomBar = newBottomBar;
    duration = newDuration;
    slideIn = newSlideIn;
    slideOut = newSlideOut;
    valid = topBar && bottomBar;
    if (!valid) return;
    topHeight = topBar->GetRect().height;
    bottomHeight = bottomBar->GetRect().height;
}

// Moves the bars vertically and keeps each one's x. The handles are tested again because valid
// only records that both bars existed at Setup.
void CutsceneBarsPlayable::SetBarPositions(float topY, float bottomY) {
    if (topBar) topBar->SetAnchoredPosition({topBar->GetAnchoredPosition().x, topY});
    if (bottomBar) bottomBar->SetAnchoredPosition({bottomBar->GetAnchoredPosition().x, bottomY});
}

void CutsceneBarsPlayable::OnBehaviourPlay(const Playable&, const FrameInfo&) {
    if (!valid || !topBar) return;
    // The top bar's parent is the bars' root, so switching it shows or hides both bars together.
    SetActive(topBar->GetGameObject().GetParent(), true);
    SetBarPositions(0, 0);
}

void CutsceneBarsPlayable::OnBehaviourPause(const Playable&, const FrameInfo&) {
    if (!valid || !topBar) return;
    SetActive(topBar->GetGameObject().GetParent(), false);
    // Puts the bars back at rest, so the offset of a finished slide-out does not stay on the
    // objects.
    SetBarPositions(0, 0);
}

// Derives the bars' offset from the clip's time alone, so a seek needs no stored state. In a clip
// too short for both slides, closing wins wherever the two overlap.
void CutsceneBarsPlayable::ProcessFrame(const Playable& playable, const FrameInfo&) {
    if (!valid) return;
    const auto time = static_cast<float>(playable.time);
    const float remaining = static_cast<float>(playable.duration) - time;
    const bool closing = remaining <= duration;
    const float away = closing ? remaining : time;
    // Between the slides the bars rest. In a 10 s clip with a duration of 1, that is from just
    // after 1 s to just before 9 s.
    if (away > duration) return SetBarPositions(0, 0);

    EaseType ease = easeType;
    // While opening, b falls from 1 to 0; while closing, it rises from 0 to 1. Swapping the two
    // curves gives both slides the same pace over time: with EaseIn each starts fast and settles
    // slowly. Linear and EaseInOut are symmetrical and need no swap.
    if (closing && ease == EaseType::EaseIn) {
        ease = EaseType::EaseOut;
    } else if (closing && ease == EaseType::EaseOut) {
        ease = EaseType::EaseIn;
    }
    // The share of its height that a bar is away from rest. A slide that is turned off gives 0, so
    // the bars are simply in place. With a duration of 2 and 0.5 s elapsed, b is 0.75; EaseIn then
    // makes it 0.5625, EaseOut 0.9375 and EaseInOut 0.875.
    float b = (closing ? slideOut : slideIn) ? 1.0f - away / duration : 0.0f;
    switch (ease) {
        case EaseType::Linear: break;
        case EaseType::EaseIn: b = b * b; break;
        case EaseType::EaseOut: b = b * (2.0f - b); break;
        case EaseType::EaseInOut: b = b < 0.5f ? 2.0f * b * b : b * (4.0f - 2.0f * b) - 1.0f; break;
    }
    // A time outside the clip makes away negative and b greater than 1; the clamp keeps the offset
    // between rest and one full height.
    const float c = std::clamp(b, 0.0f, 1.0f);
    // The signs differ so that the bars part in opposite directions, each by its own height. A top
    // bar 100 high with c at 0.5625 sits at y 56.25.
    SetBarPositions(c * topHeight, -c * bottomHeight);
}

// Destroying objects.

void DestroyObjectsPlayableAsset::ObjectRef::Describe(Base::TypeBuilder<ObjectRef>& type) {
    type.Field("objectReference", &ObjectRef::objectReference);
}

void DestroyObjectsPlayableAsset::Describe(Base::TypeBuilder<DestroyObjectsPlayableAsset>& type) {
    type.Extends<PlayableAsset>().Field("objectsToDestroy", &DestroyObjectsPlayableAsset::objectsToDestroy);
}

std::shared_ptr<Engine::PlayableBehaviour> DestroyObjectsPlayableAsset::CreatePlayable(const PlayableGraph& graph) {
    auto behaviour = std::make_shared<DestroyObjectsPlayable>();
    for (const ObjectRef& reference : objectsToDestroy) {
        // References that do not resolve are added too, as empty handles that OnBehaviourPlay
        // skips.
        behaviour->objectsToDestroy.push_back(reference.objectReference.Resolve<Engine::GameObject>(graph.resolver));
    }
    return behaviour;
}

void DestroyObjectsPlayable::OnBehaviourPlay(const Playable&, const FrameInfo&) {
    // Memory goes between frames, so there is nothing more to unload here.
    for (Engine::Handle<Engine::GameObject>& object : objectsToDestroy) {
        if (!object) continue;
        Hierarchy::HierarchyHelper::Destroy(object);
        // Cleared so that playing the clip again does not destroy the same object twice.
        object = nullptr;
    }
}

// Fading an image.

void FadeToBlackPlayableAsset::Describe(Base::TypeBuilder<FadeToBlackPlayableAsset>& type) {
    type.Extends<PlayableAsset>()
        .Field("fadeUi", &FadeToBlackPlayableAsset::fadeUi)
        .Field("sourceColor", &FadeToBlackPlayableAsset::sourceColor)
        .Field("destinationColor", &FadeToBlackPlayableAsset::destinationColor)
        .Field("resetColor", &FadeToBlackPlayableAsset::resetColor)
        .Field("fadeType", &FadeToBlackPlayableAsset::fadeType)
        .Field("fadeCurve", &FadeToBlackPlayableAsset::fadeCurve);
}

// The curve maps the clip's progress, 0 to 1, to a blend where 0 is sourceColor and 1 is
// destinationColor. The fade types therefore set only the direction; the colours are whatever the
// asset holds. FadeToFrom, for instance, reaches the destination halfway and returns to the source
// by the end.
Base::Curve FadeToBlackPlayableAsset::GetAnimationCurve() const {
    switch (fadeType) {
        case FadeType::FadeToBlack: return Base::Curve::Linear(0, 0, 1, 1);
        case FadeType::FadeFromBlack: return Base::Curve::Linear(0, 1, 1, 0);
        case FadeType::FadeToFrom: return Base::Curve({{0, 0}, {0.5f, 1}, {1, 0}});
        case FadeType::FadeFromTo: return Base::Curve({{0, 1}, {0.5f, 0}, {1, 1}});
        case FadeType::Custom: return fadeCurve;
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::shared_ptr<Engine::PlayableBehaviour> FadeToBlackPlayableAsset::CreatePlayable(const PlayableGraph& graph) {
    // For every type but Custom this replaces the curve the asset had. Changing the type to Custom
    // afterwards thus starts from the last preset, not from an earlier custom curve.
    fadeCurve = GetAnimationCurve();
    auto behaviour = std::make_shared<FadeToBlackPlayable>();
    behaviour->fadeCurve = fadeCurve;
    behaviour->fadeUi = fadeUi.Resolve<Engine::Image>(graph.resolver);
    behaviour->sourceColor = sourceColor;
    behaviour->destinationColor = destinationColor;
    behaviour->resetColor = resetColor;
    return behaviour;
}

void FadeToBlackPlayable::OnBehaviourPlay(const Playable&, const FrameInfo&) {
    // The image's parent is switched, not the image, so whatever else lies under that parent
    // appears and disappears with it.
    if (fadeUi) SetActive(fadeUi->GetGameObject().GetParent(), true);
}

void FadeToBlackPlayable::OnBehaviourPause(const Playable&, const FrameInfo&) {
    if (!fadeUi) return;
    // Without this the image would keep its last blended colour and show it when the parent is
    // next switched on.
    fadeUi->SetColor(resetColor);
    SetActive(fadeUi->GetGameObject().GetParent(), false);
}

void FadeToBlackPlayable::ProcessFrame(const Playable& playable, const FrameInfo&) {
    if (!fadeUi) return;
    // One second into a 4 s clip gives 0.25; with FadeToBlack the image is then a quarter of the
    // way from source to destination.
    const auto progress = static_cast<float>(playable.time / playable.duration);
    const float blend = fadeCurve.Evaluate(std::clamp(progress, 0.0f, 1.0f));
    fadeUi->SetColor(sourceColor + (destinationColor - sourceColor) * blend);
}

// Typing a text in.

void FadeTypewritePlayable::AnimationParameters::Describe(Base::TypeBuilder<AnimationParameters>& type) {
    type.Field("letterPause", &AnimationParameters::letterPause)
        .Field("fadeInTime", &AnimationParameters::fadeInTime)
        .Field("readDelay", &AnimationParameters::readDelay)
        .Field("fadeOutTime", &AnimationParameters::fadeOutTime)
        .Field("targetAlpha", &AnimationParameters::targetAlpha);
}

void FadeTypewritePlayableAsset::Describe(Base::TypeBuilder<FadeTypewritePlayableAsset>& type) {
    type.Extends<PlayableAsset>()
        .Field("textUi", &FadeTypewritePlayableAsset::textUi)
        .Field("text", &FadeTypewritePlayableAsset::text)
        .Field("parameters", &FadeTypewritePlayableAsset::parameters)
        .Field("sampleText", &FadeTypewritePlayableAsset::sampleText);
}

// SetLocalisedText must be called before this, since the text is copied into the behaviour and a
// later change does not reach it. With none set, no typewriter is ever made and the clip leaves
// the text component's content alone.
std::shared_ptr<Engine::PlayableBehaviour> FadeTypewritePlayableAsset::CreatePlayable(const PlayableGraph& graph) {
    auto behaviour = std::make_shared<FadeTypewritePlayable>();
    behaviour->textUi = textUi.Resolve<Engine::Text>(graph.resolver);
    // The localised text, not the authored one.
    behaviour->text = localisedText;
    behaviour->animParams = parameters;
    return behaviour;
}

// Keeps the other colour channels. It does not test textUi, so callers must do so first.
void FadeTypewritePlayable::SetAlpha(float alpha) {
    Base::Color colour = textUi->GetColor();
    colour.a = alpha;
    textUi->SetColor(colour);
}

void FadeTypewritePlayable::OnBehaviourPlay(const Playable&, const FrameInfo&) {
    if (!text) return;
    // Replaces any earlier typewriter, so each play starts typing from the beginning.
    typewrite.emplace(*text, animParams.letterPause);
    typewrite->Play();
}

void FadeTypewritePlayable::OnBehaviourPause(const Playable&, const FrameInfo& info) {
    if (typewrite) typewrite->Stop();
    // The text is hidden only when the pause comes from a seek under explicit evaluation.
    // Otherwise it keeps the alpha that the last frame set.
    if (textUi && info.evaluationType == Engine::EvaluationType::Evaluate && info.seekOccurred) SetAlpha(0);
}

// Two clocks are at work: typing advances by the engine's frame time, while the fades follow the
// clip's time. A seek therefore moves the fades but not the typing.
void FadeTypewritePlayable::ProcessFrame(const Playable& playable, const FrameInfo&) {
    if (!typewrite || !textUi) return;
    typewrite->Update(Engine::Time::GetDeltaTime());
    textUi->SetText(typewrite->GetText());
    const auto time = static_cast<float>(playable.time);
    if (typewrite->IsComplete()) {
        // The hold begins once both the typing and the fade-in are over. With 2 s of typing, a
        // fadeInTime of 1, a readDelay of 3 and a fadeOutTime of 0.5, the fade-out starts after 5
        // s, and at 5.25 s the alpha is half of targetAlpha.
        const float sinceShown = time - std::max(typewrite->GetTotalDuration(), animParams.fadeInTime);
        if (sinceShown > animParams.readDelay) {
            const float out = std::clamp((sinceShown - animParams.readDelay) / animParams.fadeOutTime, 0.0f, 1.0f);
            // Returns so that the fade-in below does not set the alpha back to its target.
            return SetAlpha(animParams.targetAlpha * (1.0f - out));
        }
    }
    // Serves the hold as well: past fadeInTime the clamp keeps the alpha at targetAlpha.
    SetAlpha(animParams.targetAlpha * std::clamp(time / animParams.fadeInTime, 0.0f, 1.0f));
}

void FadeTypewritePlayable::OnPlayableDestroy(const Playable&) {
    typewrite.reset();
}

// Clip players.

void LegacyAnimationPlayableAsset::Describe(Base::TypeBuilder<LegacyAnimationPlayableAsset>& type) {
    type.Extends<PlayableAsset>()
        .Field("legacyAnimation", &LegacyAnimationPlayableAsset::legacyAnimation)
        .Field("animationName", &LegacyAnimationPlayableAsset::animationName);
}

std::shared_ptr<Engine::PlayableBehaviour> LegacyAnimationPlayableAsset::CreatePlayable(const PlayableGraph& graph) {
    auto behaviour = std::make_shared<LegacyAnimationPlayable>();
    const auto player = legacyAnimation.Resolve<Engine::ClipPlayer>(graph.resolver);
    // The pack is filled only with both a player and a clip name. OnBehaviourPlay still tests the
    // handle, as the player may have gone by then.
    if (player && !animationName.empty())
        behaviour->animation = LegacyAnimationPlayable::LegacyAnimationPack{player, animationName};
    return behaviour;
}

void LegacyAnimationPlayable::OnBehaviourPlay(const Playable&, const FrameInfo&) {
    if (animation && animation->legacyAnimation) animation->legacyAnimation->Play(animation->animationName);
}

// Notifications.

void NotificationTriggerPlayableAsset::Describe(Base::TypeBuilder<NotificationTriggerPlayableAsset>& type) {
    type.Extends<PlayableAsset>()
        .Field("initialiser", &NotificationTriggerPlayableAsset::initialiser)
        .Field("notification", &NotificationTriggerPlayableAsset::notification);
}

// A kind added to NotificationType needs an entry in this table too; without one the behaviour
// gets no notification and the clip does nothing.
std::shared_ptr<Engine::PlayableBehaviour> NotificationTriggerPlayableAsset::CreatePlayable(
    const PlayableGraph& graph) {
    using Factory = std::function<std::shared_ptr<INotification>(std::string)>;
    // The notification's class is "Notification" and the kind's name.
    static const std::map<std::string, Factory, std::less<>> notificationsByName = {
        {"NotificationTimelineStart",
         [](const std::string& id) { return std::make_shared<Game::NotificationTimelineStart>(id); }},
        {"NotificationTimelineEnd",
         [](const std::string& id) { return std::make_shared<Game::NotificationTimelineEnd>(id); }}};

    auto behaviour = std::make_shared<NotificationTriggerPlayable>();
    behaviour->initialiser = initialiser.Resolve<SceneInitialiser>(graph.resolver);
    if (!behaviour->initialiser) return behaviour;
    // TimelineStart, for example, looks up "NotificationTimelineStart".
    const auto found = notificationsByName.find("Notification" + Base::NameOf(notification));
    if (found != notificationsByName.end()) {
        // The notification's id is the name of the graph's owner, so listeners can tell which
        // timeline sent it.
        behaviour->notification = found->second(graph.owner ? graph.owner->GetName() : std::string());
    }
    return behaviour;
}

void NotificationTriggerPlayable::OnBehaviourPlay(const Playable&, const FrameInfo&) {
    if (!initialiser || !notification) return;
    // The notification was made together with the playable, so each play sends the same object
    // again.
    initialiser->GetManager<NotificationManagement::NotificationManager>()->Trigger(*notification);
}

// Animator states.

void SetAnimatorStatePlayableAsset::AnimatorStateReference::Describe(Base::TypeBuilder<AnimatorStateReference>& type) {
    type.Field("error", &AnimatorStateReference::error)
        .Field("animator", &AnimatorStateReference::animator)
        .Field("layer", &AnimatorStateReference::layer)
        .Field("stateName", &AnimatorStateReference::stateName)
        .Field("setAndDisable", &AnimatorStateReference::setAndDisable);
}

void SetAnimatorStatePlayableAsset::Describe(Base::TypeBuilder<SetAnimatorStatePlayableAsset>& type) {
    type.Extends<PlayableAsset>()
        .Field("animatorStates", &SetAnimatorStatePlayableAsset::animatorStates)
        .Field("initialised", &SetAnimatorStatePlayableAsset::initialised)
        .Field("arraySize", &SetAnimatorStatePlayableAsset::arraySize);
}

std::shared_ptr<Engine::PlayableBehaviour> SetAnimatorStatePlayableAsset::CreatePlayable(const PlayableGraph& graph) {
    auto behaviour = std::make_shared<SetAnimatorStatePlayable>();
    for (const AnimatorStateReference& reference : animatorStates) {
        // Rows keep their order, and one whose animator does not resolve stays in the list with an
        // empty handle.
        behaviour->states.push_back({reference.animator.Resolve<Engine::Animator>(graph.resolver), reference.layer,
                                     reference.stateName, reference.setAndDisable});
    }
    return behaviour;
}

// Takes the first row count, against which OnValidate detects added rows. Both initialised and
// arraySize are described fields, so an asset stored with them keeps its stored count.
void SetAnimatorStatePlayableAsset::OnAfterDeserialise() {
    PlayableAsset::OnAfterDeserialise();
    if (initialised) return;
    initialised = true;
    arraySize = static_cast<int>(animatorStates.size());
}

void SetAnimatorStatePlayableAsset::OnValidate() {
    if (!initialised) return;
    const int count = static_cast<int>(animatorStates.size());
    // Names are compared only when the list has grown; neighbours that share a slot in an
    // unchanged or shorter list are left as they are.
    if (count > arraySize && count > 1) {
        // Goes from the last row up, so each row is compared with the one before it while that one
        // still has its old name. With three rows all named A, the third and then the second get
        // new names. Going the other way, the third would be compared with an already renamed
        // second and would keep sharing A with the first.
        for (int i = count - 1; i >= 1; --i) {
            Engine::ExposedReference& reference = animatorStates[i].animator;
            if (reference.exposedName != animatorStates[i - 1].animator.exposedName) continue;
            auto& random = Engine::Service<Base::Random>();
            // The new name is two random numbers, each padded to eight hex digits, so 255 appears
            // as 000000ff. The old target is dropped along with the old name.
            reference = {fmt::format("{:08x}{:08x}", random.Range(0, INT_MAX), random.Range(0, INT_MAX)), nullptr};
        }
    }
    // Also follows a shrinking list, so that the next row added counts as growth again.
    arraySize = count;
}

void SetAnimatorStatePlayable::OnBehaviourPlay(const Playable&, const FrameInfo&) {
    for (const AnimatorState& state : states) {
        if (!state.animator) continue;
        state.animator->GetGameObject().SetActive(true);
        // At its end, at once.
        state.animator->Play(state.stateName, 1.0f);
        state.animator->Advance(1.0f);
        // Comes last, so the animator has been moved to the state's end before it is switched off.
        if (state.setAndDisable) state.animator->SetEnabled(false);
    }
}

}  // namespace Quorbit::Timeline
