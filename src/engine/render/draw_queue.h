#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/layers.h"
#include "engine/render/draw_list.h"

namespace Engine {

class Camera;

enum class DrawSpace {
    /// Pixels of the screen from its bottom left, over every camera.
    Overlay,
    /// Pixels of one camera's picture from its bottom left, over that camera's world.
    Camera,
    World,
};

/// Where and when a draw list is drawn.
struct DrawPlacement {
    DrawSpace space = DrawSpace::World;
    /// From the list's own space into `space`.
    glm::mat4 matrix{1};
    /// When given, no other camera draws the list. `DrawSpace::Camera` needs it.
    const Camera* camera = nullptr;
    /// The scene object's layer, for the camera's culling mask.
    int layer = 0;
    /// Higher is drawn later. Among equals the world draws far before near, and then the order of submission holds.
    int sortingOrder = 0;
    /// Whether solid things in front hide it. Only in the world.
    bool depthTest = true;
};

/// Gathers the draw lists of one pass: a camera's, or the overlay's.
class DrawQueue {
public:
    struct Entry {
        const DrawList* list = nullptr;
        DrawPlacement placement;
        float depth = 0;
        std::size_t sequence = 0;
    };

    /// Takes no notice of a list that belongs to another pass. The list must stay as it is until the pass is drawn.
    void Submit(const DrawList& list, const DrawPlacement& placement);

    /// None in the overlay's pass.
    const Camera* GetCamera() const { return camera; }
    /// The camera's axes in the world, for things that face it.
    glm::vec3 GetViewRight() const { return cameraToWorld[0]; }
    glm::vec3 GetViewUp() const { return cameraToWorld[1]; }
    glm::vec3 GetViewForward() const { return cameraToWorld[2]; }

    void BeginOverlay();
    void BeginCamera(const Camera& passCamera, const glm::mat4& passCameraToWorld, LayerMask passCullingMask);
    /// Everything submitted, in drawing order.
    const std::vector<Entry>& Sort();

private:
    bool Accepts(const DrawPlacement& placement) const;

    const Camera* camera = nullptr;
    glm::mat4 cameraToWorld{1};
    LayerMask cullingMask = 0;
    std::vector<Entry> entries;
};

/// Something that hands over draw lists: a canvas, a text in the world, a particle system.
class DrawSource {
public:
    /// Called for each pass of a frame that is drawn, and never otherwise. Must change nothing in the scene.
    virtual void CollectDraws(DrawQueue& queue) = 0;

protected:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;
    ~DrawSource() { StopDrawing(); }

    /// For OnEnable and OnDisable. Sources are asked in the order they started.
    void StartDrawing();
    void StopDrawing();

private:
    std::weak_ptr<std::vector<DrawSource*>> registry;
};

/// The sources that are drawing now.
struct DrawSources {
    std::shared_ptr<std::vector<DrawSource*>> all = std::make_shared<std::vector<DrawSource*>>();
};

}  // namespace Engine
