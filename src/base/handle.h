#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "base/tracked.h"

namespace Base {

[[noreturn]] void ThrowDeadHandle(bool wasSet);
[[noreturn]] void ThrowInvalidHandleCast();

/// The tracked side of an object, which may be known only by an interface.
template <class T>
const Tracked& AsTracked(const T& object) {
    if constexpr (std::derived_from<T, Tracked>) {
        return object;
    } else {
        return dynamic_cast<const Tracked&>(object);
    }
}

/// A reference that knows when its object has been destroyed: it then tests false, and `->` throws
/// NullReferenceError. T may be an interface, and need only be declared where a handle is stored.
///
/// Handles compare and hash by identity, dead ones too, so they make sound keys. Ask "is it none?" with `!handle`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target)
        : object(target), lifetime(target ? AsTracked(*target).GetLifetime() : Lifetime()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : object(other.Get()), lifetime(other.GetLifetime()) {}

    explicit operator bool() const { return lifetime.IsAlive(); }

    /// Null once the object is gone. Never store the pointer.
    T* Get() const { return lifetime.IsAlive() ? object : nullptr; }

    T* operator->() const {
        if (!lifetime.IsAlive()) ThrowDeadHandle(lifetime.IsSet());
        // The analyser cannot see that the lifetime ends with the object, and takes a dead handle for a dangling one.
        return object;  // NOLINT(clang-analyzer-cplusplus.NewDelete)
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U; none when it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// The same object as a U; none stays none, and any other class throws InvalidCastError.
    template <class U>
    Handle<U> Cast() const {
        const Handle<U> result = As<U>();
        if (*this && !result) ThrowInvalidHandleCast();
        return result;
    }

    Lifetime GetLifetime() const { return lifetime; }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return lifetime == other.GetLifetime();
    }
    template <class U>
    bool operator==(const U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* object = nullptr;
    Lifetime lifetime;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace Base

template <class T>
struct std::hash<Base::Handle<T>> {
    std::size_t operator()(const Base::Handle<T>& handle) const noexcept { return handle.GetLifetime().GetKey(); }
};
