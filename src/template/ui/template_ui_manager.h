#pragma once

#include "template/fwd.h"
#include "ui/model/ui_manager_panel.h"

namespace Template {

/// A panel that is hidden when it is closed, and set up again when it is next loaded; also known as
/// TemplateUiManager::Panel.
class TemplatePanel : public Quorbit::Ui::UiManagerPanel {
public:
    using UiManagerPanel::UiManagerPanel;

    virtual void Setup(bool recycled, Engine::Handle<BaseTemplateGameManager> gameManager) = 0;
    virtual void OnClose([[maybe_unused]] bool recycle) { HasClosed.Raise(); }
    /// For authoring tools; nothing in the game calls it.
    virtual void OnEditorDestroy() {}

    Base::Event<> HasClosed;
};

/// One that can only be set up with a Data.
template <class Data>
class TemplatePanelOf : public TemplatePanel {
public:
    using TemplatePanel::TemplatePanel;

    void Setup(bool, Engine::Handle<BaseTemplateGameManager>) final {
        throw Base::InvalidOperationError("This method must not be called");
    }
    virtual void Setup(bool recycled, Engine::Handle<BaseTemplateGameManager> gameManager, const Data& setupData) = 0;
};

/// The UI manager through which all the game's panels are loaded.
class TemplateUiManager : public Quorbit::Ui::UiManager {
public:
    using Panel = TemplatePanel;
    template <class Data>
    using PanelOf = TemplatePanelOf<Data>;
    template <class T>
    using PanelOperation = Quorbit::Ui::PanelOperation<T>;
    using GameManager = Engine::Handle<BaseTemplateGameManager>;

    Engine::Handle<Quorbit::Ui::UiSoundManager> GetSoundManager() const override;
    void SetDataMananger(Engine::Handle<TemplateDataManager> dataManager);
    /// Only hides a template panel.
    void Close(UiManager::Panel& panel) override;

    using UiManager::Load;

    /// Sets the panel up before handing it over. One that is already loaded is reused, a frame later, and is shown
    /// whatever `loadActive` says; if it is not a T this throws InvalidOperationError.
    template <class T>
    AssetLoadHandle Load(const std::string& panelName, PanelOperation<T> operation, AssetLoadHandle parentHandle,
                         std::function<void()> finaliseAction, bool persistLoadedScene,
                         std::function<void(T&, bool recycled)> setupAction, bool loadActive) {
        const auto deliver = [=](const std::shared_ptr<T>& panel, bool recycled) {
            if (setupAction) setupAction(*panel, recycled);
            panel->SceneSetActive(recycled || loadActive);
            operation.OnComplete(panel);
        };
        const auto loaded = FindPanelByName(panelName);
        if (!loaded) {
            const auto onLoaded = [deliver](const std::shared_ptr<T>& panel) { deliver(panel, false); };
            return UiManager::Load<T>(panelName, {onLoaded, operation}, std::move(parentHandle),
                                      std::move(finaliseAction), persistLoadedScene, true);
        }
        const auto panel = std::dynamic_pointer_cast<T>(loaded);
        if (!panel) ThrowOtherPanelType(typeid(*loaded), typeid(T));
        return GetAssetManager()->CreateAssetLoadGroup(
            {[deliver, panel] { deliver(panel, true); }, operation},
            {std::move(parentHandle), std::move(finaliseAction), persistLoadedScene});
    }

    template <std::derived_from<Panel> T>
    AssetLoadHandle Load(const std::string& panelName, GameManager gameManager, PanelOperation<T> operation,
                         AssetLoadHandle parentHandle = {}, std::function<void()> finaliseAction = {},
                         bool persistLoadedScene = false) {
        const auto setUp = [gameManager](Panel& panel, bool recycled) { panel.Setup(recycled, gameManager); };
        return Load<T>(panelName, std::move(operation), std::move(parentHandle), std::move(finaliseAction),
                       persistLoadedScene, setUp, true);
    }

    template <class T, class Data>
    requires std::derived_from<T, PanelOf<Data>> AssetLoadHandle Load(
        const std::string& panelName, GameManager gameManager, Data setupData, PanelOperation<T> operation,
        AssetLoadHandle parentHandle = {}, std::function<void()> finaliseAction = {}, bool persistLoadedScene = false) {
        const auto setUp = [=](PanelOf<Data>& panel, bool recycled) { panel.Setup(recycled, gameManager, setupData); };
        return Load<T>(panelName, std::move(operation), std::move(parentHandle), std::move(finaliseAction),
                       persistLoadedScene, setUp, true);
    }

    /// Brings a panel in hidden, without setting it up.
    template <class T>
    AssetLoadHandle Preload(const std::string& panelName, AssetLoadHandle parentHandle = {},
                            bool persistLoadedScene = false) {
        return Load<T>(panelName, PanelOperation<T>(), std::move(parentHandle), {}, persistLoadedScene, nullptr, false);
    }

private:
    [[noreturn]] static void ThrowOtherPanelType(const std::type_info& loaded, const std::type_info& wanted);
};

}  // namespace Template
