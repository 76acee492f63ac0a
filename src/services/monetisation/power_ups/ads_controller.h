#pragma once

#include "framework/runtime/objects/vantle_behaviour.h"

namespace Game {

/// Offers the player short power-ups in return for watching a rewarded video.
class AdsController : public Quorbit::VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<AdsController>& type);

    /// Hides every power-up button and starts the offers' timers again.
    void Reset();
};

}  // namespace Game
