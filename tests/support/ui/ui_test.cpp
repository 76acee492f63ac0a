/*
 * Builds panels from JSON and opens them through a UI manager, so that a UI test spells out just
 * the nodes and objects it is about. AddPanel writes a node asset and a scene that points at it,
 * AwaitPanel steps until the load is final and remembers the panel, and FindNode reads from the
 * remembered panel. SetUp has to run before a panel is opened, and a panel has to be open before a
 * node is looked up.
 */
#include "support/ui/ui_test.h"

#include "ui/register_types.h"

namespace Testing {

std::string TestUiManager::ConvertLocalisationText(const std::string& key) const {
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : key;
}

UiTest::UiTest() {
    Quorbit::Ui::RegisterTypes(Base::GetTypes());
    Base::GetTypes().Add<TestUiManager>("TestUiManager");
}

void UiTest::SetUp() {
    FrameworkTest::SetUp();
    StartManagers<TestUiManager>();
    uiManager = GetManager<TestUiManager>();
    uiManager->SetLocalisationConverter(uiManager);
}

void UiTest::AddPanel(const std::string& name, const std::string& nodesJson, const std::string& objectsJson,
                      const std::string& panelFields) {
    Base::Json::Object fields = Base::Json::Parse(R"({
        "dataStorage": ".", "eventSystem": "Events", "secondaryDataStorageList": [], "canvases": ["Canvas"] })")
                                    .AsObject();
    const Base::Json overrides = Base::Json::Parse(panelFields);
    // The merge is one level deep: an override replaces the whole value under its key, so a new
    // "canvases" list must name "Canvas" itself to keep it.
    for (const auto& [key, value] : overrides.AsObject()) fields.Set(key, value);

    AddContent("Panels/" + name, fmt::format(R"({{ "type": "UiDataStorageAsset", "parts": {} }})", nodesJson));
    AddScene(name, fmt::format(R"([{{
        "name": "Panel", "layer": "UI", "partsFrom": "Panels/{0}",
        "components": {{ "UiPanel": {1}, "UiDataStorage": {{ "asset": "@Panels/{0}" }} }},
        "children": [
            {{ "name": "Events", "components": {{ "EventSystem": {{}} }} }},
            {{ "name": "Canvas", "components": {{ "Canvas": {{}}, "Ui.GraphicRaycaster": {{}} }},
               "children": {2} }} ] }}])",
                               name, Base::Json(fields).Dump(), objectsJson));
}

std::shared_ptr<UiTest::Panel> UiTest::AwaitPanel(const std::string& name, const Quorbit::AssetLoadHandle& load) {
    constexpr int framesToSettle = 2;
    // A load that does not finish is noted as a failure and the method goes on, since ASSERT_TRUE
    // needs a void function.
    EXPECT_TRUE(StepUntil([&] { return load->IsFinalised(); }, 1));
    Step(framesToSettle);
    return panel = uiManager->GetPanelByName(name);
}

Engine::Handle<Engine::Asset> UiTest::FindNode(const std::string& name) const {
    // Without an open panel the node is null too, so both cases end in the same error.
    const auto node = panel ? panel->GetData()->GetUiAsset()->FindPart(name) : nullptr;
    if (!node) throw Base::KeyNotFoundError("There is no node '{}'", name);
    return node;
}

}  // namespace Testing
