/*
 * Runs the asset bundle manager against a loopback server that hands out packed bundles. Setup
 * fetches the platform's manifest and then the mapping from asset names to bundles; after that, a
 * load finds its bundle in the mapping, downloads it with its dependencies, and answers each
 * caller through an AssetOperation. The fixture holds the server and a log of those answers, and
 * both outlive a new run of the managers. Downloads need real time as well as frames, so the tests
 * wait with Await. Changed bundles must be served before the request that is meant to receive
 * them.
 */
#include "framework/data/bundles/asset_bundle_manager.h"

#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/canvas/sprite.h"
#include "engine/core/transform.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "support/engine/loopback_server.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Quorbit;
using namespace Quorbit::AssetManagement;
using Engine::AssetBundle;
using Engine::GameObject;
using Engine::Handle;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Each bundle has a hash as its version, and props needs textures. This is the sole place where
// the dependency is stated.
constexpr std::string_view manifestJson = R"({ "bundles": {
    "assetbundle_mapping": { "hash": "m1" },
    "props": { "hash": "p1", "dependencies": ["textures"] },
    "textures": { "hash": "t1" } } })";

// The two lists pair up by position: Tent is in props, Banner in textures, Ghost in props. Ghost
// is mapped although props holds no such file, which lets a test tell a missing file from an
// unmapped name.
constexpr std::string_view mappingJson = R"({ "type": "AssetBundleMapping",
    "keyList": ["Tent", "Banner", "Ghost"],
    "valueList": [{ "bundleName": "props", "extension": "jsonc" }, { "bundleName": "textures", "extension": "" },
                  { "bundleName": "props", "extension": "" }] })";

// Keeps the recovery function instead of calling it, so a failed download stays failed until the
// test calls retry.
class RecordingErrorHandler final : public BaseManager::IErrorHandler {
public:
    void OnError(BaseManager&, const std::string& message, std::function<void()> recovery) override {
        messages.push_back(message);
        retry = std::move(recovery);
    }

    std::vector<std::string> messages;
    std::function<void()> retry;
};

class AssetBundleTest : public FrameworkTest {
protected:
    // The content and bundles are in place before any manager starts. The configured platform name
    // is also the name of the bundle that holds the manifest, so it decides the first request.
    AssetBundleTest() {
        AddContent("Configuration/AppConfig", R"({ "type": "ApplicationConfiguration", "currentPlatform": "Android",
                                                     "currentPlatformName": "Android" })");
        ServeBundle("Android", {{"AssetBundleManifest.manifest", std::string(manifestJson)}});
        ServeBundle("assetbundle_mapping", {{"data_assetbundle_mapping.jsonc", std::string(mappingJson)}});
        ServeBundle("props", {{"Tent.jsonc", R"({ "name": "Tent", "children": [{ "name": "Pole" }] })"}});
        ServeBundle("textures", {{"Banner.jsonc", R"({ "type": "AudioMixerGroup", "volume": -3 })"}});
    }

    // Serving a name again replaces its answer for later requests, which is how tests break or
    // mend a bundle.
    void ServeBundle(const std::string& name, const std::map<std::string, std::string>& files) {
        server.Serve("/bundles/" + name, {.body = AssetBundle::Pack(files)});
    }

    /// Steps frames in real time.
    bool Await(const std::function<bool()>& condition) {
        // The condition is tested first. If it fails, the comma expression sleeps for a
        // millisecond and yields false, giving the server real time to answer between frames. The
        // wait gives up after 300 seconds of game time and returns false.
        return StepUntil(
            [&] { return condition() || (std::this_thread::sleep_for(std::chrono::milliseconds(1)), false); }, 300);
    }

    // Brings the manager to the point where assets can be loaded. Tests that need another manifest
    // or mapping must serve it before calling this, as both are fetched here.
    Handle<AssetBundleManager> StartReady() {
        StartManagers<AssetBundleManager>();
        bundles = GetManager<AssetBundleManager>();
        bundles->Setup(server.GetUrl("/bundles"), 0);
        EXPECT_TRUE(Await([&] { return bundles->IsReady(); }));
        return bundles;
    }

    // Lists the requests in the order in which the server reports them, so a test can check both
    // order and repeats.
    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const auto& request : server.GetRequests()) targets.push_back(request.target);
        return targets;
    }

    // Builds an operation that adds one line to the log for whichever outcome it hears. A test can
    // therefore wait for the log's size to reach the number of loads it began. The callbacks refer
    // to the fixture, which must outlive the operation.
    template <class T>
    AssetOperation<T> Noting(const std::string& name) {
        return AssetOperation<T>([this, name](Handle<T> asset) { log.push_back(name + " " + asset->GetName()); })
            .WhenFailed([this, name](const IError& error) { log.push_back(name + " failed: " + error.GetMessage()); })
            .WhenException([this, name](const std::exception_ptr&) { log.push_back(name + " heard an exception"); })
            .WhenCancelled([this, name] { log.push_back(name + " cancelled"); });
    }

    int RequestsFor(std::string_view target) const { return static_cast<int>(std::ranges::count(Targets(), target)); }

    /// Steps frames in real time for that much game time.
    void Wait(double seconds) {
        (void)StepUntil([] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), false; }, seconds);
    }

    LoopbackServer server;
    Handle<AssetBundleManager> bundles;
    std::vector<std::string> log;
};

