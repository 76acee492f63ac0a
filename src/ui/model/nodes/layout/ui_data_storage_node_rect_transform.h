#pragma once

#include "base/ordered_map.h"
#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

class UiDataStorageNodeTransform;

/// Hands game code the rectangles of the widgets that show it.
class UiDataStorageNodeRectTransform : public UiDataStorageNode {
public:
    void RegisterInstance(Engine::Handle<Engine::RectTransform> rectTransform, const std::string& id) {
        map.Set(id, rectTransform);
    }
    /// None when there is none of that id.
    Engine::Handle<Engine::RectTransform> TryGetInstance(const std::string& id) const;
    /// Throws InvalidOperationError when there is none.
    Engine::Handle<Engine::RectTransform> GetFirstInstance() const;

private:
    Base::OrderedMap<std::string, Engine::Handle<Engine::RectTransform>> map;
};

/// Lays a widget over the first instance of a transform node.
class UiDataStorageNodeRectTransformFollower : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeRectTransformFollower>& type);

    bool HasRectangle() const;
    Base::Rect GetRectangle() const;

    Engine::Handle<UiDataStorageNodeTransform> followedTransform;
};

}  // namespace Quorbit::Ui
