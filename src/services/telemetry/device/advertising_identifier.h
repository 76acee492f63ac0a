#pragma once

#include <functional>
#include <string>

#include "base/event.h"
#include "engine/core/component.h"

namespace Quorbit {

/// One query for the device's advertising identifier. It lives on an object of its own until the plugin answers.
class AdvertisingIdentifier : public Engine::Component {
public:
    using Completion =
        std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;

    static void Describe(Base::TypeBuilder<AdvertisingIdentifier>& type);

    /// Answers whether the query is possible. It starts with the next frame, and survives scene loads.
    static bool Request(Completion onComplete);

    Base::Event<const std::string&, bool, const std::string&> HasCompleted;

protected:
    void Start() override;

private:
    void OnAvailable(const std::string& identifier) { Complete(identifier, true, {}); }
    void OnLimited(const std::string& identifier) { Complete(identifier, false, {}); }
    void OnUnavailable(const std::string& error) { Complete({}, false, error); }
    void Complete(const std::string& identifier, bool trackingEnabled, const std::string& error);
};

}  // namespace Quorbit
