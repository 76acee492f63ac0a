#pragma once

#include <functional>

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

struct TouchedObjectInfo;

/// Hears every tap on the UI while it is initialised, provided that the manager made its own input module.
class UiDataStorageNodeTapListener : public UiDataStorageNode {
public:
    void OnInitialise(Engine::Handle<UiDataStorageNode> original) override;
    void OnShutdown() override;

protected:
    virtual void OnTap(const TouchedObjectInfo& info) = 0;
};

/// Fades and locks a group of widgets, and tells of each tap whether it fell inside them.
class UiDataStorageNodeCanvasGroup : public UiDataStorageNodeTapListener {
public:
    using TapAnswer = std::function<void(bool hit)>;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeCanvasGroup>& type);

    /// Whether any of its populators holds the tapped object.
    bool CheckValidUiTapOnChild(const TouchedObjectInfo& info) const;

    FloatValue alpha;
    FloatValue alphaChangeDuration;
    BooleanValue interactable;
    BooleanValue blocksRaycasts;
    BooleanValue ignoreParentGroups;

    Base::Event<bool, const TouchedObjectInfo&> validUiTapAction;
    /// For the populator, which answers before it returns.
    Base::Event<const TouchedObjectInfo&, const TapAnswer&> processValidUiTapAction;

private:
    void OnTap(const TouchedObjectInfo& info) override;
};

/// Tells of each tap whether it fell inside any of several groups.
class UiDataStorageNodeCombinedCanvasGroup : public UiDataStorageNodeTapListener {
public:
    /// The populator's answer to validTapOnUiObjectEventForPopulator.
    void OnValidUiTap(bool hit) { (hit ? onCanvasGroupCombinedClicked : onOutsideCanvasGroupClicked).Raise(); }

    Base::Event<> onCanvasGroupCombinedClicked;
    Base::Event<> onOutsideCanvasGroupClicked;
    Base::Event<const TouchedObjectInfo&> validTapOnUiObjectEventForPopulator;

private:
    void OnTap(const TouchedObjectInfo& info) override { validTapOnUiObjectEventForPopulator.Raise(info); }
};

}  // namespace Quorbit::Ui
