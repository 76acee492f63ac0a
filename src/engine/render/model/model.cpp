#include "engine/render/model/model.h"

#include "engine/core/content_files.h"
#include "engine/render/model/model_builder.h"
#include "engine/render/model/palette.h"

namespace Engine {

namespace {

/// How far, in units, the far level of a model may stray from the full one: less than a pixel where it is drawn.
constexpr float FarTolerance = 0.08f;

std::optional<Base::Json> FindModelFile(std::string_view path) {
    if (path.starts_with('@')) path.remove_prefix(1);
    const ContentFile* file = GetContentFiles().Find(path);
    if (!file) return std::nullopt;

    Base::Json model = GetContentFiles().GetJson(*file);
    const Base::Json* type = model.Find("type");
    if (!type || *type != "Model") return std::nullopt;
    model.AsObject().Remove("type");
    return model;
}

}  // namespace

void Model::Describe(Base::TypeBuilder<Model>& type) {
    type.Extends<Mesh>().Field("colors", &Model::colors).Field("shapes", &Model::shapes, Base::Required);
}

void Model::OnAfterDeserialise() {
    SetData(BuildModel(Base::Json::Object{{"colors", colors}, {"shapes", shapes}}, {Palette::Find, FindModelFile}),
            FarTolerance);
}

MeshData Model::MakeFarLevel() const {
    return BuildModel(Base::Json::Object{{"colors", colors}, {"shapes", shapes}}, {Palette::Find, FindModelFile},
                      FarTolerance);
}

}  // namespace Engine
