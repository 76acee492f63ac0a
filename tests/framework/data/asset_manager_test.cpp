/*
 * Runs asset and scene loads through one manager and judges them by a shared log of strings. The
 * fixture registers its content, starts the managers and supplies callbacks that append to the
 * log. Tests issue loads, often under a parent group, then call Step, because results arrive
 * during stepping and not inside the load call. The order of the log entries therefore shows how
 * completion, failure, cancellation and finalising follow one another.
 */
#include "framework/data/assets/asset_manager.h"

#include "framework/data/assets/asset_cache.h"
#include "framework/runtime/diagnostics/debug_logging.h"
#include "support/framework/framework_test.h"

namespace Testing {
namespace {

using namespace Quorbit;
using Engine::GameObject;
using Engine::Handle;
using ::testing::ElementsAre;

class AssetLoading : public FrameworkTest {
protected:
    // Just these three names are registered, so "Props/Nothing" and "Moon" serve as the failing
    // loads in the tests below.
    AssetLoading() {
        AddContent("Props/Crate", "{}");
        AddContent("Props/Tent", "{}");
        AddScene("Range", R"([{"name": "Target"}])");
        assets = StartManagers<>()->GetManager<AssetManager>();
    }

    // The loaded data is ignored: success logs the given name, failure logs the error's message,
    // and cancellation logs the name with " cancelled" added.
    template <class... Data>
    DefaultAsynchronousOperationOf<Data...> Noting(const std::string& name) {
        return DefaultAsynchronousOperationOf<Data...>([this, name](const Data&...) { log.push_back(name); })
            .WhenFailed([this](const IError& error) { log.push_back(error.GetMessage()); })
            .WhenCancelled([this, name] { log.push_back(name + " cancelled"); });
    }

    // The completion and the finalise action log different words, so a test can tell the group's
    // own operation ending from the whole group being finished.
    AssetLoadHandle StartGroup() {
        return assets->CreateAssetLoadGroup(Noting<>("group"), {.finaliseAction = [this] { log.push_back("final"); }});
    }

