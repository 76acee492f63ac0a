#pragma once

#include <memory>

#include "framework/runtime/managers/managed_behaviour.h"
#include "framework/runtime/managers/manager.h"

namespace Engine {
class Camera;
class Canvas;
class RenderTexture;
}  // namespace Engine

namespace Quorbit {
class SceneManager;
namespace Hierarchy {
class SceneInitialiser;
}
}  // namespace Quorbit

namespace Quorbit::Ui {

class UiRenderTextureManager;

/// One picture that the render-texture manager draws on demand: an object template, 3D or UI, instantiated in the
/// manager's own scene and seen by its camera. Set it up, then render it as often as needed.
class UiRenderTexture : public ManagedBehaviour<UiRenderTextureManager> {
public:
    Engine::Handle<Engine::GameObject> GetPrefab() const { return prefab; }
    Base::Vec3 GetOffset() const { return offset; }
    Base::Quat GetRotation() const { return rotation; }
    bool IsOrthographic() const { return orthographic; }
    float GetOrthographicSize() const { return orthographicSize; }
    float GetNear() const { return nearClip; }
    float GetFar() const { return farClip; }
    float GetFov() const { return fov; }
    Engine::Handle<Engine::GameObject> GetPrefabInstance() const { return prefabInstance; }
    Engine::Handle<Engine::RenderTexture> GetTexture() const { return texture; }
    bool IsUi() const { return ui; }

    // A new set-up makes a new texture and a new instance of the template. Each throws InvalidOperationError for a
    // target of the other kind.
    void Setup(int width, int height, Engine::Handle<Engine::GameObject> targetPrefab, Base::Vec3 targetOffset,
               Base::Quat targetRotation, float cameraNearClip, float cameraFarClip, float cameraFov);
    void SetupOrthographic(int width, int height, Engine::Handle<Engine::GameObject> targetPrefab,
                           Base::Vec3 targetOffset, Base::Quat targetRotation, float cameraNearClip,
                           float cameraFarClip, float cameraSize);
    void SetupUi(int width, int height, Engine::Handle<Engine::GameObject> uiPrefabTarget);

    void Render();
    /// Renders, releases the target, and hands the texture over to the caller.
    Engine::Handle<Engine::RenderTexture> RenderAndRelease();
    void ConfigureForUi() { ui = true; }

    /// Destroys its object too.
    void OnShutdown() override;

private:
    void SetupCore(int width, int height, Engine::Handle<Engine::GameObject> targetPrefab, Base::Vec3 targetOffset,
                   Base::Quat targetRotation, float cameraNearClip, float cameraFarClip);

    Engine::Handle<Engine::GameObject> prefab;
    Base::Vec3 offset{0.0f};
    Base::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool orthographic = false;
    float orthographicSize = 0.0f;
    float nearClip = 0.0f;
    float farClip = 0.0f;
    float fov = 0.0f;
    Engine::Handle<Engine::GameObject> prefabInstance;
    Engine::Handle<Engine::RenderTexture> texture;
    bool ui = false;
};

/// Renders object templates into textures, on demand. Its off-screen scene, with one camera that draws only when
/// asked and one canvas, exists only while it has targets.
class UiRenderTextureManager : public Manager {
public:
    static constexpr std::string_view RenderLayerName = "RenderTexture";

    bool IsPrepared() const { return scene != nullptr; }

    /// A new, inactive target. Unless `persistDeactivate`, it goes when the manager is deactivated.
    Engine::Handle<UiRenderTexture> CreateRenderTexture(bool ui, bool persistDeactivate);
    /// An instance of the target's template, under the target and on the render layer.
    Engine::Handle<Engine::GameObject> SetupRenderTexture(UiRenderTexture& renderTexture);
    void Render(UiRenderTexture& target);
    /// Once the last target has gone, so does the scene.
    void Release(UiRenderTexture& renderTexture);

    /// Throws InvalidOperationError when the engine has no layer of that name.
    void Prepare();
    void Finish();

protected:
    void OnShutdown() override;

private:
    Hierarchy::SceneInitialiser& GetSceneInitialiser() const;
    SceneManager& GetSceneManager() const;

    std::shared_ptr<IScene> scene;
    Engine::Handle<Engine::Camera> renderCamera;
    Engine::Handle<Engine::Canvas> renderCanvas;
    int renderLayer = 0;
};

/// Settings for the tool that fills the UI's sprite atlas; the game does nothing with them.
class UiSpriteAtlasUpdater : public VantleBehaviour {
public:
    struct Folder {
        enum class FilterType { Sprites, Folders };
        friend DESCRIBE_ENUM(FilterType, Sprites, Folders)

        static void Describe(Base::TypeBuilder<Folder>& type);

        std::string folder;
        FilterType filterType = FilterType::Sprites;
        std::string filter;
    };

    static void Describe(Base::TypeBuilder<UiSpriteAtlasUpdater>& type);

private:
    bool includeAllUiScenes = false;
    Engine::Handle<Engine::Asset> spriteAtlas;
    std::vector<Folder> folderList;
    std::vector<Engine::Handle<UiSpriteAtlasUpdater>> exclusionList;
    std::string ignoreFilter;
    std::vector<Engine::Handle<Engine::Asset>> ignoreList;
    std::vector<Engine::Handle<Engine::Asset>> unusedSpriteList;
};

}  // namespace Quorbit::Ui
