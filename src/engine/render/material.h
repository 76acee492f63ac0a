#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/asset.h"

namespace Engine {

class Texture;

/// Meshes know the first two; images on a canvas draw both of those plainly, and know the others.
enum class MaterialShading { Lit, Unlit, Greyscale, Gradient };
DESCRIBE_ENUM(MaterialShading, Lit, Unlit, Greyscale, Gradient)

/// How a surface looks. On a mesh, the main colour tints everything, and its alpha fades it; any other colour replaces
/// the model's colour of the same name. `Instantiate` makes a copy.
class Material : public Asset {
public:
    static constexpr std::string_view MainColor = "_Color";

    static void Describe(Base::TypeBuilder<Material>& type);

    MaterialShading GetShading() const { return shading; }
    void SetShading(MaterialShading value);
    Handle<Texture> GetTexture() const { return texture; }
    void SetTexture(Handle<Texture> value);

    Base::Color GetColor() const { return GetColor(MainColor); }
    void SetColor(Base::Color value) { SetColor(MainColor, value); }

    std::optional<Base::Color> FindColor(std::string_view name) const;
    /// A property that has not been set reads as white, or as zero.
    Base::Color GetColor(std::string_view name) const { return FindColor(name).value_or(Base::Color::White); }
    void SetColor(std::string_view name, Base::Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Base::Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Base::Vec4 value);

    /// Moves with every change.
    unsigned GetRevision() const { return revision; }

private:
    template <class Value>
    using Properties = Base::OrderedMap<std::string, Value>;

    template <class Value>
    void Assign(Properties<Value>& properties, std::string_view name, Value value);

    MaterialShading shading = MaterialShading::Lit;
    Handle<Texture> texture;
    Properties<Base::Color> colors;
    Properties<float> floats;
    Properties<Base::Vec4> vectors;
    unsigned revision = 0;
};

}  // namespace Engine
