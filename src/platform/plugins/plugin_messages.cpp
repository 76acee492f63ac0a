/*
 * Queues messages from any thread and hands them to game objects during Step, in the order in
 * which they were sent.
 */
#include "platform/plugins/plugin_messages.h"

#include "engine/core/errors.h"
#include "engine/core/scene.h"

namespace Platform {

void PluginMessages::Send(std::string objectName, std::string methodName, std::string text) {
    const std::scoped_lock lock(mutex);
    waiting.push_back({std::move(objectName), std::move(methodName), std::move(text)});
}

void PluginMessages::Step(Engine::Phase) {
    std::vector<Message> messages;
    {
        const std::scoped_lock lock(mutex);
        // Emptying the queue first lets receivers run without the lock; what they send waits for
        // the next Step.
        messages.swap(waiting);
    }
    for (const Message& message : messages) {
        if (Engine::GameObject* receiver = Engine::GetScenes().FindObject(message.objectName).Get())
            Engine::Guard(receiver, [&] { receiver->CallComponents(message.methodName, message.text); });
    }
}

}  // namespace Platform
