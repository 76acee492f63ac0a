/*
 * Describes the fallback experiment values in two levels: the outer list has the advert switches
 * and times, and the segment patterns and the game's own values hang below it as nested fields.
 */
#include "framework/data/configuration/template_experiment_defaults.h"

namespace Template {

void TemplateExperimentDefaults::SegmentDefaults::Describe(Base::TypeBuilder<SegmentDefaults>& type) {
    using Self = SegmentDefaults;
    // These are texts, empty by default, unlike the boolean switches with similar names in the
    // outer type.
    type.Field("interstitialsDisabledSegment", &Self::interstitialsDisabledSegment)
        .Field("bannersDisabledSegment", &Self::bannersDisabledSegment)
        .Field("rewardedVideosDisabledSegment", &Self::rewardedVideosDisabledSegment)
        .Field("rewardedVideosBypassedSegment", &Self::rewardedVideosBypassedSegment);
}

void TemplateExperimentDefaults::Describe(Base::TypeBuilder<TemplateExperimentDefaults>& type) {
    using Self = TemplateExperimentDefaults;
    // GameExperimentDefaults describes no fields, yet gameDefaults has its place in the list, so
    // variables added to that type need no change here.
    type.Field("advertsDisabled", &Self::advertsDisabled)
        .Field("bannersEnabled", &Self::bannersEnabled)
        .Field("interstitialsEnabled", &Self::interstitialsEnabled)
        .Field("rewardedVideosEnabled", &Self::rewardedVideosEnabled)
        .Field("bypassRewardedVideos", &Self::bypassRewardedVideos)
        .Field("advertInterval", &Self::advertInterval)
        .Field("advertBlockTime", &Self::advertBlockTime)
        .Field("firstSessionAdvertBlockTime", &Self::firstSessionAdvertBlockTime)
        .Field("segmentDefaults", &Self::segmentDefaults)
        .Field("gameDefaults", &Self::gameDefaults);
}

}  // namespace Template
