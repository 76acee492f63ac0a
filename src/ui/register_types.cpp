#include "ui/register_types.h"

#include "ui/widgets/images/register_types.h"
#include "ui/widgets/layout/register_types.h"
#include "ui/widgets/scalers/register_types.h"

namespace Quorbit::Ui {

void RegisterTypes(Base::TypeRegistry& types) {
    RegisterImageWidgets(types);
    RegisterScalerWidgets(types);
    RegisterLayoutWidgets(types);
}

}  // namespace Quorbit::Ui
