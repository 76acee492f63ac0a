/*
 * Adds the transform populators to the type registry, each under a string equal to its class name.
 * UiBaseTransformPopulator, a base of some of them, is not added itself. The calls are chained,
 * each Add working on the result of the one before.
 */
#include "ui/populators/transforms/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/transforms/transform_populators.h"

namespace Quorbit::Ui {

void RegisterTransformPopulatorTypes(Base::TypeRegistry& types) {
    types.Add<UiTransformPopulator>("UiTransformPopulator")
        .Add<Ui3dTransformPopulator>("Ui3dTransformPopulator")
        .Add<UiRectTransformPopulator>("UiRectTransformPopulator")
        .Add<UiRectTransformFollowerPopulator>("UiRectTransformFollowerPopulator")
        .Add<UiTransformInsetPopulator>("UiTransformInsetPopulator")
        .Add<UiScreenPositionPopulator>("UiScreenPositionPopulator")
        .Add<UiScreenPositionAndRotationPopulator>("UiScreenPositionAndRotationPopulator")
        .Add<UiScreenRectanglePopulator>("UiScreenRectanglePopulator");
}

}  // namespace Quorbit::Ui
