/*
 * Lends the recording back ends to a fresh engine run, and plays the plugins' part: an answer is
 * sent as a message, then one step delivers it.
 */
#include "support/platform/platform_test.h"

#include "platform/plugins/plugin_messages.h"
#include "platform/register_types.h"

namespace Testing {

PlatformTest::PlatformTest() {
    Platform::RegisterTypes(Base::GetTypes());
    ProvideRecordingServices();
}

void PlatformTest::AnswerFromPlugin(std::string objectName, std::string methodName, std::string text) {
    Engine::Shared<Platform::PluginMessages>().Send(std::move(objectName), std::move(methodName), std::move(text));
    Step();
}

}  // namespace Testing
