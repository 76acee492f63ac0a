#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/graphic_shading.h"
#include "engine/core/fwd.h"
#include "engine/render/draw_list.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;

/// What one canvas draws: its graphics in order, and their meshes joined into one list in the canvas's space. The
/// order and the list are each made again only when something in them has changed.
class CanvasBatch {
public:
    void MarkOrderDirty() { orderDirty = true; }
    void RefreshOrder(Canvas& owner);
    const DrawList& GetDrawList(Canvas& owner);

private:
    /// The reach of a canvas group or a mask, and what it comes to with the scopes around it.
    struct Scope {
        std::size_t parent = 0;
        Handle<CanvasGroup> group;
        Handle<RectTransform> mask;
        float alpha = 1.0f;
        std::optional<Base::Vec4> clip;
    };

    /// A graphic, and the state it was last drawn in.
    struct Item {
        Handle<Graphic> graphic;
        std::size_t scope = 0;
        unsigned revision = 0;
        unsigned worldVersion = 0;
        GraphicShading shading;
    };

    void Gather(const GameObject& object, Canvas& nearest, std::size_t scope);
    void RefreshScopes(const Canvas& owner, const Base::Mat4& worldToCanvas);
    void RefreshItems();
    void Append(const Item& item, const Base::Mat4& worldToCanvas);

    std::vector<Scope> scopes;
    std::vector<Item> items;
    DrawList list;
    bool orderDirty = true;
    bool listDirty = true;
};

}  // namespace Engine
