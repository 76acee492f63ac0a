#pragma once

#include "base/geometry.h"
#include "engine/core/component.h"

namespace Engine {

/// A shape that rays can hit while it is enabled, on its object's layer. Nothing collides or falls.
class Collider : public Component {
public:
    static void Describe(Base::TypeBuilder<Collider>& type);

    /// In the object's own space.
    Base::Vec3 GetCenter() const { return center; }
    void SetCenter(Base::Vec3 value) { center = value; }

    /// In the world, also while disabled.
    virtual Base::Bounds GetBounds() const = 0;
    /// How far along the ray, whose direction is a unit vector, the shape begins. None from inside it.
    virtual std::optional<float> Raycast(const Base::Ray& ray) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Base::Vec3 center{0.0f};
};

class BoxCollider : public Collider {
public:
    static void Describe(Base::TypeBuilder<BoxCollider>& type);

    Base::Vec3 GetSize() const { return size; }
    void SetSize(Base::Vec3 value) { size = value; }

    Base::Bounds GetBounds() const override;
    std::optional<float> Raycast(const Base::Ray& ray) const override;

private:
    Base::Bounds GetLocalBounds() const { return {GetCenter(), glm::abs(size)}; }

    Base::Vec3 size{1.0f};
};

/// Stays round under an uneven scale, of which it takes the largest axis.
class SphereCollider : public Collider {
public:
    static void Describe(Base::TypeBuilder<SphereCollider>& type);

    float GetRadius() const { return radius; }
    void SetRadius(float value) { radius = value; }

    Base::Bounds GetBounds() const override;
    std::optional<float> Raycast(const Base::Ray& ray) const override;

private:
    float radius = 0.5f;
};

}  // namespace Engine
