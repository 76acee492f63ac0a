/*
 * Plays small timelines written as JSON and checks what their clips do to the objects in the
 * scene. Most tests register the assets as content, load the objects with a director that binds
 * exposed names to them, then either evaluate the director at chosen times or step frames, and
 * look the objects up by name. Content has to be added before the objects that refer to it with
 * "@" are loaded. Texture format sizes and the conversion of an animation clip to a spline are
 * checked here too.
 */
#include "framework/utilities/timeline/timeline_clips.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/text/text.h"
#include "engine/timeline/timeline.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "framework/utilities/animation/animation_helper.h"
#include "framework/utilities/animation/texture_format_helper.h"
#include "framework/utilities/timeline/timeline_notifications.h"
#include "support/base/maths_matchers.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Timeline {
namespace {

using Base::Color;
using Base::Vec3;

class TimelineClipsTest : public Testing::FrameworkTest {
protected:
    /// A timeline of one clip from 0 s, played by "Director" with these references.
    Engine::Handle<Engine::PlayableDirector> PlayClip(const std::string& clip, double duration,
                                                      const std::string& references, const std::string& objects) {
        // Doubled braces come out of fmt::format as single ones. The clip's own JSON is passed as
        // an argument and inserted as it is, so callers write it with plain braces.
        AddContent("Timelines/cutscene", fmt::format(R"({{ "type": "TimelineAsset", "clips": [
            {{ "duration": {}, "asset": {} }}] }})",
                                                     duration, clip));
        // The comma is added only when there are other objects, since the array would otherwise
        // begin with one and not parse.
        LoadObjects(fmt::format(R"([{}{{ "name": "Director", "components": {{ "PlayableDirector": {{
            "playableAsset": "@Timelines/cutscene", "references": {{ {} }} }} }} }}])",
                                objects.empty() ? "" : objects + ", ", references));
        return Find<Engine::PlayableDirector>("Director");
    }

    // Dereferences the result of the search at once, so the named object must exist and have a
    // RectTransform.
    Engine::RectTransform& Rect(std::string_view name) const { return *Find<Engine::RectTransform>(name); }
};

// The 3 s clip spends its first second sliding in and its last sliding out. Each bar travels its
// own height, the top one upwards and the bottom one downwards: at 0.5 s they are 20 above and 30
// below their places, at 1.5 s they rest at 0.
TEST_F(TimelineClipsTest, CutsceneBarsSlideInHoldAndSlideOut) {
    const std::string bars = R"({ "name": "Canvas", "components": { "Canvas": {} }, "children": [
        { "name": "Bars", "components": { "RectTransform": {} }, "children": [
            { "name": "Top", "components": { "RectTransform": { "size": [100, 40] } } },
            { "name": "Bottom", "components": { "RectTransform": { "size": [100, 60] } } }] }] })";
    const auto director = PlayClip(R"({ "type": "CutsceneBarsPlayableAsset", "barsRoot": { "exposedName": "bars" } })",
                                   3, R"("bars": "Canvas/Bars")", bars);
    // The share is how much of its own height a bar is still away from its resting place.
    struct Sample {
        double at;
        float share;
    };
    // Ease-in-out: half of the way at half of the second.
    for (const Sample& sample : {Sample{0.5, 0.5f}, {1.5, 0}, {2.5, 0.5f}}) {
        director->Evaluate(sample.at);
        EXPECT_NEAR(Rect("Top").GetAnchoredPosition().y, 40 * sample.share, 1e-3f) << sample.at;
        EXPECT_NEAR(Rect("Bottom").GetAnchoredPosition().y, -60 * sample.share, 1e-3f) << sample.at;
    }
    // Checked before the clip is left, so that the inactive state below can only come from leaving
    // it.
    EXPECT_TRUE(Find("Bars")->IsActiveSelf());
    director->Evaluate(3.5);
    EXPECT_FALSE(Find("Bars")->IsActiveSelf()) << "leaving the clip hides the bars";
}

