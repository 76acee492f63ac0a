#pragma once

#include <string>

namespace Platform {

/// Hands web pages and mail to the programs that the player uses for them.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// False when nothing was opened.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace Platform
