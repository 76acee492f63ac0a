/*
 * Registers the scrolling components by name, in one chain on the registry it is given.
 */
#include "ui/widgets/scroll/register_types.h"

#include "base/type_registry.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "ui/widgets/scroll/scroll_view_page_snap.h"
#include "ui/widgets/scroll/scroll_view_selector.h"

namespace Quorbit::Ui {

void RegisterScrollWidgets(Base::TypeRegistry& types) {
    // The page snap header brings in its priority and dots companions as well.
    types.Add<ScrollRect>("ScrollRect")
        .Add<ScrollViewPageSnap>("ScrollViewPageSnap")
        .Add<ScrollViewPagePriority>("ScrollViewPagePriority")
        .Add<ScrollViewPageDots>("ScrollViewPageDots")
        .Add<ScrollViewSelector>("ScrollViewSelector")
        .Add<ScrollViewLocator>("ScrollViewLocator");
}

}  // namespace Quorbit::Ui
