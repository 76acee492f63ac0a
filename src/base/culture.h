#pragma once

#include <array>
#include <string_view>

namespace Base {

/// How one language writes numbers and dates. References to these stay valid for ever.
struct Culture {
    /// The forms used in stored data, which are the same for every player.
    static const Culture& Invariant();
    /// By language code, ignoring case and region ("de", "de-AT", "de_DE"). Null for a language that is not known.
    static const Culture* Find(std::string_view languageCode);
    /// The same, with English for a language that is not known.
    static const Culture& ForLanguage(std::string_view languageCode);

    std::string_view language;
    std::string_view decimalSeparator;
    std::string_view groupSeparator;
    std::string_view shortDatePattern;
    std::string_view longDatePattern;
    std::string_view shortTimePattern;
    std::string_view longTimePattern;
    std::array<std::string_view, 12> monthNames;
    std::array<std::string_view, 12> shortMonthNames;
    /// From Sunday.
    std::array<std::string_view, 7> dayNames;
    std::array<std::string_view, 7> shortDayNames;
};

}  // namespace Base
