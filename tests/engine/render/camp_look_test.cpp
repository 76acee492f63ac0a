#include "base/errors.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/graphics.h"
#include "engine/render/model/model.h"
#include "support/base/paths.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace Engine {
namespace {

/// Stands in for the part of a recruit that hears its clip reach the moment of the activity's action, such as the
/// shot of a gun.
class ActionListener : public Component {
public:
    static void Describe(Base::TypeBuilder<ActionListener>& type) {
        type.Extends<Component>().Method("OnActivityAction", [](ActionListener&) {});
    }
};

/// The game's own models, clips and preview scene, loaded from content/ one file at a time, so that a failure names
/// the file that broke.
class CampLookTest : public Testing::EngineTest {
protected:
    CampLookTest() {
        Base::GetTypes().Add<ActionListener>("ActionListener");
        GetContentFiles().AddFolder(Testing::GetSourceFolder() / "content");
    }

    static std::vector<std::string> FilesIn(std::string_view folder) {
        std::vector<std::string> paths = GetContentFiles().List(folder);
        EXPECT_FALSE(paths.empty()) << "nothing in " << folder;
        return paths;
    }

    /// Loads one file as T, and fails naming it when it is broken or of another type.
    template <class T>
    Handle<T> LoadNamed(const std::string& path) {
        try {
            Handle<T> loaded = GetResources().Load<T>(path);
            if (!loaded) ADD_FAILURE() << path << " is not a " << Base::TypeOf<T>().GetName();
            return loaded;
        } catch (const Base::ContentError& error) {
            ADD_FAILURE() << path << ": " << error.what();
            return {};
        }
    }

    /// A recruit or worker wearing `model`, and playing `clip` if there is one, with whatever it reported.
    std::vector<std::string> Dress(const std::string& kind, const std::string& model, const std::string& clip = "") {
        LoadObject(fmt::format(
            R"({{ "name": "Figure", "from": "Characters/{}", "components": {{
            "SkinnedMeshRenderer": {{ "model": "@{}" }}, {} }} }})",
            kind, model,
            clip.empty()
                ? R"("Animator": null)"
                : fmt::format(R"("Animator": null, "ClipPlayer": {{ "clip": "@{}" }}, "ActionListener": {{}})", clip)));
        StepSeconds(0.5);
        Shared<Graphics>().CaptureFrame();
        return TakeErrors();
    }
};

TEST_F(CampLookTest, EveryModelBuildsIntoFacesToDraw) {
    for (const std::string& path : FilesIn("Models")) {
        if (const Handle<Model> model = LoadNamed<Model>(path)) {
            EXPECT_FALSE(model->GetData().triangles.empty()) << path << " draws nothing";
        }
    }
}

TEST_F(CampLookTest, EveryLookFitsTheBonesOfItsFigure) {
    for (const std::string& path : FilesIn("Models/Characters")) {
        const std::string kind = path.find("/worker") != std::string::npos ? "worker" : "recruit";
        EXPECT_THAT(Dress(kind, path), testing::IsEmpty()) << path;
    }
}

TEST_F(CampLookTest, EveryClipAndAnimatorLoadsAndFindsWhatItMoves) {
    for (const std::string& path : FilesIn("Animation")) {
        const Handle<AnimationClip> clip = LoadNamed<AnimationClip>(path);
        if (clip && path.find("/character_") != std::string::npos) {
            EXPECT_THAT(Dress("recruit", "Models/Characters/recruit_helmet", path), testing::IsEmpty()) << path;
        }
    }
    // Clips that move a prop, on the prop that they are for.
    const std::pair<const char*, const char*> props[] = {
        {"Animation/barrier_lift", "Models/Buildings/entrance_barrier"},
        {"Animation/flag_wave", "Models/Scenery/flag_cloth"}};
    for (const auto& [clip, model] : props) {
        LoadObject(fmt::format(
            R"({{ "name": "Prop", "components": {{ "MeshRenderer": {{ "model": "@{}" }}, "ClipPlayer": {{ "clip": "@{}" }} }} }})",
            model, clip));
        StepSeconds(1);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << clip;
    }
    for (const std::string& path : FilesIn("Animators")) LoadNamed<AnimatorController>(path);
    // Both figures walk through the character animator as they are.
    for (const char* kind : {"recruit", "worker"}) {
        LoadObject(fmt::format(R"({{ "name": "Walker", "from": "Characters/{}" }})", kind));
        StepSeconds(1);
        Shared<Graphics>().CaptureFrame();
    }
}

TEST_F(CampLookTest, TheEmojiBubbleShowsOneFaceAtATime) {
    const Handle<Animator> bubble =
        LoadObject(R"({ "name": "Figure", "from": "Characters/emoji_bubble" })")->GetComponent<Animator>();
    const char* faces[] = {"Happy", "Tired", "Heart", "Star"};
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const char* face : faces)
            if (Find(face)->IsActiveInHierarchy()) names.push_back(face);
        return names;
    };
    bubble->SetBool("Visible", true);
    for (int emoji = 1; emoji <= 4; ++emoji) {
        bubble->SetInteger("emoji", emoji);
        StepSeconds(0.4);
        EXPECT_THAT(shown(), testing::ElementsAre(faces[emoji - 1])) << emoji;
    }
    bubble->SetBool("Visible", false);
    StepSeconds(0.1);
    EXPECT_FALSE(Find("Bubble")->IsActiveInHierarchy());
    EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(CampLookTest, EveryEffectPlaysWithoutErrors) {
    for (const std::string& path : FilesIn("Effects")) {
        LoadObject(fmt::format(R"({{ "name": "Effect", "from": "{}" }})", path));
        StepSeconds(0.5);
        Shared<Graphics>().CaptureFrame();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << path;
    }
}

TEST_F(CampLookTest, ThePreviewOfTheWholeCampDrawsWithoutErrors) {
    ASSERT_TRUE(GetScenes().Load("CampPreview"));
    StepSeconds(1);
    Testing::TakeScreenshot("camp_preview");
    EXPECT_GT(Shared<Graphics>().GetStats().triangles, 0);
}

}  // namespace
}  // namespace Engine