TEST_F(TimelineClipsTest, BarsWithoutSlidingInRestFromTheStartAndAnIncompleteRootDoesNothing) {
    const std::string bars = R"({ "name": "Canvas", "components": { "Canvas": {} }, "children": [
        { "name": "Bars", "components": { "RectTransform": {} }, "children": [
            { "name": "Top", "components": { "RectTransform": { "size": [100, 40] } } },
            { "name": "Bottom", "components": { "RectTransform": { "size": [100, 60] } } }] },
        { "name": "Lonely", "components": { "RectTransform": {} }, "children": [
            { "name": "Only", "components": { "RectTransform": { "size": [10, 10], "at": [0, 7] } } }] }] })";
    const auto director = PlayClip(R"({ "type": "CutsceneBarsPlayableAsset", "slideIn": false, "easingType": "Linear",
            "barsRoot": { "exposedName": "bars" } })",
                                   3, R"("bars": "Canvas/Bars")", bars);
    // A bar that slid in would be at 40 here, a full height away; without the slide it is already
    // at rest.
    director->Evaluate(0);
    EXPECT_EQ(Rect("Top").GetAnchoredPosition().y, 0);
    // Three quarters of the last second have passed, so a linear slide has covered 0.75 * 40 = 30.
    director->Evaluate(2.75);
    EXPECT_NEAR(Rect("Top").GetAnchoredPosition().y, 30, 1e-3f) << "linear on the way out";

    auto asset = Engine::Asset::Create<CutsceneBarsPlayableAsset>();
    // No director binding is involved here: the root comes from the default value of the
    // reference. "Lonely" has one child where the bars need two, which is what makes the playable
    // invalid.
    asset->barsRoot.defaultValue = Find("Lonely");
    const auto behaviour = asset->CreatePlayable({*director, Find("Director")});
    EXPECT_FALSE(dynamic_cast<CutsceneBarsPlayable&>(*behaviour).IsValid());
    behaviour->ProcessFrame({0.1, 3}, {});
    // The child was authored at 7, so a slide that still wrote its position would show.
    EXPECT_EQ(Rect("Only").GetAnchoredPosition().y, 7);
}

