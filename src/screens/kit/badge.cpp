/*
 * Turns an integer into a bubble that vanishes at zero, and feeds it from UI data. Changes to the
 * count go through SetCount, which redraws at once. The populator binds the node's count in Setup,
 * and its Refresh hands the bound value to the badge.
 */
#include "screens/kit/badge.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/text/rich_text.h"

namespace Game {

void Badge::Describe(Base::TypeBuilder<Badge>& type) {
    type.Extends<Engine::Component>().Field("text", &Badge::text).Field("count", &Badge::count);
}

void Badge::SetCount(int value) {
    count = value;
    Refresh();
}

void Badge::Increment() {
    SetCount(count + 1);
}

void Badge::Reset() {
    SetCount(0);
}

void Badge::Refresh() {
    // A hidden badge keeps its last text.
    if (count != 0 && text) text->SetText(fmt::format("{}", count));
    // Only 0 hides the badge, so a count of -2 shows as "-2".
    GetGameObject().SetActive(count != 0);
}

void UiDataStorageNodeBadge::Describe(Base::TypeBuilder<UiDataStorageNodeBadge>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNode>().Field("count", &UiDataStorageNodeBadge::count);
}

void UiBadgePopulator::Describe(Base::TypeBuilder<UiBadgePopulator>& type) {
    type.Extends<Quorbit::Ui::UiPopulator>()
        .Field("badgeData", &UiBadgePopulator::badgeData)
        .Field("badge", &UiBadgePopulator::badge);
}

bool UiBadgePopulator::Setup() {
    // Both handles are read through on the next line, so Setup fails without either.
    if (!badgeData || !badge) return false;
    count = Bind(badgeData->count, badge->GetCount());
    return true;
}

void UiBadgePopulator::Refresh() {
    if (!badge) return;
    badge->SetCount(count.GetValue());
}

}  // namespace Game
