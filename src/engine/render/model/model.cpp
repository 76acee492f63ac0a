#include "engine/render/model/model.h"

#include "engine/core/content_files.h"
#include "engine/render/model/model_builder.h"
#include "engine/render/model/palette.h"

namespace Engine {

namespace {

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
    SetData(BuildModel(Base::Json::Object{{"colors", colors}, {"shapes", shapes}}, {Palette::Find, FindModelFile}));
}

}  // namespace Engine
