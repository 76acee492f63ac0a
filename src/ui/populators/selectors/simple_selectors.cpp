/*
 * Applies a selector node's state to objects, canvas groups, images, sliding panels and particle
 * systems. Setup, where a kind has one, reads the designed look and builds the per-record values,
 * so it has to run before Refresh, which polls the state. The object and particle kinds remember
 * the last state string and act only when it changes, while the image kinds write their result at
 * each refresh. Fades and slides spread over many refreshes, keep their progress in members and
 * report start and end to the node.
 */
#include "ui/populators/selectors/simple_selectors.h"

#include <algorithm>
#include <limits>

#include "engine/core/machine/input.h"
#include "engine/core/services.h"
#include "engine/core/transform.h"

namespace Quorbit::Ui {
namespace {

// The smallest float above zero. Comparing with it treats zero and negative values as nothing,
// both for a duration and for an alpha.
constexpr float smallestPositive = std::numeric_limits<float>::denorm_min();

template <class Item>
bool Lists(const std::vector<Item>& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

void UiSelectorPopulatorEnable::State::Describe(Base::TypeBuilder<State>& type) {
    type.Field("state", &State::state).Field("enableList", &State::enableList);
}

void UiSelectorPopulatorEnable::Describe(Base::TypeBuilder<UiSelectorPopulatorEnable>& type) {
    type.Extends<UiSelectorPopulator>().Field("stateList", &UiSelectorPopulatorEnable::stateList);
}

void UiSelectorPopulatorEnable::Refresh() {
    const std::string& current = GetCurrentStateString();
    // The whole string is compared, so a change in any of its comma-joined parts applies the lists
    // again. While it stays the same, objects switched by other code are left alone.
    if (previousState == current) return;

    // One flag for each record, since several can match at once: "open,hot" marks the records
    // named "open" and "hot", and two records of the same name are both marked.
    std::vector<bool> matched(stateList.size());
    ForEachStatePart(current, [&](std::string_view part) {
        for (std::size_t index = 0; index < stateList.size(); ++index) {
            if (stateList[index].state == part) matched[index] = true;
        }
    });
    const auto isShown = [&](const Engine::Handle<Engine::GameObject>& object) {
        for (std::size_t index = 0; index < stateList.size(); ++index) {
            if (matched[index] && Lists(stateList[index].enableList, object)) return true;
        }
        return false;
    };
    for (std::size_t index = 0; index < stateList.size(); ++index) {
        if (!matched[index]) continue;
        for (const auto& object : stateList[index].enableList) {
            if (object) object->SetActive(true);
        }
    }
    // Only objects that no matched record lists go off. If A lists x and y, and B lists y and z,
    // going from A to B switches on y and z and then switches off x; y is never off in between.
    for (const State& record : stateList) {
        for (const auto& object : record.enableList) {
            if (object && !isShown(object)) object->SetActive(false);
        }
    }
    previousState = current;
}

// Drops the given objects from each record; components play no part, as the lists hold only
// objects.
void UiSelectorPopulatorEnable::Dereference(const ObjectSet& objects, const ComponentSet&) {
    for (State& record : stateList) {
        std::vector<Engine::Handle<Engine::GameObject>> kept;
        for (const auto& object : record.enableList) {
            if (!objects.contains(object)) kept.push_back(object);
        }
        // A list that loses nothing stays as it is, repeats included. One that loses an entry is
        // rebuilt without repeats: a, b, a, c without b becomes a, c.
        if (kept.size() == record.enableList.size()) continue;
        record.enableList.clear();
        for (const auto& object : kept) {
            if (!Lists(record.enableList, object)) record.enableList.push_back(object);
        }
    }
}

// Changes the lists only. Neither object is switched here; the new one is first switched when the
// state string next changes.
void UiSelectorPopulatorEnable::ReplaceAllInstancesOfGameObjectWith(Engine::Handle<Engine::GameObject> replaceObject,
                                                                    Engine::Handle<Engine::GameObject> withObject) {
    for (State& record : stateList) std::ranges::replace(record.enableList, replaceObject, withObject);
}

void UiSelectorPopulatorAlpha::State::Describe(Base::TypeBuilder<State>& type) {
    // Only the source of the alpha is described; alphaValue is built from it in Setup.
    type.Field("state", &State::state).Field("alphaData", &State::alphaData);
}

void UiSelectorPopulatorAlpha::Describe(Base::TypeBuilder<UiSelectorPopulatorAlpha>& type) {
    using Self = UiSelectorPopulatorAlpha;
    type.Extends<UiSelectorPopulator>()
        .Field("canvasGroup", &Self::canvasGroup, Base::Required)
        .Field("duration", &Self::duration)
        .Field("disableRaycastAtZero", &Self::disableRaycastAtZero)
        .Field("stateList", &Self::stateList);
}

bool UiSelectorPopulatorAlpha::Setup() {
    if (!UiSelectorPopulator::Setup() || !canvasGroup) return false;
    // The designed alpha must be read before the loop, which hands it to each record. Starting
    // with the target equal to it means that a first refresh without a matching record begins no
    // fade.
    defaultAlpha = targetAlpha = canvasGroup->GetAlpha();
    for (State& record : stateList) record.alphaValue = {selectorData, record.alphaData, defaultAlpha};
    return true;
}

void UiSelectorPopulatorAlpha::Refresh() {
    if (!canvasGroup) return;
    const std::string& state = GetCurrentStateString();
    const State* found = FindState(stateList, state);
    // A group holds no alpha outside 0..1, so a fade towards one would never arrive.
    const float target = std::clamp(found ? found->alphaValue.GetValue() : defaultAlpha, 0.0f, 1.0f);
    // Targets are compared, not state names. Two states with the same alpha cause no fade and no
    // reports, while a new value within the same state does start one.
    if (target != targetAlpha) {
        targetAlpha = target;
        OnStateChangeStarted(state);
        // The rate covers the distance left, so a fade takes the full duration however short its
        // way: from 1 to 0 in 0.5 seconds it is -2 each second. With a zero duration the rate is
        // not used, as the branch below sets the target directly.
        rate = (target - canvasGroup->GetAlpha()) / duration;
        // If the target returns before the alpha has moved, there is nothing to fade. The end is
        // reported here because the equality check below returns without doing so.
        if (canvasGroup->GetAlpha() == targetAlpha) OnStateChangeEnded(GetCurrentStateString());
    }

    const float alpha = canvasGroup->GetAlpha();
    if (alpha == targetAlpha) return;
    if (duration <= smallestPositive) {
        SetAlpha(targetAlpha);
    } else {
        const float step = rate * GetDeltaTime();
        // The last step lands exactly on the target, which the equality checks rely on. At rate -2
        // and a frame of 0.1 seconds the step is -0.2, so an alpha of 0.1 going to 0 would pass it
        // and is set to 0.
        const bool passes = rate > 0.0f ? alpha + step > targetAlpha : alpha + step < targetAlpha;
        SetAlpha(passes ? targetAlpha : alpha + step);
    }
    if (canvasGroup->GetAlpha() == targetAlpha) OnStateChangeEnded(GetCurrentStateString());
}

void UiSelectorPopulatorAlpha::SetAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
    if (disableRaycastAtZero) canvasGroup->SetBlocksRaycasts(alpha > smallestPositive);
}

void UiSelectorPopulatorImage::State::Describe(Base::TypeBuilder<State>& type) {
    type.Field("state", &State::state).Field("imageData", &State::imageData);
}

void UiSelectorPopulatorImage::Describe(Base::TypeBuilder<UiSelectorPopulatorImage>& type) {
    type.Extends<UiSelectorPopulator>();
    DescribeImage(type);
    type.Field("editorStateIndex", &UiSelectorPopulatorImage::editorStateIndex)
        .Field("stateList", &UiSelectorPopulatorImage::stateList);
}

bool UiSelectorPopulatorImage::Setup() {
    const Engine::Image* shown = GetImage();
    if (!UiSelectorPopulator::Setup() || !shown) return false;
    defaultSprite = shown->GetSprite();
    defaultColour = shown->GetColor();
    for (State& record : stateList) {
        // A record without an image node gets no values; Refresh shows the designed look for it.
        if (!record.IsValid()) continue;
        record.spriteValue = {record.imageData, record.imageData->sprite, defaultSprite};
        record.colourValue = {record.imageData, record.imageData->colour, defaultColour};
    }
    return true;
}

void UiSelectorPopulatorImage::Refresh() {
    Engine::Image* shown = GetImage();
    if (!shown) return;
    const State* found = FindState(stateList, GetCurrentStateString());
    // The first record of that name decides, even if it has no image node; a later one of the same
    // name is not tried.
    const bool valid = found && found->IsValid();
    shown->SetSprite(valid ? found->spriteValue.GetValue() : defaultSprite);
    shown->SetColor(valid ? found->colourValue.GetValue() : defaultColour);
}

void UiSelectorPopulatorImageColour::State::Describe(Base::TypeBuilder<State>& type) {
    type.Field("state", &State::state).Field("colourData", &State::colourData);
}

void UiSelectorPopulatorImageColour::Describe(Base::TypeBuilder<UiSelectorPopulatorImageColour>& type) {
    type.Extends<UiSelectorPopulator>();
    DescribeImage(type);
    type.Field("stateList", &UiSelectorPopulatorImageColour::stateList);
}

bool UiSelectorPopulatorImageColour::Setup() {
    const Engine::Image* shown = GetEngineImageFirst();
    if (!UiSelectorPopulator::Setup() || !shown) return false;
    defaultColour = shown->GetColor();
    // Each record receives the designed colour, so that has to be read first.
    for (State& record : stateList) record.colourValue = {selectorData, record.colourData, defaultColour};
    return true;
}

void UiSelectorPopulatorImageColour::Refresh() {
    Engine::Image* shown = GetEngineImageFirst();
    if (!shown) return;
    const State* found = FindState(stateList, GetCurrentStateString());
    shown->SetColor(found ? found->colourValue.GetValue() : defaultColour);
}

void UiSelectorPopulatorSlide::State::Describe(Base::TypeBuilder<State>& type) {
    type.Field("state", &State::state).Field("transform", &State::transform);
}

void UiSelectorPopulatorSlide::Describe(Base::TypeBuilder<UiSelectorPopulatorSlide>& type) {
    using Self = UiSelectorPopulatorSlide;
    type.Extends<UiSelectorPopulator>()
        .Field("stateList", &Self::stateList)
        .Field("offset", &Self::offset)
        .Field("duration", &Self::duration)
        .Field("reverse", &Self::reverse);
}

bool UiSelectorPopulatorSlide::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    stateMap.clear();
    for (std::size_t index = 0; index < stateList.size(); ++index) {
        const State& record = stateList[index];
        if (record.state.empty() || !record.transform) continue;
        // Keeps an index, not a pointer, so stateList must keep its order and size after set-up. A
        // record replaced in the map by a later one of the same name still has its panel switched
        // off.
        stateMap.insert_or_assign(record.state, index);
        Deactivate(index);
    }
    return true;
}

bool UiSelectorPopulatorSlide::IsSame(Shown a, Shown b) const {
    if (!a || !b) return !a && !b;
    const State& first = stateList[*a];
    const State& second = stateList[*b];
    // Records that share a transform count as the same panel, so moving between them starts no
    // slide. previousState then keeps the index that was activated, whose record holds the resting
    // position.
    return first.state == second.state || first.transform == second.transform;
}

void UiSelectorPopulatorSlide::Activate(Shown shown) {
    if (!shown) return;
    State& record = stateList[*shown];
    if (!record.transform) return;
    Engine::GameObject& object = record.transform->GetGameObject();
    // Refresh calls this on each frame of a slide. Only the call that finds the panel off may take
    // its position as the origin; later ones would take a position displaced by the slide.
    if (object.IsActiveSelf()) return;
    record.origin = record.transform->GetLocalPosition();
    object.SetActive(true);
}

void UiSelectorPopulatorSlide::Deactivate(Shown shown) {
    if (!shown) return;
    State& record = stateList[*shown];
    if (!record.transform) return;
    Engine::GameObject& object = record.transform->GetGameObject();
    if (!object.IsActiveSelf()) return;
    // Put back before switching off, so that the next Activate reads the resting position and not
    // where the slide ended.
    record.transform->SetLocalPosition(record.origin);
    object.SetActive(false);
}

void UiSelectorPopulatorSlide::Place(Shown shown, Base::Vec3 offsetFromOrigin) {
    if (!shown) return;
    const State& record = stateList[*shown];
    if (record.transform) record.transform->SetLocalPosition(record.origin + offsetFromOrigin);
}

void UiSelectorPopulatorSlide::Refresh() {
    // The state is looked up only while no slide is under way. An unknown name gives none, and the
    // panel on show then slides out with nothing coming in.
    if (IsSame(currentState, previousState)) {
        const auto found = stateMap.find(GetCurrentStateString());
        currentState = found != stateMap.end() ? Shown(found->second) : std::nullopt;
        timer = 0.0f;
        if (!IsSame(currentState, previousState)) {
            OnStateStarted(GetCurrentStateString());
            OnStateChangeStarted(GetCurrentStateString());
        }
    }
    if (IsSame(currentState, previousState)) return;

    Activate(currentState);
    timer += GetDeltaTime();
    // Back while a panel slides ends the slide at once, so that the key reaches what the panel would still cover: a
    // second Back after the first has closed a dialog closes what lies beneath it.
    const Engine::Input& input = Engine::Service<Engine::Input>();
    if (input.WasKeyPressed(Engine::Key::Escape) || input.WasKeyReleased(Engine::Key::Escape)) timer = duration;
    // A zero duration ends here on the first frame, before the division below.
    if (timer >= duration) {
        Place(currentState, {});
        Deactivate(previousState);
        previousState = currentState;
        OnStateComplete(GetCurrentStateString());
        OnStateChangeEnded(GetCurrentStateString());
        return;
    }
    const float progress = std::clamp(timer / duration, 0.0f, 1.0f);
    // With offset (100, 0, 0), a quarter of the way through, the new panel stands at +75 from its
    // origin and the old one at -25, or at +25 with reverse.
    Place(previousState, (reverse ? offset : -offset) * progress);
    Place(currentState, offset * (1.0f - progress));
}

void UiParticleSelectorActivatePopulator::State::Describe(Base::TypeBuilder<State>& type) {
    type.Field("state", &State::state).Field("activateParticleSystemList", &State::activateParticleSystemList);
}

void UiParticleSelectorActivatePopulator::Describe(Base::TypeBuilder<UiParticleSelectorActivatePopulator>& type) {
    type.Extends<UiSelectorPopulator>().Field("stateList", &UiParticleSelectorActivatePopulator::stateList);
}

void UiParticleSelectorActivatePopulator::Refresh() {
    const std::string& current = GetCurrentStateString();
    if (previousState == current) return;
    // The string is not split at commas here: "a,b" matches only a record with exactly that name.
    const State* found = FindState(stateList, current);
    if (found) {
        for (const auto& system : found->activateParticleSystemList) {
            if (system) system->Play();
        }
    }
    for (const State& record : stateList) {
        for (const auto& system : record.activateParticleSystemList) {
            // A system that the current record also lists is not stopped, even if another record
            // names it too.
            if (system && !(found && Lists(found->activateParticleSystemList, system))) system->Stop();
        }
    }
    previousState = current;
}

}  // namespace Quorbit::Ui