// The veil sits under an inactive holder, so the fade has to activate the parent for the image to
// be seen, and to deactivate it again on the way out.
TEST_F(TimelineClipsTest, AFadeFollowsItsCurveAndResetsOnTheWayOut) {
    const auto director = PlayClip(R"({ "type": "FadeToBlackPlayableAsset", "fadeType": "FadeToFrom",
        "fadeUi": { "exposedName": "veil" }, "sourceColor": [0, 0, 0, 0], "destinationColor": [0, 0, 0, 1],
        "resetColor": [1, 1, 1, 0] })",
                                   2, R"("veil": "Canvas/Holder/Veil")", R"({ "name": "Canvas",
        "components": { "Canvas": {} }, "children": [{ "name": "Holder", "active": false,
        "components": { "RectTransform": {} }, "children": [{ "name": "Veil", "components": { "Image": {} } }] }] })");
    const auto image = Find<Engine::Image>("Veil");
    director->Evaluate(1);
    EXPECT_TRUE(Find("Holder")->IsActiveSelf());
    // FadeToFrom peaks half-way through the clip, so at 1 s of 2 the destination colour is reached
    // in full.
    EXPECT_NEAR(image->GetColor().a, 1, 1e-4f);
    // Going back in time must work as well, since the colour follows from the time asked for. A
    // quarter of the clip is half of the rise; the bounds leave room for the shape of the curve.
    director->Evaluate(0.5);
    EXPECT_GT(image->GetColor().a, 0.4f);
    EXPECT_LT(image->GetColor().a, 0.6f);
    director->Evaluate(2.5);
    // The reset colour is a transparent white, unlike the black of both ends, so it can't be
    // mistaken for a fade that merely ran back to its source.
    EXPECT_EQ(image->GetColor(), (Color{1, 1, 1, 0}));
    EXPECT_FALSE(Find("Holder")->IsActiveSelf());

    // The curve is read straight from the asset, without a director. It runs over 0 to 1 whatever
    // the clip's length, and its value is the blend: 0 is the source colour and 1 the destination.
    FadeToBlackPlayableAsset curves;
    struct Case {
        FadeToBlackPlayableAsset::FadeType type;
        float at0, atHalf, at1;
    };
    using enum FadeToBlackPlayableAsset::FadeType;
    // The first element names its type because a braced list can't be deduced from untyped rows;
    // the rows after it are converted to the same type.
    for (const Case& c :
         {Case{FadeToBlack, 0, 0.5f, 1}, {FadeFromBlack, 1, 0.5f, 0}, {FadeToFrom, 0, 1, 0}, {FadeFromTo, 1, 0, 1}}) {
        curves.fadeType = c.type;
        const Base::Curve curve = curves.GetAnimationCurve();
        EXPECT_NEAR(curve.Evaluate(0), c.at0, 1e-5f);
        EXPECT_NEAR(curve.Evaluate(0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(curve.Evaluate(1), c.at1, 1e-5f);
    }
}

TEST_F(TimelineClipsTest, ATypewriterClipTypesFadesAndWaitsForItsLocalisedText) {
    const std::string canvas = R"({ "name": "Canvas", "components": { "Canvas": {} }, "children": [
        { "name": "Caption", "components": { "Text": { "text": "authored" } } }] })";
    const auto director = PlayClip(R"({ "type": "FadeTypewritePlayableAsset", "text": "authored",
        "textUi": { "exposedName": "caption" }, "parameters": { "letterPause": 0.05, "fadeInTime": 0.5,
        "readDelay": 0.5, "fadeOutTime": 1, "targetAlpha": 1 } })",
                                   4, R"("caption": "Canvas/Caption")", canvas);
    // One second is enough for the whole text to be typed, so an unchanged text shows that the
    // clip held back.
    StepSeconds(1);
    EXPECT_EQ(Find<Engine::Text>("Caption")->GetText(), "authored") << "without a localised text it does nothing";
    // Stopping first makes the next Play begin at 0 with the localised text in place. The times
    // below count from that Play.
    director->Stop();

    // The cast to a reference throws when the clip holds another type of asset, which ends the
    // test here with a clear cause.
    auto& asset = dynamic_cast<FadeTypewritePlayableAsset&>(*director->GetPlayableAsset()->GetClips()[0].asset);
    asset.SetLocalisedText("Hi!");
    director->Play();
    const auto text = Find<Engine::Text>("Caption");
    // Three letters at 0.05 s each are typed by 0.15 s, while the fade of 0.5 s is only half-way
    // at 0.25 s.
    StepSeconds(0.25);
    EXPECT_EQ(text->GetText(), "Hi!");
    EXPECT_NEAR(text->GetColor().a, 0.5f, 0.05f) << "fading in";
    // This makes 1.5 s in all: 0.5 s of fading in, 0.5 s of reading, and half of the 1 s fade-out.
    StepSeconds(1.25);
    EXPECT_NEAR(text->GetColor().a, 0.5f, 0.05f) << "half-way out after the read delay";
    // 3.9 s is still inside the 4 s clip and 4.5 s is past its end, so the second call is the one
    // that leaves it.
    director->Evaluate(3.9);
    director->Evaluate(4.5);
    EXPECT_EQ(text->GetColor().a, 0) << "a jump out of the clip hides the text";
}

// The lever starts inactive and its state takes 1 s to move down to -2. After a single step it
// must be active and already at -2, with its animator disabled. The row whose reference isn't
// bound is passed over without an error being logged.
TEST_F(TimelineClipsTest, SceneClipsActOnTheirTargetsWhenTheClipStarts) {
    AddContent("Anim/lever", R"({ "type": "AnimatorController", "states": { "Idle": {}, "Down": { "clip": {
        "tracks": { "position.y": [[0, 0], [1, -2]] } } } } })");
    PlayClip(R"({ "type": "SetAnimatorStatePlayableAsset", "animatorStates": [
        { "animator": { "exposedName": "lever" }, "stateName": "Down", "setAndDisable": true },
        { "animator": { "exposedName": "missing" }, "stateName": "Down" }] })",
             1, R"("lever": "Lever")", R"({ "name": "Lever", "active": false,
        "components": { "Animator": { "controller": "@Anim/lever" } } })");
    Step();
    EXPECT_TRUE(Find("Lever")->IsActiveSelf());
    EXPECT_NEAR(Find("Lever")->GetTransform().GetPosition().y, -2, 1e-4f) << "at the end of the state at once";
    EXPECT_FALSE(Find<Engine::Animator>("Lever")->IsEnabled());
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

