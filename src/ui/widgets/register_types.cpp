/*
 * Enters the widget types into a type registry under fixed names. The types in subfolders are
 * added by one function per folder, and those that lie directly in this folder are added here in a
 * single chain.
 */
#include "ui/widgets/register_types.h"

#include "base/type_registry.h"
#include "ui/widgets/adjust/register_types.h"
#include "ui/widgets/buttons/register_types.h"
#include "ui/widgets/images/register_types.h"
#include "ui/widgets/input/register_types.h"
#include "ui/widgets/layout/register_types.h"
#include "ui/widgets/prefab_trimmer.h"
#include "ui/widgets/rect_transform_follower.h"
#include "ui/widgets/scalers/register_types.h"
#include "ui/widgets/scroll/register_types.h"
#include "ui/widgets/text/register_types.h"
#include "ui/widgets/ui_render_texture_manager.h"
#include "ui/widgets/ui_sound_manager.h"
#include "ui/widgets/ui_spinner.h"

namespace Quorbit::Ui {

void RegisterWidgetTypes(Base::TypeRegistry& types) {
    // A widget added in a subfolder belongs in that folder's own function; a new folder needs a
    // call here.
    RegisterAdjustWidgets(types);
    RegisterButtonWidgets(types);
    RegisterImageWidgets(types);
    RegisterInputWidgets(types);
    RegisterLayoutWidgets(types);
    RegisterScalerWidgets(types);
    RegisterScrollWidgets(types);
    RegisterTextWidgets(types);
    // Each string is the name its type is registered under, so it has to stay the same when a
    // class is renamed.
    types.Add<UiSoundManager>("UiSoundManager")
        .Add<RectTransformFollower>("RectTransformFollower")
        .Add<PrefabTrimmer>("PrefabTrimmer")
        .Add<UiSpinner>("UiSpinner")
        .Add<UiRenderTextureManager>("UiRenderTextureManager")
        .Add<UiRenderTexture>("UiRenderTexture")
        .Add<UiSpriteAtlasUpdater>("UiSpriteAtlasUpdater");
}

}  // namespace Quorbit::Ui
