#pragma once

#include <list>

#include "framework/runtime/managers/managed_object.h"
#include "services/telemetry/networking/rest_manager.h"

namespace Quorbit::Networking {

/// A client bound to one base URL, over the engine's web requests. Its requests stay listed from their creation until
/// their response or cancellation has been delivered.
class RestManager::PylonClient : public ManagedObject<RestManager>, public IClient {
public:
    static constexpr std::string_view LogCategory = "Quorbit.Networking.RestManager.PylonClient";

    class Request;

    explicit PylonClient(std::string baseUrl);

    std::shared_ptr<IRequest> CreateRequest(RequestMethod method) override { return CreateRequest({}, method); }
    std::shared_ptr<IRequest> CreateRequest(const std::string& resource, RequestMethod method) override;
    void AddResponseSerialiser(std::shared_ptr<ISerialiser> serialiser) override;
    float GetTimeout() const override { return static_cast<float>(timeoutMilliseconds) / 1000; }
    void SetTimeout(float seconds) override;
    float GetReadWriteTimeout() const override { return static_cast<float>(readWriteTimeoutMilliseconds) / 1000; }
    void SetReadWriteTimeout(float seconds) override;
    void Release() override;

    const std::string& GetBaseUrl() const { return url; }
    int GetRequestCount() const { return static_cast<int>(requestList.size()); }

    /// Aborts every request; each that was under way hears its cancel action, once.
    void OnShutdown() override;

private:
    friend class Request;

    void Forget(const Request& request);
    std::any ReadData(std::type_index type, const std::string& contentType, const std::string& content) const;

    std::string url;
    int timeoutMilliseconds = 0;
    int readWriteTimeoutMilliseconds = 0;
    Base::OrderedMap<std::string, std::shared_ptr<ISerialiser>> responseSerialisers;
    std::list<std::shared_ptr<Request>> requestList;
};

}  // namespace Quorbit::Networking
