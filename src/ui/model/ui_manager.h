#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/ordered_set.h"
#include "framework/data/assets/asset_manager.h"
#include "ui/model/button_sound.h"
#include "ui/model/input_blocker.h"
#include "ui/model/ui_data_storage.h"

namespace Engine {
class EventSystem;
}

namespace Quorbit::Cache {
class CacheManager;
}

namespace Quorbit::Ui {

class StandaloneInputModuleExtended;
class UiSoundManager;

class IUiManager {
public:
    virtual ~IUiManager() = default;

    /// May be none.
    virtual Engine::Handle<UiSoundManager> GetSoundManager() const = 0;
};

/// The callbacks of a panel's load. A lambda that takes `const std::shared_ptr<T>&` converts to one.
template <class T>
using PanelOperation = DefaultAsynchronousOperationOf<std::shared_ptr<T>>;

/// Loads panels, each of which is a scene, and owns what they share: the event system, input blocking, the UI's clock.
class UiManager : public Manager, public IUiManager {
public:
    /// In ui_manager_panel.h.
    using Panel = UiManagerPanel;
    using InputBlocker = Ui::InputBlocker;
    using Node = Engine::Handle<UiDataStorageNode>;
    using ListNode = Engine::Handle<UiDataStorageNodeList>;

    static void Describe(Base::TypeBuilder<UiManager>& type);

    // Panels

    /// Loads the scene of that name and hands over a T for it. Input is blocked until a frame after that.
    template <class T>
    AssetLoadHandle Load(const std::string& panelName, PanelOperation<T> operation, AssetLoadHandle parentHandle = {},
                         std::function<void()> finaliseAction = {}, bool persistLoadedScene = false,
                         bool enable = true) {
        const auto create = [](auto... arguments) { return std::make_shared<T>(std::move(arguments)...); };
        const auto deliver = [operation](const std::shared_ptr<Panel>& panel) {
            operation.OnComplete(std::static_pointer_cast<T>(panel));
        };
        return LoadPanel({panelName, create, {deliver, operation}, persistLoadedScene},
                         {std::move(parentHandle), std::move(finaliseAction), persistLoadedScene}, enable);
    }

    /// Shuts the panel down and unloads its scene.
    virtual void Close(Panel& panel);
    void SetActive(Panel& panel, bool active);
    /// Throws KeyNotFoundError when none is loaded under that name.
    std::shared_ptr<Panel> GetPanelByName(const std::string& panelName) const;
    /// Null when none is.
    std::shared_ptr<Panel> FindPanelByName(const std::string& panelName) const;
    bool HasCameraCanvas() const;

    // List rows. A row is filed under its own class, or under the type that is given; remove it in the same way. Rows
    // that are cloned with one map may refer to each other.

    Node CloneListElement(Panel& panel, ListNode list, const std::string& customIdentifier = {}, bool disabled = false);
    Node CloneListElement(const Base::TypeInfo& elementType, Panel& panel, ListNode list,
                          const std::string& customIdentifier = {}, bool disabled = false);
    Node CloneListElement(ReferenceMap& referenceMap, Panel& panel, ListNode list,
                          const std::string& customIdentifier = {}, bool disabled = false);
    Node CloneListElement(ReferenceMap& referenceMap, const Base::TypeInfo& elementType, Panel& panel, ListNode list,
                          const std::string& customIdentifier = {}, bool disabled = false);

    template <class T>
    Engine::Handle<T> CloneListElement(Panel& panel, ListNode list, const std::string& customIdentifier = {},
                                       bool disabled = false) {
        return CloneListElement(Base::TypeOf<T>(), panel, list, customIdentifier, disabled).template Cast<T>();
    }
    template <class T>
    Engine::Handle<T> CloneListElement(ReferenceMap& referenceMap, Panel& panel, ListNode list,
                                       const std::string& customIdentifier = {}, bool disabled = false) {
        return CloneListElement(referenceMap, Base::TypeOf<T>(), panel, list, customIdentifier, disabled)
            .template Cast<T>();
    }

    void RemoveListElement(Panel& panel, ListNode list, Node node);
    void RemoveListElement(const Base::TypeInfo& elementType, Panel& panel, ListNode list, Node node);
    template <class T>
    void RemoveListElement(Panel& panel, ListNode list, Node node) {
        RemoveListElement(Base::TypeOf<T>(), panel, list, node);
    }

    // Input

