#pragma once

#include "engine/core/fwd.h"

/// For headers that only store handles to the services' managers and components, or take or give them.

namespace Io {
class ScreenCaptureManager;
}

namespace Quorbit {
struct InstallReferrerResult;

namespace Analytics {
class AnalyticsManager;
class IAnalyticsController;
struct RevenueData;
}  // namespace Analytics

namespace Networking {
class CommandSessionManager;
class RestManager;
}  // namespace Networking

namespace Social {
class SocialManager;
class SocialPlatform;
}  // namespace Social

namespace Utilities::Adverts {
class AdvertManager;
class IAdvertPlatform;
}  // namespace Utilities::Adverts
}  // namespace Quorbit

namespace Template {
class SingularController;
class TemplateAnalyticsManager;
class TemplateIapManager;
class TemplateStoreManager;
class TemplateStoreManagerProduct;

namespace Iap {
class IapButton;
}
}  // namespace Template

namespace Game {
class GameStoreManager;
}  // namespace Game
