/*
 * Fills one registry with the engine's types by calling the registration function of each folder,
 * so a new folder's types are known only once its call is added here.
 */
#include "engine/register_types.h"

#include "base/type_registry.h"
#include "engine/animation/register_types.h"
#include "engine/audio/register_types.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/camera/register_types.h"
#include "engine/canvas/controls/register_types.h"
#include "engine/canvas/events/register_types.h"
#include "engine/canvas/register_types.h"
#include "engine/core/register_types.h"
#include "engine/navigation/register_types.h"
#include "engine/particles/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/text/register_types.h"
#include "engine/timeline/register_types.h"

namespace Engine {

void RegisterTypes(Base::TypeRegistry& types) {
    // The namespace matters here and in the next call: without it the name would mean this very
    // function, which would call itself without end.
    Core::RegisterTypes(types);
    Render::RegisterTypes(types);
    RegisterAudioTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAnimationTypes(types);
    RegisterCameraRigTypes(types);
    RegisterCanvasTypes(types);
    RegisterTextTypes(types);
    RegisterEventTypes(types);
    RegisterControlTypes(types);
    RegisterParticleTypes(types);
    RegisterTimelineTypes(types);
    // Added directly, since no folder function is called for it.
    types.Add<AssetBundleManifest>("AssetBundleManifest");
}

}  // namespace Engine
