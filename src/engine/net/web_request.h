#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "base/event.h"

namespace Engine {

class Texture;

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequestOptions {
    std::string url;
    std::string method = "GET";
    WebHeaders headers;
    std::string body;
    /// Real time for the whole request; 0 for no limit.
    int timeoutMilliseconds = 0;
    /// Real time in which no data moves, rounded up to seconds; 0 for no limit.
    int stallTimeoutMilliseconds = 0;
    /// When set, the answer's body goes to this file instead of memory. A failed request leaves what it got.
    std::filesystem::path downloadFile;
    /// Admits "file:" URLs, and only those. Never set it for a URL that came from outside.
    bool localFile = false;
};

enum class WebResult {
    InProgress,
    Success,
    /// A whole answer arrived, with a status of 400 or above.
    HttpError,
    /// No whole answer: a bad URL, no connection, a refused certificate, a file that cannot be read or written.
    NetworkError,
    TimedOut,
    Aborted,
};
DESCRIBE_ENUM(WebResult, InProgress, Success, HttpError, NetworkError, TimedOut, Aborted)

/// One http or https exchange. It runs on while frames do, also when nobody holds it, and ends on the main thread,
/// never inside Send. Redirects are followed and certificates verified.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// Throws ArgumentError for a method or a header that would break the message apart.
    static std::shared_ptr<WebRequest> Send(WebRequestOptions options);
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> GetLocalFile(std::string fileUrl);
    static std::shared_ptr<WebRequest> Download(std::string url, std::filesystem::path file);

    /// Ends a running request at once, as Aborted. Nothing more is written to its file.
    void Abort();
    /// Blocks until the request is done. Others that finish meanwhile still complete in their frame.
    void Wait();

    const WebRequestOptions& GetOptions() const { return options; }
    WebResult GetResult() const { return result; }
    bool IsDone() const { return result != WebResult::InProgress; }
    bool HasSucceeded() const { return result == WebResult::Success; }
    /// Empty unless the request failed.
    const std::string& GetError() const { return error; }

    /// 0 without an HTTP answer.
    int GetStatusCode() const { return statusCode; }
    /// Those of the last answer, in their order.
    const WebHeaders& GetResponseHeaders() const { return responseHeaders; }
    /// Ignores the case of the name.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const std::vector<std::uint8_t>& GetBytes() const { return bytes; }
    std::string GetText() const { return {bytes.begin(), bytes.end()}; }
    /// A new texture of the answer; none unless the request succeeded and brought a picture.
    Base::Handle<Texture> CreateTexture() const;

    /// Raised once, however the request ends.
    Base::Event<WebRequest&> Completed;

private:
    friend class WebTransfer;

    explicit WebRequest(WebRequestOptions requestOptions) : options(std::move(requestOptions)) {}

    WebRequestOptions options;
    WebResult result = WebResult::InProgress;
    std::string error;
    int statusCode = 0;
    WebHeaders responseHeaders;
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
