/*
 * Returns a text unchanged, in upper case or in lower case, as the display mode asks.
 */
#include "ui/populators/selectors/text_selectors.h"

#include "base/errors.h"
#include "base/text.h"

namespace Quorbit::Ui {

std::string FormatInMode(UiTextPopulatorCommon::DisplayMode mode, const std::string& text) {
    using DisplayMode = UiTextPopulatorCommon::DisplayMode;
    switch (mode) {
        case DisplayMode::AsIs: return text;
        case DisplayMode::UpperCase: return Base::ToUpper(text);
        case DisplayMode::LowerCase: return Base::ToLower(text);
    }
    // Reached only by a value without a case above, such as an integer cast to the enumeration.
    throw Base::InvalidOperationError(fmt::format("Unsupported display mode: {}", Base::NameOf(mode)));
}

}  // namespace Quorbit::Ui
