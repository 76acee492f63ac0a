#pragma once

#include <string>

#include "base/event.h"
#include "platform/encoding/url.h"

namespace Template {

/// What analytics needs of its initialiser besides the save game. The template's initialiser derives from this.
class IAnalyticsHost {
public:
    /// The flag tells whether this is the first session.
    using DeepLinkAction = std::function<void(const Platform::Url&, bool)>;

    virtual ~IAnalyticsHost() = default;

    virtual std::string GetDeviceId() const = 0;
    /// Takes outside input, and ignores whatever is not a link of the game's own scheme.
    virtual void RegisterDeepLink(const std::string& url) = 0;
    /// Calls the action for every link accepted so far, and then for each new one while the connection is held.
    virtual Base::Connection RegisterDeepLinkAction(DeepLinkAction action) = 0;
};

}  // namespace Template
