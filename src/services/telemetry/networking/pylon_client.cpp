/*
 * Builds HTTP requests against a base URL, sends them through Engine::WebRequest and delivers
 * their outcomes through the execution queue. A client creates and lists its requests; sending one
 * turns its parameters into engine options, and OnReport later queues either a PylonResponse or
 * the cancellation. The response is a snapshot, so it can be read after the call has been dropped,
 * while typed data is decoded by the client's serialisers through a DataReader. The client owns
 * its listed requests and they refer back to it weakly. A request goes out at most once, and its
 * ended flag silences whatever arrives late.
 */
#include "services/telemetry/networking/pylon_client.h"

#include <charconv>

#include "base/json.h"
#include "base/text.h"
#include "engine/core/errors.h"
#include "engine/net/web_request.h"
#include "framework/runtime/execution/execution_manager.h"
#include "platform/encoding/url.h"

namespace Quorbit::Networking {
namespace {

// The engine options take whole milliseconds: 1.5 becomes 1500. An input of 0 stays 0, which
// MakeOptions reads as unset on a request.
int ToMilliseconds(float seconds) {
    return Base::SaturatingCast<int>(seconds * 1000.0f);
}

std::string_view MethodText(RestManager::RequestMethod method) {
    using Method = RestManager::RequestMethod;
    switch (method) {
        case Method::Get: return "GET";
        case Method::Post: return "POST";
        case Method::Put: return "PUT";
        case Method::Delete: return "DELETE";
        case Method::Head: return "HEAD";
        case Method::Options: return "OPTIONS";
        case Method::Patch: return "PATCH";
        case Method::Merge: return "MERGE";
    }
    // Reached only by a number cast into the enum, since the listed methods have returned above.
    // CreateRequest relies on this throw.
    throw Base::ArgumentError("Unknown request method {}", static_cast<int>(method));
}

/// The media type alone, in lower case.
std::string MediaType(std::string_view contentType) {
    // Without a ';' find gives npos and substr keeps the whole text. "Application/JSON;
    // charset=utf-8" becomes "application/json", the form in which ReadData looks serialisers up.
    return Base::ToLower(Base::Trim(contentType.substr(0, contentType.find(';'))));
}

/// A value for a segment of the path, escaped so that it stays that one segment. Escaping leaves dots, and a segment
/// of "." or ".." would be taken as a step between folders, so a value of dots alone has them escaped too.
std::string EscapeSegmentValue(std::string_view value) {
    std::string escaped = Platform::EscapeUrlText(value);
    // ".." becomes "%2E%2E", while "v1.2" keeps its dot because it holds other characters too.
    if (!value.empty() && value.find_first_not_of('.') == std::string_view::npos)
        escaped = Base::Replace(escaped, ".", "%2E");
    return escaped;
}

}  // namespace

// One exchange's answer, as it stood when it arrived.

class PylonResponse final : public RestManager::IResponse, public Execution::IExecutable {
public:
    using Action = std::function<void(const std::shared_ptr<PylonResponse>&)>;

    // Copies everything out of the call at once, because the request drops its call when it ends
    // while game code may keep the response.
    PylonResponse(std::shared_ptr<RestManager::IRequest> origin, const Engine::WebRequest& call, Action completion)
        : request(std::move(origin)),
          result(call.GetResult()),
          errorMessage(call.GetError()),
          statusCode(call.GetStatusCode()),
          responseHeaders(call.GetResponseHeaders()),
          bytes(call.GetBytes()),
          action(std::move(completion)) {
        // Execute calls the action without testing it, so an empty one is refused here.
        if (!action) throw Base::NotSupportedError("Responses with no action are not supported");
    }

    /// Keeps it alive while it waits in the queue.
    std::shared_ptr<PylonResponse> self;

    // Clearing `self` ends the object's hold on itself, and the pointer passed on keeps it alive
    // until the action returns. It is good for one run: a second would pass null.
    void Execute() override { action(std::exchange(self, nullptr)); }

    std::shared_ptr<RestManager::IRequest> GetRequest() const override { return request; }

    // HttpError counts as Completed because the server did answer: a 404 is seen through
    // GetStatusCode and its body stays readable. An aborted call has no status and would throw, so
    // OnReport turns it aside before a response is made.
    RestManager::ResponseStatus GetStatus() const override {
        using Status = RestManager::ResponseStatus;
        switch (result) {
            case Engine::WebResult::Success:
            case Engine::WebResult::HttpError: return Status::Completed;
            case Engine::WebResult::NetworkError: return Status::Error;
            case Engine::WebResult::TimedOut: return Status::TimedOut;
            default: break;
        }
        throw Base::InvalidOperationError("Unexpected response status: {} from Pylon", Base::NameOf(result));
    }

