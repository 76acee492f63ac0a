#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/handle.h"

namespace Base {
namespace Detail {

/// The bytes of a member-function pointer, by which a subscription is found again.
using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

struct Subscription {
    virtual ~Subscription() = default;
    bool IsLive() const { return !owner.IsSet() || owner.IsAlive(); }

    Lifetime owner;
    MethodKey method{};
};

/// The part of an event that does not depend on its arguments. A raise shares the list; a change then copies it.
class SubscriptionList {
public:
    using Entries = std::vector<std::shared_ptr<Subscription>>;

    std::shared_ptr<const Entries> Share() const { return entries; }
    void Add(std::shared_ptr<Subscription> subscription);
    const Subscription* FindLast(Lifetime owner, const MethodKey& method) const;
    void Remove(const Subscription* subscription);
    void RemoveAll(Lifetime owner);
    bool HasLive() const;

private:
    Entries& Edit();

    std::shared_ptr<Entries> entries = std::make_shared<Entries>();
};

}  // namespace Detail

/// Keeps one handler subscribed for as long as it is held. It may outlive its event.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<Detail::SubscriptionList> from, std::weak_ptr<Detail::Subscription> handler)
        : list(std::move(from)), subscription(std::move(handler)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { Disconnect(); }

    bool IsConnected() const { return !list.expired() && !subscription.expired(); }
    /// Removes the handler. A raise that is under way still runs it.
    void Disconnect();
    /// Leaves the handler subscribed for the rest of the event's life.
    void Detach() { list.reset(); }

private:
    std::weak_ptr<Detail::SubscriptionList> list;
    std::weak_ptr<Detail::Subscription> subscription;
};

/// Calls its handlers in the order they were added. A raise walks the list as it stood when the raise began, skips
/// handlers whose owner has been destroyed, survives the event's own destruction, and allocates nothing. An exception
/// ends the raise and passes on.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Subscribes a method of a tracked object, until Remove or the object's end.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Subscribe([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); },
                  AsTracked(*owner).GetLifetime(), KeyOf(method));
    }

    /// Subscribes a closure, until RemoveAll or the owner's end.
    template <class Owner>
    void Add(Owner* owner, Function function) {
        Subscribe(std::move(function), AsTracked(*owner).GetLifetime(), {});
    }

    /// Takes away the last matching subscription, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        if (list) list->Remove(list->FindLast(AsTracked(*owner).GetLifetime(), KeyOf(method)));
    }

    template <class Owner>
    void RemoveAll(Owner* owner) {
        if (list) list->RemoveAll(AsTracked(*owner).GetLifetime());
    }

    template <class Owner, class Method>
    bool Contains(Owner* owner, Method method) const {
        return list && list->FindLast(AsTracked(*owner).GetLifetime(), KeyOf(method));
    }

    /// Subscribes a closure that has no owner.
    Connection Connect(Function function) {
        auto subscription = Subscribe(std::move(function), {}, {});
        return {list, subscription};
    }

    bool HasHandlers() const { return list && list->HasLive(); }
    void Clear() { list.reset(); }

    void Raise(Args... args) const {
        if (!list) return;
        const auto entries = list->Share();
        for (const auto& entry : *entries) {
            if (entry->IsLive()) static_cast<const Handler&>(*entry).function(args...);
        }
    }

private:
    struct Handler : Detail::Subscription {
        Function function;
    };

    template <class Method>
    static Detail::MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(Detail::MethodKey));
        Detail::MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    std::shared_ptr<Detail::Subscription> Subscribe(Function function, Lifetime owner, Detail::MethodKey method) {
        if (!function) return nullptr;
        const auto handler = std::make_shared<Handler>();
        handler->function = std::move(function);
        handler->owner = owner;
        handler->method = method;
        if (!list) list = std::make_shared<Detail::SubscriptionList>();
        list->Add(handler);
        return handler;
    }

    std::shared_ptr<Detail::SubscriptionList> list;
};

}  // namespace Base
