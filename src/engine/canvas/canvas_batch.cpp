/*
 * Flattens the hierarchy below a canvas into one draw list in that canvas's space. A depth-first
 * walk records the graphics in drawing order, along with a tree of scopes that carry the alpha and
 * clipping of groups and masks down to them. Each request for the list then compares the scopes
 * and graphics with the state last seen, and joins the meshes again only if something differs. The
 * walk has to run first, because it makes the scopes and items that the comparison updates.
 */
#include "engine/canvas/canvas_batch.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {

namespace {

using Base::Mat4;
using Base::Vec2;
using Base::Vec4;

// Half a step of an 8-bit channel: anything fainter rounds to 0.
constexpr float FaintestAlpha = 0.5f / 255.0f;

/// (min x, min y, max x, max y) of points that have been put through a matrix.
template <class Points, class Position = std::identity>
Vec4 GetEdges(const Points& points, const Mat4& matrix, Position positionOf = {}) {
    // Starts inside out, so that the first point sets both corners. With no points the edges stay
    // reversed, which IsEmpty reports as empty.
    Vec2 min{Base::Infinity};
    Vec2 max{-Base::Infinity};
    for (const auto& point : points) {
        const Vec2 at = Base::TransformPoint(matrix, std::invoke(positionOf, point));
        min = glm::min(min, at);
        max = glm::max(max, at);
    }
    return {min, max};
}

// Edges that do not overlap come out reversed: x from 0 to 10 and from 20 to 30 gives 20 to 10,
// which IsEmpty recognises.
Vec4 Intersect(Vec4 a, Vec4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

bool IsEmpty(Vec4 edges) {
    return edges.x >= edges.z || edges.y >= edges.w;
}

/// Undoes the canvas's pose. Its depth may be scaled to nothing, as that of a flat thing often is.
std::optional<Mat4> GetWorldToCanvas(const Transform& canvas) {
    Mat4 matrix = canvas.GetLocalToWorld();
    // A zero depth column would make the determinant 0 and rule out an inverse, although x and y
    // are still usable.
    if (matrix[2] == Vec4(0.0f)) matrix[2] = Vec4(canvas.GetForward(), 0.0f);
    // This also turns away infinite and NaN determinants, not just 0.
    if (!std::isnormal(glm::determinant(matrix))) return std::nullopt;
    return glm::inverse(matrix);
}

}  // namespace

void CanvasBatch::RefreshOrder(Canvas& owner) {
    if (!std::exchange(orderDirty, false)) return;
    listDirty = true;
    items.clear();
    // Scope 0 stands for what lies above the canvas, and has no group or mask of its own.
    scopes.assign(1, Scope{});
    owner.graphics.clear();
    Gather(owner.GetGameObject(), owner, 0);
}

void CanvasBatch::Gather(const GameObject& object, Canvas& nearest, std::size_t scope) {
    CanvasGroup* group = FindEnabled<CanvasGroup>(object);
    RectTransform* mask = FindEnabled<Mask>(object) ? RectTransform::Of(object) : nullptr;
    if (group || mask) {
        // A scope is added after its parent, so the parent's index is always lower and
        // RefreshScopes can settle them all in one forward pass.
        scopes.push_back({scope, group, mask});
        scope = scopes.size() - 1;
    }

    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) {
        graphic.depth = static_cast<int>(items.size());
        items.push_back({&graphic, scope});
        nearest.graphics.emplace_back(&graphic);
    });

    for (int i = 0; i < object.GetChildCount(); ++i) {
        const GameObject& child = object.GetChild(i);
        if (!child.IsActiveInHierarchy()) continue;
        const Handle<Canvas> nested = child.GetComponent<Canvas>();
        if (!nested) {
            Gather(child, nearest, scope);
        } else if (nested->IsActiveAndEnabled() && !nested->overrideSorting) {
            nested->graphics.clear();
            Gather(child, *nested, scope);
        }
    }
}

const DrawList& CanvasBatch::GetDrawList(Canvas& owner) {
    RefreshOrder(owner);
    const std::optional<Mat4> worldToCanvas = GetWorldToCanvas(owner.GetTransform());
    if (!worldToCanvas) {
        list.Clear();
        // Leaves the list marked, so that it is filled again once the canvas can be inverted.
        listDirty = true;
        return list;
    }

    RefreshScopes(owner, *worldToCanvas);
    RefreshItems();
    if (std::exchange(listDirty, false)) {
        list.Clear();
        for (const Item& item : items) Append(item, *worldToCanvas);
    }
    return list;
}

void CanvasBatch::RefreshScopes(const Canvas& owner, const Mat4& worldToCanvas) {
    const Handle<GameObject> above = owner.GetGameObject().GetParent();
    // Starts at the parent, because a group on the canvas's own object already has a scope from
    // Gather and would count twice.
    listDirty |= Assign(scopes.front().alpha, above ? CanvasGroup::GetEffectOn(*above).alpha : 1.0f);

    for (Scope& scope : std::span(scopes).subspan(1)) {
        float alpha = scopes[scope.parent].alpha;
        // A group at 0.4 inside a scope at 0.5 comes to 0.2, or stays at 0.4 if it ignores its
        // parents.
        if (scope.group) alpha = scope.group->GetAlpha() * (scope.group->GetIgnoreParentGroups() ? 1.0f : alpha);
        listDirty |= Assign(scope.alpha, alpha);

        const std::optional<Vec4>& outer = scopes[scope.parent].clip;
        if (scope.mask) {
            const Vec4 edges = GetEdges(scope.mask->GetWorldCorners(), worldToCanvas);
            listDirty |= Assign(scope.clip, std::optional(Intersect(edges, outer.value_or(edges))));
        } else {
            listDirty |= Assign(scope.clip, outer);
        }
    }
}

void CanvasBatch::RefreshItems() {
    for (Item& item : items) {
        const Graphic& graphic = *item.graphic;
        // The operator |= runs Assign even when the list is already dirty. Skipping it would leave
        // old values behind, and they would force another rebuild next time.
        listDirty |= Assign(item.revision, graphic.revision);
        listDirty |= Assign(item.worldVersion, graphic.GetTransform().GetWorldVersion());
        listDirty |= Assign(item.shading, GraphicShading::Of(graphic.materialInUse.Get()));
    }
}

void CanvasBatch::Append(const Item& item, const Mat4& worldToCanvas) {
    const Graphic& graphic = *item.graphic;
    const Scope& scope = scopes[item.scope];
    const Base::Color tint = graphic.tint.WithAlpha(graphic.tint.a * scope.alpha);
    const DrawList& mesh = graphic.mesh;
    if (mesh.IsEmpty() || tint.a < FaintestAlpha) return;

    const Mat4 toCanvas = worldToCanvas * graphic.GetTransform().GetLocalToWorld();
    if (scope.clip && IsEmpty(Intersect(*scope.clip, GetEdges(mesh.GetVertices(), toCanvas, &DrawVertex::position))))
        return;

    const Base::Rect rect = graphic.GetPixelAdjustedRect();
    const auto restyle = [&](DrawStyle& style) {
        style.clip = scope.clip;
        if (style.shading == DrawShading::Sprite) style.shading = item.shading.mode;
    };
    for (DrawVertex& vertex : list.Append(mesh, restyle)) {
        // The shading is looked up at the untransformed position, so this must come before the
        // vertex is moved into canvas space.
        TintVertex(vertex, tint * item.shading.GetColorAt(vertex.position, rect));
        vertex.position = Base::TransformPoint(toCanvas, vertex.position);
    }
}

}  // namespace Engine
