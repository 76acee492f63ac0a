#pragma once

#include "support/engine/engine_test.h"
#include "support/platform/recording_services.h"

namespace Testing {

/// A run of the engine with a recording back end for every platform service. The back ends are the first base, so
/// that they outlast the run.
class PlatformTest : protected RecordingServices, public EngineTest {
protected:
    PlatformTest();

    /// Sends a plugin's answer, and steps the frame that delivers it.
    void AnswerFromPlugin(std::string objectName, std::string methodName, std::string text = {});
};

}  // namespace Testing
