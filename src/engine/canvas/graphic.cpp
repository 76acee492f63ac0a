/*
 * Keeps a graphic's mesh and material up to date lazily. Changes only raise a dirty flag and queue
 * the graphic with the canvas system; Rebuild later does the marked work and lowers the flags. The
 * revision rises with each new mesh or tint. A raycast asks the filters on the graphic and its
 * ancestors.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image_mesh.h"
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/core/errors.h"
#include "engine/render/material.h"

namespace Engine {

void Graphic::Describe(Base::TypeBuilder<Graphic>& type) {
    type.Extends<UiBehaviour>()
        .Property(
            "color", [](const Graphic& self) { return self.color; }, &Graphic::SetColor)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::SetColor(Base::Color value) {
    if (Assign(color, value)) SetVerticesDirty();
}

// The default mesh has the colour in its vertices but not the tint, so a new tint raises the
// revision without a rebuild.
void Graphic::SetTint(Base::Color value) {
    if (Assign(tint, value)) ++revision;
}

Handle<Material> Graphic::GetMaterial() {
    return material ? material : GetDefaultMaterial();
}

void Graphic::SetMaterial(Handle<Material> value) {
    if (Assign(material, value)) SetMaterialDirty();
}

bool Graphic::Raycast(Base::Vec2 screenPoint, const Camera* eventCamera) {
    if (!IsActiveAndEnabled() || !CanvasGroup::GetEffectOn(GetGameObject()).blocksRaycasts) return false;
    bool accepted = true;
    // One refusal by an enabled filter on the way up is enough to lose the hit.
    for (const GameObject* at = &GetGameObject(); at && accepted; at = at->GetParent().Get()) {
        ForEachEnabled<ICanvasRaycastFilter>(*at, [&](ICanvasRaycastFilter& filter) {
            accepted = accepted && filter.IsRaycastLocationValid(screenPoint, eventCamera);
        });
        const Handle<Canvas> canvas = at->GetComponent<Canvas>();
        // Filters above a canvas that is sorted apart have no say. Those on the canvas's own
        // object have already been asked.
        if (canvas && canvas->IsSortedApart()) break;
    }
    return accepted;
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::FindFor(GetGameObject());
}

Base::Rect Graphic::GetPixelAdjustedRect() const {
    return GetRectTransform().GetRect();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::SetVerticesDirty() {
    MarkDirty(verticesDirty);
}

void Graphic::SetMaterialDirty() {
    MarkDirty(materialDirty);
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
}

void Graphic::OnCanvasHierarchyChanged() {
    SetAllDirty();
}

void Graphic::OnEnable() {
    Canvas::MarkOrderDirty(GetGameObject());
    SetAllDirty();
}

void Graphic::OnDisable() {
    Canvas::MarkOrderDirty(GetGameObject());
    MarkLayoutForRebuild(GetRectTransform());
    // A hidden mesh must not keep old atlas pages alive.
    mesh.Clear();
}

void Graphic::OnPopulateMesh(DrawList& target) {
    AddQuad(target, {}, ToEdges(GetPixelAdjustedRect()), {0.0f, 0.0f, 1.0f, 1.0f}, ToRgba8(GetColor()));
}

void Graphic::UpdateGeometry() {
    mesh.Clear();
    ++revision;
    const Base::Rect rect = GetPixelAdjustedRect();
    // A rectangle of negative size gets no mesh of its own, but the modifiers still run, on an
    // empty list.
    if (rect.width >= 0.0f && rect.height >= 0.0f) OnPopulateMesh(mesh);
    ForEachEnabled<IMeshModifier>(GetGameObject(), [&](IMeshModifier& modifier) { modifier.ModifyMesh(mesh); });
}

void Graphic::MarkDirty(bool& flag) {
    // Marks on a disabled graphic can be dropped, because OnEnable marks everything again.
    if (!IsActiveAndEnabled()) return;
    flag = true;
    // The exchange gives the old value, so only the first mark queues: SetAllDirty raises both
    // flags but queues once.
    if (!std::exchange(queued, true)) Shared<CanvasSystem>().QueueRebuild(*this);
}

/// What a graphic marks during its own rebuild is taken to be part of that rebuild.
void Graphic::Rebuild() {
    if (IsActiveAndEnabled() && GetCanvas()) {
        Guard(this, [this] {
            if (verticesDirty) UpdateGeometry();
            if (!materialDirty) return;
            materialInUse = GetMaterialForRendering();
            UpdateMaterial();
        });
    }
    // This must also run when the work above was skipped: if `queued` stayed true, MarkDirty would
    // never queue the graphic again. Marks dropped for want of a canvas return with
    // OnCanvasHierarchyChanged.
    verticesDirty = materialDirty = queued = false;
}

}  // namespace Engine
