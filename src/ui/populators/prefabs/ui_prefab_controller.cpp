/*
 * Connects one spawned template to the nodes listed by its template node. SetupInstance drops the
 * previous bindings, introduces the root's script to the node, hooks up the animation events and
 * then fills the maps by matching object names, parameter names and disabler ids to list entries.
 * Refresh walks those maps and pushes the current values into the instance. Animation events
 * travel the other way, from the handler on the root through the controller's own events to
 * whoever listens. Parts that match no entry are not bound and keep their designed state.
 */
#include "ui/populators/prefabs/ui_prefab_controller.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/canvas/controls/button.h"
#include "engine/core/time.h"
#include "engine/text/rich_text.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector.h"
#include "ui/model/nodes/text/ui_data_storage_node_progress.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/ui_manager.h"
#include "ui/widgets/buttons/game_object_disabler.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Quorbit::Ui {

namespace {

/// The entry of that id whose node is there.
template <class Binding>
const Binding* FindBinding(const std::vector<Binding>& list, std::string_view id) {
    // Entries without a node are passed over, so a later entry with the same id can still match;
    // among usable duplicates the first wins. The result points into the list, so callers copy the
    // node out of it and don't keep the pointer.
    const auto found = std::ranges::find_if(list, [&](const Binding& entry) { return entry.id == id && entry.data; });
    return found == list.end() ? nullptr : &*found;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return Base::ToLower(a) == Base::ToLower(b);
}

}  // namespace

void UiPrefabInstance::Describe(Base::TypeBuilder<UiPrefabInstance>& type) {
    type.Extends<VantleBehaviour>().Field("data", &UiPrefabInstance::data);
}

void UiPrefabInstance::Initialise(Engine::Handle<UiDataStorageNodePrefab> node) {
    // Stored before the hook runs, since OnInitialise may already use GetManager or Format.
    data = node;
    OnInitialise();
}

Engine::Handle<UiManager> UiPrefabInstance::GetManager() const {
    return data ? data->GetManager() : Engine::Handle<UiManager>();
}

// May be called only once a node that has a manager has been given.
double UiPrefabInstance::GetRealEpochSeconds() const {
    return GetManager()->GetRealEpochSeconds();
}

// Needs a node, unlike GetManager, which gives an empty handle without one.
std::string UiPrefabInstance::Format(const std::string& text) const {
    return data->Format(text);
}

void UiPrefabEventHandler::Describe(Base::TypeBuilder<UiPrefabEventHandler>& type) {
    type.Extends<VantleBehaviour>().Method("Trigger", &UiPrefabEventHandler::Trigger);
}

// One animation event can be raised twice: first as the named event, if its text matches one, then
// as it came. Text that matches no name reaches only the OnAnimationEvent handlers. The search
// through the names is left out when nobody listens for named events.
void UiPrefabEventHandler::Trigger(const Engine::AnimationEvent& animationEvent) {
    if (OnEvent.HasHandlers()) {
        for (const Event event : Base::ValuesOf<Event>()) {
            if (!EqualsIgnoringCase(Base::NameOf(event), animationEvent.stringParameter)) continue;
            OnEvent.Raise(event);
            break;
        }
    }
    if (OnAnimationEvent.HasHandlers()) OnAnimationEvent.Raise(animationEvent);
}

void UiPrefabController::Progress::Describe(Base::TypeBuilder<Progress>& type) {
    type.Field("inverted", &Progress::inverted)
        .Field("smoothing", &Progress::smoothing)
        .Field("smoothingDirection", &Progress::smoothingDirection);
}

// Follows the same easing rule as UiProgressPopulator, but holds no state: the caller passes in
// the fill it shows now. For example, inverted with a target of 0.2 aims at 0.8; from 0, with
// smoothing 0.25 and a frame of 0.5 s, it returns 0.4.
float UiPrefabController::Progress::Evaluate(float current, float target) const {
    if (inverted) target = 1.0f - target;
    const bool smooths = (smoothingDirection == SmoothingDirection::Both && smoothing > 0.0f) ||
                         (smoothingDirection == SmoothingDirection::Positive && target >= current) ||
                         (smoothingDirection == SmoothingDirection::Negative && target < current);
    if (!smooths) return target;
    return current +
           (target - current) * std::clamp(1.0f - std::pow(smoothing, Engine::Time::GetDeltaTime()), 0.0f, 1.0f);
}

// Defaulted here because the header only forward-declares several of the types that the maps refer
// to.
UiPrefabController::~UiPrefabController() = default;

