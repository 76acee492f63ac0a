#pragma once

#include <map>

#include "framework/data/localisation/localisation_converter.h"
#include "support/framework/framework_test.h"
#include "ui/model/ui_manager_panel.h"

namespace Testing {

/// A UI manager that is its own translator: a key reads as its entry in `texts`, or else as itself.
class TestUiManager : public Quorbit::Ui::UiManager, public Quorbit::ILocalisationConverter {
public:
    Engine::Handle<Quorbit::Ui::UiSoundManager> GetSoundManager() const override { return soundManager; }

    std::string GetLanguage() const override { return language; }
    std::string GetLanguageCode() const override { return language; }
    std::string ConvertLocalisationText(const std::string& key) const override;

    Engine::Handle<Quorbit::Ui::UiSoundManager> soundManager;
    std::map<std::string, std::string> texts;
    std::string language = "en";
};

/// A run with the UI's types and a started UI manager.
///
///     LoadPanel(R"({ "title": { "type": "UiDataStorageNodeRawText", "text": "Hello" } })",
///               R"([{ "name": "Title", "components": { "Text": {}, "SomePopulator": { "node": "#title" } } }])");
///     GetNode<UiDataStorageNodeRawText>("title")->text.SetValue("Bye");
///     Step();
class UiTest : public FrameworkTest {
protected:
    using Panel = Quorbit::Ui::UiManager::Panel;

    UiTest();

    /// Starts the manager. A fixture that first needs content or services adds them in its constructor.
    void SetUp() override;

    /// Adds a panel's files without loading it: a node asset with these parts, and a scene with these objects on a
    /// canvas of one unit to the pixel. `panelFields` are laid over those of its UiPanel, on the object "Panel".
    void AddPanel(const std::string& name, const std::string& nodesJson, const std::string& objectsJson = "[]",
                  const std::string& panelFields = "{}");

    /// Loads a panel that has been added, and steps until its populators have started and it takes input.
    template <class T = Panel>
    std::shared_ptr<T> OpenPanel(const std::string& name) {
        const auto load = uiManager->Load<T>(name, {});
        return std::static_pointer_cast<T>(AwaitPanel(name, load));
    }

    /// Adds and opens one.
    template <class T = Panel>
    std::shared_ptr<T> LoadPanel(const std::string& nodesJson, const std::string& objectsJson = "[]") {
        const std::string name = fmt::format("panel{}", ++panelCount);
        AddPanel(name, nodesJson, objectsJson);
        return OpenPanel<T>(name);
    }

    /// An authored node of the panel that was opened last. Throws when there is none of that name and kind.
    template <class T = Quorbit::Ui::UiDataStorageNode>
    Engine::Handle<T> GetNode(const std::string& name) const {
        return FindNode(name).Cast<T>();
    }

    Engine::Handle<TestUiManager> uiManager;
    /// The one that was opened last.
    std::shared_ptr<Panel> panel;

private:
    std::shared_ptr<Panel> AwaitPanel(const std::string& name, const Quorbit::AssetLoadHandle& load);
    Engine::Handle<Engine::Asset> FindNode(const std::string& name) const;

    int panelCount = 0;
};

}  // namespace Testing
