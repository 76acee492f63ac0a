#pragma once

#include <optional>
#include <string>

namespace Quorbit::Networking {

/// What a transport sends for a session; the transport knows its form.
class ITransportRequest {
public:
    virtual ~ITransportRequest() = default;
};

/// What a transport hands back for a session message.
class ITransportResponse {
public:
    virtual ~ITransportResponse() = default;

    virtual int GetStatusCodeValue() const = 0;
    /// The service's own error code; none when it gave none.
    virtual std::optional<std::string> GetErrorCode() const = 0;
};

}  // namespace Quorbit::Networking