    /// Input is blocked while any of these has not been disposed.
    [[nodiscard]] std::shared_ptr<InputBlocker> BlockInput();
    /// Switches every panel's raycasters, whatever blocks there are.
    void BlockInput(bool blocked);
    bool IsInputBlocked() const { return inputBlocked; }
    /// Whether input is blocked or the pointer is over the UI.
    bool IsHandlingInput() const;
    bool IsHandlingInput(int pointerId) const;
    /// True for the first caller of each frame.
    bool AcquireSingleTouch();
    static Engine::Routine DelayedDispose(std::shared_ptr<IDisposable> disposable);

    Engine::Handle<Engine::EventSystem> GetEventSystem() const { return uiEventSystem; }
    /// None when the manager's template brings its own event system.
    Engine::Handle<StandaloneInputModuleExtended> GetInputModule() const { return inputModule; }

    // Occlusion

    /// The box around everything that opaque UI covers, in pixels.
    std::optional<Base::Rect> GetOcclusionArea() const;
    /// Any overlap with that box counts.
    bool IsRectangleOccluded(const Base::Rect& rectangle) const;
    bool IsScreenOccluded() const { return screenOccluded; }

    // Services

    /// The UI's clock: unscaled, capped, and times the manager's own scale.
    float GetDeltaTime() const;
    void TriggerSound(ButtonSound sound, const std::string& identifier);
    void LanguageChanged() { LanguageHasChanged.Raise(); }

    Engine::Handle<AssetManager> GetAssetManager() const { return assetManager; }
    Engine::Handle<Cache::CacheManager> GetCacheManager() const { return cacheManager; }
    Engine::Handle<ILocalisationConverter> GetLocalisationConverter() const { return localisationConverter; }
    void SetLocalisationConverter(Engine::Handle<ILocalisationConverter> converter) {
        localisationConverter = converter;
    }

    virtual void LoadDefaultAssets();
    /// Whether the default assets have loaded.
    virtual bool IsReady() const { return static_cast<bool>(greyscaleMaterial); }
    Engine::Handle<Engine::Material> GetGreyscaleMaterial() const { return greyscaleMaterial; }

    Base::Event<> LanguageHasChanged;
    Base::Event<ButtonSound, const std::string&> SoundHasTriggered;

    // Formats

    /// Up to four digits by the pattern; beyond that the first three, never rounded, and a suffix: 12.3K, 1.00AA.
    static std::string ShortValue(double value, std::string_view shortFormat);
    /// By a pattern of Base::TimeSpan.
    static std::string FormatTime(double seconds, std::string_view format);
    /// Replaces `text` with "1h 2m", "2m 5s", or just "10m" once the minutes are past the threshold.
    static void FormatTimeDynamic(std::string& text, float time, int minutesThreshold);

protected:
    void OnInitialise() override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;
    UpdateState OnLateUpdate() override;

    /// Follows a panel's name in the name of its scene.
    virtual std::string GetPanelSuffix() const { return {}; }
    /// Callbacks that hear of every panel's load before the manager does, such as those of a spinner.
    virtual SceneOperation CreateUiLoadingOperation([[maybe_unused]] bool enable) { return {}; }

private:
    friend class Ui::InputBlocker;
    friend class UiManagerPanel;

    struct PanelRequest {
        std::string name;
        std::function<std::shared_ptr<Panel>(std::shared_ptr<IScene>, Engine::Handle<UiDataStorage>,
                                             std::vector<Engine::Handle<UiDataStorage>>)>
            create;
        PanelOperation<Panel> operation;
        bool persistent = false;
    };

    AssetLoadHandle LoadPanel(PanelRequest request, AssetManagement::LoadOptions options, bool enable);
    std::shared_ptr<Panel> OpenPanel(const PanelRequest& request, const std::shared_ptr<IScene>& scene);
    Engine::Handle<UiPanel> PrepareScene(const std::string& panelName, const IScene& scene);
    void AnnouncePanel(const std::shared_ptr<Panel>& panel);
    void PanelClosed(const std::shared_ptr<Panel>& panel);
    void UnloadSharedAssets(bool includePersistent);

    Engine::Handle<AssetManager> assetManager;
    Engine::Handle<Cache::CacheManager> cacheManager;
    Engine::Handle<Engine::EventSystem> uiEventSystem;
    Engine::Handle<StandaloneInputModuleExtended> inputModule;
    Engine::Handle<ILocalisationConverter> localisationConverter;
    Engine::Handle<Engine::Material> greyscaleMaterial;
    Base::OrderedMap<std::string, std::shared_ptr<Panel>> namePanelDictionary;
    Base::OrderedSet<Engine::Handle<UiDataStorageAsset>> sharedAssetMap;
    std::int64_t singleTouchFrame = 0;
    float timeScale = 1.0f;
    int blockInputReferenceCount = 0;
    bool inputBlocked = false;
    bool screenOccluded = false;
};

}  // namespace Quorbit::Ui
