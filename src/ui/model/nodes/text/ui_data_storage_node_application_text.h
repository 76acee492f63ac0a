#pragma once

#include "ui/model/nodes/text/ui_data_storage_node_text.h"

namespace Quorbit::Ui {

/// The product's name.
class UiDataStorageNodeApplicationNameText : public UiDataStorageNodeRawText {
public:
    bool IsAssigned() const override { return true; }
    std::string GetAssignedText() override;

protected:
    std::string FormatText(const std::string&) override {
        return UiDataStorageNodeRawText::FormatText(GetAssignedText());
    }
};

/// The application's version and build number.
class UiDataStorageNodeVersionText : public UiDataStorageNodeRawText {
public:
    bool IsAssigned() const override { return true; }
    std::string GetAssignedText() override;

protected:
    /// A further part of the version, after a dot.
    virtual std::string GetSuffix() const { return {}; }
    std::string FormatText(const std::string&) override {
        return UiDataStorageNodeRawText::FormatText(GetAssignedText());
    }
};

}  // namespace Quorbit::Ui
