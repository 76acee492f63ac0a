#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// Values for the properties of a material.
class UiDataStorageNodeMaterial : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeMaterial>& type);

    /// The first slot that feeds that property, or null.
    template <class Slot>
    static Slot* FindShader(std::vector<Slot>& slots, std::string_view shaderName) {
        for (Slot& slot : slots) {
            if (slot.GetShaderName() == shaderName) return &slot;
        }
        return nullptr;
    }

    std::vector<ColourShaderValue> colourShaderValue;
    std::vector<FloatShaderValue> floatShaderValue;
};

/// Colours for the material of a mesh.
class UiDataStorageNodeMesh : public UiDataStorageNode {
public:
    struct ShaderColour {
        static void Describe(Base::TypeBuilder<ShaderColour>& type);

        std::string id;
        ColourValue colour;
    };

    using ShaderColourMap = Base::OrderedMap<std::string, ColourValue*>;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeMesh>& type);

    /// The slots by their property. They last as long as the node. Throws ArgumentError when two share an id.
    const ShaderColourMap& GetShaderColourMap();

private:
    std::vector<ShaderColour> shaderColourList;
    std::optional<ShaderColourMap> cachedShaderColourMap;
};

}  // namespace Quorbit::Ui
