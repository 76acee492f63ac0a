/*
 * Describes the material and mesh nodes to the type system, and builds the mesh's lookup from slot
 * id to colour on first use.
 */
#include "ui/model/nodes/media/ui_data_storage_node_material.h"

namespace Quorbit::Ui {

void UiDataStorageNodeMaterial::Describe(Base::TypeBuilder<UiDataStorageNodeMaterial>& type) {
    using Self = UiDataStorageNodeMaterial;
    type.Extends<UiDataStorageNode>()
        .Field("colourShaderValue", &Self::colourShaderValue)
        .Field("floatShaderValue", &Self::floatShaderValue);
}

void UiDataStorageNodeMesh::ShaderColour::Describe(Base::TypeBuilder<ShaderColour>& type) {
    type.Field("id", &ShaderColour::id).Field("colour", &ShaderColour::colour);
}

void UiDataStorageNodeMesh::Describe(Base::TypeBuilder<UiDataStorageNodeMesh>& type) {
    type.Extends<UiDataStorageNode>().Field("shaderColourList", &UiDataStorageNodeMesh::shaderColourList);
}

// The map points into shaderColourList, so that list must not grow, shrink or be reordered once
// the map exists.
const UiDataStorageNodeMesh::ShaderColourMap& UiDataStorageNodeMesh::GetShaderColourMap() {
    if (!cachedShaderColourMap) {
        // Filled as a local first, so a duplicate id that throws leaves no half-built map in the
        // cache.
        ShaderColourMap slots;
        for (ShaderColour& entry : shaderColourList) slots.Add(entry.id, &entry.colour);
        cachedShaderColourMap = std::move(slots);
    }
    return *cachedShaderColourMap;
}

}  // namespace Quorbit::Ui
