/*
 * Brings a template game from launch to the point where assets can load. StartUp reads the
 * configuration, shows the splash and, on the first start of the process, sets up analytics before
 * the base class takes over. OnInitialise then acquires the managers, and PrepareLoadAssets holds
 * loading back until the tracking question is settled. The splash handle is shared by these
 * stages: it shows errors while it exists, and IsReady waits for it to go. A failure while the
 * managers are set up stops the sequence for good.
 */
#include "template/initialisers/base_template_initialiser.h"

#include "engine/core/instantiate.h"
#include "engine/core/machine/application.h"
#include "engine/core/machine/preferences.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "framework/data/balance/meta_data_storage_template.h"
#include "framework/data/cache/cache_manager.h"
#include "framework/data/configuration/runtime_configuration.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/runtime/scenes/scene_manager.h"
#include "framework/utilities/device/application_helper.h"
#include "framework/utilities/device/application_info.h"
#include "framework/utilities/device/email_helper.h"
#include "framework/utilities/device/keyboard_manager.h"
#include "framework/utilities/helpers/player_prefs_helper.h"
#include "platform/sdk/analytics_sdk.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "services/telemetry/device/install_referrer.h"
#include "services/telemetry/sharing/screen_capture_manager.h"
#include "services/telemetry/social/social_manager.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/experiments/game_experiment_manager.h"
#include "template/initialisers/logo_splash.h"
#include "template/initialisers/tracking_request.h"
#include "template/monetisation/template_advert_manager.h"
#include "template/ui/template_ui_manager.h"
#include "ui/widgets/ui_render_texture_manager.h"
#include "ui/widgets/ui_sound_manager.h"

namespace Template {
namespace {

// It is the presence of this key, not its value, that marks a returning player.
constexpr std::string_view LaunchedKey = "BaseTemplateInitialiser_Launched";
constexpr std::string_view FirstSessionVersionKey = "BaseTemplateInitialiser_FirstSessionVersion";
constexpr std::string_view TrackingRequestPrefab = "Tracking/prefab_trackingrequest";
// In seconds.
constexpr float RemoteConfigurationWait = 4;

/// Outlasts restarts.
struct ProcessState {
    bool firstStart = true;
};

// Throws a ContentError that names the type and path when there is no such prefab, so callers can
// use the result without a check.
template <class T>
Engine::Handle<T> InstantiateTemplate(std::string_view path) {
    const auto original = Engine::GetResources().Load<T>(path);
    if (!original) throw Base::ContentError("There is no {} at '{}'", Base::TypeOf<T>().GetName(), path);
    return Engine::Instantiate(original);
}

}  // namespace

// Makes the template metadata a required field and exposes the debug actions by name.
// SetDebugPurchaseNoAds goes through the ordinary purchase call with its four arguments left
// empty.
void BaseTemplateInitialiser::Describe(Base::TypeBuilder<BaseTemplateInitialiser>& type) {
    using Self = BaseTemplateInitialiser;
    type.Extends<Quorbit::SceneInitialiser>()
        .Field("templateMetaData", &Self::templateMetaData, Base::Required)
        .Method("SetDebugOffsetDays", &Self::SetDebugOffsetDays)
        .Method("SetDebugLimitedNoAds", &Self::SetDebugLimitedNoAds)
        .Method("SetDebugPurchaseNoAds", [](Self& self) { self.iapManager->PurchaseNoAds({}, {}, {}, {}); })
        .Method("SetDebugRestart", &Self::Restart);
}

Engine::Handle<Quorbit::SaveGameManager> BaseTemplateInitialiser::GetSaveGameManager() const {
    return saveGameManager;
}

std::string BaseTemplateInitialiser::GetVersionText() const {
    return "v" + Engine::Service<Engine::Application>().GetVersion() + Quorbit::ApplicationInfo::GetBuildNumberSuffix();
}

// The order matters: the splash prefab's path comes from the configuration, Configure may still
// adjust things before the splash appears, and the analytics wait depends on firstSession.
Engine::Routine BaseTemplateInitialiser::StartUp() {
    runtimeConfiguration = RuntimeConfiguration::GetInstance();
    Configure();
    LoadLogoSplash();
    CheckFirstSession();
    // The flag belongs to the process, so a restart from within the game skips analytics set-up
    // and its wait.
    if (std::exchange(Engine::Shared<ProcessState>().firstStart, false)) co_await StartAnalyticsService();
    co_await SceneInitialiser::StartUp();
}

void BaseTemplateInitialiser::LoadLogoSplash() {
    logoSplash = InstantiateTemplate<LogoSplash>(runtimeConfiguration->logoSplashPrefab);
}

void BaseTemplateInitialiser::UnloadLogoSplash() {
    if (logoSplash) Engine::Destroy(&logoSplash->GetGameObject());
    // Clearing the handle lets IsReady answer true and keeps later errors from using a splash that
    // is gone.
    logoSplash = nullptr;
}

bool BaseTemplateInitialiser::IsReady() const {
    return IsActivated() && !logoSplash && !GetSceneManager()->IsBusy();
}

void BaseTemplateInitialiser::CheckFirstSession() {
    auto& preferences = Engine::Service<Engine::Preferences>();
    // Has to be read before the next line writes the key, or no session would count as the first.
    // The version is stored in that session alone, so later updates of the game leave it
    // unchanged.
    firstSession = !preferences.HasKey(LaunchedKey);
    Quorbit::Helper::PlayerPrefsHelper::SetBoolean(LaunchedKey, true);
    if (firstSession)
        preferences.SetString(FirstSessionVersionKey, Engine::Service<Engine::Application>().GetVersion());
}

// A new player's experiment is chosen once and for good, so the remote shares are given a moment to arrive.
Engine::Routine BaseTemplateInitialiser::StartAnalyticsService() {
    auto& sdk = Engine::Service<Platform::IAnalyticsSdk>();
    // Shared with the handler, which therefore does not depend on this routine's own variables.
    const auto arrived = std::make_shared<bool>(false);
    // Connected before Initialise, so that an update arriving during that call is noticed.
    const Base::Connection listening = sdk.OnRemoteConfigsUpdatedEvent.Connect([arrived] { *arrived = true; });
    sdk.Initialise();
    sdk.SetEnabledEventSubmission(false);

    // A returning player skips the loop. A new one leaves it when the shares arrive or after 4
    // seconds, about 250 frames of 0.016 seconds each.
    for (float waited = 0; firstSession && !*arrived && waited < RemoteConfigurationWait;) {
        waited += Engine::Time::GetUnscaledDeltaTime();
        co_await Engine::NextFrame();
    }
}

void BaseTemplateInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    // Comes before the other managers; OnInitialisationException can then turn saving off if one
    // of them fails.
    saveGameManager = AcquireManager<TemplateSaveGameManager>();
    SetFirstLaunchTime(GetFirstLaunchTime());

