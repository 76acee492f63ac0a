#pragma once

#include <string>

namespace Platform {

class IVideoDecoder {
public:
    virtual ~IVideoDecoder() = default;

    /// Opens the video at a URL or path, and gives its length in seconds. Throws an Error that says why it cannot.
    virtual double Prepare(const std::string& source) = 0;
};

}  // namespace Platform
