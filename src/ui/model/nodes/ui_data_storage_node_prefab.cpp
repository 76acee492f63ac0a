/*
 * Turns a text key into finished text for a spawned object and pulses particle effects. Format
 * translates the key first, then ProcessSubstitutions fills the placeholders from the nodes in
 * substitutionList. Filled texts are cached with the readings they were made from, and are reused
 * while those readings still hold.
 */
#include "ui/model/nodes/ui_data_storage_node_prefab.h"

#include <algorithm>

#include "base/text.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/text/placeholders.h"
#include "ui/model/nodes/text/ui_data_storage_node_progress.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

namespace {

// Triggered in frame 10, this unsets at the end of frame 11, so the value lasts a full frame
// however late in frame 10 it was set. The node may be gone by then, hence the test.
Engine::Routine UnsetAfterAFullFrame(Engine::Handle<UiDataStorageNodeParticlePrefab> node) {
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    if (node) node->active.Unset();
}

}  // namespace

void UiDataStorageNodePrefab::Describe(Base::TypeBuilder<UiDataStorageNodePrefab>& type) {
    using Self = UiDataStorageNodePrefab;
    type.Extends<UiDataStorageNode>()
        .Field("prefab", &Self::prefab)
        .Field("parent", &Self::parent)
        .Field("substitutionList", &Self::substitutionList)
        .Field("progressList", &Self::progressList)
        .Field("indexList", &Self::indexList)
        .Field("countList", &Self::countList)
        .Field("buttonList", &Self::buttonList)
        .Field("enableList", &Self::enableList)
        .Field("textList", &Self::textList);
}

std::string UiDataStorageNodePrefab::Format(const std::string& text) {
    return ProcessSubstitutions(LocalisationString(text, GetLocalisationConverter()).GetValue());
}

bool UiDataStorageNodePrefab::Substituted::IsCurrent() const {
    // A text with no sources is always current, so it is filled just once.
    return std::ranges::all_of(sources,
                               [](const auto& source) { return ReadSubstitution(source.first) == source.second; });
}

std::string UiDataStorageNodePrefab::ProcessSubstitutions(const std::string& text) {
    Substituted filled{.result = text};
    Engine::Guard(this, [&] {
        // The key is the translated text, so another language gets its own entry.
        const auto cached = substitutionHashMap.find(text);
        if (cached != substitutionHashMap.end() && cached->second.IsCurrent()) {
            filled.result = cached->second.result;
            return;
        }
        ForEachPlaceholder(text, [&](std::string_view name, std::string_view placeholder) {
            const auto source = FindSubstitution(substitutionList, name);
            // A placeholder that no node answers to stays in the text as it is.
            if (!source) return;
            const auto reading = ReadSubstitution(source);
            if (reading) filled.result = Base::Replace(filled.result, placeholder, *reading);
            // Recorded even without a reading: the placeholder stays for now, but once the source
            // reads "5" the stored empty reading no longer matches and the text is filled again.
            filled.sources.emplace_back(source, reading);
        });
        // Has to overwrite, since an outdated entry may already be stored under this text.
        substitutionHashMap.insert_or_assign(text, filled);
    });
    return filled.result;
}

void UiDataStorageNodeParticlePrefab::Describe(Base::TypeBuilder<UiDataStorageNodeParticlePrefab>& type) {
    type.Extends<UiDataStorageNodePrefab>().Field("active", &UiDataStorageNodeParticlePrefab::active);
}

void UiDataStorageNodeParticlePrefab::Trigger() {
    active.SetValue(true);
    GetManager()->StartRoutine(UnsetAfterAFullFrame(this));
}

}  // namespace Quorbit::Ui