TEST_F(AssetBundleTest, ABundleWithADependencyDownloadsOnceAndLoadsThroughTheAssetManager) {
    StartReady();
    // Getting ready fetches the manifest and then the mapping, and nothing else: a bundle waits
    // until an asset from it is wanted.
    EXPECT_THAT(Targets(), ElementsAre("/bundles/Android", "/bundles/assetbundle_mapping"));
    EXPECT_TRUE(bundles->ContainsAsset("Tent"));
    EXPECT_FALSE(bundles->ContainsAsset("Crate"));
    // The list begins with the asset's own bundle and goes on with what that needs.
    EXPECT_THAT(bundles->GetAssetBundleDependencies("Tent"), ElementsAre("props", "textures"));
    EXPECT_THAT(
        [&] { bundles->GetAssetBundleDependencies("Crate"); },
        ThrowsWith<Base::InvalidOperationError>("Invalid call to GetAssetBundleDependencies: Asset: Crate: not found"));

    const auto assets = GetManager<AssetManager>();
    assets->LoadAsset<GameObject>("Tent", Noting<GameObject>("first"));
    // Asked for before any frame has passed, so the second load joins the first one's download
    // instead of starting another.
    assets->LoadAsset<GameObject>("Tent", Noting<GameObject>("second"));
    ASSERT_TRUE(Await([&] { return log.size() == 2; }));
    EXPECT_THAT(log, ElementsAre("first Tent", "second Tent"));
    EXPECT_TRUE(bundles->HasAssetBundle("textures"));
    EXPECT_THAT(Targets(), UnorderedElementsAre("/bundles/Android", "/bundles/assetbundle_mapping", "/bundles/props",
                                                "/bundles/textures"));

    // The same versions come from the cache in the next run.
    StartNewRun();
    StartReady();
    bundles->LoadAsset<Engine::AudioMixerGroup>("Banner", Noting<Engine::AudioMixerGroup>("banner"));
    // The log carries over from the first run, so this load adds the third entry.
    ASSERT_TRUE(Await([&] { return log.size() == 3; }));
    EXPECT_EQ(log.back(), "banner Banner");
    EXPECT_EQ(server.GetRequests().size(), 4);
}

TEST_F(AssetBundleTest, BundlesThatNeedEachOtherAreEachFetchedOnce) {
    // Here props and textures need each other, and textures also names itself. Following the
    // dependencies without remembering those already visited would never end.
    ServeBundle("Android", {{"AssetBundleManifest.manifest", R"({ "bundles": {
        "assetbundle_mapping": { "hash": "m1" },
        "props": { "hash": "p1", "dependencies": ["textures"] },
        "textures": { "hash": "t1", "dependencies": ["props", "textures"] } } })"}});
    StartReady();
    bundles->LoadAsset<GameObject>("Tent", Noting<GameObject>("tent"));
    bundles->LoadAsset<Engine::AudioMixerGroup>("Banner", Noting<Engine::AudioMixerGroup>("banner"));
    ASSERT_TRUE(Await([&] { return log.size() == 2; }));
    EXPECT_THAT(log, UnorderedElementsAre("tent Tent", "banner Banner"));
    // Each bundle is wanted twice, once for its own asset and once as a dependency, yet is
    // requested a single time.
    EXPECT_EQ(RequestsFor("/bundles/props"), 1);
    EXPECT_EQ(RequestsFor("/bundles/textures"), 1);
}

