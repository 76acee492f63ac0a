#include "ui/register_types.h"

namespace Quorbit::Ui {

void RegisterTypes([[maybe_unused]] Base::TypeRegistry& types) {}

}  // namespace Quorbit::Ui
