#pragma once

#include <string>

#include "base/enum_names.h"
#include "framework/runtime/objects/vantle_scriptable_object.h"

namespace Quorbit {

/// Describes the build: what it was made for, and from which sources.
class ApplicationConfiguration : public VantleScriptableObject {
public:
    enum class Platform { Android = 2, iOS, OSX, Windows, Amazon };
    friend DESCRIBE_ENUM(Platform, Android, iOS, OSX, Windows, Amazon)

    static void Describe(Base::TypeBuilder<ApplicationConfiguration>& type);

    Platform GetCurrentPlatform() const { return currentPlatform; }
    int GetCurrentPlatformIndex() const { return currentPlatformIndex; }
    const std::string& GetCurrentPlatformName() const { return currentPlatformName; }
    const std::string& GetBranch() const { return branch; }
    const std::string& GetCommitHash() const { return commitHash; }

private:
    Platform currentPlatform = Platform::Android;
    int currentPlatformIndex = 0;
    std::string currentPlatformName;
    std::string branch;
    std::string commitHash;
};

}  // namespace Quorbit
