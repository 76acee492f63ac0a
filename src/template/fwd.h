#pragma once

#include "ui/model/fwd.h"

// For headers that only refer to the template's managers and power-ups, and to the managers that it acquires.

namespace Quorbit {
class KeyboardManager;
class SaveGameManager;
class ScreenCaptureManager;
namespace AssetManagement {
class AssetManager;
}
namespace Cache {
class CacheManager;
}
namespace Social {
class SocialManager;
}
namespace Ui {
class UiRenderTextureManager;
class UiSoundManager;
}  // namespace Ui
}  // namespace Quorbit

namespace Template {
class BaseTemplateExperimentManager;
class BaseTemplateGameManager;
class BaseTemplateInitialiser;
class BasicTemplateGameManager;
class IdleTemplateExperimentManager;
class IdleTemplateGameManager;
class IdleTemplateInitialiser;
class RuntimeConfiguration;
class TemplateAdvertManager;
class TemplateAnalyticsManager;
class TemplateConfiguration;
class TemplateDataManager;
class TemplateIapManager;
class TemplatePiggyBankManager;
class TemplateSaveGameManager;
class TemplateUiManager;
class WildcardVariable;
}  // namespace Template

namespace Game {
class AdPowerUpButton;
class AdsController;
class AdsControllerOffer;
class GameExperimentManager;
class IdleGameManager;
class RVGameObject;
class UiTimerBorder;
}  // namespace Game
