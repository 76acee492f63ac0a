/*
 * Declares a count bubble, the data node that carries a count for it, and the populator that joins
 * the two. The populator keeps its own bound value between the node and the badge.
 */
#pragma once

#include "engine/core/component.h"
#include "ui/model/ui_data_storage_node.h"
#include "ui/model/ui_populator.h"

namespace Engine {
class RichText;
}

namespace Game {

/// A count bubble. It shows only while its count is not 0.
class Badge : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<Badge>& type);

    int GetCount() const { return count; }
    void SetCount(int value);
    void Increment();
    void Reset();
    void Refresh();

private:
    Engine::Handle<Engine::RichText> text;
    // Kept while the badge is hidden, so Increment after Reset starts from 0 and shows "1".
    int count = 0;
};

class UiDataStorageNodeBadge : public Quorbit::Ui::UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeBadge>& type);

    IntegerValue count;
};

/// Shows a badge node's count on a Badge, every frame.
class UiBadgePopulator : public Quorbit::Ui::UiPopulator {
public:
    static void Describe(Base::TypeBuilder<UiBadgePopulator>& type);

    Engine::Handle<Quorbit::Ui::UiDataStorageNode> GetNode() const override { return badgeData; }
    void Register(Engine::Handle<Quorbit::Ui::UiDataStorageNode> newNode) override {
        // Only the handle is swapped here; the count is tied to the new node when Setup runs.
        badgeData = newNode.Cast<UiDataStorageNodeBadge>();
    }
    void Refresh() override;

protected:
    bool Setup() override;

private:
    Engine::Handle<UiDataStorageNodeBadge> badgeData;
    Engine::Handle<Badge> badge;
    IntegerValue count;
};

}  // namespace Game
