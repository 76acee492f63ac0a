#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/data/save/template_save_game_manager.h"
#include "framework/runtime/hierarchy/scene_initialiser.h"
#include "platform/encoding/url.h"
#include "services/telemetry/analytics/analytics_host.h"
#include "template/fwd.h"

namespace Template {

class LogoSplash;
class MetaDataStorageTemplate;

/// Starts a game of the template: shows the splash, acquires the managers that every such game has, and knows who the
/// player is.
class BaseTemplateInitialiser : public Quorbit::SceneInitialiser, public ISaveGameHost, public IAnalyticsHost {
public:
    static void Describe(Base::TypeBuilder<BaseTemplateInitialiser>& type);

    // Managers. Each is none until OnInitialise has come to it.

    Engine::Handle<Quorbit::SaveGameManager> GetSaveGameManager() const override;
    Engine::Handle<TemplateSaveGameManager> GetTemplateSaveGameManager() const { return saveGameManager; }
    Engine::Handle<Quorbit::Cache::CacheManager> GetCacheManager() const { return cacheManager; }
    Engine::Handle<TemplateDataManager> GetDataManager() const { return dataManager; }
    Engine::Handle<TemplateUiManager> GetUiManager() const { return uiManager; }
    Engine::Handle<TemplateAnalyticsManager> GetAnalyticsManager() const { return analyticsManager; }
    Engine::Handle<Game::GameExperimentManager> GetGameExperimentManager() const { return gameExperimentManager; }
    Engine::Handle<Quorbit::Social::SocialManager> GetSocialManager() const { return socialManager; }
    Engine::Handle<Quorbit::ScreenCaptureManager> GetScreenCaptureManager() const { return screenCaptureManager; }
    Engine::Handle<TemplateIapManager> GetIapManager() const { return iapManager; }
    Engine::Handle<Quorbit::KeyboardManager> GetKeyboardManager() const { return keyboardManager; }
    Engine::Handle<Quorbit::Ui::UiRenderTextureManager> GetRenderTextureManager() const { return renderTextureManager; }
    Engine::Handle<TemplateAdvertManager> GetAdvertManager() const { return advertManager; }
    Engine::Handle<Quorbit::Ui::UiSoundManager> GetUiSoundManager() const { return uiSoundManager; }
    /// None, unless a game's initialiser acquires one.
    Engine::Handle<TemplatePiggyBankManager> GetPiggyBankManager() const { return piggyBankManager; }
    virtual Engine::Handle<BaseTemplateGameManager> GetBaseGameManager() const = 0;
    virtual Engine::Handle<BaseTemplateExperimentManager> GetBaseExperimentManager() const = 0;

    Engine::Handle<RuntimeConfiguration> GetRuntimeConfiguration() const { return runtimeConfiguration; }
    Engine::Handle<MetaDataStorageTemplate> GetTemplateMetaData() const { return templateMetaData; }
    virtual std::string GetVersionText() const;
    /// Where a debug menu would fold its tree up.
    virtual std::optional<std::string> GetDebugManagerCollapseRootPath() const { return std::nullopt; }

    // Start-up

    /// Whether start-up has stopped for good, at the boot-error panel.
    bool IsHalted() const { return halted; }
    /// Whether the splash has gone, and no restart is under way.
    bool IsReady() const;
    Engine::Handle<LogoSplash> GetLogoSplash() const { return logoSplash; }
    void UnloadLogoSplash();
    /// Starts the game again, by way of the scene "Restart".
    void Restart() override;

    // The player. Times are the local clock's reading, counted from 1970 as if it were UTC.

    bool GetFirstSession() const override { return firstSession; }
    double GetFirstLaunchTime() const;
    void SetFirstLaunchTime(double seconds);
    /// The midnight that began today.
    double GetLocalDayEpochSeconds() const;
    /// Fixed by its first use.
    std::string GetPlayerId() const;
    std::string GetDeviceId() const override;
    /// The id of the first segment row that fits the player, or "default".
    virtual std::string GetSegment() const;
    static bool ApplicationInstalled(const std::string& applicationIdentifier);

    // Deep links

    std::string GetDeepLinkIdentifier() const;
    /// The link that launched the game, if one did.
    static std::string GetIntentData();
    /// Ignores whatever is not a URL of the game's own scheme.
    void RegisterDeepLink(const std::string& url) override;
    virtual void RegisterDeviceDeepLink(const std::string& url);
    Base::Connection RegisterDeepLinkAction(DeepLinkAction action) override;

    Base::Event<const Platform::Url&, bool> OnDeepLink;

    // Debug options

    int GetDebugOffsetDays() const;
    void SetDebugOffsetDays(int days);
    bool GetDebugLimitedNoAds() const;
    void SetDebugLimitedNoAds(bool value);

protected:
    Engine::Routine StartUp() override;
    /// Runs before the splash appears, when the configuration has been loaded.
    virtual void Configure() {}
    void OnInitialise() override;
    void OnActivate() override;
    void PrepareLoadAssets(std::function<void(bool)> completionAction) override;
    void OnInitialisationException(const std::exception_ptr& exception, const std::string& marker,
                                   bool forceHalt) override;

    Engine::Handle<TemplatePiggyBankManager> piggyBankManager;

private:
    void LoadLogoSplash();
    void CheckFirstSession();
    Engine::Routine StartAnalyticsService();
    void AcquireTemplateManagers();
    void InitialiseInstallReferrer();
    Engine::Routine WaitForSubsytems(std::function<void()> onComplete);
    void InitialiseTracking(std::function<void()> onComplete);
    Engine::Routine RequestTracking(std::function<void()> onComplete);
    void SendCrashReport(const std::exception_ptr& exception, const std::string& marker) const;

    Engine::Handle<MetaDataStorageTemplate> templateMetaData;

    Engine::Handle<TemplateSaveGameManager> saveGameManager;
    Engine::Handle<Quorbit::Cache::CacheManager> cacheManager;
    Engine::Handle<TemplateDataManager> dataManager;
    Engine::Handle<TemplateUiManager> uiManager;
    Engine::Handle<TemplateAnalyticsManager> analyticsManager;
    Engine::Handle<Game::GameExperimentManager> gameExperimentManager;
    Engine::Handle<Quorbit::Social::SocialManager> socialManager;
    Engine::Handle<Quorbit::ScreenCaptureManager> screenCaptureManager;
    Engine::Handle<TemplateIapManager> iapManager;
    Engine::Handle<Quorbit::KeyboardManager> keyboardManager;
    Engine::Handle<Quorbit::Ui::UiRenderTextureManager> renderTextureManager;
    Engine::Handle<TemplateAdvertManager> advertManager;
    Engine::Handle<Quorbit::Ui::UiSoundManager> uiSoundManager;

    Engine::Handle<RuntimeConfiguration> runtimeConfiguration;
    Engine::Handle<LogoSplash> logoSplash;
    std::vector<Platform::Url> deepLinkList;
    bool firstSession = false;
    bool halted = false;
    /// The managers could not all be set up, so there is nothing to load.
    bool setUpFailed = false;
};

}  // namespace Template
