/*
 * Binds the utilities' component and timeline asset classes to string names in the registry passed
 * in. The classes come from several namespaces but their names carry none, so two classes with the
 * same short name would be registered alike. Nothing is kept here: the one function only makes
 * calls on the registry.
 */
#include "framework/utilities/register_types.h"

#include "base/type_registry.h"
#include "framework/utilities/camera/horizontal_view.h"
#include "framework/utilities/camera/spherical_camera_control.h"
#include "framework/utilities/device/application_configuration.h"
#include "framework/utilities/device/keyboard_manager.h"
#include "framework/utilities/helpers/directory_duplicator.h"
#include "framework/utilities/pool/pooled_particle_system.h"
#include "framework/utilities/timeline/timeline_clips.h"
#include "framework/utilities/tween/tweens.h"
#include "framework/utilities/world/billboard.h"
#include "framework/utilities/world/rotate_game_object.h"
#include "framework/utilities/world/sound_manager.h"

namespace Quorbit {

// Each name is a literal and is not derived from the class, so renaming a class leaves its
// registered name as it was until the literal is changed too.
void RegisterUtilityTypes(Base::TypeRegistry& types) {
    types.Add<ApplicationConfiguration>("ApplicationConfiguration");
    types.Add<DirectoryDuplicator>("DirectoryDuplicator");
    types.Add<HorizontalFov>("HorizontalFov");
    types.Add<HorizontalSize>("HorizontalSize");
    types.Add<CameraManagement::SphericalCameraControl>("SphericalCameraControl");
    types.Add<KeyboardManager>("KeyboardManager");
    types.Add<Template::PooledParticleSystem>("PooledParticleSystem");

    types.Add<Game::Billboard>("Billboard");
    types.Add<Game::RotateGameObject>("RotateGameObject");
    types.Add<Game::SoundManager>("SoundManager");

    // Only the asset classes of the timeline are listed. Their playables need no name, because
    // each asset's CreatePlayable constructs its own directly.
    types.Add<Timeline::AnimatorEnablePlayableAsset>("AnimatorEnablePlayableAsset")
        .Add<Timeline::CutsceneBarsPlayableAsset>("CutsceneBarsPlayableAsset")
        .Add<Timeline::DestroyObjectsPlayableAsset>("DestroyObjectsPlayableAsset")
        .Add<Timeline::FadeToBlackPlayableAsset>("FadeToBlackPlayableAsset")
        .Add<Timeline::FadeTypewritePlayableAsset>("FadeTypewritePlayableAsset")
        .Add<Timeline::LegacyAnimationPlayableAsset>("LegacyAnimationPlayableAsset")
        .Add<Timeline::NotificationTriggerPlayableAsset>("NotificationTriggerPlayableAsset")
        .Add<Timeline::SetAnimatorStatePlayableAsset>("SetAnimatorStatePlayableAsset");
    types.Add<Game::Tweener>("Tweener")
        .Add<Game::TweenColor>("TweenColor")
        .Add<Game::TweenPosition>("TweenPosition")
        .Add<Game::TweenRotate>("TweenRotate")
        .Add<Game::TweenSizeDelta>("TweenSizeDelta");
}

}  // namespace Quorbit
