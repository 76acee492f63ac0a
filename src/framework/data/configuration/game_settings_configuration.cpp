/*
 * Lists a game's switches for the type builder, pairing each text name with the member it stands
 * for.
 */
#include "framework/data/configuration/game_settings_configuration.h"

namespace Template {

void GameSettingsConfiguration::Describe(Base::TypeBuilder<GameSettingsConfiguration>& type) {
    using Self = GameSettingsConfiguration;
    // The text name is separate from the member, so renaming one leaves the other as it was. A new
    // switch stays undescribed until it gets a line here.
    type.Field("neverDisplayLogo", &Self::neverDisplayLogo)
        .Field("firstSessionOnlyLogo", &Self::firstSessionOnlyLogo)
        .Field("disableLogoAfterPlay", &Self::disableLogoAfterPlay)
        .Field("disableScoreDisplay", &Self::disableScoreDisplay)
        .Field("autoStartGame", &Self::autoStartGame)
        .Field("autoRestartGame", &Self::autoRestartGame)
        .Field("allowBonus", &Self::allowBonus)
        .Field("disableReview", &Self::disableReview)
        .Field("showSettings", &Self::showSettings)
        .Field("enableSound", &Self::enableSound)
        .Field("enableMusic", &Self::enableMusic)
        .Field("showPlayerName", &Self::showPlayerName);
}

}  // namespace Template
