#pragma once

#include "base/color.h"
#include "base/maths.h"
#include "framework/utilities/tween/tweener.h"

namespace Engine {
class Image;
class Light;
class MeshRenderer;
class RichText;
class SpriteRenderer;
class Text;
class WorldText;
}  // namespace Engine

namespace Game {

/// Tints whichever text, image, renderer or light its object has. Alpha is tweened too.
class TweenColor : public Tweener {
public:
    static void Describe(Base::TypeBuilder<TweenColor>& type);

    Base::Color GetStartColor() const { return m_StartColor; }
    void SetStartColor(Base::Color value) { m_StartColor = value; }
    Base::Color GetEndColor() const { return m_EndColor; }
    void SetEndColor(Base::Color value) { m_EndColor = value; }

    void UpdateTween() override;

protected:
    void Awake() override;

private:
    /// Looks again for those that are missing.
    void FindTargets();

    Base::Color m_StartColor = Base::Color::White;
    Base::Color m_EndColor = Base::Color::Black;
    Engine::Handle<Engine::WorldText> m_WorldText;
    Engine::Handle<Engine::RichText> m_RichText;
    Engine::Handle<Engine::Image> m_Image;
    Engine::Handle<Engine::SpriteRenderer> m_SpriteRenderer;
    Engine::Handle<Engine::MeshRenderer> m_MeshRenderer;
    Engine::Handle<Engine::Text> m_Text;
    Engine::Handle<Engine::Light> m_Light;
};

/// Moves its object, or a UI rectangle's anchored position when `anchored` is set.
class TweenPosition : public Tweener {
public:
    static void Describe(Base::TypeBuilder<TweenPosition>& type);

    void SetStartFromCurrent() { m_StartPosition = GetCurrentPosition(); }
    void SetEndFromCurrent() { m_EndPosition = GetCurrentPosition(); }

    void UpdateTween() override;

private:
    Base::Vec3 GetCurrentPosition() const;

    Base::Vec3 m_StartPosition{0.0f};
    Base::Vec3 m_EndPosition{0.0f};
    bool m_LocalSpace = false;
    bool m_Anchored = false;
};

/// Turns its object through local Euler angles, component by component: 0 to 350 turns through 175, not back by 10.
class TweenRotate : public Tweener {
public:
    static void Describe(Base::TypeBuilder<TweenRotate>& type);

    void UpdateTween() override;

private:
    Base::Vec3 m_StartEulers{0.0f};
    Base::Vec3 m_EndEulers{0.0f};
};

/// Resizes a UI rectangle.
class TweenSizeDelta : public Tweener {
public:
    static void Describe(Base::TypeBuilder<TweenSizeDelta>& type);

    void UpdateTween() override;

private:
    Base::Vec2 m_StartSize{0.0f};
    Base::Vec2 m_EndSize{0.0f};
};

}  // namespace Game
