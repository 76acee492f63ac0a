/*
 * Holds the listeners of one notification type in two places that share their entries: a hash map,
 * which allows one registration per listener, and a list in order of delivery. Add finds the place
 * in the list by binary search on priority, Remove takes the entry from both, and Trigger walks
 * the list.
 */
#include "framework/runtime/notifications/trigger_map.h"

#include "base/text.h"
#include "engine/core/object.h"

namespace Quorbit::NotificationManagement {

std::string GetListenerText(Listener listener) {
    if (const auto object = listener.As<Engine::Object>()) return object->GetName();
    // A listener that cannot be reached as an Engine::Object is named by its lifetime key in
    // hexadecimal, so key 255 reads #ff.
    return fmt::format("#{:x}", listener.GetLifetime().GetKey());
}

void TriggerMap::Add(Listener listener, std::shared_ptr<INotificationTrigger> trigger) {
    const auto entry = std::make_shared<const Registration>(Registration{listener, std::move(trigger)});
    // emplace leaves an existing entry alone, so a second registration throws before the sorted
    // list changes.
    if (!triggersByListener.emplace(listener, entry).second) {
        throw Base::ArgumentError("The key '{}' already exists in this dictionary.", GetListenerText(listener));
    }
    sortedTriggers.Insert(entry, &FindInsertionIndex);
}

void TriggerMap::Remove(Listener listener) {
    // extract hands back the same shared entry that the list holds, which is how the list finds
    // it. An unknown listener is ignored.
    if (const auto removed = triggersByListener.extract(listener)) sortedTriggers.Remove(removed.mapped());
}

void TriggerMap::Trigger(const INotification& notification) {
    for (const Entry& entry : sortedTriggers) {
        // Tested at each entry's turn, so a listener destroyed earlier in the same delivery is
        // skipped even though its registration remains.
        if (entry->listener) entry->trigger->Invoke(notification);
    }
}

// Stops at the first equal priority that it probes, so equals are not kept in the order they came: A, B, C, D are
// delivered as C, D, B, A.
int TriggerMap::FindInsertionIndex(const std::vector<Entry>& sorted, const Entry& added) {
    const int priority = added->trigger->GetPriority();
    int low = 0;
    int high = static_cast<int>(sorted.size()) - 1;
    while (low <= high) {
        const int probe = low + (high - low) / 2;
        const int probed = sorted[probe]->trigger->GetPriority();
        if (priority == probed) return probe;
        // The order is descending, so a lower priority belongs further right. Adding 3 to 10, 5, 1
        // probes index 1 (5) and moves low to 2, then probes index 2 (1) and moves high to 1; the
        // result is 2, between 5 and 1.
        if (priority < probed) {
            low = probe + 1;
        } else {
            high = probe - 1;
        }
    }
    return low;
}

Listener TriggerMap::GetListener(const INotificationTrigger& trigger) const {
    for (const auto& [listener, entry] : triggersByListener) {
        // Compares addresses, so only the very trigger that was registered is found.
        if (entry->trigger.get() == &trigger) return listener;
    }
    throw Base::ArgumentOutOfRangeError("Cannot find the specified trigger.");
}

void TriggerMap::ValidateListener(Listener listener, bool expectListener) const {
    const bool isPresent = triggersByListener.contains(listener);
    if (isPresent == expectListener) return;
    const auto text = [](bool value) { return value ? "True" : "False"; };
    throw Base::InvalidOperationError("Listener mismatch in {} (expectedListener={}, listenerPresent={}, listener={})",
                                      ToString(), text(expectListener), text(isPresent), GetListenerText(listener));
}

std::string TriggerMap::ToString() const {
    std::vector<std::string> names;
    // Lists the names in delivery order, which the hash map could not give.
    for (const Entry& entry : sortedTriggers.ToVector()) names.push_back(GetListenerText(entry->listener));
    return fmt::format("[TriggerMap: {}]", Base::Join(names, ", "));
}

}  // namespace Quorbit::NotificationManagement
