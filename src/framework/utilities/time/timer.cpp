/*
 * Adds up the time it is given and, on reaching a random interval, draws the next one and calls
 * back.
 */
#include "framework/utilities/time/timer.h"

#include "base/random.h"
#include "engine/core/services.h"

namespace Game {

Timer::Timer(MinMaxFloat intervalLimits, std::function<void()> onTimeOut)
    : callback(std::move(onTimeOut)), limits(intervalLimits) {
    SetNewRandomTimeOut();
}

void Timer::SetNewRandomTimeOut() {
    timeout = Engine::Service<Base::Random>().Range(limits.min, limits.max);
}

void Timer::UpdateTimer(float delta) {
    timer += delta;
    if (timer < timeout) return;
    SetNewRandomTimeOut();
    timer = 0;
    // Comes after the reset, so a timeout drawn inside the callback is kept.
    if (callback) callback();
}

}  // namespace Game
