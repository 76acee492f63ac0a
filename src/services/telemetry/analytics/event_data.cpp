/*
 * Turns an event value into text, with a branch picked at compile time for each kind that the
 * variant can hold.
 */
#include "services/telemetry/analytics/event_data.h"

#include "base/number_format.h"

namespace Quorbit::Analytics {

std::string ToText(const EventValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<Held, bool>) {
                // Flags need a branch of their own, or they would fall through to the number
                // formatting.
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<Held, EnumerationValue>) {
                return held.GetName();
            } else {
                return Base::FormatNumber(held);
            }
        },
        value);
}

}  // namespace Quorbit::Analytics
