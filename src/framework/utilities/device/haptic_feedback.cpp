#include "framework/utilities/device/haptic_feedback.h"

#include <array>

#include "base/errors.h"
#include "engine/core/services.h"
#include "platform/device/vibrator.h"

namespace Quorbit::HapticFeedback {
namespace {

constexpr int SelectionMilliseconds = 10;
/// By ImpactStyle.
constexpr std::array ImpactMilliseconds{15, 20, 25};
/// By NotificationType: off and on times in turn.
constexpr std::array<std::array<int, 4>, 3> NotificationPatterns{
    {{0, 15, 185, 15}, {0, 25, 175, 25}, {0, 35, 165, 35}}};

struct Setting {
    bool enabled = true;
};

Platform::IVibrator& GetVibrator() {
    return Engine::Service<Platform::IVibrator>();
}

bool CanVibrate() {
    return IsEnabled() && IsAvailable();
}

template <class Table, class Kind>
const auto& LookUp(const Table& table, Kind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= table.size()) throw Base::NotImplementedError("There is no vibration of kind {}", Base::NameOf(kind));
    return table[index];
}

}  // namespace

bool IsEnabled() {
    return Engine::Shared<Setting>().enabled;
}

void SetEnabled(bool enabled) {
    Engine::Shared<Setting>().enabled = enabled;
}

bool IsAvailable() {
    const auto* vibrator = Engine::FindService<Platform::IVibrator>();
    return vibrator && vibrator->HasVibrator();
}

void ImpactVibrate(ImpactStyle style) {
    if (CanVibrate()) GetVibrator().Vibrate(LookUp(ImpactMilliseconds, style));
}

void NotificationVibrate(NotificationType type) {
    if (CanVibrate()) GetVibrator().VibratePattern(LookUp(NotificationPatterns, type));
}

void SelectionVibrate() {
    if (CanVibrate()) GetVibrator().Vibrate(SelectionMilliseconds);
}

void ForceVibrationPermission() {
    GetVibrator().VibrateDefault();
}

}  // namespace Quorbit::HapticFeedback
