#pragma once

#include <string>

#include "base/type_builder.h"

namespace Template {

/// Holds the defaults of a game's own experiment variables. This game has none.
struct GameExperimentDefaults {
    static void Describe(Base::TypeBuilder<GameExperimentDefaults>&) {}
};

/// What the template's experiment variables are when the remote configuration does not give them.
struct TemplateExperimentDefaults {
    /// Each is a pattern of player segments.
    struct SegmentDefaults {
        static void Describe(Base::TypeBuilder<SegmentDefaults>& type);

        std::string interstitialsDisabledSegment;
        std::string bannersDisabledSegment;
        std::string rewardedVideosDisabledSegment;
        std::string rewardedVideosBypassedSegment;
    };

    static void Describe(Base::TypeBuilder<TemplateExperimentDefaults>& type);

    bool advertsDisabled = false;
    bool bannersEnabled = true;
    bool interstitialsEnabled = true;
    bool rewardedVideosEnabled = true;
    bool bypassRewardedVideos = false;
    // In seconds.
    double advertInterval = 120;
    double advertBlockTime = 60;
    double firstSessionAdvertBlockTime = 120;

    SegmentDefaults segmentDefaults;
    GameExperimentDefaults gameDefaults;
};

}  // namespace Template
