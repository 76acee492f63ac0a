/*
 * Gathers the managers of one template initialiser into a single list of base handles, so that a
 * test can walk them in a known order. The list is written out by hand and built anew on each
 * call, from the initialiser that is passed in; after a restart, ask again with the new one.
 */
#include "support/game/template_managers.h"

#include "framework/data/assets/asset_manager.h"
#include "framework/data/cache/cache_manager.h"
#include "framework/data/files/file_manager.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "framework/runtime/execution/execution_manager.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "framework/runtime/scenes/scene_manager.h"
#include "framework/utilities/device/keyboard_manager.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "services/telemetry/sharing/screen_capture_manager.h"
#include "services/telemetry/social/social_manager.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/experiments/game_experiment_manager.h"
#include "template/monetisation/template_advert_manager.h"
#include "template/ui/template_ui_manager.h"
#include "ui/widgets/ui_render_texture_manager.h"
#include "ui/widgets/ui_sound_manager.h"

namespace Testing {

std::vector<Engine::Handle<Quorbit::BaseManager>> GetTemplateManagersInOrder(
    const Template::BaseTemplateInitialiser& initialiser) {
    // The order is the contract here: a manager added to the template belongs at its own place,
    // not at the end. Nothing is filtered, so a getter that returns an empty handle leaves an
    // empty entry, and the twenty positions stay fixed: the save manager is at index 6, the file
    // manager at index 8.
    return {
        initialiser.GetBaseExperimentManager(),
        initialiser.GetExecutionManager(),
        initialiser.GetNotificationManager(),
        initialiser.GetSceneManager(),
        initialiser.GetAssetManager(),
        initialiser.GetDebugManager(),
        initialiser.GetTemplateSaveGameManager(),
        initialiser.GetCacheManager(),
        initialiser.GetManager<Quorbit::Io::FileManager>(),
        initialiser.GetDataManager(),
        initialiser.GetUiManager(),
        initialiser.GetAnalyticsManager(),
        initialiser.GetGameExperimentManager(),
        initialiser.GetSocialManager(),
        initialiser.GetScreenCaptureManager(),
        initialiser.GetIapManager(),
        initialiser.GetKeyboardManager(),
        initialiser.GetRenderTextureManager(),
        initialiser.GetAdvertManager(),
        initialiser.GetUiSoundManager(),
    };
}

}  // namespace Testing
