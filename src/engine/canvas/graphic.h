#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "engine/canvas/ui_behaviour.h"
#include "engine/render/draw_list.h"

namespace Engine {

class Camera;
class Canvas;
class Material;

/// A component that can refuse pointer hits on the graphics of its object and of those below it.
class ICanvasRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Base::Vec2 screenPoint, const Camera* eventCamera) = 0;

protected:
    ~ICanvasRaycastFilter() = default;
};

/// A component that reworks the mesh of the graphic on its object.
class IMeshModifier {
public:
    virtual void ModifyMesh(DrawList& mesh) = 0;

protected:
    ~IMeshModifier() = default;
};

/// Something that a canvas draws and pointers can hit: a plain rectangle, unless a subclass builds another mesh. The
/// mesh is kept until it is marked dirty, and is then built again once, after layout. Masks clip every graphic.
class Graphic : public UiBehaviour {
public:
    static void Describe(Base::TypeBuilder<Graphic>& type);

    virtual Base::Color GetColor() const { return color; }
    virtual void SetColor(Base::Color value);
    /// Multiplies the finished mesh without building it again: how a control shows its state.
    Base::Color GetTint() const { return tint; }
    void SetTint(Base::Color value);

    /// The graphic's own material, or else the default one. None draws texture times colour.
    virtual Handle<Material> GetMaterial();
    virtual void SetMaterial(Handle<Material> value);
    virtual Handle<Material> GetDefaultMaterial() { return nullptr; }
    virtual Handle<Material> GetMaterialForRendering() { return GetMaterial(); }

    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// Whether canvas groups, masks and other filters let a pointer hit the graphic here. The caller has already
    /// found the point inside its rectangle.
    virtual bool Raycast(Base::Vec2 screenPoint, const Camera* eventCamera);

    /// The nearest canvas; null when there is none, or it is disabled.
    Canvas* GetCanvas() const;
    /// Its place in the drawing order of the canvas that sorts it, as of the last `Canvas::GetGraphics`.
    int GetDepth() const { return depth; }
    /// The rectangle to fill, in local space.
    Base::Rect GetPixelAdjustedRect() const;
    /// As last built, in local space.
    const DrawList& GetMesh() const { return mesh; }

    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    /// Resizes the rectangle to the size of what it shows.
    virtual void SetNativeSize() {}

    void OnRectTransformDimensionsChange() override;
    void OnCanvasHierarchyChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { SetAllDirty(); }

    /// Fills an empty mesh, in local space and in the graphic's colour.
    virtual void OnPopulateMesh(DrawList& target);
    /// Builds the mesh and runs the modifiers over it.
    virtual void UpdateGeometry();
    /// Runs when the material has been marked dirty.
    virtual void UpdateMaterial() {}

private:
    friend class CanvasBatch;
    friend class CanvasSystem;

    void MarkDirty(bool& flag);
    void Rebuild();

    Base::Color color = Base::Color::White;
    Base::Color tint = Base::Color::White;
    Handle<Material> material;
    bool raycastTarget = true;

    DrawList mesh;
    /// Moves whenever the mesh or the tint does.
    unsigned revision = 0;
    Handle<Material> materialInUse;
    int depth = -1;
    bool verticesDirty = false;
    bool materialDirty = false;
    bool queued = false;
};

}  // namespace Engine
