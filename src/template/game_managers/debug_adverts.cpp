/*
 * Simulates advert availability from the unscaled clock, with one slot of times for each advert
 * type. Request starts a banner's wait, while End restarts the wait of the other types.
 */
#include "template/game_managers/debug_adverts.h"

#include <cmath>

#include "engine/core/machine/input.h"
#include "engine/core/time.h"

namespace Template {

DebugAdverts::DebugAdverts() {
    // Counts as a showing, so the first full advert also has to wait out the 25 seconds.
    for (Slot& slot : slots) slot.shownTime = Engine::Time::GetUnscaledTime();
}

void DebugAdverts::Update() {
    if (Engine::Service<Engine::Input>().WasKeyPressed(Engine::Key::A)) overrideTimer = OverrideTime;
    overrideTimer -= Engine::Time::GetUnscaledDeltaTime();
}

void DebugAdverts::Request(AdType type) {
    Slot& slot = SlotOf(type);
    // Repeated requests keep the first time, or a banner's wait would start over.
    if (!slot.requestTime) slot.requestTime = Engine::Time::GetUnscaledTime();
}

bool DebugAdverts::CanShow(AdType type) const {
    if (showing) return false;
    const double now = Engine::Time::GetUnscaledTime();
    const Slot& slot = SlotOf(type);
    // Banners ignore both the override and the offline spells.
    if (type == AdType::Banner) return slot.requestTime && now - *slot.requestTime > DebugBannerBlockTime;
    if (overrideTimer > 0) return true;
    // At 62 seconds the remainder is 2, below 5, so adverts are offline; at 66 it is 6 and they
    // are back.
    const bool offline = std::fmod(now, DebugAdvertOfflineInterval) < DebugAdvertOfflineTime;
    return now - slot.shownTime > DebugAdvertBlockTime && !offline;
}

bool DebugAdverts::NoteReady(AdType type, bool ready) {
    Slot& slot = SlotOf(type);
    // Readiness is not stored before a request, so it still counts as news afterwards.
    return slot.requestTime && std::exchange(slot.ready, ready) != ready;
}

void DebugAdverts::End(AdType type) {
    SlotOf(type).shownTime = Engine::Time::GetUnscaledTime();
    showing = false;
}

}  // namespace Template