bool UiPrefabController::GetParameterId(std::string_view parameterName, std::string_view prefix,
                                        std::optional<std::string>& id) {
    id.reset();
    // The length test comes first, as it keeps the index below in range. With the prefix
    // "progress", "progress_health" gives "health", "progress" alone fails on its length, and
    // "progressBar_x" fails because 'B' stands where '_' must be. The id is all that follows the
    // first underscore, so "index_a_b" gives "a_b".
    if (parameterName.size() <= prefix.size() || !parameterName.starts_with(prefix) ||
        parameterName[prefix.size()] != '_') {
        return false;
    }
    id = std::string(parameterName.substr(prefix.size() + 1));
    return true;
}

void UiPrefabController::Clear() {
    connections.clear();
    dataTextMap.clear();
    localisedTextMap.clear();
    buttonEnabledMap.clear();
    gameObjectEnabledMap.clear();
    gameObjectDisablerMap.clear();
    animatorProgressValueMap.clear();
    animatorIndexValueMap.clear();
    animatorCountValueMap.clear();
    animatorEnableValueMap.clear();
    progressValueMap.clear();
}

void UiPrefabController::SetupInstance(Engine::Handle<UiDataStorageNodePrefab> node,
                                       Engine::Handle<Engine::GameObject> instanceObject,
                                       const std::optional<Progress>& progressSettings) {
    data = node;
    progress = progressSettings;
    // Done before the early return, so a missing node or instance leaves the controller with
    // nothing bound, and Refresh then writes nothing.
    Clear();
    instance = {};
    eventHandler = {};
    rootAnimator = {};
    if (!data || !instanceObject) return;
    Engine::GameObject& root = *instanceObject;

    instance = root.GetComponent<UiPrefabInstance>();
    eventHandler = root.GetComponent<UiPrefabEventHandler>();
    if (instance) {
        // The node learns of the script before the script's own OnInitialise runs.
        data->OnInstanceAdded(instance);
        instance->Initialise(data);
    }
    // The handler is what clips call and what the two connections below listen to, so a root
    // without one is given one.
    if (!eventHandler) eventHandler = root.AddComponent<UiPrefabEventHandler>();
    connections.push_back(eventHandler->OnAnimationEvent.Connect(
        [this](const Engine::AnimationEvent& event) { OnAnimationEvent.Raise(event); }));
    connections.push_back(eventHandler->OnEvent.Connect([this](UiPrefabEvent event) { OnEvent.Raise(event); }));

    BindTexts(root);
    // Only an animator on the root is used, whereas texts, images, buttons and disablers are also
    // sought further down.
    rootAnimator = root.GetComponent<Engine::Animator>();
    BindAnimator();
    BindParts(root);
}

void UiPrefabController::BindTexts(Engine::GameObject& root) {
    for (const auto& text : root.GetComponentsInChildren<Engine::RichText>()) {
        // A node match goes first, so a text with a matching name is not localised even if it
        // starts with "loc_". For the others the designed text is kept as the key, because Refresh
        // overwrites what the component shows.
        if (const auto* entry = FindBinding(data->textList, text->GetName())) {
            dataTextMap.emplace_back(text, entry->data);
        } else if (text->GetText().starts_with("loc_")) {
            localisedTextMap.emplace_back(text, text->GetText());
        }
    }
}

void UiPrefabController::BindAnimator() {
    if (!rootAnimator) return;
    Engine::Animator& animator = *rootAnimator;
    std::optional<std::string> id;
    for (const Engine::AnimatorParameter& parameter : animator.GetParameters()) {
        const std::string& name = parameter.name;
        // The prefix decides both the list to search and the type the parameter is read and
        // written as: float for progress, integer for index and count, boolean for enable. The
        // value the animator holds now is bound along with the slot as the designed one.
        if (GetParameterId(name, "progress", id)) {
            if (const auto* entry = FindBinding(data->progressList, *id)) {
                animatorProgressValueMap.emplace_back(
                    name, UiPopulator::FloatValue(entry->data, entry->data->progressValue, animator.GetFloat(name)));
            }
        } else if (GetParameterId(name, "index", id)) {
            if (const auto* entry = FindBinding(data->indexList, *id)) {
                animatorIndexValueMap.emplace_back(
                    name, UiPopulator::IntegerValue(entry->data, entry->data->index, animator.GetInteger(name)));
            }
        } else if (GetParameterId(name, "count", id)) {
            if (const auto* entry = FindBinding(data->countList, *id)) {
                animatorCountValueMap.emplace_back(
                    name, UiPopulator::IntegerValue(entry->data, entry->data->countValue, animator.GetInteger(name)));
            }
        } else if (GetParameterId(name, "enable", id)) {
            if (const auto* entry = FindBinding(data->enableList, *id)) {
                animatorEnableValueMap.emplace_back(
                    name, UiPopulator::BooleanValue(entry->data, entry->data->enabledSelf, animator.GetBool(name)));
            }
        }
    }
}

