#include "framework/utilities/extensions/string_extensions.h"

#include "base/text.h"

namespace Quorbit::StringExtensions {

std::string ConvertCamelCaseToHumanReadable(std::string_view text) {
    std::string readable = Base::ToUpper(Base::Substring(text, 0, 1));
    for (const char character : Base::Substring(text, 1)) {
        if (character >= 'A' && character <= 'Z') readable += ' ';
        readable += character;
    }
    return readable;
}

std::string Replace(std::string_view input, const std::function<bool(char32_t)>& predicate, char32_t newChar) {
    return Replace(input, [&](char32_t character) { return predicate(character) ? newChar : character; });
}

std::string Replace(std::string_view input, const std::function<char32_t(char32_t)>& function) {
    std::string replaced;
    for (const char32_t character : Base::DecodeUtf8(input)) Base::AppendUtf8(replaced, function(character));
    return replaced;
}

}  // namespace Quorbit::StringExtensions