    // The link that launched the game is handed over directly; those that come while it runs
    // arrive through the event below.
    RegisterDeviceDeepLink(GetIntentData());
    Engine::Service<Engine::Application>().DeepLinkActivated.Add(this,
                                                                 &BaseTemplateInitialiser::RegisterDeviceDeepLink);

    AcquireTemplateManagers();
    InitialiseInstallReferrer();
    // The game's experiments are initialised from the callback, so their manager must have been
    // acquired above. If the base experiments are already initialised, neither call is made.
    if (const auto experiments = GetBaseExperimentManager(); !experiments->IsInitialised()) {
        experiments->Initialise([this] { gameExperimentManager->Initialise(); });
    }
    uiManager->SetDataMananger(dataManager);
}

// Each handle is none until its line has run, so a manager that needs another while being acquired
// must come after it. If one throws, the handles below it stay as they were.
void BaseTemplateInitialiser::AcquireTemplateManagers() {
    cacheManager = AcquireManager<Quorbit::Cache::CacheManager>();
    dataManager = AcquireManager<TemplateDataManager>();
    uiManager = AcquireManager<TemplateUiManager>();
    analyticsManager = AcquireManager<TemplateAnalyticsManager>();
    gameExperimentManager = AcquireManager<Game::GameExperimentManager>();
    socialManager = AcquireManager<Quorbit::Social::SocialManager>();
    screenCaptureManager = AcquireManager<Quorbit::ScreenCaptureManager>();
    iapManager = AcquireManager<TemplateIapManager>();
    keyboardManager = AcquireManager<Quorbit::KeyboardManager>();
    renderTextureManager = AcquireManager<Quorbit::Ui::UiRenderTextureManager>();
    advertManager = AcquireManager<TemplateAdvertManager>();
    uiSoundManager = AcquireManager<Quorbit::Ui::UiSoundManager>();
}

void BaseTemplateInitialiser::InitialiseInstallReferrer() {
    // The callback holds its own analytics handle and key, and so does not need this object when
    // the result comes.
    Quorbit::InstallReferrer::Activate(
        [analytics = analyticsManager, key = runtimeConfiguration->facebookReferrerKey](auto result) {
            try {
                // Decoding needs both a facebook part and a configured key; without them the
                // result is logged as it came. If decoding throws, nothing is logged.
                if (result.facebook && !key.empty()) result.facebook->Decode(key);
                analytics->LogInstallReferrer(result);
            } catch (const std::exception&) {
                // Where the player came from is not worth an error.
            }
        });
}

