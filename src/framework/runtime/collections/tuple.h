#pragma once

#include "framework/runtime/collections/item_text.h"

namespace Quorbit::Collections::Generic {

template <class Item1, class Item2>
struct Tuple {
    Item1 item1{};
    Item2 item2{};

    std::string ToString() const { return fmt::format("(item1={}, item2={})", GetItemText(item1), GetItemText(item2)); }

    bool operator==(const Tuple&) const = default;
};

}  // namespace Quorbit::Collections::Generic
