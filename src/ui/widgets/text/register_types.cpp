/*
 * Puts the text widgets into the type registry in one chained call, each under a name that matches
 * its class, so that they can be known by name.
 */
#include "ui/widgets/text/register_types.h"

#include "base/type_registry.h"
#include "ui/widgets/text/font_group.h"
#include "ui/widgets/text/quorbit_lettrix.h"
#include "ui/widgets/text/scaled_texts.h"
#include "ui/widgets/text/text_element.h"

namespace Quorbit::Ui {

void RegisterTextWidgets(Base::TypeRegistry& types) {
    types.Add<FontGroup>("FontGroup")
        .Add<TextElement>("TextElement")
        .Add<QuorbitLettrix>("QuorbitLettrix")
        .Add<ScaledText>("ScaledText")
        .Add<ScaledLettrix>("ScaledLettrix");
}

}  // namespace Quorbit::Ui
