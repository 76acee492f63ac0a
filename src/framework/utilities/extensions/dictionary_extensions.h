#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "framework/runtime/collections/item_text.h"

namespace Quorbit::DictionaryExtensions {

/// "{{a, 1}, {b, 2}}"
template <class Dictionary>
std::string ToLogString(const Dictionary& dictionary) {
    using Collections::Generic::GetItemText;
    std::vector<std::string> entries;
    for (const auto& [key, value] : dictionary)
        entries.push_back("{" + GetItemText(key) + ", " + GetItemText(value) + "}");
    return "{" + Base::Join(entries, ", ") + "}";
}

}  // namespace Quorbit::DictionaryExtensions
