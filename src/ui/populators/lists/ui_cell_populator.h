#pragma once

#include <unordered_set>
#include <vector>

#include "ui/model/nodes/ui_data_storage_node_cell.h"
#include "ui/model/ui_populator.h"

namespace Quorbit::Ui {

/// Sits on the root of a list row. Bound to the row's cell, it binds each listed populator of the row to the cell's
/// copy of the node that the populator shows in the template.
class UiCellPopulator : public UiPopulatorOf<UiDataStorageNodeCell>, public IUiLocator {
public:
    using Populators = std::unordered_set<Engine::Handle<UiPopulator>>;

    static void Describe(Base::TypeBuilder<UiCellPopulator>& type);

    void Register(Engine::Handle<UiDataStorageNode> newNode) override;
    void Refresh() override {}

    /// Forgets these populators, which are about to be destroyed.
    void Dereference(const Populators& populators);
    const std::vector<Engine::Handle<UiPopulator>>& GetCellElementList() const { return cellElementList; }

    /// The cell's custom identifier.
    std::string GetLocatorId() const override;
    Base::Vec2 GetPosition() const override;
    bool IsActive() const override;

protected:
    bool Setup() override { return static_cast<bool>(node); }

private:
    std::vector<Engine::Handle<UiPopulator>> cellElementList;
};

}  // namespace Quorbit::Ui
