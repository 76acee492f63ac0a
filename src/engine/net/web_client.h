#pragma once

#include <memory>
#include <vector>

#include "engine/core/services.h"

namespace Engine {

class WebRequest;
class WebTransfer;

/// Moves the running web requests on once a frame, without blocking. WebRequest is the way in.
class WebClient : public System {
public:
    WebClient();
    ~WebClient() override;

    void Start(std::shared_ptr<WebRequest> request);
    void Abort(const WebRequest& request);
    void Wait(const WebRequest& request);

    void Step(Phase phase) override;

private:
    WebTransfer* Find(const WebRequest& request) const;
    void Pump();
    void Complete(WebTransfer& transfer);

    /// libcurl's multi handle.
    void* connections = nullptr;
    std::vector<std::unique_ptr<WebTransfer>> transfers;
};

}  // namespace Engine
