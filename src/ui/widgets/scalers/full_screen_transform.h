#pragma once

#include "engine/canvas/canvas.h"

namespace Quorbit::Ui {

/// Keeps its rectangle over the whole of the root canvas, however its parents are placed, turned or scaled.
class FullScreenTransform : public Engine::UiBehaviour {
public:
    static void Describe(Base::TypeBuilder<FullScreenTransform>& type);

    /// Null without a canvas.
    Engine::Canvas* GetRootCanvas() const { return canvas ? &canvas->GetRootCanvas() : nullptr; }
    Engine::RectTransform* GetParentRectTransform() const;

    void Adjust();

protected:
    void Update() override { Adjust(); }

private:
    /// Any canvas of the hierarchy.
    Engine::Handle<Engine::Canvas> canvas;
};

}  // namespace Quorbit::Ui
