/*
 * Hands out slots with generations, so that a Lifetime is tested by comparing numbers, without
 * touching the object. The first GetLifetime takes a slot; ending the lifetime raises its
 * generation, which outdates earlier copies, and frees it for reuse.
 */
#include "base/tracked.h"

#include <vector>

namespace Base {
namespace {

// Stands in for the table until a slot is taken; its 1 never equals a default Lifetime's 0.
constexpr std::uint32_t reservedSlot[] = {1};

struct SlotTable {
    std::vector<std::uint32_t> generations{reservedSlot[0]};
    std::vector<std::uint32_t> freeSlots;
};

/// Never destroyed, so that tracked objects may end in any order at exit.
SlotTable& GetSlots() {
    static auto* const table = new SlotTable;
    return *table;
}

}  // namespace

const std::uint32_t* Lifetime::generations = reservedSlot;

void Tracked::BeginLifetime() const {
    SlotTable& table = GetSlots();
    if (table.freeSlots.empty()) {
        lifetime.slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
        // The push may have moved the array.
        Lifetime::generations = table.generations.data();
    } else {
        lifetime.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    lifetime.generation = table.generations[lifetime.slot];
}

void Tracked::EndLifetime() {
    if (!lifetime.IsSet()) return;
    // The destructor comes here again after an early end, and the slot must not be freed twice.
    if (!lifetime.IsAlive()) return;
    SlotTable& table = GetSlots();
    ++table.generations[lifetime.slot];
    table.freeSlots.push_back(lifetime.slot);
}

}  // namespace Base
