/*
 * Fills the type registry with the populators, each under a string name. The types from the image,
 * text and visibility headers are added here one by one, while the other groups add their own
 * through a register function that gets the same registry. Nothing is kept between calls, so the
 * registry passed in is all that changes.
 */
#include "ui/populators/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/animation/register_types.h"
#include "ui/populators/buttons/register_types.h"
#include "ui/populators/controls/register_types.h"
#include "ui/populators/images/image_populators.h"
#include "ui/populators/layout/register_types.h"
#include "ui/populators/lists/register_types.h"
#include "ui/populators/media/register_types.h"
#include "ui/populators/prefabs/register_types.h"
#include "ui/populators/text/text_populators.h"
#include "ui/populators/transforms/register_types.h"
#include "ui/populators/visibility/visibility_populators.h"

namespace Quorbit::Ui {

void RegisterPopulatorTypes(Base::TypeRegistry& types) {
    // The name is a string apart from the type, so renaming a class leaves its registered name as
    // it was until the string is changed too. Add hands back something to chain on, which makes
    // this one statement; a new entry goes before the closing semicolon.
    types.Add<UiImagePopulator>("UiImagePopulator")
        .Add<UiImageSequencePopulator>("UiImageSequencePopulator")
        .Add<UiManualImageSequencePopulator>("UiManualImageSequencePopulator")
        .Add<UiRawImagePopulator>("UiRawImagePopulator")
        .Add<UIMaterialPopulator>("UIMaterialPopulator")
        .Add<UiOutlinePopulator>("UiOutlinePopulator")
        .Add<UiPhasePopulatorImage>("UiPhasePopulatorImage")
        .Add<UiCanvasPopulator>("UiCanvasPopulator")
        .Add<UiCanvasGroupPopulator>("UiCanvasGroupPopulator")
        .Add<UiCanvasGroupCombinedPopulator>("UiCanvasGroupCombinedPopulator")
        .Add<UiEnablePopulator>("UiEnablePopulator")
        .Add<UiSortingGroupPopulator>("UiSortingGroupPopulator")
        .Add<UiOnboardingPopulator>("UiOnboardingPopulator")
        .Add<UiParticlesPopulator>("UiParticlesPopulator")
        .Add<UiTextPopulator>("UiTextPopulator")
        .Add<UiRawTextPopulator>("UiRawTextPopulator")
        .Add<UiLettrixPopulator>("UiLettrixPopulator")
        .Add<UiRawLettrixPopulator>("UiRawLettrixPopulator")
        .Add<UiTypewriteTextPopulator>("UiTypewriteTextPopulator")
        .Add<Ui3dTextPopulator>("Ui3dTextPopulator");
    RegisterMediaPopulatorTypes(types);
    RegisterAnimationPopulatorTypes(types);
    RegisterButtonPopulators(types);
    RegisterListPopulators(types);
    RegisterControlPopulators(types);
    RegisterPrefabPopulatorTypes(types);
    RegisterTransformPopulatorTypes(types);
    RegisterLayoutPopulatorTypes(types);
}

}  // namespace Quorbit::Ui
