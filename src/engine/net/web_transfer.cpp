/*
 * Wraps one libcurl easy handle for one request. The constructor configures it and joins it to the
 * multi handle; while WebClient pumps, OnData receives the body, and Finish turns libcurl's code
 * into an outcome. That outcome stays in the transfer until Publish copies it to the request, so a
 * transfer can end before its request shows as done.
 */
#include "engine/net/web_transfer.h"

#include <algorithm>

#include <curl/curl.h>

namespace Engine {
namespace {

constexpr const char* WebProtocols = "http,https";
constexpr long MostRedirects = 10;
constexpr int FirstErrorStatus = 400;

}  // namespace

WebTransfer::WebTransfer(std::shared_ptr<WebRequest> webRequest, void* multiHandle)
    : request(std::move(webRequest)), multi(multiHandle), easy(curl_easy_init()) {
    // A failure here only marks the transfer as ended. The client's next Step completes it, so no
    // handler runs inside the constructor.
    if (!OpenFile()) {
        End(WebResult::NetworkError, fmt::format("Cannot write '{}'", request->options.downloadFile.string()));
        return;
    }
    // Lets Of find the transfer from a bare easy handle, so the object must keep its address while
    // the handle is in use.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransfer::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Stops libcurl from using signals for timeouts, which would affect the whole process and its
    // other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    SetLimits();
    SetMessage();
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) End(WebResult::NetworkError, "The request cannot start");
}

WebTransfer::~WebTransfer() {
    // True when the client is destroyed with this request still running. The handlers are dropped
    // without being called, which also frees closures that hold the request.
    if (!request->IsDone()) {
        End(WebResult::Aborted, "The game has ended");
        Publish();
        request->Completed.Clear();
    }
    // The handle must leave the multi handle before it is freed, and the header list must outlive
    // its use, since libcurl does not copy it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
}

WebTransfer& WebTransfer::Of(void* easyHandle) {
    void* transfer = nullptr;
    curl_easy_getinfo(easyHandle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<WebTransfer*>(transfer);
}

bool WebTransfer::OpenFile() {
    const std::filesystem::path& path = request->options.downloadFile;
    if (path.empty()) return true;
    // The error needs no check of its own: a missing folder makes the open below fail, and a bare
    // file name has no parent to create.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    file.open(path, std::ios::binary);
    return file.is_open();
}

void WebTransfer::SetLimits() {
    const WebRequestOptions& options = request->options;
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.localFile ? "file" : WebProtocols);
    // Even a request for a local file can be redirected only to http or https.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
    // A negative timeout becomes 0, which libcurl takes as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(options.timeoutMilliseconds, 0));
    if (options.stallTimeoutMilliseconds > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Rounds up to whole seconds: 1500 gives 2499 / 1000 = 2, and 1 gives 1 rather than 0,
        // which would turn the check off.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, (options.stallTimeoutMilliseconds + 999L) / 1000);
    }
}

void WebTransfer::SetMessage() {
    const WebRequestOptions& options = request->options;
    curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");

    for (const auto& [name, value] : options.headers) {
        // "Name;" is how libcurl is told to send an empty header.
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        headers = curl_slist_append(headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    const bool isPost = options.method == "POST";
    if (options.method == "HEAD") {
        // Tells libcurl to expect no body; setting only the method name would leave it waiting for
        // one.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        return;
    }
    // POST and PUT come here even with an empty body. An empty POST would otherwise go out as a
    // GET, since its method name is not set below.
    if (isPost || options.method == "PUT" || !options.body.empty()) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
        // libcurl keeps this pointer without copying the data; the body lives in the request,
        // which the transfer holds.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options.body.data());
    }
    // A plain POST may turn into a GET when it is redirected.
    if (!isPost) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, options.method.c_str());
}

// Returning less than the given length makes libcurl stop with a write error. Exceptions are
// caught because they must not pass through its C code.
std::size_t WebTransfer::OnData(char* data, std::size_t, std::size_t length, void* transfer) noexcept {
    auto& self = *static_cast<WebTransfer*>(transfer);
    if (self.file.is_open()) return self.file.write(data, static_cast<std::streamsize>(length)) ? length : 0;
    try {
        self.request->bytes.insert(self.request->bytes.end(), data, data + length);
        return length;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

void WebTransfer::ReadResponseHead() {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    request->statusCode = static_cast<int>(status);

    // Selects the last response, so headers of earlier redirects are left out.
    constexpr int LastAnswer = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(easy, CURLH_HEADER, LastAnswer, header)))
        request->responseHeaders.emplace_back(header->name, header->value);
}

void WebTransfer::Finish(int code) {
    // Runs for failed transfers too, so a status and headers that arrived before the failure are
    // kept.
    ReadResponseHead();
    if (file.is_open()) file.close();
    // Buffered data may fail to reach the disk only on closing, so the stream is checked after
    // that. Without a file it never fails.
    if (code == CURLE_OK && file.fail()) code = CURLE_WRITE_ERROR;

    if (code != CURLE_OK) {
        End(code == CURLE_OPERATION_TIMEDOUT ? WebResult::TimedOut : WebResult::NetworkError,
            curl_easy_strerror(static_cast<CURLcode>(code)));
    } else if (request->statusCode >= FirstErrorStatus) {
        End(WebResult::HttpError, fmt::format("The server answered with status {}", request->statusCode));
    } else {
        End(WebResult::Success, {});
    }
}

void WebTransfer::End(WebResult outcome, std::string message) {
    result = outcome;
    error = std::move(message);
}

void WebTransfer::Publish() {
    request->result = result;
    request->error = error;
}

}  // namespace Engine