TEST_F(AssetBundleTest, CancellingOneLoadLeavesTheOtherAndWrongTypesAreReported) {
    StartReady();
    // The returned operation is kept because cancelling goes through it and must affect this
    // caller alone.
    const auto cancelled = bundles->LoadAsset<GameObject>("Tent", Noting<GameObject>("cancelled"));
    bundles->LoadAsset<GameObject>("Tent", Noting<GameObject>("kept"));
    bundles->LoadAsset<Engine::AudioMixer>("Tent", Noting<Engine::AudioMixer>("mixer"));
    bundles->LoadAsset<GameObject>("Ghost", Noting<GameObject>("ghost"));
    bundles->LoadAsset<GameObject>("Crate", Noting<GameObject>("crate"));
    EXPECT_TRUE(cancelled->Cancel());
    // An operation ends once, so cancelling it again reports false and logs nothing further.
    EXPECT_FALSE(cancelled->Cancel());
    ASSERT_TRUE(Await([&] { return log.size() == 5; }));
    // The order is left open because the failures need not come in the order of the calls. Tent is
    // a GameObject, so asking for an AudioMixer becomes a search for a component. Ghost fails
    // inside its bundle, and Crate fails because the mapping does not know it.
    EXPECT_THAT(log, UnorderedElementsAre("cancelled cancelled", "kept Tent",
                                          "mixer failed: Cannot find component of type: AudioMixer: on GameObject",
                                          "ghost failed: The asset bundle 'props' has no 'Ghost'",
                                          "crate failed: No asset bundle holds 'Crate'"));
}

TEST_F(AssetBundleTest, EachCallerOfASharedLoadGetsTheClassThatItAskedForOrItsOwnError) {
    // Adds Badge, a PNG file in textures, to the mapping. The name has to be listed here as well
    // as packed into the bundle below.
    ServeBundle("assetbundle_mapping", {{"data_assetbundle_mapping.jsonc", R"({ "type": "AssetBundleMapping",
        "keyList": ["Tent", "Banner", "Badge"],
        "valueList": [{ "bundleName": "props", "extension": "jsonc" }, { "bundleName": "textures", "extension": "" },
                      { "bundleName": "textures", "extension": "png" }] })"}});
    const std::vector<std::uint8_t> png = Engine::EncodePng(Engine::PixelBuffer(2, 2));
    ServeBundle("textures", {{"Banner.jsonc", R"({ "type": "AudioMixerGroup", "volume": -3 })"},
                             {"Badge.png", std::string(png.begin(), png.end())}});
    StartReady();
    // The first caller of each asset asks for a class that the asset is not, or one of two that read its file.
    bundles->LoadAsset<Engine::AudioMixer>("Tent", Noting<Engine::AudioMixer>("mixer"));
    bundles->LoadAsset<GameObject>("Tent", Noting<GameObject>("tent"));
    // A Transform is a component of the loaded object, so this caller gets that component, which
    // reports the object's name.
    bundles->LoadAsset<Engine::Transform>("Tent", Noting<Engine::Transform>("transform"));
    // Banner is an AudioMixerGroup and not a GameObject, so there is nothing to search for a
    // component and the conversion itself fails.
    bundles->LoadAsset<GameObject>("Banner", Noting<GameObject>("banner object"));
    bundles->LoadAsset<Engine::AudioMixerGroup>("Banner", Noting<Engine::AudioMixerGroup>("group"));
    bundles->LoadAsset<Engine::Texture>("Badge", Noting<Engine::Texture>("texture"));
    // The same PNG can be read as a texture or as a sprite. Both callers share the load, and
    // neither may receive the class made for the other.
    bundles->LoadAsset<Engine::Sprite>("Badge", Noting<Engine::Sprite>("sprite"));
    bundles->LoadAsset<GameObject>("Badge", Noting<GameObject>("badge object"));
    ASSERT_TRUE(Await([&] { return log.size() == 8; }));
    EXPECT_THAT(log, UnorderedElementsAre(
                         "mixer failed: Cannot find component of type: AudioMixer: on GameObject", "tent Tent",
                         "transform Tent",
                         "banner object failed: Cannot convert requested object type: Requested type: GameObject: "
                         "Recieved type: AudioMixerGroup",
                         "group Banner", "texture Badge", "sprite Badge",
                         ::testing::StartsWith("badge object failed: Cannot convert requested object type")));
}

TEST_F(AssetBundleTest, ACallbackThatThrowsKeepsNoOtherCallerFromHearingAndTheManagerGoesOn) {
    StartReady();
    bundles->LoadAsset<GameObject>("Tent", Noting<GameObject>("first"));
    // The middle of three callers throws from its success callback. Its exception callback is
    // there to show that it is not told of its own fault.
    bundles->LoadAsset<GameObject>(
        "Tent", AssetOperation<GameObject>([this](Handle<GameObject>) {
                    log.push_back("second");
                    throw std::runtime_error("the second caller's own fault");
                }).WhenException([this](const std::exception_ptr&) { log.push_back("second heard an exception"); }));
    bundles->LoadAsset<GameObject>("Tent", Noting<GameObject>("third"));
    ASSERT_TRUE(Await([&] { return log.size() >= 3; }));
    // The extra frames give a wrong further entry the time to show up before the log is compared.
    Step(5);
    EXPECT_THAT(log, ElementsAre("first Tent", "second", "third Tent"));
    // The exception is reported as one error rather than passed on to the other callers.
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("the second caller's own fault")));

    // Loads the same asset again, to show that the throw has not left the shared load or the
    // manager stuck.
    bundles->LoadAsset<GameObject>("Tent", Noting<GameObject>("again"));
    ASSERT_TRUE(Await([&] { return log.size() == 4; }));
    EXPECT_EQ(log.back(), "again Tent");
}

