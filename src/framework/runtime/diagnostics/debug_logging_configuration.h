#pragma once

#include <filesystem>

#include "engine/core/asset.h"

namespace Quorbit {

/// Switches log categories on and off, and can copy whatever passes into "Quorbit/DebugLogging.log" in the data folder.
class DebugLoggingConfiguration final : public Engine::Asset {
public:
    static void Describe(Base::TypeBuilder<DebugLoggingConfiguration>& type);

    /// The first call that logs to the file keeps the previous run's as "DebugLogging.log.old".
    void Activate();
    /// Empty until it logs to a file.
    const std::filesystem::path& GetLogFilePath() const { return logFilePath; }

private:
    void StartLogFile();

    std::vector<std::string> logEnabledCategoryList;
    std::vector<std::string> warningDisabledCategoryList;
    std::vector<std::string> errorDisabledCategoryList;
    bool logToFile = false;

    std::filesystem::path logFilePath;
};

}  // namespace Quorbit
