#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/model/ui_data_storage_node.h"
#include "ui/model/values/text_substitution.h"

namespace Quorbit::Ui {

/// Replaces each `{identifier}` by the answer for it, and leaves those without one as they are.
std::string ReplacePlaceholders(const std::string& text,
                                const std::function<std::optional<std::string>(std::string_view identifier)>& answer);

/// The first of the nodes that fills placeholders of that name, or none.
Engine::Handle<IUiDataStorageTextSubstitution> FindSubstitution(
    std::span<const Engine::Handle<UiDataStorageNode>> nodes, std::string_view identifier);

/// What a source puts in its placeholder; nothing when it is missing or unassigned.
std::optional<std::string> ReadSubstitution(Engine::Handle<IUiDataStorageTextSubstitution> source);

}  // namespace Quorbit::Ui
