#pragma once

#include "base/type_builder.h"

namespace Template {

/// The switches that a game built on the template can set.
struct GameSettingsConfiguration {
    static void Describe(Base::TypeBuilder<GameSettingsConfiguration>& type);

    bool neverDisplayLogo = false;
    bool firstSessionOnlyLogo = false;
    bool disableLogoAfterPlay = false;
    bool disableScoreDisplay = false;
    bool autoStartGame = false;
    bool autoRestartGame = false;
    bool allowBonus = false;
    bool disableReview = false;
    bool showSettings = true;
    bool enableSound = true;
    bool enableMusic = false;
    bool showPlayerName = false;
};

}  // namespace Template
