#pragma once

#include <vector>

#include "engine/canvas/graphic.h"

namespace Quorbit::Ui {

/// An invisible target for pointers, with holes through which they pass.
class NonDrawingGraphic : public Engine::Graphic {
public:
    static void Describe(Base::TypeBuilder<NonDrawingGraphic>& type);

    void AddHole(Engine::Handle<Engine::RectTransform> hole) { holeList.push_back(hole); }
    /// Removes every occurrence.
    void RemoveHole(Engine::Handle<Engine::RectTransform> hole) { std::erase(holeList, hole); }

    bool Raycast(Base::Vec2 screenPoint, const Engine::Camera* eventCamera) override;

    // Never dirty, so it never has a mesh.
    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}

private:
    std::vector<Engine::Handle<Engine::RectTransform>> holeList;
};

}  // namespace Quorbit::Ui
