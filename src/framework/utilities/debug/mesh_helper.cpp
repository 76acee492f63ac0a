#include "framework/utilities/debug/mesh_helper.h"

#include <cmath>
#include <vector>

#include "base/errors.h"
#include "engine/render/mesh.h"

namespace Quorbit::Helper::MeshHelper {

using Base::Vec2;
using Base::Vec3;

namespace {

constexpr float TwoPi = 6.2831855f;

struct Geometry {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
};

void Transform(std::vector<Vec3>& vectors, Vec3 origin) {
    for (Vec3& vector : vectors) vector += origin;
}

void Transform(std::vector<Vec3>& vectors, Maths::Normal generationAxis) {
    const Base::Quat turn = Base::FromToRotation(defaultGenerationAxis, generationAxis);
    for (Vec3& vector : vectors) vector = turn * vector;
}

void Transform(std::vector<Vec3>& vectors, Vec3 origin, Maths::Normal generationAxis) {
    Transform(vectors, generationAxis);
    Transform(vectors, origin);
}

void Fill(Engine::Mesh& mesh, Geometry geometry, std::string name) {
    mesh.Clear();
    mesh.SetName(std::move(name));
    mesh.SetVertices(std::move(geometry.vertices));
    mesh.SetNormals(std::move(geometry.normals));
    mesh.SetUvs(std::move(geometry.uvs));
    mesh.SetTriangles(std::move(geometry.triangles));
}

/// Turned and moved.
void Fill(Engine::Mesh& mesh, Geometry geometry, Vec3 origin, Maths::Normal generationAxis, std::string name) {
    Transform(geometry.vertices, origin, generationAxis);
    Transform(geometry.normals, generationAxis);
    Fill(mesh, std::move(geometry), std::move(name));
}

Vec3 NormalisedOrZero(Vec3 vector) {
    return Maths::Normal(vector).ToVector3();
}

}  // namespace

void GenerateCuboid(Engine::Mesh& mesh, Vec3 size, Vec3 origin, Maths::Normal generationAxis, std::string name) {
    const Vec3 h = size * 0.5f;
    const Vec3 corners[] = {{-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z},
                            {-h.x, h.y, h.z},  {h.x, h.y, h.z},  {h.x, h.y, -h.z},  {-h.x, h.y, -h.z}};
    struct Face {
        int corners[4];
        Vec3 normal;
    };
    const Face faces[] = {{{0, 1, 2, 3}, Base::Down}, {{7, 4, 0, 3}, Base::Left},  {{4, 5, 1, 0}, Base::Forward},
                          {{6, 7, 3, 2}, Base::Back}, {{5, 6, 2, 1}, Base::Right}, {{7, 6, 5, 4}, Base::Up}};
    const Vec2 faceUvs[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    Geometry geometry;
    for (const Face& face : faces) {
        const int base = static_cast<int>(geometry.vertices.size());
        for (int i = 0; i < 4; ++i) {
            geometry.vertices.push_back(corners[face.corners[i]]);
            geometry.normals.push_back(face.normal);
            geometry.uvs.push_back(faceUvs[i]);
        }
        geometry.triangles.insert(geometry.triangles.end(), {base + 3, base + 1, base, base + 3, base + 2, base + 1});
    }
    Fill(mesh, std::move(geometry), origin, generationAxis, std::move(name));
}

Engine::Handle<Engine::Mesh> GenerateCuboid(Vec3 size, Vec3 origin, Maths::Normal generationAxis, std::string name) {
    const auto mesh = Engine::Asset::Create<Engine::Mesh>();
    GenerateCuboid(*mesh, size, origin, generationAxis, std::move(name));
    return mesh;
}

void GenerateCone(Engine::Mesh& mesh, float near, float nearRadius, float far, float farRadius, int numSides,
                  Vec3 origin, Maths::Normal generationAxis, std::string name) {
    if (numSides < 3) throw Base::ArgumentOutOfRangeError("A cone needs at least 3 sides, not {}", numSides);
    const int n = numSides;
    const auto angle = [n](int k) { return static_cast<float>(k) / static_cast<float>(n) * TwoPi; };
    const auto ring = [&](int k, float height, float radius) {
        return Vec3(std::cos(angle(k)) * radius, height, std::sin(angle(k)) * radius);
    };
    const auto discUv = [&](int k) { return Vec2(std::cos(angle(k)) * 0.5f + 0.5f, std::sin(angle(k)) * 0.5f + 0.5f); };

    Geometry g;
    g.vertices.push_back({0, near, 0});
    g.normals.push_back(Base::Down);
    g.uvs.push_back({0.5f, 0.5f});
    for (int k = 1; k <= n; ++k) {
        g.vertices.push_back(ring(k, near, nearRadius));
        g.normals.push_back(Base::Down);
        g.uvs.push_back(discUv(k));
    }
    g.vertices.push_back({0, far, 0});
    g.normals.push_back(Base::Up);
    g.uvs.push_back({0.5f, 0.5f});
    for (int k = 1; k <= n; ++k) {
        g.vertices.push_back(ring(k, far, farRadius));
        g.normals.push_back(Base::Up);
        // One step ahead of the vertex's own angle.
        g.uvs.push_back(discUv(n + 1 + k));
    }
    for (int k = 0; k <= n; ++k) {
        // The last pair closes the side where the first one began.
        const int side = k == n ? 0 : k;
        const float across = k == n ? 1.0f : static_cast<float>(k) / static_cast<float>(n);
        g.vertices.push_back(ring(side, far, farRadius));
        g.vertices.push_back(ring(side, near, nearRadius));
        const Vec3 outwards(std::cos(angle(side)), 0, std::sin(angle(side)));
        g.normals.insert(g.normals.end(), {outwards, outwards});
        g.uvs.insert(g.uvs.end(), {Vec2(across, 1), Vec2(across, 0)});
    }

    for (int t = 1; t < n; ++t) g.triangles.insert(g.triangles.end(), {0, t, t + 1});
    g.triangles.insert(g.triangles.end(), {0, n, 1});
    for (int t = n; t < 2 * n; ++t) g.triangles.insert(g.triangles.end(), {t + 2, t + 1, n + 1});
    g.triangles.insert(g.triangles.end(), {n + 2, 2 * n + 1, n + 1});
    for (int s = 2 * n + 2; s <= 4 * n; s += 2)
        g.triangles.insert(g.triangles.end(), {s + 2, s + 1, s, s + 2, s + 3, s + 1});
    Fill(mesh, std::move(g), origin, generationAxis, std::move(name));
}

Engine::Handle<Engine::Mesh> GenerateCone(float near, float nearRadius, float far, float farRadius, int numSides,
                                          Vec3 origin, Maths::Normal generationAxis, std::string name) {
    const auto mesh = Engine::Asset::Create<Engine::Mesh>();
    GenerateCone(*mesh, near, nearRadius, far, farRadius, numSides, origin, generationAxis, std::move(name));
    return mesh;
}

void GenerateCone(Engine::Mesh& mesh, float near, float far, Maths::Angle fov, int numSides, Vec3 origin,
                  Maths::Normal generationAxis, std::string name) {
    GenerateCone(mesh, near, fov.Sin() * near, far, fov.Sin() * far, numSides, origin, generationAxis, std::move(name));
}

Engine::Handle<Engine::Mesh> GenerateCone(float near, float far, Maths::Angle fov, int numSides, Vec3 origin,
                                          Maths::Normal generationAxis, std::string name) {
    const auto mesh = Engine::Asset::Create<Engine::Mesh>();
    GenerateCone(*mesh, near, far, fov, numSides, origin, generationAxis, std::move(name));
    return mesh;
}

void GenerateCylinder(Engine::Mesh& mesh, float height, float radius, int nbSides, Vec3 origin,
                      Maths::Normal generationAxis, std::string name) {
    GenerateCone(mesh, 0, radius, height, radius, nbSides, origin, generationAxis, std::move(name));
}

Engine::Handle<Engine::Mesh> GenerateCylinder(float height, float radius, int nbSides, Vec3 origin,
                                              Maths::Normal generationAxis, std::string name) {
    const auto mesh = Engine::Asset::Create<Engine::Mesh>();
    GenerateCylinder(*mesh, height, radius, nbSides, origin, generationAxis, std::move(name));
    return mesh;
}

void GenerateFrustum(Engine::Mesh& mesh, float near, float far, Maths::Angle fov, Vec3 origin,
                     Maths::Normal generationAxis, std::string name) {
    GenerateCone(mesh, near, far, fov, 4, origin, generationAxis, std::move(name));
}

Engine::Handle<Engine::Mesh> GenerateFrustum(float near, float far, Maths::Angle fov, Vec3 origin,
                                             Maths::Normal generationAxis, std::string name) {
    const auto mesh = Engine::Asset::Create<Engine::Mesh>();
    GenerateFrustum(*mesh, near, far, fov, origin, generationAxis, std::move(name));
    return mesh;
}

void GenerateTorus(Engine::Mesh& mesh, Vec3 origin, Maths::Normal generationAxis, std::string name) {
    constexpr int RingSteps = 24;
    constexpr int TubeSteps = 18;
    constexpr float TubeRadius = 0.3f;
    constexpr int Columns = TubeSteps + 1;
    constexpr int VertexCount = (RingSteps + 1) * Columns;

    Geometry g;
    for (int i = 0; i <= RingSteps; ++i) {
        const float theta = i == RingSteps ? 0.0f : static_cast<float>(i) / RingSteps * TwoPi;
        const Vec3 centre(std::cos(theta), 0, std::sin(theta));
        const Base::Quat turn = Base::AngleAxis(-theta * Base::RadToDeg, Base::Up);
        for (int j = 0; j <= TubeSteps; ++j) {
            const float phi = j == TubeSteps ? 0.0f : static_cast<float>(j) / TubeSteps * TwoPi;
            const Vec3 vertex = centre + turn * Vec3(std::sin(phi) * TubeRadius, std::cos(phi) * TubeRadius, 0);
            g.vertices.push_back(vertex);
            g.normals.push_back(NormalisedOrZero(vertex - centre));
            g.uvs.push_back({static_cast<float>(i) / RingSteps, static_cast<float>(j) / TubeSteps});
        }
    }
    // Room is kept for six indices a vertex; what is not written stays 0.
    g.triangles.assign(static_cast<std::size_t>(VertexCount) * 6, 0);
    std::size_t at = 0;
    for (int i = 0; i <= RingSteps; ++i) {
        for (int j = 0; j < TubeSteps; ++j) {
            if (at >= g.triangles.size() - 6) break;
            const int current = i * Columns + j;
            const int next = i < RingSteps ? (i + 1) * Columns + j : j;
            for (const int index : {current, next, next + 1, current, next + 1, current + 1}) g.triangles[at++] = index;
        }
    }
    Fill(mesh, std::move(g), origin, generationAxis, std::move(name));
}

Engine::Handle<Engine::Mesh> GenerateTorus(Vec3 origin, Maths::Normal generationAxis, std::string name) {
    const auto mesh = Engine::Asset::Create<Engine::Mesh>();
    GenerateTorus(*mesh, origin, generationAxis, std::move(name));
    return mesh;
}

void GenerateSphere(Engine::Mesh& mesh, float radius, Vec3 origin, std::string name) {
    constexpr int Meridians = 24;
    constexpr int Rings = 16;
    constexpr int Columns = Meridians + 1;
    constexpr int VertexCount = Rings * Columns + 2;
    constexpr int Last = VertexCount - 1;
    constexpr float Pi = 3.1415927f;

    Geometry g;
    g.vertices.push_back(Base::Up * radius);
    g.uvs.push_back({0, 1});
    for (int a = 0; a < Rings; ++a) {
        const float beta = Pi * static_cast<float>(a + 1) / (Rings + 1);
        for (int b = 0; b <= Meridians; ++b) {
            const float gamma = b == Meridians ? 0.0f : TwoPi * static_cast<float>(b) / Meridians;
            g.vertices.push_back(
                Vec3(std::sin(beta) * std::cos(gamma), std::cos(beta), std::sin(beta) * std::sin(gamma)) * radius);
            g.uvs.push_back({static_cast<float>(b) / Meridians, 1.0f - static_cast<float>(a + 1) / (Rings + 1)});
        }
    }
    g.vertices.push_back(Base::Up * -radius);
    g.uvs.push_back({0, 0});
    for (const Vec3& vertex : g.vertices) g.normals.push_back(NormalisedOrZero(vertex));

    g.triangles.assign(static_cast<std::size_t>(VertexCount) * 6, 0);
    std::size_t at = 0;
    const auto add = [&](std::initializer_list<int> indices) {
        for (const int index : indices) g.triangles[at++] = index;
    };
    for (int b = 0; b < Meridians; ++b) add({b + 2, b + 1, 0});
    for (int a = 0; a < Rings - 1; ++a) {
        for (int b = 0; b < Meridians; ++b) {
            const int current = b + a * Columns + 1;
            const int next = current + Columns;
            add({current, current + 1, next + 1, current, next + 1, next});
        }
    }
    for (int b = 0; b < Meridians; ++b) add({Last, Last - 2 - b, Last - 1 - b});
    // Only moved: the poles stay on the y axis.
    Transform(g.vertices, origin);
    Fill(mesh, std::move(g), std::move(name));
}

Engine::Handle<Engine::Mesh> GenerateSphere(float radius, Vec3 origin, std::string name) {
    const auto mesh = Engine::Asset::Create<Engine::Mesh>();
    GenerateSphere(*mesh, radius, origin, std::move(name));
    return mesh;
}

}  // namespace Quorbit::Helper::MeshHelper
