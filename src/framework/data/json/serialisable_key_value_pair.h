/*
 * A key and a value that serialise as an object with the entries "key" and "value", fixed once
 * constructed except through the description.
 */
#pragma once

#include <utility>

#include "base/type_builder.h"

namespace Quorbit {

template <class Key, class Value>
class SerialisableKeyValuePair {
public:
    static void Describe(Base::TypeBuilder<SerialisableKeyValuePair>& type) {
        type.Field("key", &SerialisableKeyValuePair::key).Field("value", &SerialisableKeyValuePair::value);
    }

    SerialisableKeyValuePair() = default;
    SerialisableKeyValuePair(Key first, Value second) : key(std::move(first)), value(std::move(second)) {}
    explicit SerialisableKeyValuePair(const std::pair<Key, Value>& pair) : key(pair.first), value(pair.second) {}

    const Key& GetKey() const { return key; }
    const Value& GetValue() const { return value; }

private:
    // The braces value-initialise, so a default-built pair of two ints holds 0 and 0 rather than
    // indeterminate values.
    Key key{};
    Value value{};
};

}  // namespace Quorbit
