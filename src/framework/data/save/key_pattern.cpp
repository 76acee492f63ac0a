/*
 * Expands a pattern with ranges and sets into the list of keys it stands for, and answers
 * questions about patterns. Expand replaces one pair of brackets at a time and calls itself on
 * each result until none are left. Malformed brackets add no keys, so such a pattern matches
 * nothing.
 */
#include "framework/data/save/key_pattern.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/number_format.h"
#include "base/text.h"

namespace Template::KeyPattern {
namespace {

constexpr auto None = std::string_view::npos;

/// A pattern, cut at its first pair of brackets.
struct Cut {
    std::string_view before;
    std::string_view inside;
    std::string_view after;
};

std::optional<Cut> CutAt(std::string_view pattern, char opening, char closing) {
    const std::size_t open = pattern.find(opening);
    // Starts at the opening bracket, so a closing one before it is ignored. Without an opening
    // bracket, open is npos and this search fails too, so one test is enough.
    const std::size_t close = pattern.find(closing, open);
    if (close == None) return std::nullopt;
    return Cut{pattern.substr(0, open), pattern.substr(open + 1, close - open - 1), pattern.substr(close + 1)};
}

/// Empty when the range is malformed.
std::vector<std::string> ListRange(std::string_view range) {
    const std::size_t dash = range.find('-');
    if (dash == None) return {};

    std::string_view start = range.substr(0, dash);
    std::string_view format;
    if (start.starts_with('"')) {
        const std::size_t quote = start.find('"', 1);
        if (quote == None) return {};
        // For "00"9-10 the format is 00 and the start that remains is 9.
        format = start.substr(1, quote - 1);
        start.remove_prefix(quote + 1);
    }

    const std::optional<int> first = Base::ParseInt(start);
    const std::optional<int> last = Base::ParseInt(range.substr(dash + 1));
    if (!first || !last) return {};

    std::vector<std::string> numbers;
    // The counter is wider than int, so a range that ends at the largest int still stops. A
    // reversed range such as 3-1 gives no numbers, and therefore no keys.
    for (std::int64_t number = *first; number <= *last; ++number) numbers.push_back(Base::FormatNumber(number, format));
    return numbers;
}

void Expand(std::string_view pattern, std::vector<std::string>& keys) {
    const bool hasRange = pattern.find('[') != None;
    if (!hasRange && pattern.find('{') == None) {
        keys.emplace_back(pattern);
        return;
    }

    // Ranges go before sets, wherever they stand: "A[1-2]{x,y}" becomes "A1{x,y}" and "A2{x,y}",
    // and then A1x, A1y, A2x, A2y.
    const std::optional<Cut> cut = hasRange ? CutAt(pattern, '[', ']') : CutAt(pattern, '{', '}');
    if (!cut) return;
    for (const std::string& item : hasRange ? ListRange(cut->inside) : Base::Split(cut->inside, ',')) {
        Expand(std::string(cut->before).append(item).append(cut->after), keys);
    }
}

}  // namespace

std::vector<std::string> ExpandKey(std::string_view pattern) {
    std::vector<std::string> keys;
    Expand(pattern, keys);
    return keys;
}

bool MatchKey(std::string_view pattern, std::string_view key) {
    // Builds the whole list for each call, and its length is the product of the sizes of all
    // ranges and sets.
    const std::vector<std::string> keys = ExpandKey(pattern);
    return std::ranges::find(keys, key) != keys.end();
}

bool IsRangeKey(std::string_view pattern) {
    const std::optional<Cut> cut = CutAt(pattern, '[', ']');
    // Looks at the first range only, and says no to a reversed one, which lists nothing.
    return cut && !ListRange(cut->inside).empty();
}

bool IsSetKey(std::string_view pattern) {
    return CutAt(pattern, '{', '}').has_value();
}

}  // namespace Template::KeyPattern
