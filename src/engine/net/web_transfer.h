#pragma once

#include <fstream>

#include "engine/net/web_request.h"

struct curl_slist;

namespace Engine {

/// libcurl's side of one running request. Only WebClient uses it.
class WebTransfer {
public:
    WebTransfer(std::shared_ptr<WebRequest> webRequest, void* multiHandle);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    static WebTransfer& Of(void* easyHandle);

    const std::shared_ptr<WebRequest>& GetRequest() const { return request; }
    bool HasEnded() const { return result != WebResult::InProgress; }

    /// Ends with libcurl's verdict.
    void Finish(int code);
    void End(WebResult outcome, std::string message);
    /// Lets the request show how it ended.
    void Publish();

private:
    static std::size_t OnData(char* data, std::size_t, std::size_t length, void* transfer) noexcept;

    bool OpenFile();
    void SetLimits();
    void SetMessage();
    void ReadResponseHead();

    std::shared_ptr<WebRequest> request;
    void* multi = nullptr;
    void* easy = nullptr;
    curl_slist* headers = nullptr;
    std::ofstream file;
    WebResult result = WebResult::InProgress;
    std::string error;
};

}  // namespace Engine
