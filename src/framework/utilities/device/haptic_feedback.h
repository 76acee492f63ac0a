#pragma once

#include "base/enum_names.h"

/// Short vibrations. They do nothing while switched off, or on a device without a vibrator.
namespace Quorbit::HapticFeedback {

enum class ImpactStyle { Light, Medium, Heavy };
DESCRIBE_ENUM(ImpactStyle, Light, Medium, Heavy)

enum class NotificationType { Success, Warning, Error };
DESCRIBE_ENUM(NotificationType, Success, Warning, Error)

/// On at the start of every run, until the game applies the player's setting.
bool IsEnabled();
void SetEnabled(bool enabled);
bool IsAvailable();

void ImpactVibrate(ImpactStyle style);
void NotificationVibrate(NotificationType type);
void SelectionVibrate();
/// Plays the device's ordinary buzz, whatever the player's setting.
void ForceVibrationPermission();

}  // namespace Quorbit::HapticFeedback
