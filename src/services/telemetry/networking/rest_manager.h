// The REST client layer and command sessions. The game does not start them: no initialiser acquires these managers.
#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "framework/runtime/managers/manager.h"
#include "framework/runtime/operations/error.h"
#include "framework/runtime/operations/handle.h"
#include "services/telemetry/networking/transport.h"

namespace Quorbit::Execution {
class ExecutionManager;
}

namespace Quorbit::Networking {

/// HTTP clients for REST services, and queues that send requests strictly one after another. Every response reaches
/// game code on the main thread, through the execution queue. It knows no service: callers bring the URLs.
class RestManager : public Manager {
public:
    enum class SubSystem { Pylon };
    enum class RequestMethod { Get, Post, Put, Delete, Head, Options, Patch, Merge };
    enum class RequestFormat { Json, XML };
    enum class ResponseStatus { Completed, Exception, Error, TimedOut };

    static constexpr std::string_view LogCategory = "Quorbit.Networking.RestManager";

    class Error final : public IError {
    public:
        explicit Error(std::string text) : Message(std::move(text)) {}
        std::string GetMessage() const override { return Message; }

        std::string Message;
    };

    /// Turns request bodies into text, and response texts into values.
    class ISerialiser {
    public:
        virtual ~ISerialiser() = default;

        virtual std::string Serialise(const std::any& requestObject) = 0;
        /// Throws when the text does not hold a T.
        template <class T>
        T Deserialise(const std::string& text) {
            return std::any_cast<T>(Deserialise(text, typeid(T)));
        }
        virtual std::any Deserialise(const std::string& text, std::type_index type) = 0;

        virtual std::string GetRootElement() const = 0;
        virtual void SetRootElement(std::string value) = 0;
        virtual std::string GetNamespace() const = 0;
        virtual void SetNamespace(std::string value) = 0;
        virtual std::string GetDateFormat() const = 0;
        virtual void SetDateFormat(std::string value) = 0;
        virtual std::string GetRequestContentType() const = 0;
        virtual std::vector<std::string> GetReponseContentTypeList() const = 0;
    };
    class IJsonSerialiser : public ISerialiser {};
    class IXmlSerialiser : public ISerialiser {};

    /// The JSON content types; derived classes do the serialising.
    class JsonSerialiserCommon : public IJsonSerialiser {
    public:
        std::string GetRootElement() const override { return rootElement; }
        void SetRootElement(std::string value) override { rootElement = std::move(value); }
        std::string GetNamespace() const override { return nameSpace; }
        void SetNamespace(std::string value) override { nameSpace = std::move(value); }
        std::string GetDateFormat() const override { return dateFormat; }
        void SetDateFormat(std::string value) override { dateFormat = std::move(value); }
        std::string GetRequestContentType() const override { return "application/json"; }
        std::vector<std::string> GetReponseContentTypeList() const override {
            return {"application/json", "text/json", "text/x-json", "text/javascript", "*+json"};
        }

    private:
        std::string rootElement;
        std::string nameSpace;
        std::string dateFormat;
    };

    using Headers = Base::OrderedMap<std::string, std::string>;
    class IRequest;

    class IResponse : public ITransportResponse {
    public:
        virtual std::shared_ptr<IRequest> GetRequest() const = 0;
        virtual ResponseStatus GetStatus() const = 0;
        /// Only when the status is Exception; otherwise throws InvalidOperationError.
        virtual std::exception_ptr GetException() const = 0;
        /// Only when the status is Error; otherwise throws InvalidOperationError.
        virtual std::shared_ptr<IError> GetError() const = 0;
        // These need the status Completed, and otherwise throw InvalidOperationError.
        virtual const std::vector<std::uint8_t>& GetRawBytes() const = 0;
        virtual std::string GetContent() const = 0;
        virtual std::string GetContentType() const = 0;
        virtual std::int64_t GetContentLength() const = 0;
        virtual std::string GetContentEncoding() const = 0;
        virtual int GetStatusCode() const = 0;
        virtual const Headers& GetHeaders() const = 0;
    };

    template <class TData>
    class IResponseOf : public IResponse {
    public:
        /// None when no serialiser reads the response's content type.
        virtual const std::optional<TData>& GetData() const = 0;
    };

    using ResponseAction = std::function<void(const std::shared_ptr<IResponse>&)>;
    template <class TData>
    using DataResponseAction = std::function<void(const std::shared_ptr<IResponseOf<TData>>&)>;
    using CancelAction = std::function<void()>;

    class IRequest : public IHandle, public ITransportRequest {
    public:
        virtual void SetFormat(RequestFormat format) = 0;
        virtual void SetJsonSerialiser(std::shared_ptr<IJsonSerialiser> serialiser) = 0;
        virtual void SetXmlSerialiser(std::shared_ptr<IXmlSerialiser> serialiser) = 0;
        /// Serialised by the request's serialiser for its format, unless it is text already.
        virtual void AddBody(std::any body) = 0;
        virtual void AddJsonBody(std::string json) = 0;
        virtual void AddHeader(std::string name, std::string value) = 0;
        virtual void AddQueryParameter(std::string name, std::string value) = 0;
        /// Fills the placeholder "{name}" of the resource, escaped.
        virtual void AddUrlSegmentParameter(std::string name, std::string value) = 0;
        virtual std::string GetUri() const = 0;
        virtual std::string GetContent() const = 0;
        virtual Headers GetHeaders() const = 0;
        /// In seconds; 0 for no limit.
        virtual float GetTimeout() const = 0;
        virtual void SetTimeout(float seconds) = 0;
        virtual float GetReadWriteTimeout() const = 0;
        virtual void SetReadWriteTimeout(float seconds) = 0;

