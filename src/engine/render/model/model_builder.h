#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/render/mesh_data.h"

namespace Engine {

/// What a model file can refer to.
struct ModelLibrary {
    /// The colour of a palette name or a "#rrggbb" text.
    std::function<std::optional<Base::Color>(std::string_view name)> findColor;
    /// The contents of another model file; none when there is no such model.
    std::function<std::optional<Base::Json>(const std::string& path)> findModel;
};

/// Merges the shapes of a model (docs/content/models.md) into one flat-shaded mesh. Throws FormatError, which says
/// which shape is at fault. A tolerance above 0, in the model's units, builds a coarser mesh for viewing from afar,
/// which strays from the full one by about that much at most (see ReadPrimitive), with the same bones and colour
/// names.
MeshData BuildModel(const Base::Json& model, const ModelLibrary& library, float tolerance = 0.0f);

}  // namespace Engine