void BaseTemplateInitialiser::OnActivate() {
    SceneInitialiser::OnActivate();
    // Needs the splash, so it must not be unloaded before activation. A game that overrides
    // GetVersionText sees its own text here.
    logoSplash->SetVersionText(GetVersionText());
}

void BaseTemplateInitialiser::PrepareLoadAssets(std::function<void(bool)> completionAction) {
    // The completion action is not called, so loading never begins after a failed set-up.
    if (setUpFailed) return;
    StartRoutine(WaitForSubsytems([this, completionAction = std::move(completionAction)] {
        // The store outlasts a restart.
        if (!saveGameManager->GetPlatformInitialised()) saveGameManager->InitialisePlatform();
        socialManager->Initialise(false);
        // The base class starts its own part only now, once the tracking question has been dealt
        // with.
        SceneInitialiser::PrepareLoadAssets(completionAction);
    }));
}

// Ends at once, perhaps before the work is done: completion is told by onComplete, not by the end
// of this routine.
Engine::Routine BaseTemplateInitialiser::WaitForSubsytems(std::function<void()> onComplete) {
    InitialiseTracking(std::move(onComplete));
    co_return;
}

void BaseTemplateInitialiser::InitialiseTracking(std::function<void()> onComplete) {
    // With nothing to ask, onComplete runs within this call, without waiting a frame.
    if (!advertManager->RequestTrackingOnLaunch()) return onComplete();
    StartRoutine(RequestTracking(std::move(onComplete)));
}

Engine::Routine BaseTemplateInitialiser::RequestTracking(std::function<void()> onComplete) {
    while (!advertManager->IsIdentifierReady()) co_await Engine::NextFrame();
    // Either answer makes the prompt needless, so start-up goes on directly.
    if (advertManager->IsIdentifierSupported() || advertManager->IsTrackingEnabled()) co_return onComplete();

    const auto prompt = InstantiateTemplate<TrackingRequest>(TrackingRequestPrefab);
    prompt->Initialise(advertManager);
    // The prompt now holds the continuation, and loading waits until it is called.
    prompt->Activate(std::move(onComplete));
}

// Decides whether an error ends start-up and whether the splash shows it. A forced halt or a
// failure during initialisation is final; other errors leave halted as it was.
void BaseTemplateInitialiser::OnInitialisationException(const std::exception_ptr& exception, const std::string& marker,
                                                        bool forceHalt) {
    SceneInitialiser::OnInitialisationException(exception, marker, forceHalt);
    // Start-up cannot go on once setting up the managers has failed, as when one of them throws while it sets itself
    // up: it halts as on an unreadable save, and the save is left as it was found.
    if (IsInInitialise() && !forceHalt) {
        setUpFailed = true;
        // There is no save manager yet if the failure came before it was acquired.
        if (saveGameManager) saveGameManager->DisableSaving();
    }
    // Once set, this stays set, whatever later errors report.
    halted = halted || forceHalt || setUpFailed;
    if (!logoSplash) return;

    // With a support address every error reaching this point offers a report, even one that does
    // not halt. Without one, the panel appears only on a halt and has no report action.
    if (!runtimeConfiguration->supportEmail.empty()) {
        logoSplash->BootError([self = Engine::Handle<BaseTemplateInitialiser>(this), exception, marker] {
            self->SendCrashReport(exception, marker);
        });
    } else if (halted) {
        logoSplash->BootError({});
    }
}

void BaseTemplateInitialiser::SendCrashReport(const std::exception_ptr& exception, const std::string& marker) const {
    // The qualified call to GetVersionText bypasses overrides, so the subject carries the plain
    // version and build number even if a game shows another text.
    const std::string subject = fmt::format(
        "Crash report for {} on {} ({})", Engine::Service<Engine::Application>().GetProductName(),
        Base::NameOf(Quorbit::ApplicationHelper::GetCurrentPlatform()), BaseTemplateInitialiser::GetVersionText());
    Quorbit::Helper::EmailHelper::SendEmail(runtimeConfiguration->supportEmail, subject,
                                            TemplateSaveGameManager::Export(exception, marker));
}

void BaseTemplateInitialiser::Restart() {
    // Preferences are written out first, so the new start finds the values set in this one.
    Engine::Service<Engine::Preferences>().Flush();
    GetSceneManager()->LoadScene("Restart");
}

}  // namespace Template