    Handle<AssetManager> assets;
    std::vector<std::string> log;
};

TEST_F(AssetLoading, AGroupFinalisesOnceAfterEveryLoadUnderItHoweverTheyEnd) {
    const auto group = StartGroup();
    assets->LoadAsset<GameObject>("Props/Crate", Noting<Handle<GameObject>>("crate"), {.parentHandle = group});
    assets->LoadAsset<GameObject>("Props/Nothing", Noting<Handle<GameObject>>("nothing"), {.parentHandle = group});
    assets->LoadAssetScene("Range", Noting<std::shared_ptr<IScene>>("range"), false, {.parentHandle = group});
    assets->LoadAssetScene("Moon", Noting<std::shared_ptr<IScene>>("moon"), false, {.parentHandle = group});
    EXPECT_TRUE(log.empty());

    Step(10);
    // The group's own operation completes ahead of its loads, while "final" waits for all four,
    // the two failures included.
    EXPECT_THAT(log, ElementsAre("group", "crate", "Failed to load asset: 'Props/Nothing'.", "range",
                                 "Failed to load scene: 'Moon'.", "final"));
    EXPECT_TRUE(group->IsFinalised());
    EXPECT_FALSE(group->Cancel());
    EXPECT_EQ(assets->GetManagedCount(), 0);
    EXPECT_THAT([&] { assets->CreateAssetLoadGroup({}, {.parentHandle = group}); },
                ThrowsWith<Base::InvalidOperationError>("Parent has already finalised"));
}

/// A failed load is tagged with the asset manager's own category, one that the log's filter lists, so that the asset
/// manager's errors can be switched off apart from everything else.
TEST_F(AssetLoading, AFailedLoadCarriesACategoryTheFilterSelects) {
    using Engine::LogType;
    std::vector<std::string> categories;
    const auto tag = [&](const IError& error) {
        // The cast is to a reference, so an error of another type throws std::bad_cast instead of
        // yielding null.
        categories.push_back(dynamic_cast<const LogError&>(error).GetLogCategory());
    };
    assets->LoadAsset<GameObject>("Props/Nothing",
                                  DefaultAsynchronousOperationOf<Handle<GameObject>>().WhenFailed(tag));
    assets->LoadAssetScene("Moon", DefaultAsynchronousOperationOf<std::shared_ptr<IScene>>().WhenFailed(tag));
    Step(3);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_EQ(categories.size(), 2);

    DebugLogging::Handler& filter = DebugLogging::RegisterHandler();
    for (const std::string& category : categories) {
        SCOPED_TRACE(category);
        EXPECT_EQ(category, DebugLogging::GetLogCategory(*assets));
        EXPECT_TRUE(filter.GetCategories().contains(category));
        filter.EnableCategory(category, LogType::Error, false);
        EXPECT_FALSE(filter.CategoryEnabled(category, LogType::Error));
        EXPECT_TRUE(filter.CategoryEnabled(DebugLogging::defaultCategory, LogType::Error)) << "Only its own";
        // Both entries hold the same category, so it is switched on again before the second pass.
        filter.EnableCategory(category, LogType::Error, true);
    }
}

TEST_F(AssetLoading, CancellingAGroupLeavesItsLoadsRunning) {
    const auto group = StartGroup();
    assets->LoadAsset<GameObject>("Props/Crate", Noting<Handle<GameObject>>("crate"), {.parentHandle = group});
    EXPECT_TRUE(group->Cancel());
    Step(3);
    // Cancelling ends the group's own operation, yet the crate still arrives and the group still
    // finalises after it.
    EXPECT_THAT(log, ElementsAre("group cancelled", "crate", "final"));
}

TEST_F(AssetLoading, CancellingFromInsideTheCompletionDoesNothing) {
    const auto group = StartGroup();
    AssetLoadHandle load;
    // The lambda reads load by reference, which works because the callback runs during Step, after
    // the assignment has been made.
    load = assets->LoadAsset<GameObject>("Props/Crate", [&](Handle<GameObject>) { EXPECT_FALSE(load->Cancel()); },
                                         {.parentHandle = group});
    Step(3);
    EXPECT_THAT(log, ElementsAre("group", "final"));
}

TEST_F(AssetLoading, AThrowingCallbackIsReportedAndHoldsItsGroupBack) {
    const auto group = StartGroup();
    assets->LoadAsset<GameObject>("Props/Crate", [](Handle<GameObject>) { throw Base::Error("splinter"); },
                                  {.parentHandle = group});
    Step(3);
    // A load whose callback threw does not count as finished, so its group stays open.
    EXPECT_FALSE(group->IsFinalised());
    EXPECT_THAT(GetInitialiser()->failures, ElementsAre("splinter"));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(AssetLoading, AHandoverCancelsTheLoadsThatWereNotPersisted) {
    const auto parent = StartGroup();
    assets->LoadAsset<GameObject>("Props/Crate", [](Handle<GameObject>) { throw Base::Error("stuck"); },
                                  {.parentHandle = parent});
    Step(3);
    TakeErrors();
    // Starting the managers a second time releases the stuck load, and that lets its group
    // finalise.
    StartManagers<>();
    EXPECT_THAT(log, ElementsAre("group", "final"));
}

TEST_F(AssetLoading, ClonesAreDistinctLiveCopies) {
    for (int i = 0; i < 2; ++i) assets->CloneAsset<GameObject>("Props/Tent", {});
    // Counted after the requests but before stepping, so the two extra objects must appear during
    // Step.
    const int before = Engine::GetScenes().CountObjects();
    Step(3);
    EXPECT_EQ(Engine::GetScenes().CountObjects(), before + 2);
}

TEST_F(AssetLoading, ACacheKeepsWhatArrivedAndLoadsNothingTwice) {
    const auto cache = AssetManagement::AssetCache::Create(*GetInitialiser());
    AssetManagement::AssetNameGathering names;
    for (const char* name : {"Props/Crate", "", "Props/Nothing", "Props/Tent"}) names.Add(name);

    cache->LoadAssets(names, Noting<AssetManagement::AssetsByName>("all"));
    Step(3);
    // The empty name produces no failure entry, and the missing asset does not keep the whole
    // request from completing.
    EXPECT_THAT(log, ElementsAre("Failed to load asset: 'Props/Nothing'.", "all"));
    EXPECT_EQ(cache->GetAsset<GameObject>("Props/Tent")->GetName(), "Tent");
    EXPECT_THROW(cache->GetAsset<GameObject>("Props/Nothing"), Base::KeyNotFoundError);

    names.Remove("Props/Nothing");
    // Crate and Tent are already held, so with the failed name removed nothing is left to load,
    // and the call throws.
    EXPECT_THAT([&] { cache->LoadAssets(names, {}); }, ThrowsWith<Base::InvalidOperationError>("Must have assets"));
}

}  // namespace
}  // namespace Testing
