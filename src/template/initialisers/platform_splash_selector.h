/*
 * Declares a component that pairs platforms with splash objects and settles which stay visible
 * once, when it wakes.
 */
#pragma once

#include <vector>

#include "framework/runtime/objects/vantle_behaviour.h"
#include "framework/utilities/device/application_configuration.h"

namespace Template {

/// Leaves the artwork of the running platform showing, or else the default.
class PlatformSplashSelector : public Quorbit::VantleBehaviour {
public:
    struct PlatformSplashObjectLink {
        static void Describe(Base::TypeBuilder<PlatformSplashObjectLink>& type);

        Quorbit::ApplicationConfiguration::Platform runtimePlatform =
            Quorbit::ApplicationConfiguration::Platform::Android;
        Engine::Handle<Engine::GameObject> splashObject;
    };

    static void Describe(Base::TypeBuilder<PlatformSplashSelector>& type);

protected:
    void Awake() override;

private:
    // Two links for the same platform both stay visible when it matches, since each link is judged
    // by itself.
    std::vector<PlatformSplashObjectLink> platformSplashObjectLinks;
    // Optional, unlike the object of a link. Without it, a platform that has no link shows none of
    // these objects.
    Engine::Handle<Engine::GameObject> defaultSplashObject;
};

}  // namespace Template