TEST_F(AssetBundleTest, WithoutAnErrorHandlerAFailedDownloadIsTriedAgainAfterAGrowingWait) {
    // The download itself succeeds, but a file name that climbs out of the folder makes the bundle
    // invalid, which counts as a failed download.
    ServeBundle("props", {{"../../Props/Tent.jsonc", R"({ "name": "Intruder" })"}});
    StartReady();
    bundles->LoadAsset<GameObject>("Tent", Noting<GameObject>("tent"));
    // The quiet spans lie just under 1, 2 and 4 seconds. During each of them the number of
    // requests must stay equal to the attempt.
    for (const auto& [attempt, quiet] : {std::pair{1, 0.9}, {2, 1.9}, {3, 3.9}}) {
        // Waits for the request and also for the download to have ended, since the pause before
        // the next attempt starts only then.
        ASSERT_TRUE(Await([&, wanted = attempt] {
            return RequestsFor("/bundles/props") >= wanted && !bundles->IsDownloading("props");
        })) << attempt;
        Wait(quiet);
        EXPECT_EQ(RequestsFor("/bundles/props"), attempt) << attempt;
    }
    // The caller is not told of the failed attempts; its load stays open while the manager keeps
    // trying.
    EXPECT_TRUE(log.empty());

    ServeBundle("props", {{"Tent.jsonc", R"({ "name": "Tent" })"}});
    ASSERT_TRUE(Await([&] { return !log.empty(); }));
    EXPECT_THAT(log, ElementsAre("tent Tent"));
    // Three failed attempts and the one that succeeded.
    EXPECT_EQ(RequestsFor("/bundles/props"), 4);
}

TEST_F(AssetBundleTest, ANameThatWouldLeaveItsFolderFailsTheBundle) {
    ServeBundle("props", {{"../../Props/Tent.jsonc", R"({ "name": "Intruder" })"}});
    StartReady();
    const auto handler = std::make_shared<RecordingErrorHandler>();
    bundles->SetDownloadErrorHandler(handler);
    // A second handler is refused, even when it is the same object.
    EXPECT_THROW(bundles->SetDownloadErrorHandler(handler), Base::InvalidOperationError);
    int failures = 0;
    bundles->Listen<NotificationDownloadOfAssetBundlesFailed>(GetManager<DebugManager>().Get(),
                                                              [&](const auto&) { ++failures; });

    bundles->LoadAsset<GameObject>("Tent", Noting<GameObject>("tent"));
    ASSERT_TRUE(Await([&] { return !handler->messages.empty(); }));
    // Further frames would reveal a repeated report: one failure must give one message and one
    // notification.
    Step(5);
    EXPECT_THAT(handler->messages, ElementsAre("Download of asset bundle failed: props"));
    EXPECT_EQ(failures, 1);
    // With a handler set, the bundle still counts as downloading after the failure, and no new
    // attempt starts until the recovery is called.
    EXPECT_TRUE(bundles->IsDownloading("props"));
    // The file must not have become loadable under the path it tried to reach, nor under one
    // inside the bundle folder.
    EXPECT_FALSE(Engine::GetResources().Load<GameObject>("Props/Tent"));
    EXPECT_FALSE(Engine::GetResources().Load<GameObject>("AssetBundles/Props/Tent"));
    EXPECT_TRUE(log.empty());

    // The handler's recovery lets the next frame try again.
    ServeBundle("props", {{"Tent.jsonc", R"({ "name": "Tent" })"}});
    handler->retry();
    ASSERT_TRUE(Await([&] { return !log.empty(); }));
    EXPECT_THAT(log, ElementsAre("tent Tent"));
}

