#pragma once

#include <string>

#include "base/maths.h"
#include "engine/core/fwd.h"
#include "framework/utilities/maths/angle.h"
#include "framework/utilities/maths/normal.h"

namespace Engine {
class Mesh;
}

/// Procedural primitives for tools. Each is laid out about `defaultGenerationAxis`, turned so that this axis points
/// along `generationAxis`, and moved to `origin`. One form of each fills a given mesh; the other makes a new one.
namespace Quorbit::Helper::MeshHelper {

inline const Maths::Normal defaultGenerationAxis = Maths::Normal::up;

/// 24 vertices and 12 triangles, centred on the origin.
void GenerateCuboid(Engine::Mesh& mesh, Base::Vec3 size, Base::Vec3 origin, Maths::Normal generationAxis,
                    std::string name);
Engine::Handle<Engine::Mesh> GenerateCuboid(Base::Vec3 size, Base::Vec3 origin, Maths::Normal generationAxis,
                                            std::string name);

/// A closed truncated cone between discs at heights `near` and `far` along the axis. Throws ArgumentOutOfRangeError for
/// fewer than 3 sides.
void GenerateCone(Engine::Mesh& mesh, float near, float nearRadius, float far, float farRadius, int numSides,
                  Base::Vec3 origin, Maths::Normal generationAxis, std::string name);
Engine::Handle<Engine::Mesh> GenerateCone(float near, float nearRadius, float far, float farRadius, int numSides,
                                          Base::Vec3 origin, Maths::Normal generationAxis, std::string name);
/// The radii are sin(fov) times the heights.
void GenerateCone(Engine::Mesh& mesh, float near, float far, Maths::Angle fov, int numSides, Base::Vec3 origin,
                  Maths::Normal generationAxis, std::string name);
Engine::Handle<Engine::Mesh> GenerateCone(float near, float far, Maths::Angle fov, int numSides, Base::Vec3 origin,
                                          Maths::Normal generationAxis, std::string name);

/// From height 0 to `height`.
void GenerateCylinder(Engine::Mesh& mesh, float height, float radius, int nbSides, Base::Vec3 origin,
                      Maths::Normal generationAxis, std::string name);
Engine::Handle<Engine::Mesh> GenerateCylinder(float height, float radius, int nbSides, Base::Vec3 origin,
                                              Maths::Normal generationAxis, std::string name);

/// A square frustum whose corners lie on the two axes across the generation axis.
void GenerateFrustum(Engine::Mesh& mesh, float near, float far, Maths::Angle fov, Base::Vec3 origin,
                     Maths::Normal generationAxis, std::string name);
Engine::Handle<Engine::Mesh> GenerateFrustum(float near, float far, Maths::Angle fov, Base::Vec3 origin,
                                             Maths::Normal generationAxis, std::string name);

/// A ring of radius 1 with a tube of radius 0.3.
void GenerateTorus(Engine::Mesh& mesh, Base::Vec3 origin, Maths::Normal generationAxis, std::string name);
Engine::Handle<Engine::Mesh> GenerateTorus(Base::Vec3 origin, Maths::Normal generationAxis, std::string name);

/// 16 rings of 25 vertices between two poles on the y axis.
void GenerateSphere(Engine::Mesh& mesh, float radius, Base::Vec3 origin, std::string name);
Engine::Handle<Engine::Mesh> GenerateSphere(float radius, Base::Vec3 origin, std::string name);

}  // namespace Quorbit::Helper::MeshHelper
