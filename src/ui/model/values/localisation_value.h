#pragma once

#include "framework/data/localisation/localisation_string.h"
#include "ui/model/ui_data_storage_node.h"
#include "ui/model/values/shared_value_nodes.h"

namespace Quorbit::Ui {

/// A slot that holds a localisation key; also known as UiDataStorageNode::LocalisationValue. A new key raises
/// onAssigned but is no change, so readers poll it.
class LocalisationDataValue : public DataValue<LocalisationString> {
public:
    void Initialise(Engine::Handle<ILocalisationConverter> newConverter);
    Engine::Handle<ILocalisationConverter> GetConverter() const { return converter; }
    void SetConverter(Engine::Handle<ILocalisationConverter> newConverter) { converter = newConverter; }

    /// Only the key is taken; the slot's own converter translates it.
    void SetValue(LocalisationString value) override;
    /// Has the next read translate again.
    void Refresh();

private:
    Engine::Handle<ILocalisationConverter> converter;
    bool hasBeenWritten = false;
};

class UiDataStorageNodeLocalisationValue : public UiDataStorageNodeTextSourceOf<LocalisationString> {
public:
    void OnInitialise(Engine::Handle<UiDataStorageNode> original) override;
    void OnShutdown() override;
    std::string GetAssignedText() override { return GetAssignedValue().GetValue(); }

private:
    void OnLanguageChanged() { value.Refresh(); }
};

}  // namespace Quorbit::Ui