void UiPrefabController::BindParts(Engine::GameObject& root) {
    for (const auto& image : root.GetComponentsInChildren<QuorbitImage>()) {
        // The list that serves "progress_" parameters serves images too, here matched by the plain
        // object name. Several images of one name each get a binding to the same node.
        if (const auto* entry = FindBinding(data->progressList, image->GetName())) {
            progressValueMap.emplace_back(
                image, UiPopulator::FloatValue(entry->data, entry->data->progressValue, image->GetFillAmount()));
        }
    }
    for (const auto& button : root.GetComponentsInChildren<Engine::Button>()) {
        const auto* entry = FindBinding(data->buttonList, button->GetName());
        if (!entry) continue;
        // Captures the node itself, not the entry, whose place in the list may change before a
        // click comes.
        connections.push_back(button->Clicked.Connect([node = entry->data] {
            if (node) node->OnPressed(nullptr);
        }));
        buttonEnabledMap.emplace_back(
            button, UiPopulator::BooleanValue(entry->data, entry->data->pressEnabled, button->GetInteractable()));
    }
    for (const auto& disabler : root.GetComponentsInChildren<GameObjectDisabler>()) {
        // Disablers are matched by their own id, not by object name, and share the enable list
        // with the "enable_" parameters.
        if (const auto* entry = FindBinding(data->enableList, disabler->GetId())) {
            gameObjectEnabledMap.emplace_back(
                disabler, UiPopulator::BooleanValue(entry->data, entry->data->enabledSelf, !disabler->IsDisabled()));
        }
    }
}

void UiPrefabController::Refresh() {
    for (auto& [text, node] : dataTextMap) {
        // A node with no text assigned leaves the designed text standing.
        if (!text || !node || !node->IsAssigned()) continue;
        std::string shown = node->Format(node->GetAssignedText());
        // Text is set only when it differs, which spares the component needless changes on each
        // refresh.
        if (shown != text->GetText()) text->SetText(shown);
    }
    if (data) {
        for (auto& [text, key] : localisedTextMap) {
            if (!text) continue;
            // Formatted from the stored key at every refresh, so a changed translation or
            // placeholder shows without binding again.
            std::string shown = data->Format(key);
            if (shown != text->GetText()) text->SetText(shown);
        }
    }
    if (rootAnimator) {
        Engine::Animator& animator = *rootAnimator;
        for (const auto& [name, value] : animatorProgressValueMap) animator.SetFloat(name, value.GetValue());
        for (const auto& [name, value] : animatorIndexValueMap) animator.SetInteger(name, value.GetValue());
        for (const auto& [name, value] : animatorCountValueMap) animator.SetInteger(name, value.GetValue());
        for (const auto& [name, value] : animatorEnableValueMap) animator.SetBool(name, value.GetValue());
    }
    for (const auto& [image, value] : progressValueMap) {
        if (!image) continue;
        const float target = value.GetValue();
        // The fill on the image is itself the easing state, so anything else that writes it moves
        // the starting point. Without settings the value is set directly, neither inverted nor
        // eased.
        image->SetFillAmount(progress ? progress->Evaluate(image->GetFillAmount(), target) : target);
    }
    for (const auto& [button, value] : buttonEnabledMap) {
        if (button) button->SetInteractable(value.GetValue());
    }
    for (const auto& [disabler, value] : gameObjectEnabledMap) {
        if (!disabler) continue;
        // A handle in the map means that this controller has disabled the object, and there is at
        // most one per disabler. For the values false, false, true, the first refresh stores a
        // handle, the second does nothing and the third disposes of it. An object disabled by
        // something else has no handle here, so a true value leaves it alone.
        const auto held =
            std::ranges::find(gameObjectDisablerMap, disabler, &decltype(gameObjectDisablerMap)::value_type::first);
        if (value.GetValue() && held != gameObjectDisablerMap.end()) {
            // Moved out before the erase, which would otherwise drop the handle before it can be
            // disposed of.
            const auto handle = std::move(held->second);
            gameObjectDisablerMap.erase(held);
            handle->Dispose();
        } else if (!value.GetValue() && held == gameObjectDisablerMap.end()) {
            gameObjectDisablerMap.emplace_back(disabler, disabler->Disable());
        }
    }
}

// The handle passed on is empty if the template's root had no UiPrefabInstance. The bindings stay
// until the next SetupInstance.
void UiPrefabController::ShutdownInstance(Engine::Handle<UiDataStorageNodePrefab> node) {
    if (node) node->OnInstanceRemoved(instance);
}

}  // namespace Quorbit::Ui
