/*
 * Registers the desktop implementations of the platform interfaces, and finds the name of the
 * player's locale. The options reach three of the services: the installation keeps a copy, the
 * locale reads its name, and the link opener gets a handler or none. The web view looks the link
 * opener up when it shows a page, so their order here does not matter.
 */
#include "platform/desktop/desktop_services.h"

#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "engine/core/services.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_plugins.h"
#include "platform/desktop/desktop_sdks.h"

namespace Platform {
namespace {

/// SDL passes the link to the system's handler as one argument, with no shell between.
bool OpenWithSystem(const std::string& url) {
    // SDL gives 0 when the request was passed on, which does not prove that a page loaded.
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

void ProvideDesktopServices(const DesktopOptions& options) {
    Engine::Provide<IAnalyticsSdk>(std::make_shared<DesktopAnalyticsSdk>());
    Engine::Provide<IAttributionSdk>(std::make_shared<DesktopAttributionSdk>());
    Engine::Provide<ISocialSdk>(std::make_shared<DesktopSocialSdk>());
    Engine::Provide<ILocalNotifications>(std::make_shared<DesktopLocalNotifications>());
    Engine::Provide<IRatePrompt>(std::make_shared<DesktopRatePrompt>());

    Engine::Provide<IAdvertisingIdentifierPlugin>(std::make_shared<DesktopAdvertisingIdentifierPlugin>());
    Engine::Provide<IInstallReferrerPlugin>(std::make_shared<DesktopInstallReferrerPlugin>());
    Engine::Provide<IWebViewPlugin>(std::make_shared<DesktopWebViewPlugin>());

    Engine::Provide<IInstallation>(std::make_shared<DesktopInstallation>(options));
    Engine::Provide<IDeviceLocale>(std::make_shared<DesktopLocale>(options.localeName));
    // With a null handler the opener answers false to every link.
    Engine::Provide<IUrlOpener>(std::make_shared<DesktopUrlOpener>(options.mayOpenLinks ? OpenWithSystem : nullptr));
    Engine::Provide<IIntents>(std::make_shared<DesktopIntents>());
    Engine::Provide<IVibrator>(std::make_shared<DesktopVibrator>());
    Engine::Provide<IKeyboard>(std::make_shared<DesktopKeyboard>());
    Engine::Provide<IVideoDecoder>(std::make_shared<DesktopVideoDecoder>());
}

std::string GetSystemLocaleName() {
    // From strongest to weakest: with LC_ALL unset, LC_MESSAGES=de_AT and LANG=en_US, the result
    // is de_AT.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        // A variable that is set but empty counts as unset.
        if (name && *name) return name;
    }
    return {};
}

}  // namespace Platform
