/*
 * Turns the words of a command into checked numbers and throws when one doesn't parse or is out of
 * range.
 */
#include "drive/command.h"

#include <cmath>

#include "base/errors.h"
#include "base/number_format.h"

namespace Drive {

double Call::GetNumber(std::size_t index) const {
    const std::optional<double> number = Base::ParseDouble(GetText(index));
    // NaN has to be refused here, because every comparison with it is false and it would pass
    // later range checks.
    if (!number || !std::isfinite(*number)) throw Base::FormatError("'{}' is not a number", GetText(index));
    return *number;
}

double Call::GetSeconds(std::size_t index) const {
    const double seconds = GetNumber(index);
    if (seconds < 0) throw Base::ArgumentOutOfRangeError("A time cannot be negative");
    return seconds;
}

}  // namespace Drive