    // GetStatus above has no path to Exception. That status comes from DataResponse, which keeps
    // the decoding failure itself and asks here only when it has none.
    std::exception_ptr GetException() const override {
        throw Base::InvalidOperationError("Execption has not been set. Check Status for 'Exception' before calling");
    }

    // A timeout carries no error object, so TimedOut throws here just as Completed does.
    std::shared_ptr<IError> GetError() const override {
        if (result != Engine::WebResult::NetworkError) {
            throw Base::InvalidOperationError("Error has not been set. Check Status for 'Error' before calling");
        }
        return std::make_shared<RestManager::Error>(errorMessage);
    }

    const std::vector<std::uint8_t>& GetRawBytes() const override {
        RequireCompleted();
        return bytes;
    }
    std::string GetContent() const override {
        RequireCompleted();
        return {bytes.begin(), bytes.end()};
    }
    std::string GetContentType() const override { return FindHeader("content-type"); }
    // The header counts only if its whole text is a number: "512" gives 512. A missing header,
    // "512 bytes" or a number too large for 64 bits gives the size of the received body instead.
    std::int64_t GetContentLength() const override {
        const std::string text = FindHeader("content-length");
        std::int64_t length = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
        return error == std::errc() && end == text.data() + text.size() && !text.empty()
                   ? length
                   : static_cast<std::int64_t>(bytes.size());
    }
    std::string GetContentEncoding() const override { return FindHeader("content-encoding"); }
    int GetStatusCode() const override {
        RequireCompleted();
        return statusCode;
    }
    // Builds the map on the first call and keeps it, so the returned reference stays good for the
    // life of the response.
    const RestManager::Headers& GetHeaders() const override {
        RequireCompleted();
        if (!headers) {
            headers.emplace();
            for (const auto& [name, value] : responseHeaders) headers->Set(name, value);
        }
        return *headers;
    }

    int GetStatusCodeValue() const override { return GetStatusCode(); }
    // A missing header gives nullopt, but an exchange that did not complete throws from
    // GetHeaders.
    std::optional<std::string> GetErrorCode() const override {
        for (const auto& [name, value] : GetHeaders()) {
            if (Base::EqualsIgnoringCase(name, "EC")) return value;
        }
        return std::nullopt;
    }

private:
    // Goes by GetStatus, so an HTTP error passes while a network error or a timeout throws.
    void RequireCompleted() const {
        if (GetStatus() != RestManager::ResponseStatus::Completed) {
            throw Base::InvalidOperationError(
                "The request did not complete. Check Status for 'Completed' before calling");
        }
    }

    // `name` must be given in lower case, as only the key is lowered. The first match wins, and a
    // missing header looks the same as an empty one.
    std::string FindHeader(std::string_view name) const {
        RequireCompleted();
        for (const auto& [key, value] : responseHeaders) {
            if (Base::ToLower(key) == name) return value;
        }
        return {};
    }

    std::shared_ptr<RestManager::IRequest> request;
    Engine::WebResult result;
    std::string errorMessage;
    int statusCode;
    Engine::WebHeaders responseHeaders;
    std::vector<std::uint8_t> bytes;
    // Filled by the const GetHeaders, hence mutable.
    mutable std::optional<RestManager::Headers> headers;
    Action action;
};

// The request.

class RestManager::PylonClient::Request final : public IRequest, public std::enable_shared_from_this<Request> {
public:
    Request(std::shared_ptr<PylonClient> owner, std::string resourcePath, RequestMethod requestMethod)
        : client(owner), resource(std::move(resourcePath)), method(requestMethod) {}

    void SetFormat(RequestFormat value) override { format = value; }
    void SetJsonSerialiser(std::shared_ptr<IJsonSerialiser> serialiser) override { json = std::move(serialiser); }
    void SetXmlSerialiser(std::shared_ptr<IXmlSerialiser> serialiser) override { xml = std::move(serialiser); }

