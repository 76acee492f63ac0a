/*
 * Draws prefabs into textures with one camera and one canvas, kept in a scene of their own and
 * shared by all targets. CreateRenderTexture() makes a target, a set-up call gives it a texture
 * and a prefab instance, and Render() switches that target on, points the camera at its texture,
 * draws and switches it off again. UI targets hang under the canvas, others under the camera. The
 * scene is built for the first target and unloaded when the last managed one is released or the
 * manager shuts down; a later target builds it anew.
 */
#include "ui/widgets/ui_render_texture_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/instantiate.h"
#include "engine/core/layers.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "framework/runtime/hierarchy/scene_initialiser.h"
#include "framework/runtime/scenes/scene_manager.h"

namespace Quorbit::Ui {
namespace {

void SetLayerOfAll(Engine::GameObject& root, int layer) {
    // Inactive children are included, so that a part switched on later is on the right layer as
    // well.
    for (const auto& transform : root.GetComponentsInChildren<Engine::Transform>(Engine::Inactive::Include))
        transform->GetGameObject().SetLayer(layer);
}

}  // namespace

void UiRenderTexture::SetupCore(int width, int height, Engine::Handle<Engine::GameObject> targetPrefab,
                                Base::Vec3 targetOffset, Base::Quat targetRotation, float cameraNearClip,
                                float cameraFarClip) {
    // A texture of an earlier set-up stays as it is: whoever shows it may still hold it.
    texture = Engine::RenderTexture::Create(width, height);
    // These must be stored before SetupRenderTexture(), which reads the prefab, offset and
    // rotation back from this object.
    offset = targetOffset;
    rotation = targetRotation;
    prefab = targetPrefab;
    nearClip = cameraNearClip;
    farClip = cameraFarClip;
    // Setting up again replaces the instance, so a target does not pile up prefabs that would be
    // drawn together.
    if (prefabInstance) Engine::Destroy(prefabInstance);
    prefabInstance = GetManager()->SetupRenderTexture(*this);
}

void UiRenderTexture::Setup(int width, int height, Engine::Handle<Engine::GameObject> targetPrefab,
                            Base::Vec3 targetOffset, Base::Quat targetRotation, float cameraNearClip,
                            float cameraFarClip, float cameraFov) {
    // Checked before anything is changed, so a refused call leaves the target as it was.
    if (ui) throw Base::InvalidOperationError("Cannot call Setup() on a UI render texture");
    SetupCore(width, height, targetPrefab, targetOffset, targetRotation, cameraNearClip, cameraFarClip);
    fov = cameraFov;
}

void UiRenderTexture::SetupOrthographic(int width, int height, Engine::Handle<Engine::GameObject> targetPrefab,
                                        Base::Vec3 targetOffset, Base::Quat targetRotation, float cameraNearClip,
                                        float cameraFarClip, float cameraSize) {
    if (ui) throw Base::InvalidOperationError("Cannot call SetupOrthographic() on a UI render texture");
    SetupCore(width, height, targetPrefab, targetOffset, targetRotation, cameraNearClip, cameraFarClip);
    orthographic = true;
    orthographicSize = cameraSize;
}

void UiRenderTexture::SetupUi(int width, int height, Engine::Handle<Engine::GameObject> uiPrefabTarget) {
    if (!ui) throw Base::InvalidOperationError("Cannot call SetupUi() on a non-UI render texture");
    // A UI target gets no offset and no turn; its place comes from the canvas it hangs under.
    SetupCore(width, height, uiPrefabTarget, Base::Vec3(0.0f), Base::Quat(1.0f, 0.0f, 0.0f, 0.0f), 50.0f, 150.0f);
    fov = 45.0f;
}

void UiRenderTexture::Render() {
    GetManager()->Render(*this);
}

Engine::Handle<Engine::RenderTexture> UiRenderTexture::RenderAndRelease() {
    Render();
    // The handle is copied before the release, which may shut this object down. The caller gets
    // the finished texture, and the target is not to be used again.
    const Engine::Handle<Engine::RenderTexture> rendered = texture;
    GetManager()->Release(*this);
    return rendered;
}

void UiRenderTexture::OnShutdown() {
    // The prefab instance is a child of this object and goes with it.
    Engine::Destroy(&GetGameObject());
    ManagedBehaviour::OnShutdown();
}

Hierarchy::SceneInitialiser& UiRenderTextureManager::GetSceneInitialiser() const {
    return *GetInitialiser().Cast<Hierarchy::SceneInitialiser>();
}

SceneManager& UiRenderTextureManager::GetSceneManager() const {
    return *GetSceneInitialiser().GetSceneManager();
}

// The layer is looked up first, so that a missing one throws before any object or scene has been
// made.
void UiRenderTextureManager::Prepare() {
    const std::optional<int> layer = Engine::Layers::Find(RenderLayerName);
    if (!layer)
        throw Base::InvalidOperationError("UiRenderTextureManager requires an assigned layer called \"{}\"",
                                          RenderLayerName);
    renderLayer = *layer;

    const auto cameraObject = Engine::GameObject::Create("RenderTexture Camera");
    const auto canvasObject = Engine::GameObject::Create("RenderTexture Canvas");
    scene = GetSceneManager().CreateScene("uirendertexturescene", true, {cameraObject, canvasObject});

    renderCamera = cameraObject->AddComponent<Engine::Camera>();
    renderCanvas = canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::GraphicRaycaster>();
    cameraObject->SetLayer(renderLayer);
    canvasObject->SetLayer(renderLayer);

    // Switched off so that it draws when Render() asks for it and not by itself in every frame.
    renderCamera->SetEnabled(false);
    renderCamera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    // Whatever the prefab does not cover stays transparent in the texture.
    renderCamera->SetBackgroundColor(Base::Color::Clear);
    // The camera sees the render layer alone, which keeps the objects of other layers out of the
    // pictures.
    renderCamera->SetCullingMask(Engine::Layers::MaskOf(renderLayer));

    renderCanvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    // Ties the canvas to this camera, so UI targets end up in the same target texture as the
    // others.
    renderCanvas->SetWorldCamera(renderCamera);
}

// May run twice, after the last release and again at shutdown: the checks and the cleared handles
// make the second run do nothing. Clearing `scene` is also what tells CreateRenderTexture() to
// prepare again.
void UiRenderTextureManager::Finish() {
    if (renderCamera) renderCamera->SetTargetTexture(nullptr);
    if (scene) scene->Unload(false);
    scene.reset();
    renderCamera = nullptr;
    renderCanvas = nullptr;
}

Engine::Handle<UiRenderTexture> UiRenderTextureManager::CreateRenderTexture(bool ui, bool persistDeactivate) {
    if (!scene) Prepare();
    const auto object = scene->CreateGameObject("RenderTexture Target");
    const auto target = object->AddComponent<UiRenderTexture>();
    if (ui) {
        target->ConfigureForUi();
        const auto rect = object->AddComponent<Engine::RectTransform>();
        object->SetParent(&renderCanvas->GetGameObject(), Engine::Keep::LocalPose);
        rect->SetLocalScale(Base::Vec3(1.0f));
        rect->SetLocalPosition(Base::Vec3(0.0f));
        rect->SetAnchoredPosition({0.0f, 0.0f});
        // Anchors in opposite corners with a size delta of 0 stretch the target over the whole
        // canvas, whatever its size.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0.0f, 0.0f});
    } else {
        object->SetParent(&renderCamera->GetGameObject());
    }
    object->SetLayer(renderLayer);
    // Targets share the layer and the camera, so one left active would show up in the pictures of
    // the others.
    object->SetActive(false);
    RegisterManagedBehaviour(target);
    if (persistDeactivate) PersistManagedObject(*target);
    return target;
}

Engine::Handle<Engine::GameObject> UiRenderTextureManager::SetupRenderTexture(UiRenderTexture& renderTexture) {
    Engine::Transform& at = renderTexture.GetGameObject().GetTransform();
    // The offset is added to the target's world position without being turned by it: a target at
    // (1, 0, 0) with offset (0, 0, 5) puts the instance at (1, 0, 5).
    const auto instance = Engine::Instantiate(renderTexture.GetPrefab(), at.GetPosition() + renderTexture.GetOffset(),
                                              renderTexture.GetRotation(), &renderTexture.GetGameObject());
    // A prefab comes with layers of its own, and the camera's culling mask would leave out
    // anything not on the render layer.
    SetLayerOfAll(*instance, renderLayer);
    return instance;
}

void UiRenderTextureManager::Render(UiRenderTexture& target) {
    target.GetGameObject().SetActive(true);
    // The camera still holds the values of the target drawn before, so all of them are set again
    // for each picture.
    renderCamera->SetNearClipPlane(target.GetNear());
    renderCamera->SetFarClipPlane(target.GetFar());
    renderCamera->SetTargetTexture(target.GetTexture());
    renderCamera->SetOrthographic(target.IsOrthographic());
    renderCamera->SetOrthographicSize(target.GetOrthographicSize());
    renderCamera->SetFieldOfView(target.GetFov());
    // What was switched on just now has no mesh yet.
    Engine::Shared<Engine::CanvasSystem>().Update();
    // Needed because the camera is disabled. The target must stay active until this returns.
    renderCamera->Render();
    target.GetGameObject().SetActive(false);
}

void UiRenderTextureManager::Release(UiRenderTexture& renderTexture) {
    ReleaseManagedObject(renderTexture);
    // The count is read after the release, so the last target to go takes the scene with it.
    if (GetManagedCount() == 0) Finish();
}

void UiRenderTextureManager::OnShutdown() {
    Manager::OnShutdown();
    // Comes after the base's shutdown and covers targets that were never released, whose scene
    // would otherwise stay loaded.
    Finish();
}

void UiSpriteAtlasUpdater::Folder::Describe(Base::TypeBuilder<Folder>& type) {
    type.Field("folder", &Folder::folder).Field("filterType", &Folder::filterType).Field("filter", &Folder::filter);
}

void UiSpriteAtlasUpdater::Describe(Base::TypeBuilder<UiSpriteAtlasUpdater>& type) {
    using Self = UiSpriteAtlasUpdater;
    type.Extends<VantleBehaviour>()
        .Field("includeAllUiScenes", &Self::includeAllUiScenes)
        .Field("spriteAtlas", &Self::spriteAtlas)
        .Field("folderList", &Self::folderList)
        .Field("exclusionList", &Self::exclusionList)
        .Field("ignoreFilter", &Self::ignoreFilter)
        .Field("ignoreList", &Self::ignoreList)
        .Field("unusedSpriteList", &Self::unusedSpriteList);
}

}  // namespace Quorbit::Ui
