#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/model/ui_data_storage_node.h"
#include "ui/model/values/text_substitution.h"

namespace Quorbit::Ui {

/// Calls `visit(identifier, placeholder)` for each `{identifier}`, in order. Both are views into the text.
void ForEachPlaceholder(std::string_view text, const auto& visit) {
    for (std::size_t open = text.find('{'); open != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) return;
        visit(text.substr(open + 1, close - open - 1), text.substr(open, close - open + 1));
        open = text.find('{', close);
    }
}

/// The first of the nodes that fills placeholders of that name, or none.
Engine::Handle<IUiDataStorageTextSubstitution> FindSubstitution(
    std::span<const Engine::Handle<UiDataStorageNode>> nodes, std::string_view identifier);

/// What a source puts in its placeholder; nothing when it is missing or unassigned.
std::optional<std::string> ReadSubstitution(Engine::Handle<IUiDataStorageTextSubstitution> source);

}  // namespace Quorbit::Ui
