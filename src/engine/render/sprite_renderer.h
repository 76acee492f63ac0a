#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/renderer.h"

namespace Engine {

class Camera;
class Sprite;

/// Shows a sprite in the world, unlit, centred on its object in the x-y plane.
class SpriteRenderer : public Renderer, private DrawSource {
public:
    static void Describe(Base::TypeBuilder<SpriteRenderer>& type);

    Handle<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Handle<Sprite> value) { sprite = value; }
    Base::Color GetColor() const { return color; }
    void SetColor(Base::Color value) { color = value; }

    Base::Bounds GetBounds() const override;

protected:
    void OnEnable() override { StartDrawing(); }
    void OnDisable() override { StopDrawing(); }

private:
    void CollectDraws(DrawQueue& queue) override;
    /// The sprite without its padding, in the object's space.
    Base::Rect GetArea() const;
    Base::Mat4 GetMatrix(const Camera& camera) const;

    Handle<Sprite> sprite;
    Base::Color color = Base::Color::White;
    bool depthTest = true;
    /// Turns with the camera instead of with its object.
    bool faceCamera = false;
    DrawList list;
};

}  // namespace Engine
