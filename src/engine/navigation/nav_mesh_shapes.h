#pragma once

#include "engine/core/component.h"
#include "engine/navigation/nav_mesh_plan.h"

namespace Engine {

/// A footprint in its object's x-z plane: a rectangle, or any outline. It counts as it stands when the mesh is built,
/// active or not, unless the component is disabled.
class NavMeshShape : public Component {
public:
    static void Describe(Base::TypeBuilder<NavMeshShape>& type);

    virtual void AddTo(NavMeshPlan& plan) const = 0;

protected:
    void OnAfterDeserialise() override;
    NavMeshPlan::Outline GetWorldOutline() const;

private:
    Base::Vec2 center{0.0f};
    Base::Vec2 size{1.0f};
    /// Takes the place of the rectangle.
    NavMeshPlan::Outline outline;
};

/// Level ground to walk on, at its object's height.
class NavMeshGround : public NavMeshShape {
public:
    static void Describe(Base::TypeBuilder<NavMeshGround>& type);

    void AddTo(NavMeshPlan& plan) const override;

protected:
    void OnAfterDeserialise() override;

private:
    int area = 0;
};

/// A hole in the ground of every area.
class NavMeshObstacle : public NavMeshShape {
public:
    void AddTo(NavMeshPlan& plan) const override;
};

}  // namespace Engine
