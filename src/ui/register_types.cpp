/*
 * Passes one registry in turn through the registrations of the model, the widgets, the populators
 * and the scroll populators.
 */
#include "ui/register_types.h"

#include "ui/model/register_types.h"
#include "ui/populators/register_types.h"
#include "ui/populators/scroll/register_types.h"
#include "ui/widgets/register_types.h"

namespace Quorbit::Ui {

void RegisterTypes(Base::TypeRegistry& types) {
    RegisterModelTypes(types);
    RegisterWidgetTypes(types);
    RegisterPopulatorTypes(types);
    RegisterScrollPopulatorTypes(types);
}

}  // namespace Quorbit::Ui
