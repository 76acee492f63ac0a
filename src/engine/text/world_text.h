#pragma once

#include "engine/core/component.h"
#include "engine/render/draw_queue.h"
#include "engine/text/text_body.h"

namespace Engine {

/// A rich text in the world, without a canvas. It lies in its object's x-y plane and is read looking along z.
class WorldText : public Component, public TextBody, private DrawSource {
public:
    static void Describe(Base::TypeBuilder<WorldText>& type);

    WorldText() : TextBody(1.0f, true) {}

    Base::Color GetColor() const { return color; }
    void SetColor(Base::Color value);
    /// The room for the text, centred on the object. While it is empty, the text is aligned about the object's origin
    /// and neither wraps nor shrinks.
    Base::Vec2 GetSize() const { return size; }
    void SetSize(Base::Vec2 value);
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// In local space.
    const DrawList& GetMesh();

protected:
    void OnEnable() override { StartDrawing(); }
    void OnDisable() override { StopDrawing(); }

private:
    void OnTextChanged(Effect) override { meshIsStale = true; }
    float GetPixelDensity() const override;
    void CollectDraws(DrawQueue& queue) override;

    Base::Color color = Base::Color::White;
    Base::Vec2 size{0.0f};
    int sortingOrder = 0;
    bool depthTest = true;
    DrawList mesh;
    bool meshIsStale = true;
};

}  // namespace Engine
