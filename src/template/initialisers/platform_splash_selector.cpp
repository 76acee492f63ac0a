/*
 * Hides the splash objects that do not belong to the running platform as the component wakes. It
 * only ever switches objects off, so the right one must already be active in the scene.
 */
#include "template/initialisers/platform_splash_selector.h"

#include "framework/utilities/device/application_helper.h"

namespace Template {

void PlatformSplashSelector::PlatformSplashObjectLink::Describe(Base::TypeBuilder<PlatformSplashObjectLink>& type) {
    type.Field("runtimePlatform", &PlatformSplashObjectLink::runtimePlatform)
        .Field("splashObject", &PlatformSplashObjectLink::splashObject, Base::Required);
}

void PlatformSplashSelector::Describe(Base::TypeBuilder<PlatformSplashSelector>& type) {
    type.Extends<Quorbit::VantleBehaviour>()
        .Field("platformSplashObjectLinks", &PlatformSplashSelector::platformSplashObjectLinks)
        .Field("defaultSplashObject", &PlatformSplashSelector::defaultSplashObject);
}

void PlatformSplashSelector::Awake() {
    VantleBehaviour::Awake();
    for (const PlatformSplashObjectLink& link : platformSplashObjectLinks) {
        const bool matches = link.runtimePlatform == Quorbit::ApplicationHelper::GetCurrentPlatform();
        // With links for Android and iOS, running on Android hides the default and the iOS object.
        // On a platform without a link both linked objects go and the default stays. A missing
        // default is simply skipped.
        if (const auto unwanted = matches ? defaultSplashObject : link.splashObject) unwanted->SetActive(false);
    }
}

}  // namespace Template
