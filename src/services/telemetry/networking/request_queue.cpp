/*
 * Keeps a list of requests whose front is the one under way. Enqueue starts an idle queue,
 * ProcessQueue sends the front, and the front's completion or cancellation pops it and calls
 * ProcessQueue again. The typed and untyped QueueRequest differ only in the Sender they build,
 * which ties the caller's action to that step.
 */
#include "services/telemetry/networking/request_queue.h"

#include <algorithm>

namespace Quorbit::Networking {

class RestManager::RequestQueue::Request final : public IHandle {
public:
    Request(std::weak_ptr<RequestQueue> owner, std::shared_ptr<IRequest> request, Sender sender, CancelAction cancel)
        : queue(std::move(owner)),
          SendRequest(std::move(request)),
          send(std::move(sender)),
          cancelAction(std::move(cancel)) {}

    bool Cancel() override {
        // Once sent, the request itself decides, and the cancel action comes through
        // ProcessQueue's callback. Before that, the entry is taken out and its action runs here at
        // once.
        if (sendHandle) return sendHandle->Cancel();
        const auto owner = queue.lock();
        if (!owner || !owner->Remove(*this)) return false;
        if (cancelAction) cancelAction();
        return true;
    }

    // Weak, because the queue owns its entries.
    std::weak_ptr<RequestQueue> queue;
    std::shared_ptr<IRequest> SendRequest;
    Sender send;
    RestManager::CancelAction cancelAction;
    std::shared_ptr<IHandle> sendHandle;
};

std::shared_ptr<RestManager::RequestQueue> RestManager::CreateQueue() {
    return CreateManagedObject<RequestQueue>();
}

// `then` runs even when the action throws, and the exception goes on afterwards; otherwise one
// failing action would stall the queue.
void RestManager::RequestQueue::RunThen(const std::function<void()>& action, const std::function<void()>& then) {
    try {
        if (action) action();
    } catch (...) {
        then();
        throw;
    }
    then();
}

std::shared_ptr<IHandle> RestManager::RequestQueue::QueueRequest(std::shared_ptr<IRequest> request,
                                                                 ResponseAction responseAction,
                                                                 CancelAction cancelAction) {
    auto send = [action = std::move(responseAction)](IRequest& sent, std::function<void()> done,
                                                     RestManager::CancelAction cancelled) {
        return sent.Send(
            [action, done](const std::shared_ptr<IResponse>& response) {
                RunThen(action ? [&] { action(response); } : std::function<void()>(), done);
            },
            std::move(cancelled));
    };
    return Enqueue(std::move(request), std::move(send), std::move(cancelAction));
}

std::shared_ptr<IHandle> RestManager::RequestQueue::Enqueue(std::shared_ptr<IRequest> request, Sender send,
                                                            CancelAction cancelAction) {
    // ProcessQueue dereferences the request, so null is stopped here.
    if (!request) throw Base::ArgumentError("Request cannot be null");
    auto queued =
        std::make_shared<Request>(SharedFrom(this), std::move(request), std::move(send), std::move(cancelAction));
    requests.push_back(queued);
    // The entry under way stays listed, so a size of 1 means nothing else is running. With A under
    // way, adding B makes 2, and B waits for A's `done`.
    if (requests.size() == 1) ProcessQueue();
    return queued;
}

bool RestManager::RequestQueue::Remove(const Request& request) {
    const auto found = std::ranges::find_if(requests, [&](const auto& queued) { return queued.get() == &request; });
    if (found == requests.end()) return false;
    requests.erase(found);
    return true;
}

void RestManager::RequestQueue::ProcessQueue() {
    if (requests.empty()) return;
    // A strong reference, because a send that cancels at once pops the entry before `sendHandle`
    // is assigned below.
    const std::shared_ptr<Request> head = requests.front();
    const std::weak_ptr<RequestQueue> self = SharedFrom(this);
    // However the head ends, it leaves the queue and the next one goes.
    const auto done = [self, weakHead = std::weak_ptr<Request>(head)] {
        const auto queue = self.lock();
        const auto ended = weakHead.lock();
        // Only the current front may advance the queue, so a repeated call cannot pop the next
        // entry.
        if (!queue || !ended || queue->requests.empty() || queue->requests.front() != ended) return;
        queue->requests.pop_front();
        queue->ProcessQueue();
    };
    // Holds the entry weakly, since the entry keeps the handle of the request that stores this
    // callback.
    const auto cancelled = [done, weakHead = std::weak_ptr<Request>(head)] {
        const auto ended = weakHead.lock();
        RunThen(ended ? ended->cancelAction : std::function<void()>(), done);
    };
    head->sendHandle = head->send(*head->SendRequest, done, cancelled);
}

}  // namespace Quorbit::Networking
