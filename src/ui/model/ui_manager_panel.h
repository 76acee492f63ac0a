#pragma once

#include "framework/runtime/managers/managed_object.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

/// A loaded panel as game code sees it; also known as UiManager::Panel. A kind of panel has a constructor of the same
/// form, in which its nodes can already be fetched, but GetManager is still none.
class UiManagerPanel : public ManagedObject<UiManager> {
public:
    using Storage = Engine::Handle<UiDataStorage>;
    using Storages = std::vector<Storage>;

    UiManagerPanel(std::shared_ptr<IScene> uiScene, Storage uiData, Storages secondaryData);

    const std::string& GetName() const { return scene->GetName(); }
    const std::shared_ptr<IScene>& GetScene() const { return scene; }
    Storage GetData() const { return data; }
    const Storages& GetSecondaryDataList() const { return secondaryDataList; }

    void SceneSetActive(bool active) { scene->SetActive(active); }
    void UnloadScene() { scene->Unload(true); }
    void Close() { GetManager()->Close(*this); }
    bool HasCameraCanvas() const;

    /// The only T there is, whatever the identifier; of several, the one with that identifier, or none. Throws
    /// ArgumentError when there are several and no identifier is given.
    template <class T>
    Engine::Handle<T> GetPanelData(const std::string& identifier = {}) const {
        return SelectPanelData({data}, IsA<T>, identifier).template As<T>();
    }
    template <class T>
    Engine::Handle<T> GetSecondaryPanelData(const std::string& identifier = {}) const {
        return SelectPanelData(secondaryDataList, IsA<T>, identifier).template As<T>();
    }

    /// The first that fits, or none. An empty custom identifier fits any.
    template <class T>
    Engine::Handle<T> FindDataStorageNode(const std::string& identifier,
                                          const std::string& customIdentifier = {}) const {
        for (const auto& node : FindDataStorageNodeList<T>(identifier)) {
            if (customIdentifier.empty() || node->customIdentifier == customIdentifier) return node;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Engine::Handle<T>> FindDataStorageNodeList(const std::string& identifier) const {
        auto nodes = data->GetDataStorage<T>();
        std::erase_if(nodes, [&](const auto& node) { return node->identifier != identifier; });
        return nodes;
    }

    /// Runs the action after that long on the UI's clock, at once for 0, and never if the panel closes first.
    void DelayedAction(float delay, std::function<void()> action);
    /// The same, with input blocked until it has run or been dropped.
    void DelayedActionBlocked(float delay, std::function<void()> action);

    void BlockInput(bool blocked);
    /// Whether one of the framework's raycasters in this panel hits anything at that pixel.
    bool IsTouchOver(Base::Vec2 position) const;
    std::optional<Base::Rect> GetOcclusionArea() const;

    void OnShutdown() override;
    virtual void OnPause([[maybe_unused]] bool paused) {}

private:
    friend class UiManager;

    template <class T>
    static bool IsA(const UiDataStorageNode& node) {
        return dynamic_cast<const T*>(&node) != nullptr;
    }
    static Engine::Handle<UiDataStorageNode> SelectPanelData(const Storages& storages,
                                                             bool (*isCandidate)(const UiDataStorageNode&),
                                                             const std::string& identifier);
    static Engine::Routine WaitForDelayedAction(Engine::Handle<UiManager> manager, float delay,
                                                std::function<void()> action);

    std::shared_ptr<IScene> scene;
    Storage data;
    Storages secondaryDataList;
    /// Outlasts `data` when the scene goes before the panel.
    Engine::Handle<UiDataStorageAsset> primaryAsset;
    Engine::Handle<UiPanel> uiPanel;
    std::string loadedName;
    std::vector<Engine::RoutineHandle> delayedActionSet;
    std::vector<std::shared_ptr<InputBlocker>> delayedActionBlocks;
    /// A row that this panel cloned into a list of another asset, which outlives the panel's own nodes.
    struct SharedListRow {
        UiManager::ListNode list;
        UiManager::Node row;
    };
    std::vector<SharedListRow> sharedListRows;
    bool persistent = false;
    bool closing = false;
};

}  // namespace Quorbit::Ui
