/*
 * Finishes initialisation without waiting for any reply: analytics in a later Step, social within
 * the call.
 */
#include "platform/desktop/desktop_sdks.h"

namespace Platform {

void DesktopAnalyticsSdk::Step(Engine::Phase) {
    if (!initialised || configurationArrived) return;
    // Set first, so handlers of the event already find IsRemoteConfigsReady true.
    configurationArrived = true;
    OnRemoteConfigsUpdatedEvent.Raise();
}

void DesktopSocialSdk::Initialise(std::function<void()> onComplete) {
    initialised = true;
    if (onComplete) onComplete();
}

void DesktopSocialSdk::Refuse(const Callback& callback) {
    if (callback) callback({.error = "The social network is not available on this device"});
}

}  // namespace Platform
