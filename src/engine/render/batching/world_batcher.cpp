#include "engine/render/batching/world_batcher.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/batching/baked_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_scene.h"
#include "engine/render/sorting_group.h"
#include "engine/render/texture.h"

namespace Engine {

namespace {

using Base::Vec2;
using Base::Vec3;

/// Shadows fall on what lies between the ground, at height 0, and this height.
constexpr float HighestReceiver = 5.0f;
/// How far past the middle of the view shadows reach, for a camera that sees the horizon.
constexpr float ShadowReach = 60.0f;
/// How far towards the sun something can be and still cast into the view.
constexpr float CasterMargin = 30.0f;

constexpr int SmallShadowMap = 1024;
constexpr int LargeShadowMap = 2048;
constexpr int LargestPictureForSmallMap = 1400;

/// Rounds up to one of four sizes in each doubling, so that the shadow map's texels seldom change during a zoom.
float SnapSize(float size) {
    return std::exp2(std::ceil(std::log2(std::max(size, 1.0f)) * 4.0f) / 4.0f);
}

/// The box, in the sun's space, around everything in view that can receive a shadow.
Base::Bounds MeasureReceivers(const Camera& camera, Base::Quat worldToSun) {
    const Base::Ray middle = camera.ViewportPointToRay({0.5f, 0.5f});
    const float reach = std::min(Base::Plane().Raycast(middle).value_or(0.0f) + ShadowReach, camera.GetFarClipPlane());

    std::optional<Base::Bounds> bounds;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Base::Ray ray = camera.ViewportPointToRay(corner);
        const float toGround = Base::Plane().Raycast(ray).value_or(reach);
        const float toTop = ray.origin.y > HighestReceiver ? toGround * (1.0f - HighestReceiver / ray.origin.y) : 0.0f;
        for (const float distance : {toGround, toTop}) {
            const Vec3 point = worldToSun * ray.GetPoint(std::min(distance, reach));
            if (!bounds) bounds = Base::Bounds{point};
            bounds->Encapsulate(point);
        }
    }
    return *bounds;
}

/// A mesh is drawn at its far level where the far level strays from the full one by less than a pixel of a phone's
/// picture in portrait, 540 by 960, as large as the picture, at the point of the mesh nearest the camera. Judged by the
/// picture's share rather than by pixels, the triangles of a view stay alike at every size of the window; judged by
/// its area rather than its height, a landscape picture, which shows more of the world beside the same height, counts
/// as the larger picture that it is.
constexpr float ReferencePixels = 540.0f * 960.0f;

/// The largest factor by which the renderer's object stretches its mesh.
float GetLargestScale(const MeshRenderer& renderer) {
    const Base::Mat4& matrix = renderer.GetTransform().GetLocalToWorld();
    return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

/// In view, the far level wherever it strays by less than a pixel.
MeshDetail ChooseDetail(const MeshRenderer& renderer, const Camera& camera) {
    const float tolerance = renderer.GetSharedMesh()->GetFarTolerance();
    if (tolerance <= 0.0f) return MeshDetail::Full;
    const Transform& eye = camera.GetTransform();
    const float depth =
        glm::dot(renderer.GetBounds().ClosestPoint(eye.GetPosition()) - eye.GetPosition(), eye.GetForward());
    const Vec2 half = camera.GetHalfSizeAt(std::max(depth, camera.GetNearClipPlane()));
    const float pixel = 2.0f * std::sqrt(half.x * half.y / ReferencePixels);
    return tolerance * GetLargestScale(renderer) < pixel ? MeshDetail::Far : MeshDetail::Full;
}

/// The far level casts shadows where it strays by less than this share of a texel of the small shadow map, finer
/// than that map can show. The large map is for a larger picture, which shows the same view larger, so its shadows
/// are judged by the texels that the small map would have over the same ground.
constexpr float FarShareOfShadowTexel = 0.75f;

MeshDetail ChooseShadowDetail(const MeshRenderer& renderer, float smallMapTexelSize) {
    const float tolerance = renderer.GetSharedMesh()->GetFarTolerance();
    const bool isFinerThanTexel =
        tolerance > 0.0f && tolerance * GetLargestScale(renderer) < smallMapTexelSize * FarShareOfShadowTexel;
    return isFinerThanTexel ? MeshDetail::Far : MeshDetail::Full;
}

bool IsInView(const MeshRenderer& renderer, const Camera& camera, const Viewpoint& view) {
    return (camera.GetCullingMask() & Layers::MaskOf(renderer.GetGameObject().GetLayer())) != 0 &&
           renderer.GetSharedMesh() && view.Sees(renderer.GetBounds());
}

}  // namespace

const WorldBatches& WorldBatcher::Build(const Camera& camera) {
    world.viewProjection = camera.GetViewProjection();
    world.lighting = Light::GetCurrentLighting();
    world.indices.clear();
    world.batches.clear();

    if (world.lighting.shadowStrength > 0.0f) {
        FitShadowMap(camera);
        AddShadowCasters(camera);
    }
    world.shadowIndexCount = world.indices.size();
    AddVisibleMeshes(camera);
    return world;
}

void WorldBatcher::FitShadowMap(const Camera& camera) {
    const bool isLarge = std::max(camera.GetPixelWidth(), camera.GetPixelHeight()) > LargestPictureForSmallMap;
    world.shadowMapSize = isLarge ? LargeShadowMap : SmallShadowMap;

    const Base::Quat worldToSun = glm::inverse(Base::LookRotation(world.lighting.direction));
    const Base::Bounds receivers = MeasureReceivers(camera, worldToSun);
    const Vec2 size(SnapSize(receivers.size.x), SnapSize(receivers.size.y));
    const Vec2 texel = size / static_cast<float>(world.shadowMapSize);
    // The map moves by whole texels, or the edges of shadows would crawl as the camera pans.
    const Vec2 min = glm::round(Vec2(receivers.center) / texel) * texel - size * 0.5f;

    world.shadowTexelSize = std::max(texel.x, texel.y);
    world.shadowViewProjection = glm::orthoLH_NO(min.x, min.x + size.x, min.y, min.y + size.y,
                                                 receivers.GetMin().z - CasterMargin, receivers.GetMax().z + 1.0f) *
                                 glm::mat4_cast(worldToSun);
}

void WorldBatcher::AddShadowCasters(const Camera& camera) {
    const Viewpoint sun = Viewpoint::OfSun(world.lighting.direction, camera);
    const float smallMapTexelSize =
        world.shadowTexelSize * static_cast<float>(world.shadowMapSize) / static_cast<float>(SmallShadowMap);
    Shared<RenderScene>().meshRenderers.ForEach([&](MeshRenderer& renderer) {
        if (renderer.CastsShadows() && IsInView(renderer, camera, sun) && !renderer.IsBlended())
            renderer.Bake(ChooseShadowDetail(renderer, smallMapTexelSize)).CollectTriangles(sun, world.indices);
    });
}

void WorldBatcher::AddVisibleMeshes(const Camera& camera) {
    const Viewpoint view(camera);
    items.clear();
    Shared<RenderScene>().meshRenderers.ForEach([&](MeshRenderer& renderer) {
        if (IsInView(renderer, camera, view)) AddItem(renderer, camera);
    });
    std::ranges::sort(items, {}, [](const Item& item) {
        const PixelBuffer* group = item.blended ? nullptr : item.texture.get();
        return std::tuple(item.blended, item.sortingOrder, group, -item.priority, item.renderer->GetId());
    });

    for (const Item& item : items) {
        std::vector<WorldBatches::Batch>& batches = world.batches;
        if (batches.empty() || batches.back().texture != item.texture || batches.back().blended != item.blended)
            batches.push_back({item.texture, item.blended});
        item.renderer->Bake(item.detail).CollectTriangles(view, world.indices);
        batches.back().indexEnd = world.indices.size();
    }
}

/// Blended meshes go from far to near. Solid ones go from the top down, so that the ground is shaded only where it
/// shows.
void WorldBatcher::AddItem(MeshRenderer& renderer, const Camera& camera) {
    Item& item = items.emplace_back(
        Item{.renderer = &renderer, .blended = renderer.IsBlended(), .detail = ChooseDetail(renderer, camera)});
    if (const Handle<Material> material = renderer.GetSharedMaterial(); material && material->GetTexture())
        item.texture = material->GetTexture()->GetPixels();

    const Base::Bounds bounds = renderer.GetBounds();
    const float priority = item.blended ? camera.WorldToViewportPoint(bounds.center).z : bounds.GetMax().y;
    item.priority = std::isnan(priority) ? 0.0f : priority;
    if (item.blended) item.sortingOrder = SortingGroup::Resolve(renderer.GetGameObject(), renderer.GetSortingOrder());
}

}  // namespace Engine
