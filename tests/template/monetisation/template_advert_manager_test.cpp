/*
 * Boots the whole game with no advert platform bound and checks that no advert is on offer, that
 * blocking follows the segment set, and that revenue reported on another thread reaches the
 * analytics totals once the main loop steps.
 */
#include "template/monetisation/template_advert_manager.h"

#include <thread>

#include "services/telemetry/analytics/template_analytics_manager.h"
#include "support/game/game_test.h"

namespace Template {
namespace {

using Quorbit::Analytics::AdvertType;

/// The template's advert manager inside the whole game, which binds no advert platform.
class TemplateAdvertManagerTest : public Testing::GameTest {
protected:
    static Engine::Handle<TemplateAdvertManager> GetAdverts() { return GetManager<TemplateAdvertManager>(); }
};

constexpr AdType AllTypes[] = {AdType::Interstitial, AdType::OfferWall, AdType::VideoReward, AdType::Banner};

TEST_F(TemplateAdvertManagerTest, NoAdvertIsEverAvailableAndOnlyListedSegmentsBlockAnything) {
    Boot();
    const auto adverts = GetAdverts();
    EXPECT_FALSE(adverts->Activate({}, {}));
    EXPECT_EQ(adverts->GetTransparencyTrackingVersion(), Quorbit::VersionNumber("14.5"));
    for (const AdType type : AllTypes) {
        EXPECT_FALSE(adverts->AdvertBlocked(type));
        EXPECT_FALSE(adverts->HasAdvert(type));
    }

    // Putting the current segment in after start shows that the set is read at each call. It
    // blocks Banner as well as Interstitial.
    adverts->GetNoInterstitialSegmentSet().insert(adverts->GetCustomSegment());
    EXPECT_TRUE(adverts->AdvertBlocked(AdType::Interstitial));
    EXPECT_TRUE(adverts->AdvertBlocked(AdType::Banner));
    EXPECT_FALSE(adverts->AdvertBlocked(AdType::VideoReward));
    EXPECT_FALSE(adverts->AdvertBlocked(AdType::OfferWall));
}

TEST_F(TemplateAdvertManagerTest, RevenueFromThePlatformsThreadIsCountedOnceOnTheMainThread) {
    Boot();
    const auto analytics = GetManager<TemplateAnalyticsManager>();
    // The capture fetches the handle on the main thread, and join ends the report before the next
    // check, so the empty total is no matter of timing.
    std::thread([adverts = GetAdverts()] {
        adverts->OnRevenue({AdvertType::VideoReward, "network", "USD", 0.25});
    }).join();
    EXPECT_TRUE(analytics->GetAdvertRevenue(AdvertType::VideoReward).empty()) << "Nothing before the main thread";

    Step(2);
    const auto totals = analytics->GetAdvertRevenue(AdvertType::VideoReward);
    ASSERT_EQ(totals.size(), 1u);
    // A report counted twice would give 0.5.
    EXPECT_EQ(totals.At("USD"), 0.25);
}

}  // namespace
}  // namespace Template