        /// The handle is the request itself. A cancelled request hears only `cancelAction`.
        std::shared_ptr<IHandle> Send(ResponseAction responseAction, CancelAction cancelAction) {
            return SendWith(
                [action = std::move(responseAction)](const std::shared_ptr<IResponse>& response, const DataReader&) {
                    if (action) action(response);
                },
                std::move(cancelAction));
        }
        /// The data is read by the client's serialiser for the response's content type. Text that it cannot read
        /// gives the status Exception.
        template <class TData>
        std::shared_ptr<IHandle> Send(DataResponseAction<TData> responseAction, CancelAction cancelAction) {
            return SendWith(
                [action = std::move(responseAction)](const std::shared_ptr<IResponse>& response,
                                                     const DataReader& reader) {
                    const auto typed = std::make_shared<DataResponse<TData>>(response, reader);
                    if (action) action(typed);
                },
                std::move(cancelAction));
        }

    protected:
        /// Reads a completed response's content as a value of the type; empty when no serialiser takes its content
        /// type.
        using DataReader = std::function<std::any(std::type_index type)>;
        using Delivery = std::function<void(const std::shared_ptr<IResponse>&, const DataReader&)>;

        virtual std::shared_ptr<IHandle> SendWith(Delivery delivery, CancelAction cancelAction) = 0;

    private:
        template <class TData>
        class DataResponse;
    };

    class IClient {
    public:
        virtual ~IClient() = default;

        virtual std::shared_ptr<IRequest> CreateRequest(RequestMethod method) = 0;
        virtual std::shared_ptr<IRequest> CreateRequest(const std::string& resource, RequestMethod method) = 0;
        virtual void AddResponseSerialiser(std::shared_ptr<ISerialiser> serialiser) = 0;
        virtual float GetTimeout() const = 0;
        virtual void SetTimeout(float seconds) = 0;
        virtual float GetReadWriteTimeout() const = 0;
        virtual void SetReadWriteTimeout(float seconds) = 0;
        /// Hands it back to its manager, which cancels its requests.
        virtual void Release() = 0;
    };

    class PylonClient;
    class RequestQueue;

    static void Describe(Base::TypeBuilder<RestManager>& type);

    /// Throws NotImplementedError for a subsystem that is not served.
    std::shared_ptr<IClient> CreateClient(const std::string& url, SubSystem subSystem, bool persistDeactivate);
    std::shared_ptr<RequestQueue> CreateQueue();

    Engine::Handle<Execution::ExecutionManager> GetExecutionManager() const { return executionManager; }

protected:
    void OnRegister() override;

private:
    Engine::Handle<Execution::ExecutionManager> executionManager;
};

/// A response with its content read as a TData.
template <class TData>
class RestManager::IRequest::DataResponse final : public RestManager::IResponseOf<TData> {
public:
    DataResponse(std::shared_ptr<IResponse> response, const DataReader& reader) : inner(std::move(response)) {
        if (inner->GetStatus() != ResponseStatus::Completed) return;
        try {
            std::any value = reader(typeid(TData));
            if (value.has_value()) data = std::any_cast<TData>(std::move(value));
        } catch (...) {
            exception = std::current_exception();
        }
    }

    std::shared_ptr<IRequest> GetRequest() const override { return inner->GetRequest(); }
    ResponseStatus GetStatus() const override { return exception ? ResponseStatus::Exception : inner->GetStatus(); }
    std::exception_ptr GetException() const override { return exception ? exception : inner->GetException(); }
    std::shared_ptr<IError> GetError() const override { return inner->GetError(); }
    const std::vector<std::uint8_t>& GetRawBytes() const override { return inner->GetRawBytes(); }
    std::string GetContent() const override { return inner->GetContent(); }
    std::string GetContentType() const override { return inner->GetContentType(); }
    std::int64_t GetContentLength() const override { return inner->GetContentLength(); }
    std::string GetContentEncoding() const override { return inner->GetContentEncoding(); }
    int GetStatusCode() const override { return inner->GetStatusCode(); }
    const Headers& GetHeaders() const override { return inner->GetHeaders(); }
    int GetStatusCodeValue() const override { return inner->GetStatusCodeValue(); }
    std::optional<std::string> GetErrorCode() const override { return inner->GetErrorCode(); }

    const std::optional<TData>& GetData() const override {
        inner->GetRawBytes();  // throws unless the exchange completed
        return data;
    }

private:
    std::shared_ptr<IResponse> inner;
    std::optional<TData> data;
    std::exception_ptr exception;
};

DESCRIBE_ENUM(RestManager::SubSystem, Pylon)
DESCRIBE_ENUM(RestManager::RequestMethod, Get, Post, Put, Delete, Head, Options, Patch, Merge)
DESCRIBE_ENUM(RestManager::RequestFormat, Json, XML)
DESCRIBE_ENUM(RestManager::ResponseStatus, Completed, Exception, Error, TimedOut)

}  // namespace Quorbit::Networking