    // Text and Base::Json go in without a serialiser. The any must hold a std::string exactly: a
    // const char* does not match and goes to the serialiser. The format set at this moment picks
    // which one.
    void AddBody(std::any body) override {
        if (const auto* text = std::any_cast<std::string>(&body)) return AddBodyText(*text);
        if (const auto* value = std::any_cast<Base::Json>(&body)) return AddBodyText(value->Dump());
        // The two serialiser interfaces are siblings, so the cast gives both branches their common
        // base type.
        ISerialiser* serialiser = format == RequestFormat::Json ? static_cast<ISerialiser*>(json.get()) : xml.get();
        if (!serialiser) throw Base::NotSupportedError("A body of this type needs a serialiser for its format");
        AddBodyText(serialiser->Serialise(body));
    }
    // Labels the text as JSON whatever format is set.
    void AddJsonBody(std::string text) override {
        parameters.push_back({Kind::Body, "application/json", std::move(text)});
    }
    void AddHeader(std::string name, std::string value) override {
        parameters.push_back({Kind::Header, std::move(name), std::move(value)});
    }
    void AddQueryParameter(std::string name, std::string value) override {
        parameters.push_back({Kind::Query, std::move(name), std::move(value)});
    }
    void AddUrlSegmentParameter(std::string name, std::string value) override {
        parameters.push_back({Kind::UrlSegment, std::move(name), std::move(value)});
    }

    // Base "root/", resource "//items/{id}", segment id=7 and queries page=2 and size=10 give
    // "root/items/7?page=2&size=10". If the client has gone, the base part is empty.
    std::string GetUri() const override {
        const auto owner = client.lock();
        std::string uri(Base::Trim(owner ? owner->GetBaseUrl() : std::string(), "/"));
        std::string path = resource;
        for (const Parameter& parameter : parameters) {
            // Escaped, so that a value can never change which resource is meant.
            if (parameter.kind == Kind::UrlSegment) {
                path = Base::Replace(path, "{" + parameter.name + "}", EscapeSegmentValue(parameter.value));
            }
        }
        // A resource that is empty or all slashes adds nothing, which leaves the bare base URL.
        const std::size_t start = path.find_first_not_of('/');
        if (start != std::string::npos) uri += "/" + path.substr(start);
        char separator = '?';
        for (const Parameter& parameter : parameters) {
            if (parameter.kind != Kind::Query) continue;
            uri += separator + Platform::EscapeUrlText(parameter.name) + "=" + Platform::EscapeUrlText(parameter.value);
            separator = '&';
        }
        return uri;
    }

    // A listing of all parameters, headers and segments included, not the body that is sent. A
    // body appears as "application/json=..." because its name is its media type.
    std::string GetContent() const override {
        std::vector<std::string> texts;
        for (const Parameter& parameter : parameters) texts.push_back(parameter.name + "=" + parameter.value);
        return Base::Join(texts, " ");
    }

    // Holds what AddHeader was given; a body's Content-Type joins only in MakeOptions.
    Headers GetHeaders() const override {
        Headers headers;
        for (const Parameter& parameter : parameters) {
            if (parameter.kind == Kind::Header) headers.Set(parameter.name, parameter.value);
        }
        return headers;
    }

    float GetTimeout() const override { return static_cast<float>(timeoutMilliseconds) / 1000; }
    void SetTimeout(float seconds) override { timeoutMilliseconds = ToMilliseconds(seconds); }
    float GetReadWriteTimeout() const override { return static_cast<float>(readWriteTimeoutMilliseconds) / 1000; }
    void SetReadWriteTimeout(float seconds) override { readWriteTimeoutMilliseconds = ToMilliseconds(seconds); }

    // For a running call this only starts the abort, and the cancel action follows later from
    // OnAborted. A call that is already done gives false, since its response is on its way, and so
    // does a request that has not been sent.
    bool Cancel() override {
        if (ended) return false;
        if (call && !call->IsDone()) {
            call->Abort();
            return true;
        }
        // Shutdown came before sending, so no cancel action has been stored and the request only
        // needs ending.
        if (!call && aborted) {
            End();
            return true;
        }
        return false;
    }

