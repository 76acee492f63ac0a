#include "base/event.h"

#include <algorithm>

namespace Base {
namespace Detail {

SubscriptionList::Entries& SubscriptionList::Edit() {
    if (entries.use_count() > 1) entries = std::make_shared<Entries>(*entries);
    return *entries;
}

void SubscriptionList::Add(std::shared_ptr<Subscription> subscription) {
    // Handlers of destroyed owners are dropped here, so that a long-lived event does not collect them.
    if (entries->size() == entries->capacity()) {
        const auto previous = entries;  // Closures are released only once the list is whole again.
        std::erase_if(Edit(), [](const auto& entry) { return !entry->IsLive(); });
        entries->reserve(2 * entries->size());
    }
    Edit().push_back(std::move(subscription));
}

const Subscription* SubscriptionList::FindLast(Lifetime owner, const MethodKey& method) const {
    const auto found = std::find_if(entries->rbegin(), entries->rend(), [&](const auto& entry) {
        return entry->owner == owner && entry->method == method;
    });
    return found != entries->rend() ? found->get() : nullptr;
}

void SubscriptionList::Remove(const Subscription* subscription) {
    if (!subscription) return;
    Entries& edited = Edit();
    const auto found = std::ranges::find(edited, subscription, &std::shared_ptr<Subscription>::get);
    if (found == edited.end()) return;
    const auto removed = std::move(*found);  // Its closure may hold connections to this very list.
    edited.erase(found);
}

void SubscriptionList::RemoveAll(Lifetime owner) {
    const auto previous = entries;
    std::erase_if(Edit(), [&](const auto& entry) { return entry->owner == owner; });
}

bool SubscriptionList::HasLive() const {
    return std::ranges::any_of(*entries, &Subscription::IsLive);
}

}  // namespace Detail

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        const Connection previous = std::move(*this);
        list = std::move(other.list);
        subscription = std::move(other.subscription);
    }
    return *this;
}

void Connection::Disconnect() {
    const auto from = std::exchange(list, {}).lock();
    const auto handler = subscription.lock();
    if (from) from->Remove(handler.get());
}

}  // namespace Base
