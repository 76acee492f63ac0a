#include "ui/model/nodes/text/placeholders.h"

namespace Quorbit::Ui {

Engine::Handle<IUiDataStorageTextSubstitution> FindSubstitution(
    std::span<const Engine::Handle<UiDataStorageNode>> nodes, std::string_view identifier) {
    for (const auto& node : nodes) {
        const auto source = node.As<IUiDataStorageTextSubstitution>();
        if (source && source->GetSubstitutionIdentifier() == identifier) return source;
    }
    return nullptr;
}

std::optional<std::string> ReadSubstitution(Engine::Handle<IUiDataStorageTextSubstitution> source) {
    if (!source || !source->IsAssigned()) return std::nullopt;
    return source->Format(source->GetAssignedText());
}

}  // namespace Quorbit::Ui
