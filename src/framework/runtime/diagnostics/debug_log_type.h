#pragma once

#include <string>
#include <string_view>

#include "base/type_info.h"

namespace Quorbit {

/// Makes a registered class a log category: its registered name, unless a CategoryAttribute gives another.
class IDebugLogType {
public:
    virtual ~IDebugLogType() = default;
};

/// Declares the log category of a registered class: `type.Mark(CategoryAttribute("Quorbit.SceneManager"))`.
struct CategoryAttribute : Base::Marker {
    explicit CategoryAttribute(std::string_view name) : category(name) {}
    std::string category;
};

}  // namespace Quorbit
