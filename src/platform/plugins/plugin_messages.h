#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/services.h"

namespace Platform {

/// Carries the plugins' answers to the game; reach it with Engine::Shared. Before the next updates, each calls the
/// described method of its name, `void (const std::string&)`, on the components of the active object of its name.
/// An answer that nobody is there to receive is dropped.
class PluginMessages : public Engine::System {
public:
    PluginMessages() : System({Engine::Phase::Completions}) {}

    /// May be called from any thread.
    void Send(std::string objectName, std::string methodName, std::string text = {});

    void Step(Engine::Phase phase) override;

private:
    struct Message {
        std::string objectName;
        std::string methodName;
        std::string text;
    };

    std::mutex mutex;
    std::vector<Message> waiting;
};

}  // namespace Platform
