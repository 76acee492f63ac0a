/*
 * Describes a game's main configuration to the type builder, loads it from the resources and
 * builds the deep link scheme from two of its values. Nested values such as singular and
 * gameSettings have a Describe of their own, so the main list names each as a single field.
 */
#include "framework/data/configuration/runtime_configuration.h"

#include "base/text.h"
#include "engine/core/resources.h"

namespace Template {

void RuntimeConfiguration::ApplicationIdConfiguration::Describe(Base::TypeBuilder<ApplicationIdConfiguration>& type) {
    using Self = ApplicationIdConfiguration;
    // These three are the shared part; the service types below take them in through Extends
    // instead of listing them again.
    type.Field("iosAppId", &Self::iosAppId)
        .Field("androidMode", &Self::androidMode)
        .Field("androidAppId", &Self::androidAppId);
}

void RuntimeConfiguration::SingularConfiguration::Describe(Base::TypeBuilder<SingularConfiguration>& type) {
    using Self = SingularConfiguration;
    // Without Extends the inherited iosAppId, androidMode and androidAppId would be missing from
    // this type's description.
    type.Extends<ApplicationIdConfiguration>().Field("apiKey", &Self::apiKey).Field("apiSecret", &Self::apiSecret);
}

void RuntimeConfiguration::AppsFlyerConfiguration::Describe(Base::TypeBuilder<AppsFlyerConfiguration>& type) {
    using Self = AppsFlyerConfiguration;
    type.Extends<ApplicationIdConfiguration>().Field("developerKey", &Self::developerKey);
}

void RuntimeConfiguration::Describe(Base::TypeBuilder<RuntimeConfiguration>& type) {
    using Self = RuntimeConfiguration;
    // Private members such as surveyUrl can be named here because Describe is a static member of
    // the class. A new member stays undescribed until it gets a line.
    type.Extends<Engine::Asset>()
        .Field("discordUrl", &Self::discordUrl)
        .Field("facebookUrl", &Self::facebookUrl)
        .Field("instagramUrl", &Self::instagramUrl)
        .Field("twitterUrl", &Self::twitterUrl)
        .Field("privacyPolicyUrl", &Self::privacyPolicyUrl)
        .Field("supportEmail", &Self::supportEmail)
        .Field("supportUrl", &Self::supportUrl)
        .Field("deepLinkIdentifier", &Self::deepLinkIdentifier)
        .Field("deepLinkSchemePrefix", &Self::deepLinkSchemePrefix)
        .Field("applicationIdentfierPrefix", &Self::applicationIdentfierPrefix)
        .Field("deepLinkIdentifierWhitelist", &Self::deepLinkIdentifierWhitelist)
        .Field("facebookReferrerKey", &Self::facebookReferrerKey)
        .Field("nadsApiKey", &Self::nadsApiKey)
        .Field("mixpanelToken", &Self::mixpanelToken)
        .Field("tenjinApiKey", &Self::tenjinApiKey)
        .Field("googleAppId", &Self::googleAppId)
        .Field("googleLeaderboardId", &Self::googleLeaderboardId)
        .Field("singular", &Self::singular)
        .Field("bannerPosition", &Self::bannerPosition)
        .Field("bannerVisibility", &Self::bannerVisibility)
        .Field("continueBannerSettingSet", &Self::continueBannerSettingSet)
        .Field("launchBannerSettingSet", &Self::launchBannerSettingSet)
        .Field("launchBannerSetting", &Self::launchBannerSetting)
        .Field("menuBannerSetting", &Self::menuBannerSetting)
        .Field("gameBannerSetting", &Self::gameBannerSetting)
        .Field("continueBannerSetting", &Self::continueBannerSetting)
        .Field("orientation", &Self::orientation)
        .Field("loadEditorSaveGame", &Self::loadEditorSaveGame)
        .Field("logoSplashPrefab", &Self::logoSplashPrefab)
        .Field("experimentPhase", &Self::experimentPhase)
        .Field("experimentDefaults", &Self::experimentDefaults)
        .Field("gameSettings", &Self::gameSettings)
        .Field("surveyUrl", &Self::surveyUrl)
        .Field("surveyKey", &Self::surveyKey)
        .Field("testSurveyUrl", &Self::testSurveyUrl)
        .Field("testSurveyKey", &Self::testSurveyKey);
}

Engine::Handle<RuntimeConfiguration> RuntimeConfiguration::GetInstance() {
    // Each call asks the resources again by the fixed name and keeps nothing here. The handle can
    // be empty, so test it before use.
    return Engine::GetResources().Load<RuntimeConfiguration>(RuntimeConfigurationName);
}

std::string RuntimeConfiguration::GetDeepLinkScheme() const {
    // The two parts are joined with nothing between them and then lowered: Abc and Game1 give
    // abcgame1. If one part is empty the result is the other alone, so ask GetDeepLinkSchemeValid
    // first.
    return Base::ToLower(deepLinkSchemePrefix + deepLinkIdentifier);
}

}  // namespace Template
