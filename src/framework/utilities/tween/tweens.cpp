/*
 * Applies the eased factor of the base tweener to colours, positions, rotations and sizes. The
 * base class calls UpdateTween, and each override here blends its own start and end value by
 * GetFactor and writes the result to the object. No progress is kept in these classes, so applying
 * the same factor twice writes the same value.
 */
#include "framework/utilities/tween/tweens.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"
#include "engine/text/world_text.h"

namespace Game {

namespace {

// Works for any type with addition, subtraction and scaling by a float. From 10 to 20 a factor of
// 0.25 gives 12.5; a factor outside 0 to 1 goes past the ends, as nothing is clamped.
template <class T>
T Interpolate(T start, T end, float factor) {
    return start + (end - start) * factor;
}

// A handle that is already set is kept, so the component search is repeated only for kinds not
// found so far.
template <class T>
void FindIfMissing(const Engine::Component& owner, Engine::Handle<T>& target) {
    if (!target) target = owner.GetComponent<T>();
}

}  // namespace

void TweenColor::Describe(Base::TypeBuilder<TweenColor>& type) {
    type.Extends<Tweener>().Field("startColor", &TweenColor::m_StartColor).Field("endColor", &TweenColor::m_EndColor);
}

void TweenColor::Awake() {
    FindTargets();
}

void TweenColor::FindTargets() {
    FindIfMissing(*this, m_WorldText);
    FindIfMissing(*this, m_RichText);
    FindIfMissing(*this, m_Image);
    FindIfMissing(*this, m_SpriteRenderer);
    FindIfMissing(*this, m_MeshRenderer);
    FindIfMissing(*this, m_Text);
    FindIfMissing(*this, m_Light);
}

void TweenColor::UpdateTween() {
    // Repeated on each application, so that a component added after Awake is tinted as well.
    FindTargets();
    const Base::Color colour = Interpolate(m_StartColor, m_EndColor, GetFactor());
    if (m_WorldText) m_WorldText->SetColor(colour);
    if (m_RichText) m_RichText->SetColor(colour);
    if (m_Image) m_Image->SetColor(colour);
    if (m_Text) m_Text->SetColor(colour);
    if (m_Light) m_Light->SetColor(colour);
    if (m_SpriteRenderer) m_SpriteRenderer->SetColor(colour);
    if (m_MeshRenderer) {
        // A live object gets a material of its own, so that the tint stays on this renderer.
        const Engine::Handle<Engine::Material> material =
            GetGameObject().IsActiveInHierarchy() ? m_MeshRenderer->GetMaterial() : m_MeshRenderer->GetSharedMaterial();
        if (material) material->SetColor(colour);
    }
}

void TweenPosition::Describe(Base::TypeBuilder<TweenPosition>& type) {
    type.Extends<Tweener>()
        .Field("startPosition", &TweenPosition::m_StartPosition)
        .Field("endPosition", &TweenPosition::m_EndPosition)
        .Field("localSpace", &TweenPosition::m_LocalSpace)
        .Field("anchored", &TweenPosition::m_Anchored)
        .Method("SetStartFromCurrent", &TweenPosition::SetStartFromCurrent)
        .Method("SetEndFromCurrent", &TweenPosition::SetEndFromCurrent);
}

// Reads in the same space that the branches of UpdateTween without anchoring write to, so a
// captured end can be written back unchanged.
Base::Vec3 TweenPosition::GetCurrentPosition() const {
    return m_LocalSpace ? GetTransform().GetLocalPosition() : GetTransform().GetPosition();
}

void TweenPosition::UpdateTween() {
    const float factor = GetFactor();
    // Anchoring needs both the flag and a rectangle; a plain transform with the flag set falls
    // through to the local or world branch.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform()); rect && m_Anchored) {
        rect->SetAnchoredPosition(Interpolate(Base::Vec2(m_StartPosition), Base::Vec2(m_EndPosition), factor));
    } else if (m_LocalSpace) {
        GetTransform().SetLocalPosition(Interpolate(m_StartPosition, m_EndPosition, factor));
    } else {
        GetTransform().SetPosition(Interpolate(m_StartPosition, m_EndPosition, factor));
    }
}

void TweenRotate::Describe(Base::TypeBuilder<TweenRotate>& type) {
    type.Extends<Tweener>()
        .Field("startEulers", &TweenRotate::m_StartEulers)
        .Field("endEulers", &TweenRotate::m_EndEulers);
}

void TweenRotate::UpdateTween() {
    // The angles are blended as plain numbers, so going from 0 to 720 makes two full turns.
    GetTransform().SetLocalEulerAngles(Interpolate(m_StartEulers, m_EndEulers, GetFactor()));
}

void TweenSizeDelta::Describe(Base::TypeBuilder<TweenSizeDelta>& type) {
    type.Extends<Tweener>()
        .Field("startSize", &TweenSizeDelta::m_StartSize)
        .Field("endSize", &TweenSizeDelta::m_EndSize);
}

void TweenSizeDelta::UpdateTween() {
    // On an object without a rectangle the tween still runs and reports its events, but nothing is
    // resized.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform())) {
        rect->SetSizeDelta(Interpolate(m_StartSize, m_EndSize, GetFactor()));
    }
}

}  // namespace Game
