/*
 * Keeps a material's colours, floats and vectors by name, and counts each change to them in
 * `revision`. The setters compare before they write, so setting the same value again leaves the
 * count alone; MeshRenderer::Bake compares that count to tell whether to repaint.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"

namespace Engine {

void Material::Describe(Base::TypeBuilder<Material>& type) {
    type.Extends<Asset>()
        .Field("shading", &Material::shading)
        .Field("texture", &Material::texture)
        .Field("colors", &Material::colors)
        .Field("floats", &Material::floats)
        .Field("vectors", &Material::vectors)
        .Shorthand("color", [](Material& material, Base::Color color) { material.SetColor(color); });
}

void Material::SetShading(MaterialShading value) {
    if (std::exchange(shading, value) != value) ++revision;
}

void Material::SetTexture(Handle<Texture> value) {
    if (std::exchange(texture, value) != value) ++revision;
}

// An unset colour gives no value rather than white, so that a mesh can keep the model's own colour
// of that name.
std::optional<Base::Color> Material::FindColor(std::string_view name) const {
    const Base::Color* color = colors.Find(name);
    return color ? std::optional(*color) : std::nullopt;
}

void Material::SetColor(std::string_view name, Base::Color value) {
    Assign(colors, name, value);
}

float Material::GetFloat(std::string_view name) const {
    const float* value = floats.Find(name);
    return value ? *value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    Assign(floats, name, value);
}

Base::Vec4 Material::GetVector(std::string_view name) const {
    const Base::Vec4* value = vectors.Find(name);
    return value ? *value : Base::Vec4(0.0f);
}

void Material::SetVector(std::string_view name, Base::Vec4 value) {
    Assign(vectors, name, value);
}

template <class Value>
void Material::Assign(Properties<Value>& properties, std::string_view name, Value value) {
    // A name that is not there yet counts as a change even for a default: the first SetFloat of 0
    // stores an entry and moves the revision, the second returns here.
    if (const Value* present = properties.Find(name); present && *present == value) return;
    properties.Set(name, value);
    ++revision;
}

}  // namespace Engine
