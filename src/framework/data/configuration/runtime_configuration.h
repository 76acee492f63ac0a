/*
 * Holds the values that a game sets for its links, outside services, banners and experiments.
 * Members start with the defaults given here, and Describe lists them by name for the type
 * builder. The survey values are private, with getters for one pair; the other values are public
 * members. The enumerations are described by DESCRIBE_ENUM and the nested settings by a Describe
 * of their own.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "framework/data/configuration/game_settings_configuration.h"
#include "framework/data/configuration/template_experiment_defaults.h"

namespace Template {

/// A game's links, service keys and switches. No key has a built-in value.
class RuntimeConfiguration : public Engine::Asset {
public:
    // One phase for each letter of the alphabet, numbered from Alpha as 0 to Zulu as 25.
    enum class ExperimentPhase {
        Alpha,
        Bravo,
        Charlie,
        Delta,
        Echo,
        Foxtrot,
        Golf,
        Hotel,
        India,
        Juliett,
        Kilo,
        Lima,
        Mike,
        November,
        Oscar,
        Papa,
        Quebec,
        Romeo,
        Sierra,
        Tango,
        Uniform,
        Victor,
        Whiskey,
        XRay,
        Yankee,
        Zulu
    };
    // Repeats the enumerators by hand, so a phase added above must be added here too.
    friend DESCRIBE_ENUM(ExperimentPhase, Alpha, Bravo, Charlie, Delta, Echo, Foxtrot, Golf, Hotel, India, Juliett,
                         Kilo, Lima, Mike, November, Oscar, Papa, Quebec, Romeo, Sierra, Tango, Uniform, Victor,
                         Whiskey, XRay, Yankee, Zulu)

    enum class BannerPosition { Bottom, Top, Deprecated };
    // Deprecated stands last, so Bottom is 0 and Top is 1 whether or not it is there.
    friend DESCRIBE_ENUM(BannerPosition, Bottom, Top, Deprecated)

    enum class BannerVisibility { Always, OnlyInMenu, Never, Deprecated };
    friend DESCRIBE_ENUM(BannerVisibility, Always, OnlyInMenu, Never, Deprecated)

    enum class Orientation { Portrait, Landscape };
    friend DESCRIBE_ENUM(Orientation, Portrait, Landscape)

    enum class BannerSetting { Default, Bottom, Top, Disabled };
    // Numbered differently from BannerPosition: Bottom is 0 there and 1 here, because Default
    // comes first. Convert between the two by name and not with a cast.
    friend DESCRIBE_ENUM(BannerSetting, Default, Bottom, Top, Disabled)

    /// The ids under which an outside service knows the game in each store.
    struct ApplicationIdConfiguration {
        enum class AndroidMode { Disabled, Enabled, CustomIdentfier };
        friend DESCRIBE_ENUM(AndroidMode, Disabled, Enabled, CustomIdentfier)

        static void Describe(Base::TypeBuilder<ApplicationIdConfiguration>& type);

        std::string iosAppId;
        // Starts as Disabled; setting androidAppId alone does not change it.
        AndroidMode androidMode = AndroidMode::Disabled;
        std::string androidAppId;
    };

    // Adds a key and a secret to the inherited store ids, all of them empty until set.
    struct SingularConfiguration : ApplicationIdConfiguration {
        static void Describe(Base::TypeBuilder<SingularConfiguration>& type);

        std::string apiKey;
        std::string apiSecret;
    };

    struct AppsFlyerConfiguration : ApplicationIdConfiguration {
        static void Describe(Base::TypeBuilder<AppsFlyerConfiguration>& type);

        std::string developerKey;
    };

    // GetInstance loads by this name, so the asset must be stored under it to be found.
    static constexpr std::string_view RuntimeConfigurationName = "configuration/runtimeconfiguration";

    static void Describe(Base::TypeBuilder<RuntimeConfiguration>& type);
    /// None when the content lacks it.
    static Engine::Handle<RuntimeConfiguration> GetInstance();

    // The reference points into this asset and is valid only while the asset lives; copy the text
    // to keep it longer.
    const std::string& GetSurveyUrl() const { return surveyUrl; }
    const std::string& GetSurveyKey() const { return surveyKey; }
    /// In lower case.
    std::string GetDeepLinkScheme() const;
    // A prefix alone or an identifier alone is not enough. The characters themselves are not
    // examined.
    bool GetDeepLinkSchemeValid() const { return !deepLinkSchemePrefix.empty() && !deepLinkIdentifier.empty(); }

    std::string discordUrl;
    std::string facebookUrl;
    std::string instagramUrl;
    std::string twitterUrl;
    std::string privacyPolicyUrl;
    /// Without it, a failed start offers no crash report.
    std::string supportEmail;
    /// Preferred to the e-mail address when both are set.
    std::string supportUrl;

    std::string deepLinkIdentifier;
    std::string deepLinkSchemePrefix;
    std::string applicationIdentfierPrefix;
    std::vector<std::string> deepLinkIdentifierWhitelist;

    /// In hexadecimal. Decodes the install referrer of the social network.
    std::string facebookReferrerKey;
    std::string nadsApiKey;
    std::string mixpanelToken;
    std::string tenjinApiKey;
    std::string googleAppId;
    std::string googleLeaderboardId;
    SingularConfiguration singular;

    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerVisibility bannerVisibility = BannerVisibility::Always;
    // These flags are separate from the settings below, so a setting of Default with its flag
    // false and one with its flag true remain two distinct states.
    bool continueBannerSettingSet = false;
    bool launchBannerSettingSet = false;
    BannerSetting launchBannerSetting = BannerSetting::Default;
    BannerSetting menuBannerSetting = BannerSetting::Default;
    BannerSetting gameBannerSetting = BannerSetting::Default;
    BannerSetting continueBannerSetting = BannerSetting::Default;

    Orientation orientation = Orientation::Portrait;
    bool loadEditorSaveGame = false;
    // The only string member declared directly in this class that does not start empty.
    std::string logoSplashPrefab = "LogoSplash/prefab_logosplash";
    ExperimentPhase experimentPhase = ExperimentPhase::Alpha;
    // Held by value with defaults of its own, for example an advert interval of 120 seconds.
    TemplateExperimentDefaults experimentDefaults;
    // Unless set, showSettings and enableSound are true and the other switches are false.
    GameSettingsConfiguration gameSettings;

private:
    // GetSurveyUrl and GetSurveyKey return this pair, whatever the test pair below holds.
    std::string surveyUrl;
    std::string surveyKey;
    std::string testSurveyUrl;
    std::string testSurveyKey;
};

}  // namespace Template
