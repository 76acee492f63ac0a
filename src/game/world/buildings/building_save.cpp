/*
 * Stores and restores the state of a building's activities and queues as one nested dictionary per
 * world and area. Save and Load have to agree on the key and on the two section names, and within
 * a section each entry lies under its own activity or queue id. Load takes whatever part of that
 * it finds.
 */
#include "framework/data/save/save_game_manager.h"
#include "game/world/activities/activity.h"
#include "game/world/activities/queue.h"
#include "game/world/buildings/building.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {

namespace {

// These names are part of the saved data: after renaming one, Load would skip that section in
// existing saves.
const char* const ActivitiesKey = "Activities";
const char* const QueuesKey = "Queues";

}  // namespace

std::string Building::GetDataKey() const {
    // In world 2 the entrance gets BuildingData_2_Entrance, so the same area in two worlds keeps
    // separate state.
    return fmt::format("BuildingData_{}_{}", GetGameManager()->GetWorld(), Base::NameOf(areaId));
}

void Building::Save() const {
    Quorbit::BoxedValue::Map activityData;
    for (const auto& activity : activities) {
        // Activities that have not started are left out, so Load finds no entry for them and does
        // not touch them.
        if (activity && activity->IsStarted()) activityData.Set(activity->GetActivityIDKey(), activity->GetSaveData());
    }
    Quorbit::BoxedValue::Map queueData;
    for (const auto& queue : queues) {
        if (queue) queueData.Set(queue->GetQueueIDKey(), queue->GetSaveData());
    }
    Quorbit::BoxedValue::Map data;
    data.Set(ActivitiesKey, std::move(activityData));
    data.Set(QueuesKey, std::move(queueData));
    GetSaveGameManager()->SetDictionary(GetDataKey(), std::move(data));
}

void Building::Load() const {
    const auto data = GetSaveGameManager()->GetDictionary<Quorbit::BoxedValue>(GetDataKey());
    const auto* activityData = data.Find(ActivitiesKey);
    if (const auto* map = activityData ? activityData->Find<Quorbit::BoxedValue::Map>() : nullptr) {
        for (const auto& activity : activities) {
            // Matching is by id, not position, so activities can be reordered freely. A missing
            // entry, or one that is not a map, is skipped.
            const auto* saved = activity ? map->Find(activity->GetActivityIDKey()) : nullptr;
            if (const auto* fields = saved ? saved->Find<Quorbit::BoxedValue::Map>() : nullptr) activity->Load(*fields);
        }
    }
    const auto* queueData = data.Find(QueuesKey);
    if (const auto* map = queueData ? queueData->Find<Quorbit::BoxedValue::Map>() : nullptr) {
        for (const auto& queue : queues) {
            const auto* saved = queue ? map->Find(queue->GetQueueIDKey()) : nullptr;
            if (const auto* fields = saved ? saved->Find<Quorbit::BoxedValue::Map>() : nullptr) queue->Load(*fields);
        }
    }
}

void Building::Reset() const {
    const auto save = GetSaveGameManager();
    save->DeleteKey(GetDataKey());
    save->Save();
}

}  // namespace Game
