/*
 * Runs the transfers through one shared libcurl multi handle. Pump moves the data and marks
 * transfers as ended; Complete then publishes the outcome, removes the transfer and raises the
 * request's event. Keeping these apart lets Wait complete its own request while others that ended
 * meanwhile stay listed for the next Step.
 */
#include "engine/net/web_client.h"

#include <memory>
#include <utility>

#include <curl/curl.h>

#include "base/errors.h"
#include "engine/core/errors.h"
#include "engine/net/web_transfer.h"

namespace Engine {

WebClient::WebClient() : System({Phase::Completions}) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) connections = curl_multi_init();
    if (!connections) throw Base::IoError("The HTTP library cannot start");
}

WebClient::~WebClient() {
    // Each transfer's destructor detaches its easy handle from the multi handle, so this must come
    // before the cleanup.
    transfers.clear();
    curl_multi_cleanup(connections);
    curl_global_cleanup();
}

void WebClient::Start(std::shared_ptr<WebRequest> request) {
    transfers.push_back(std::make_unique<WebTransfer>(std::move(request), connections));
}

void WebClient::Abort(const WebRequest& request) {
    if (WebTransfer* transfer = Find(request)) {
        transfer->End(WebResult::Aborted, "The request was aborted");
        Complete(*transfer);
    }
}

void WebClient::Wait(const WebRequest& request) {
    constexpr int PollMilliseconds = 100;
    WebTransfer* transfer = Find(request);
    if (!transfer) return;
    // The poll returns early when a socket is ready. The transfer pointer stays valid because Pump
    // removes no entries.
    for (Pump(); !transfer->HasEnded(); Pump()) curl_multi_poll(connections, nullptr, 0, PollMilliseconds, nullptr);
    Complete(*transfer);
}

void WebClient::Step(Phase) {
    if (transfers.empty()) return;
    Pump();

    // Handlers may start and abort requests, so each is looked up afresh.
    std::vector<std::shared_ptr<WebRequest>> ended;
    for (const auto& transfer : transfers) {
        if (transfer->HasEnded()) ended.push_back(transfer->GetRequest());
    }
    for (const auto& request : ended) {
        // Null when an earlier handler has already aborted or waited for this request.
        if (WebTransfer* transfer = Find(*request)) Complete(*transfer);
    }
}

WebTransfer* WebClient::Find(const WebRequest& request) const {
    for (const auto& transfer : transfers) {
        if (transfer->GetRequest().get() == &request) return transfer.get();
    }
    return nullptr;
}

void WebClient::Pump() {
    int count = 0;
    curl_multi_perform(connections, &count);
    while (const CURLMsg* message = curl_multi_info_read(connections, &count)) {
        if (message->msg == CURLMSG_DONE) WebTransfer::Of(message->easy_handle).Finish(message->data.result);
    }
}

void WebClient::Complete(WebTransfer& transfer) {
    // Keeps the request alive after its transfer, and the reference that holds, is erased.
    const std::shared_ptr<WebRequest> request = transfer.GetRequest();
    // Must precede the erase, because the transfer's destructor turns an unpublished request into
    // an aborted one.
    transfer.Publish();
    std::erase_if(transfers, [&](const auto& entry) { return entry.get() == &transfer; });
    // Dropping the handlers frees closures that hold the request.
    Guard(nullptr, [&] { std::exchange(request->Completed, {}).Raise(*request); });
}

}  // namespace Engine
