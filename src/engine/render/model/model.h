#pragma once

#include "engine/render/mesh.h"

namespace Engine {

/// A mesh that content assembles from primitives, as docs/content/models.md describes.
class Model : public Mesh {
public:
    static void Describe(Base::TypeBuilder<Model>& type);

protected:
    void OnAfterDeserialise() override;
    MeshData MakeFarLevel() const override;

private:
    Base::Json colors = Base::Json::Object();
    Base::Json shapes = Base::Json::Array();
};

}  // namespace Engine