    /// The client is going: nothing it reports later is heard.
    void Shutdown() {
        if (ended) return;
        // An unsent request is only marked; a later SendWith then runs its cancel action instead
        // of sending.
        if (!call) {
            aborted = true;
            return;
        }
        // Set before Abort, so that a response already queued, or a cancellation the abort causes,
        // finds the request ended and does nothing.
        ended = true;
        if (!call->IsDone()) call->Abort();
        call.reset();
        if (cancelAction) Engine::Guard(nullptr, std::exchange(cancelAction, nullptr));
    }

protected:
    // The aborted test comes first, so a request shut down before sending hears its cancel action
    // at once, inside this call, rather than an exception. After that, `call` bars a second send
    // while the first is under way and `ended` bars it afterwards.
    std::shared_ptr<IHandle> SendWith(Delivery delivery, CancelAction onCancel) override {
        const auto self = shared_from_this();
        if (aborted) {
            if (onCancel) onCancel();
            return self;
        }
        if (call || ended) throw Base::InvalidOperationError("Request has already been sent");
        const auto owner = client.lock();
        if (!owner || !owner->GetManager()) throw Base::InvalidOperationError("The client has been released");

        // Kept by the request so that OnReport can queue an outcome even when the client has gone.
        queue = owner->GetManager()->GetExecutionManager()->GetQueue();
        cancelAction = std::move(onCancel);
        call = Engine::WebRequest::Send(MakeOptions(*owner));
        // The handler holds the request and the request holds the call. End, OnAborted and
        // Shutdown break that cycle by resetting `call`.
        call->Completed.Add(owner.get(),
                            [self, delivery](Engine::WebRequest& report) { self->OnReport(report, delivery); });
        return self;
    }

private:
    enum class Kind { Header, Query, UrlSegment, Body };
    // One list holds all parts in the order they were added. For a Body, `name` is the media type
    // and `value` the text.
    struct Parameter {
        Kind kind;
        std::string name;
        std::string value;
    };

    // The media type is fixed here; a later SetFormat does not relabel this body.
    void AddBodyText(std::string text) {
        const std::string type = format == RequestFormat::Json ? "application/json" : "application/xml";
        parameters.push_back({Kind::Body, type, std::move(text)});
    }

    Engine::WebRequestOptions MakeOptions(const PylonClient& owner) const {
        Engine::WebRequestOptions options{.url = GetUri(), .method = std::string(MethodText(method))};
        for (const Parameter& parameter : parameters) {
            if (parameter.kind == Kind::Header) options.headers.emplace_back(parameter.name, parameter.value);
            if (parameter.kind != Kind::Body) continue;
            options.body = parameter.value;
            options.headers.emplace_back("Content-Type", parameter.name);
        }
        // The request's own limit wins when it is above 0, and the client's is read at sending
        // time otherwise: 5000 against 30000 gives 5000, 0 against 30000 gives 30000.
        options.timeoutMilliseconds = timeoutMilliseconds > 0 ? timeoutMilliseconds : owner.timeoutMilliseconds;
        options.stallTimeoutMilliseconds =
            readWriteTimeoutMilliseconds > 0 ? readWriteTimeoutMilliseconds : owner.readWriteTimeoutMilliseconds;
        return options;
    }

    /// Every report reaches game code through the execution queue, in the order they came.
    void OnReport(const Engine::WebRequest& report, const Delivery& delivery) {
        const auto self = shared_from_this();
        if (report.GetResult() == Engine::WebResult::Aborted) {
            queue->TryEnqueue([self] { self->OnAborted(); });
            return;
        }
        const auto owner = client.lock();
        // Holds the client and the web request through the wait in the queue, and decodes only
        // when the delivery asks. It gives an empty value if the client had gone when the report
        // came.
        const DataReader reader = [owner, report = report.shared_from_this()](std::type_index type) -> std::any {
            if (!owner) return {};
            const std::optional<std::string> contentType = report->GetResponseHeader("Content-Type");
            return owner->ReadData(type, contentType.value_or(""), report->GetText());
        };
        auto response = std::make_shared<PylonResponse>(self, report, [self, delivery, reader](const auto& arrived) {
            // Shutdown may have run between the report and this turn of the queue, and the cancel
            // action has then been dealt with.
            if (self->ended) return;
            try {
                delivery(arrived, reader);
            } catch (...) {
                // A throwing delivery must still end the request, or the client would keep it
                // listed.
                self->End();
                throw;
            }
            self->End();
        });
        // Execute hands `self` to the action, so it must be set before the response is queued.
        response->self = response;
        queue->TryEnqueue(response);
    }

    void OnAborted() {
        if (ended) return;
        // Set before the action runs, so that a Cancel from inside it returns false.
        ended = true;
        call.reset();
        try {
            if (cancelAction) std::exchange(cancelAction, nullptr)();
        } catch (...) {
            End();
            throw;
        }
        End();
    }

    // Forget may drop the list's reference, so whoever calls this must hold the request, as the
    // queued lambdas do with `self`.
    void End() {
        ended = true;
        call.reset();
        if (const auto owner = client.lock()) owner->Forget(*this);
    }