TEST_F(TimelineClipsTest, ClipsEnableAnimatorsPlayClipsAndDestroyObjects) {
    AddContent("Anim/slide", R"({ "type": "AnimationClip", "tracks": { "position.x": [[0, 0], [2, 10]] } })");
    AddContent("Timelines/many", R"({ "type": "TimelineAsset", "clips": [
        { "duration": 1, "asset": { "type": "AnimatorEnablePlayableAsset", "toEnable": true,
          "animatorBehaviour": { "exposedName": "figure" } } },
        { "duration": 1, "asset": { "type": "LegacyAnimationPlayableAsset", "animationName": "slide",
          "legacyAnimation": { "exposedName": "cart" } } },
        { "start": 0.5, "duration": 1, "asset": { "type": "DestroyObjectsPlayableAsset", "objectsToDestroy": [
          { "objectReference": { "exposedName": "crate" } }, { "objectReference": { "exposedName": "missing" } }] } }] })");
    LoadObjects(R"([{ "name": "Figure", "components": { "Animator": { "enabled": false } } },
        { "name": "Cart", "components": { "ClipPlayer": { "clip": "@Anim/slide", "playAutomatically": false } } },
        { "name": "Crate" },
        { "name": "Director", "components": { "PlayableDirector": { "playableAsset": "@Timelines/many",
          "references": { "figure": "Figure", "cart": "Cart", "crate": "Crate" } } } }])");
    // One step starts the two clips at 0 s but stays short of 0.5 s, so the crate is still there
    // to take a handle to.
    Step();
    EXPECT_TRUE(Find<Engine::Animator>("Figure")->IsEnabled());
    EXPECT_TRUE(Find<Engine::ClipPlayer>("Cart")->IsPlaying());
    const auto crate = Find("Crate");
    StepSeconds(0.6);
    // A handle turns false once its object is destroyed, so no new search by name is needed. The
    // unbound row beside the crate must not log an error.
    EXPECT_FALSE(crate);
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

TEST_F(TimelineClipsTest, ANotificationClipPostsOnTheBusWithTheDirectorsName) {
    // The managers have to run before the bus can be fetched and before the initialiser is handed
    // to the director.
    StartManagers<>();
    std::vector<std::string> heard;
    const auto bus = GetManager<NotificationManagement::NotificationManager>();
    struct Listener : Base::Tracked, NotificationManagement::INotificationListener {};
    Listener listener;
    bus->Listen<Game::NotificationTimelineEnd>(&listener, [&](const Game::NotificationTimelineEnd& notification) {
        heard.push_back(notification.timelineId);
    });
    AddContent("Timelines/post", R"({ "type": "TimelineAsset", "clips": [{ "start": 0.2, "duration": 1,
        "asset": { "type": "NotificationTriggerPlayableAsset", "notification": "TimelineEnd",
          "initialiser": { "exposedName": "initialiser" } } }] })");
    const auto director = Create<Engine::PlayableDirector>("Outro");
    // Binds the initialiser under the name that the clip exposes. This is done in code as it is
    // not an object of the loaded scene, and before Play so that the clip finds it.
    director->SetReferenceValue("initialiser", GetInitialiser());
    director->SetPlayableAsset(Engine::GetResources().Load<Engine::TimelineAsset>("Timelines/post"));
    director->Play();
    // The clip starts at 0.2 s, so nothing may be heard at 0.1 s. At 0.3 s exactly one
    // notification must have come, however many frames the clip has been running.
    StepSeconds(0.1);
    EXPECT_THAT(heard, ::testing::IsEmpty());
    StepSeconds(0.2);
    EXPECT_THAT(heard, ::testing::ElementsAre("Outro"));
    // The callback writes to a local vector, so it is taken off the bus before the locals go out
    // of scope.
    bus->StopListener(&listener);
}

