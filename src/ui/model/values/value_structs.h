#pragma once

#include <string>
#include <utility>

#include "base/type_builder.h"
#include "engine/core/fwd.h"

namespace Engine {
class RectTransform;
}

namespace Quorbit::Ui {

/// An animator parameter and the value to give it.
template <class T>
struct StringPair {
    static void Describe(Base::TypeBuilder<StringPair>& type) {
        type.Field("key", &StringPair::key).Field("value", &StringPair::value);
    }

    bool operator==(const StringPair&) const = default;

    std::string key;
    T value{};
};

using StringBoolPair = StringPair<bool>;
using StringIntPair = StringPair<int>;
using StringFloatPair = StringPair<float>;

/// A UI rectangle, given as a root and the name of something below it.
struct RectTransformChild {
    static void Describe(Base::TypeBuilder<RectTransformChild>& type);

    RectTransformChild() = default;
    RectTransformChild(Engine::Handle<Engine::RectTransform> root, std::string childName = {})
        : rootRectTransform(root), child(std::move(childName)) {}

    /// The first of that name from the root down, inactive ones included; the root when there is none.
    Engine::Handle<Engine::RectTransform> GetRectTransform() const;

    bool operator==(const RectTransformChild&) const = default;

    Engine::Handle<Engine::RectTransform> rootRectTransform;
    std::string child;
};

}  // namespace Quorbit::Ui
