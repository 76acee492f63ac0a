#pragma once

#include <array>
#include <optional>

#include "services/monetisation/adverts/ad_type.h"

namespace Template {

/// When a simulated advert platform has an advert to show. Like a real one it needs time to load, and drops out now and
/// then. The A key makes it ready for a while.
class DebugAdverts {
public:
    static constexpr float DebugAdvertBlockTime = 25;
    static constexpr float DebugBannerBlockTime = 15;
    static constexpr float DebugAdvertOfflineInterval = 30;
    static constexpr float DebugAdvertOfflineTime = 5;
    static constexpr float OverrideTime = 30;
    static constexpr float Duration = 1.5f;
    static constexpr std::array Types{AdType::Interstitial, AdType::OfferWall, AdType::VideoReward, AdType::Banner};

    DebugAdverts();

    void Update();
    void Request(AdType type);
    bool CanShow(AdType type) const;
    /// True when this is news about a type that has been requested.
    bool NoteReady(AdType type, bool ready);
    void Begin() { showing = true; }
    void End(AdType type);

private:
    struct Slot {
        double shownTime = 0;
        std::optional<double> requestTime;
        bool ready = false;
    };

    Slot& SlotOf(AdType type) { return slots.at(static_cast<std::size_t>(type)); }
    const Slot& SlotOf(AdType type) const { return slots.at(static_cast<std::size_t>(type)); }

    std::array<Slot, Types.size()> slots;
    float overrideTimer = 0;
    bool showing = false;
};

}  // namespace Template