    // Weak, because the client's list owns the request.
    std::weak_ptr<PylonClient> client;
    std::string resource;
    RequestMethod method;
    RequestFormat format = RequestFormat::Json;
    std::shared_ptr<IJsonSerialiser> json;
    std::shared_ptr<IXmlSerialiser> xml;
    std::vector<Parameter> parameters;
    int timeoutMilliseconds = 0;
    int readWriteTimeoutMilliseconds = 0;
    /// The running call, which is how it is aborted; none before it is sent and once it has been reported.
    std::shared_ptr<Engine::WebRequest> call;
    std::shared_ptr<Execution::ExecutionQueue> queue;
    CancelAction cancelAction;
    // Shut down before being sent. Neither this nor `ended` is ever cleared.
    bool aborted = false;
    bool ended = false;
};

// The client.

RestManager::PylonClient::PylonClient(std::string baseUrl) : url(std::move(baseUrl)) {}

std::shared_ptr<RestManager::IRequest> RestManager::PylonClient::CreateRequest(const std::string& resource,
                                                                               RequestMethod method) {
    // Called only for its throw, so that an unknown method fails before anything is listed.
    MethodText(method);
    auto request = std::make_shared<Request>(SharedFrom(this), resource, method);
    // Keeps the request alive without its caller. One that is never sent stays here until the
    // client shuts down.
    requestList.push_back(request);
    return request;
}

void RestManager::PylonClient::AddResponseSerialiser(std::shared_ptr<ISerialiser> serialiser) {
    // Lowered to match what MediaType gives. A type such as "*+json" is stored as it is and serves
    // ReadData as a pattern.
    for (const std::string& contentType : serialiser->GetReponseContentTypeList()) {
        responseSerialisers.Set(Base::ToLower(contentType), serialiser);
    }
}

// Read when a request is sent, so a change also reaches unsent requests that have no limit of
// their own.
void RestManager::PylonClient::SetTimeout(float seconds) {
    timeoutMilliseconds = ToMilliseconds(seconds);
}

void RestManager::PylonClient::SetReadWriteTimeout(float seconds) {
    readWriteTimeoutMilliseconds = ToMilliseconds(seconds);
}

void RestManager::PylonClient::Release() {
    if (const auto manager = GetManager()) manager->ReleaseManagedObject(*this);
}

void RestManager::PylonClient::OnShutdown() {
    // Emptied before the walk, because a cancel action may create requests on this client, and
    // changing the list under the loop would upset it.
    const auto requests = std::exchange(requestList, {});
    for (const auto& request : requests) request->Shutdown();
    ManagedObject::OnShutdown();
}

// Matches by address; a request that is no longer listed is simply not found.
void RestManager::PylonClient::Forget(const Request& request) {
    requestList.remove_if([&](const auto& listed) { return listed.get() == &request; });
}

// An exact media type goes first, then the patterns: "application/problem+json" without an entry
// of its own ends with "+json", so "*+json" takes it. With no match the result is empty, which
// DataResponse shows as no data.
std::any RestManager::PylonClient::ReadData(std::type_index type, const std::string& contentType,
                                            const std::string& content) const {
    const std::string media = MediaType(contentType);
    const std::shared_ptr<ISerialiser>* serialiser = responseSerialisers.Find(media);
    for (auto entry = responseSerialisers.begin(); !serialiser && entry != responseSerialisers.end(); ++entry) {
        const std::string& pattern = entry->first;
        if (pattern.starts_with('*') && media.ends_with(pattern.substr(1))) serialiser = &entry->second;
    }
    return serialiser ? (*serialiser)->Deserialise(content, type) : std::any();
}

// The manager.

void RestManager::Describe(Base::TypeBuilder<RestManager>& type) {
    type.Extends<Manager>().Mark(CategoryAttribute(LogCategory));
}

void RestManager::OnRegister() {
    Manager::OnRegister();
    // SendWith reaches the execution queue through this handle, so it must be set before any
    // request is sent.
    executionManager = GetInitialiser()->GetManager<Execution::ExecutionManager>();
}

std::shared_ptr<RestManager::IClient> RestManager::CreateClient(const std::string& url, SubSystem subSystem,
                                                                bool persistDeactivate) {
    // Tested first, so that a refused subsystem leaves no client behind.
    if (subSystem != SubSystem::Pylon) {
        throw Base::NotImplementedError("Rest SubSystem {} is not implemented", Base::NameOf(subSystem));
    }
    auto client = CreateManagedObject<PylonClient>(url);
    if (persistDeactivate) PersistManagedObject(*client);
    return client;
}

}  // namespace Quorbit::Networking
