#pragma once

#include "framework/data/balance/idle_store_rows.h"
#include "framework/runtime/objects/vantle_behaviour.h"

namespace Game {

/// Offers the player short power-ups in return for watching a rewarded video.
class AdsController : public Quorbit::VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<AdsController>& type);

    /// Hides every power-up button and starts the offers' timers again.
    void Reset();
    /// Grants a power-up of that duration without a video.
    void ForcePowerUp(Template::MetaDataStorageIdleRewardedVideo::Type type, float value);
};

}  // namespace Game
