#pragma once

#include "ui/model/nodes/text/ui_data_storage_node_text.h"

namespace Quorbit::Ui {

/// The product's name.
class UiDataStorageNodeApplicationNameText : public UiDataStorageNodeRawText {
public:
    bool IsAssigned() const override { return true; }
    std::string GetAssignedText() override;

protected:
    void FormatTextInto(const std::string&, std::string& formatted) override {
        UiDataStorageNodeRawText::FormatTextInto(GetAssignedText(), formatted);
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
    void FormatTextInto(const std::string&, std::string& formatted) override {
        UiDataStorageNodeRawText::FormatTextInto(GetAssignedText(), formatted);
    }
};

}  // namespace Quorbit::Ui