TEST_F(AssetBundleTest, BundlesAreCheckedWhole) {
    // Each entry breaks one rule of the format, in which a header line is followed by a name, a
    // length and the content. Names may not climb, be absolute or lack an extension, and two that
    // differ only in case count as the same. The short entry is cut to 20 bytes, and the length in
    // the long one does not fit in 64 bits.
    const std::map<std::string, std::string> cases = {
        {"escapes", AssetBundle::Pack({{"../x.jsonc", "{}"}})},
        {"absolute", AssetBundle::Pack({{"/etc/x.jsonc", "{}"}})},
        {"no extension", AssetBundle::Pack({{"readme", "{}"}})},
        {"twice", AssetBundle::Pack({{"A.jsonc", "{}"}, {"a.jsonc", "{}"}})},
        {"short", AssetBundle::Pack({{"A.jsonc", "{}"}}).substr(0, 20)},
        {"long", "BUNDLE 1\nA.jsonc\n99999999999999999999\n{}"},
        {"not one", "PK\x03\x04"},
    };
    for (const auto& [label, bytes] : cases) {
        EXPECT_THROW(AssetBundle::Open("odd", bytes), Base::FormatError) << label;
    }
    EXPECT_THROW(AssetBundle::Open("../odd", AssetBundle::Pack({})), Base::FormatError);
    const auto good = AssetBundle::Open("good", AssetBundle::Pack({{"Kit/Boots.jsonc", "{}"}}));
    // Lookups ignore case and accept a name with or without its extension, but a path that climbs
    // and comes back is not resolved.
    EXPECT_TRUE(good->Contains("kit/boots"));
    EXPECT_TRUE(good->Contains("Kit/Boots.jsonc"));
    EXPECT_FALSE(good->Contains("../good/Kit/Boots"));
}

TEST_F(AssetBundleTest, AManifestThatFailsItsCrcIsRefusedAndOnlyPlainHashesAreFetched) {
    StartManagers<AssetBundleManager>();
    bundles = GetManager<AssetBundleManager>();
    const auto handler = std::make_shared<RecordingErrorHandler>();
    // Set before Setup, so that the handler is already there when the very first download fails.
    bundles->SetDownloadErrorHandler(handler);
    // The second argument is the checksum expected of the manifest. The value 1 does not match it,
    // whereas the 0 used by StartReady lets the manifest through.
    bundles->Setup(server.GetUrl("/bundles"), 1);
    ASSERT_TRUE(Await([&] { return !handler->messages.empty(); }));
    EXPECT_THAT(handler->messages, ElementsAre("Download of asset bundle failed: Android"));
    EXPECT_FALSE(bundles->IsReady());

    ServeBundle("Android", {{"AssetBundleManifest.manifest", R"({ "bundles": { "assetbundle_mapping": { "hash": "m1" },
        "props": { "hash": "../../p1" } } })"}});
    // Setup can be called only once for a manager, so trying another manifest takes a new run.
    StartNewRun();
    StartReady();
    // The mapping leads Tent to props, whose hash here is a path and not a plain word. The bundle
    // must be neither fetched nor held, so the 20 frames pass without a request for it.
    bundles->LoadAsset<GameObject>("Tent", Noting<GameObject>("tent"));
    Step(20);
    EXPECT_FALSE(bundles->HasAssetBundle("props"));
    EXPECT_THAT(Targets(), ::testing::Not(::testing::Contains("/bundles/props")));
}

TEST_F(AssetBundleTest, ItRefusesUseBeforeItIsReady) {
    StartManagers<AssetBundleManager>();
    bundles = GetManager<AssetBundleManager>();
    EXPECT_THAT([&] { bundles->ContainsAsset("Tent"); },
                ThrowsWith<Base::InvalidOperationError>("AssetBundleManager is not yet ready"));
    bundles->Setup(server.GetUrl("/bundles"), 0);
    // No frame has passed since the first call, so it is the call itself that bars a second one,
    // not the manager having become ready.
    EXPECT_THAT([&] { bundles->Setup(server.GetUrl("/bundles"), 0); },
                ThrowsWith<Base::InvalidOperationError>("Asset Bundle Manager has already been set up"));
}

}  // namespace
}  // namespace Testing
