#pragma once

#include <list>

#include "framework/runtime/managers/managed_object.h"
#include "services/telemetry/networking/rest_manager.h"

namespace Quorbit::Networking {

/// Sends its requests strictly one after another: the next goes once the one before has been answered or cancelled
/// and its action has run, whether or not that action raised.
class RestManager::RequestQueue : public ManagedObject<RestManager> {
public:
    class Request;

    std::shared_ptr<IHandle> QueueRequest(std::shared_ptr<IRequest> request, ResponseAction responseAction,
                                          CancelAction cancelAction);
    template <class TData>
    std::shared_ptr<IHandle> QueueRequest(std::shared_ptr<IRequest> request, DataResponseAction<TData> responseAction,
                                          CancelAction cancelAction) {
        auto send = [action = std::move(responseAction)](IRequest& sent, std::function<void()> done,
                                                         CancelAction cancelled) {
            return sent.Send<TData>(
                [action, done](const std::shared_ptr<IResponseOf<TData>>& response) {
                    RunThen(action ? [&] { action(response); } : std::function<void()>(), done);
                },
                std::move(cancelled));
        };
        return Enqueue(std::move(request), std::move(send), std::move(cancelAction));
    }

    int GetCount() const { return static_cast<int>(requests.size()); }

private:
    /// Sends a request, with what runs once it has been answered, and what runs once it has been cancelled.
    using Sender = std::function<std::shared_ptr<IHandle>(IRequest&, std::function<void()>, CancelAction)>;

    static void RunThen(const std::function<void()>& action, const std::function<void()>& then);

    std::shared_ptr<IHandle> Enqueue(std::shared_ptr<IRequest> request, Sender send, CancelAction cancelAction);
    bool Remove(const Request& request);
    void ProcessQueue();

    std::list<std::shared_ptr<Request>> requests;
};

}  // namespace Quorbit::Networking