// A director binds objects by exposed name, so rows that share a name would share one target.
// Copying a row copies its name; OnValidate has to give the copies new ones, different from each
// other too, and leave the first row's "a" alone so that its binding survives.
TEST_F(TimelineClipsTest, DuplicatedAnimatorRowsGetSlotsOfTheirOwn) {
    AddContent("Timelines/states", R"({ "type": "SetAnimatorStatePlayableAsset", "animatorStates": [
        { "animator": { "exposedName": "a" } }] })");
    auto asset = Engine::GetResources().Load<SetAnimatorStatePlayableAsset>("Timelines/states");
    EXPECT_TRUE(asset->initialised);
    EXPECT_EQ(asset->arraySize, 1);
    // Both copies are made before validating, so the list grows from 1 to 3 in one go and
    // arraySize has to catch up by two.
    asset->animatorStates.push_back(asset->animatorStates.back());
    asset->animatorStates.push_back(asset->animatorStates.back());
    asset->OnValidate();
    EXPECT_EQ(asset->arraySize, 3);
    EXPECT_EQ(asset->animatorStates[0].animator.exposedName, "a");
    EXPECT_NE(asset->animatorStates[1].animator.exposedName, "a");
    EXPECT_NE(asset->animatorStates[2].animator.exposedName, "a");
    EXPECT_NE(asset->animatorStates[1].animator.exposedName, asset->animatorStates[2].animator.exposedName);
}

TEST(TextureFormatHelper, GivesTheBitsOfEachPixel) {
    using enum TextureFormat;
    struct Case {
        TextureFormat format;
        int bits;
    };
    // The answer is 0 where no size is given, also for numbers cast to the enum such as 999, so
    // callers must be ready for a 0 before they divide by it.
    for (const Case& c : {Case{RGBA32, 32},
                          {RGB24, 24},
                          {RGB565, 16},
                          {Alpha8, 8},
                          {DXT1, 4},
                          {PVRTC_RGB2, 2},
                          {ASTC_12x12, 4},
                          {ASTC_HDR_4x4, 4},
                          {ASTC_RGBA_4x4, 0},
                          {ETC_RGB4_3DS, 0},
                          // The plain formats by their real size.
                          {R8, 8},
                          {RG16, 16},
                          {RGB9e5Float, 32},
                          {RGHalf, 32},
                          {RGBAHalf, 64},
                          {RGFloat, 64},
                          {RGBAFloat, 128},
                          {YUY2, 16},
                          {TextureFormat(0), 0},
                          {TextureFormat(999), 0}}) {
        // Prints the number of the format, which tells the failing row.
        EXPECT_EQ(TextureFormatHelper::GetBitsPerPixel(c.format), c.bits) << static_cast<int>(c.format);
    }
}

TEST_F(TimelineClipsTest, AClipBecomesASplineOfWhereItsObjectGoes) {
    AddContent("Anim/slide", R"({ "type": "AnimationClip", "tracks": { "position.x": [[0, 0], [2, 10]] } })");
    LoadObject(R"({ "name": "Cart", "components": { "ClipPlayer": { "clip": "@Anim/slide",
        "playAutomatically": false } } })");
    Engine::ClipPlayer& player = *Find<Engine::ClipPlayer>("Cart");
    const Maths::HermiteSpline3 spline = AnimationHelper::ConvertAnimationToHermiteSpline(player, "slide", 4);
    // Four segments need five points, as both ends count.
    EXPECT_EQ(std::distance(spline.begin(), spline.end()), 5);
    EXPECT_NEAR(spline.GetLength(), 10, 1e-4f);
    EXPECT_THAT(spline.CalculateValue(0.5f), Testing::IsNear(Vec3(5, 0, 0)));
    // The cart travels along x but isn't turned, and the gradient expected is Forward: it does not
    // give the direction of travel.
    EXPECT_THAT(spline.CalculateGradient(0.3f), Testing::IsNear(Base::Forward));

    // The time is in seconds, not a share of the clip: 0.5 s of 2 s puts the cart at 2.5, where a
    // half of the clip would give 5. Sampling poses the object without leaving the player running.
    AnimationHelper::SampleAnimationTime(player, "slide", 0.5f, true);
    EXPECT_NEAR(Find("Cart")->GetTransform().GetPosition().x, 2.5f, 1e-4f);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace Quorbit::Timeline
