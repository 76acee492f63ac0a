/*
 * Creates off-screen render targets through their manager, fills them from templates and checks
 * the camera settings, pixels and lifetimes. The first target brings a separate scene and camera
 * into being, and releasing the last one removes them again. A target is set up, then rendered on
 * request, and the camera is inspected after rendering. UI and model targets accept different
 * set-up calls and reject each other's.
 */
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "support/framework/framework_test.h"
#include "ui/widgets/register_types.h"
#include "ui/widgets/ui_render_texture_manager.h"

namespace Quorbit::Ui {
namespace {

using Testing::ThrowsWith;

class RenderTextureTest : public Testing::FrameworkTest {
protected:
    RenderTextureTest() {
        RegisterWidgetTypes(Base::GetTypes());
        AddContent("Badges/star", R"({ "name": "Star", "components": { "RectTransform": { "anchor": "Fill" },
            "Image": { "color": "#ff0000" } }, "children": [{ "name": "Corner", "active": false }] })");
        AddContent("Models/crate", R"({ "name": "Crate" })");
    }

    void SetUp() override {
        FrameworkTest::SetUp();
        // The base set-up has to run first, and the manager must be started before its handle is
        // fetched.
        StartManagers<UiRenderTextureManager>();
        manager = GetManager<UiRenderTextureManager>();
    }

    static Engine::Handle<Engine::GameObject> Load(std::string_view path) {
        return Engine::GetResources().Load<Engine::GameObject>(path);
    }
    // Looks at the roots of every loaded scene, since the camera lives in a scene apart from the
    // test's own.
    static bool Exists(std::string_view name) {
        for (const auto& scene : Engine::GetScenes().GetLoaded())
            for (const auto& root : scene->GetRoots())
                if (root->GetName() == name) return true;
        return false;
    }
    // Call this only while a target keeps the render scene alive; the handle is dereferenced
    // without a check.
    Engine::Camera& GetCamera() const { return *Find<Engine::Camera>("RenderTexture Camera"); }

    Engine::Handle<UiRenderTextureManager> manager;
};

TEST_F(RenderTextureTest, AUiTargetDrawsItsTemplateOnlyWhenAsked) {
    EXPECT_FALSE(manager->IsPrepared());
    // The first argument chooses a UI target. Preparation is immediate and needs no step.
    const auto target = manager->CreateRenderTexture(true, false);
    EXPECT_TRUE(manager->IsPrepared());
    EXPECT_EQ(target->GetGameObject().GetScene()->GetName(), "uirendertexturescene");
    EXPECT_THAT([&] { target->Setup(8, 8, Load("Models/crate"), {}, {}, 1, 10, 60); },
                ThrowsWith<Base::InvalidOperationError>("Cannot call Setup() on a UI render texture"));
    EXPECT_THAT([&] { target->SetupOrthographic(8, 8, Load("Models/crate"), {}, {}, 1, 10, 5); },
                ThrowsWith<Base::InvalidOperationError>("Cannot call SetupOrthographic() on a UI render texture"));

    target->SetupUi(16, 8, Load("Badges/star"));
    const auto first = target->GetPrefabInstance();
    // The whole template goes on the render layer, inactive parts too.
    EXPECT_EQ(first->GetLayer(), Engine::Layers::RenderTexture);
    EXPECT_EQ(Find("Corner")->GetLayer(), Engine::Layers::RenderTexture);
    // Set-up draws nothing and leaves the target inactive. Render must return it to that state, so
    // that it is not drawn between requests.
    EXPECT_FALSE(target->GetGameObject().IsActiveSelf());
    target->Render();
    EXPECT_FALSE(target->GetGameObject().IsActiveSelf());
    EXPECT_EQ(GetCamera().GetNearClipPlane(), 50);
    EXPECT_EQ(GetCamera().GetFarClipPlane(), 150);
    EXPECT_EQ(GetCamera().GetFieldOfView(), 45);
    // The centre of the 16 by 8 texture. The template's image fills its parent, so this must be
    // solid red.
    const Engine::Rgba8 pixel = target->GetTexture()->GetPixels()->GetPixel(8, 4);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_EQ(pixel.a, 255);

    // A second set-up replaces the instance and the texture.
    const auto firstTexture = target->GetTexture();
    target->SetupUi(16, 8, Load("Badges/star"));
    // The replaced instance is destroyed by the time this step ends.
    Step();
    EXPECT_FALSE(first);
    EXPECT_NE(target->GetTexture(), firstTexture);

    // Released last, the target takes the scene with it; its texture stays with the caller.
    const auto texture = target->RenderAndRelease();
    Step();
    EXPECT_FALSE(target);
    EXPECT_FALSE(manager->IsPrepared());
    EXPECT_FALSE(Exists("RenderTexture Camera"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixels()->GetPixel(8, 4).r, 255);

    // The manager must be able to build its scene and camera again after having torn them down.
    manager->CreateRenderTexture(true, false);
    EXPECT_TRUE(manager->IsPrepared());
    EXPECT_TRUE(Exists("RenderTexture Camera"));
}

TEST_F(RenderTextureTest, AModelTargetTakesItsOwnCameraSettings) {
    const auto target = manager->CreateRenderTexture(false, true);
    EXPECT_THAT([&] { target->SetupUi(8, 8, Load("Badges/star")); },
                ThrowsWith<Base::InvalidOperationError>("Cannot call SetupUi() on a non-UI render texture"));
    // The last three numbers are the near plane, the far plane and the orthographic size.
    target->SetupOrthographic(8, 8, Load("Models/crate"), {0, 0, 5}, {1, 0, 0, 0}, 2, 20, 3);
    EXPECT_EQ(target->GetPrefabInstance()->GetTransform().GetPosition(), Base::Vec3(0, 0, 5));
    // The camera is checked after this call, once the target's own settings are in use in place of
    // the UI values of 50 and 150.
    target->Render();
    EXPECT_TRUE(GetCamera().IsOrthographic());
    EXPECT_EQ(GetCamera().GetOrthographicSize(), 3);
    EXPECT_EQ(GetCamera().GetNearClipPlane(), 2);
}

}  // namespace
}  // namespace Quorbit::Ui
