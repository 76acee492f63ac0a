/*
 * Checks the options, creates the request and hands it to the shared WebClient. The shortcuts go
 * through Send, so they are validated too. Abort and Wait reach the client only while the request
 * is in progress; headers and bytes are read from what the transfer stored in the request.
 */
#include "engine/net/web_request.h"

#include <algorithm>

#include "base/errors.h"
#include "base/text.h"
#include "engine/net/web_client.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

bool IsToken(std::string_view text) {
    // Admits '!' to '~' without the colon: "GET" passes, while "GET /" fails on its space.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~' && c != ':'; });
}

void Validate(const WebRequestOptions& options) {
    // The explicit length keeps the NUL in the set; without it the view would end before that
    // character.
    constexpr std::string_view LineEnds("\r\n\0", 3);
    if (!IsToken(options.method)) throw Base::ArgumentError("A request's method must be a single word");
    for (const auto& [name, value] : options.headers) {
        if (!IsToken(name)) throw Base::ArgumentError("A header's name must be a single word");
        if (value.find_first_of(LineEnds) != std::string::npos)
            throw Base::ArgumentError("The header '{}' must be a single line", name);
    }
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Send(WebRequestOptions options) {
    Validate(options);
    // The constructor is private, so std::make_shared cannot call it.
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(options)));
    Shared<WebClient>().Start(request);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Send({.url = std::move(url)});
}

std::shared_ptr<WebRequest> WebRequest::GetLocalFile(std::string fileUrl) {
    return Send({.url = std::move(fileUrl), .localFile = true});
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, std::filesystem::path file) {
    return Send({.url = std::move(url), .downloadFile = std::move(file)});
}

void WebRequest::Abort() {
    if (!IsDone()) Shared<WebClient>().Abort(*this);
}

void WebRequest::Wait() {
    if (!IsDone()) Shared<WebClient>().Wait(*this);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    // The first match wins; for a repeated header, the others are found only in the full list.
    for (const auto& [headerName, value] : responseHeaders) {
        if (Base::EqualsIgnoringCase(headerName, name)) return value;
    }
    return std::nullopt;
}

Handle<Texture> WebRequest::CreateTexture() const {
    if (!HasSucceeded()) return nullptr;
    // Bytes that are no valid picture give null, but other exceptions reach the caller.
    try {
        return Texture::Create(DecodeImage(bytes));
    } catch (const Base::FormatError&) {
        return nullptr;
    }
}

}  // namespace Engine
