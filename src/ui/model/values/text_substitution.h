#pragma once

#include <string>

namespace Quorbit::Ui {

/// A node that can fill the placeholder `{identifier}` in another node's text, with `Format(GetAssignedText())`.
class IUiDataStorageTextSubstitution {
public:
    virtual ~IUiDataStorageTextSubstitution() = default;

    virtual bool IsAssigned() const = 0;
    virtual std::string GetAssignedText() = 0;
    virtual const std::string& GetSubstitutionIdentifier() const = 0;
    virtual std::string Format(const std::string& originalText) = 0;
};

}  // namespace Quorbit::Ui
