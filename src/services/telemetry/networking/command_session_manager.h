#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/event.h"
#include "base/type_registry.h"
#include "framework/runtime/managers/managed_object.h"
#include "framework/runtime/notifications/notification.h"
#include "framework/utilities/time/performance_counter_helper.h"
#include "services/telemetry/networking/rest_manager.h"

namespace Quorbit::Networking {

class ISessionMessage {
public:
    virtual ~ISessionMessage() = default;
};

class ISessionMessageResponse {
public:
    virtual ~ISessionMessageResponse() = default;
};

/// The callbacks of one session message, which the session's sender calls as the exchange ends.
template <class TMessage, class TMessageResponse, class TTransportResponse>
class SessionResponseOperationOf {
public:
    virtual ~SessionResponseOperationOf() = default;

    void Begin(const TMessage& message) {
        timing = Helper::PerformanceCounterHelper::BeginTiming("SessionCommand(" + NameOf(message) + ")");
    }

    void OnComplete(const TMessage& message, const TTransportResponse& transportResponse) {
        completeAction.Raise(message, transportResponse);
        Helper::PerformanceCounterHelper::EndTiming(timing);
    }

    void OnResponse(const TMessage& message, const TTransportResponse& transportResponse,
                    const TMessageResponse& response) {
        responseAction.Raise(message, transportResponse, response);
        OnComplete(message, transportResponse);
    }

    /// Whether the error was handled.
    bool OnError(const TMessage& message, const TTransportResponse& transportResponse) {
        Helper::PerformanceCounterHelper::EndTiming(timing);
        return errorHandler ? errorHandler(message, transportResponse) : false;
    }

    Base::Event<const TMessage&, const TTransportResponse&> completeAction;
    Base::Event<const TMessage&, const TTransportResponse&, const TMessageResponse&> responseAction;
    std::function<bool(const TMessage&, const TTransportResponse&)> errorHandler;

private:
    static std::string NameOf(const TMessage& message) {
        const Base::TypeInfo* type = Base::GetTypes().Find(std::type_index(typeid(message)));
        return type ? std::string(type->GetName()) : "ISessionMessage";
    }

    Helper::PerformanceCounterHelper::CounterHandle timing;
};

using SessionResponseOperation =
    SessionResponseOperationOf<ISessionMessage, ISessionMessageResponse, ITransportResponse>;

/// The transport to the online service, which the game supplies.
class ISessionSender {
public:
    virtual ~ISessionSender() = default;

    virtual void SendMessage(const std::shared_ptr<ISessionMessage>& message) = 0;
    virtual void SendMessage(const std::shared_ptr<ISessionMessage>& message,
                             const std::shared_ptr<SessionResponseOperation>& operation) = 0;
    template <class TResponse>
    void SendMessageReceiveResponse(const std::shared_ptr<ISessionMessage>& message,
                                    const std::shared_ptr<SessionResponseOperation>& operation) {
        SendMessageReceiveResponse(message, operation, typeid(TResponse));
    }
    /// The response's class is the one expected.
    virtual void SendMessageReceiveResponse(const std::shared_ptr<ISessionMessage>& message,
                                            const std::shared_ptr<SessionResponseOperation>& operation,
                                            std::type_index responseType) = 0;
};

/// Talks to an online service: it sends as its transport does, and can be closed.
class ISession : public ISessionSender {
public:
    virtual void Close() = 0;
};

/// Keeps at most one session of each class. A session runs each command it sends locally, then hands it to its sender.
class CommandSessionManager : public Manager {
public:
    class CommandSession;

    /// The game's own handle on a session.
    class ISessionAccessor {
    public:
        virtual ~ISessionAccessor() = default;
    };

    class IApplicationCommandSession : public ISession {
    public:
        template <class TCommand>
        std::shared_ptr<TCommand> CreateCommand() {
            auto command = std::make_shared<TCommand>();
            AdoptCommand(*command);
            return command;
        }

    protected:
        /// Makes the command this session's.
        virtual void AdoptCommand(ISessionMessage& command) = 0;
    };

    /// A session as the manager keeps it, under its class.
    struct StoredSession {
        /// Fills every field, so that either way of acquiring finds it.
        explicit StoredSession(std::shared_ptr<CommandSession> command);

        std::shared_ptr<IApplicationCommandSession> session;
        std::shared_ptr<ISessionAccessor> gameSession;
        std::shared_ptr<CommandSession> commandSession;
    };

    /// The stored session of that class, or a new one with this sender. A stored one keeps its sender.
    template <class TSession>
    std::shared_ptr<TSession> AcquireSession(std::shared_ptr<ISessionSender> sessionSender) {
        if (const StoredSession* stored = Find(typeid(TSession))) {
            return std::dynamic_pointer_cast<TSession>(stored->commandSession);
        }
        auto session = CreateManagedObject<TSession>();
        Store(typeid(TSession), session);
        session->SetSender(std::move(sessionSender));
        return session;
    }

    /// The same, answered through the session's interfaces. Throws NullReferenceError without a sender.
    template <class TSession>
    void AcquireSession(std::shared_ptr<ISessionSender> sessionSender,
                        std::shared_ptr<IApplicationCommandSession>& sessionInterface,
                        std::shared_ptr<ISessionAccessor>& gameSessionInterface) {
        RequireSender(sessionSender);
        if (const StoredSession* stored = Find(typeid(TSession))) {
            sessionInterface = stored->session;
            gameSessionInterface = stored->gameSession;
            return;
        }
        auto session = CreateManagedObject<TSession>();
        CreateSession(typeid(TSession), session);
        session->SetSender(std::move(sessionSender));
        sessionInterface = session;
        gameSessionInterface = std::dynamic_pointer_cast<ISessionAccessor>(session);
    }

    /// Throws InvalidOperationError for a session that is not registered.
    void UnregisterSession(const ISessionAccessor& session);
    void UnregisterSession(const IApplicationCommandSession& session);

protected:
    CommandSessionManager() = default;

private:
    const StoredSession* Find(std::type_index sessionClass) const;
    void Store(std::type_index sessionClass, const std::shared_ptr<CommandSession>& session);
    void CreateSession(std::type_index sessionClass, const std::shared_ptr<CommandSession>& session);
    void Unregister(std::type_index sessionClass);
    static void RequireSender(const std::shared_ptr<ISessionSender>& sessionSender);

    std::unordered_map<std::type_index, StoredSession> sessionMap;
};

/// The base of a game's sessions. Derived classes add Close and what they need of the service.
class CommandSessionManager::CommandSession : public ManagedObject<CommandSessionManager>,
                                              public IApplicationCommandSession {
public:
    /// A message that the session runs itself before its sender sees it.
    class Command : public ISessionMessage {
    public:
        virtual void Process() = 0;

        Engine::Handle<CommandSession> session;
    };

    /// A command that goes out as a REST call.
    class RestCommand : public Command {
    public:
        virtual std::string GetResource() const = 0;
        virtual std::vector<std::pair<std::string, std::string>> GetHeaders() const = 0;
        virtual std::vector<std::pair<std::string, std::string>> GetQueryParameters() const = 0;
        virtual RestManager::RequestMethod GetMethod() const = 0;
    };

    /// Posted before and after an action of the session.
    struct ActionNotification : BaseNotification {
        enum class Mode { Invalid, Before, After };

        Mode mode = Mode::Invalid;
    };

    const std::shared_ptr<ISessionSender>& GetSender() const { return sender; }
    void SetSender(std::shared_ptr<ISessionSender> value) { sender = std::move(value); }

    void SendMessage(const std::shared_ptr<ISessionMessage>& message) override;
    void SendMessage(const std::shared_ptr<ISessionMessage>& message,
                     const std::shared_ptr<SessionResponseOperation>& operation) override;
    void SendMessageReceiveResponse(const std::shared_ptr<ISessionMessage>& message,
                                    const std::shared_ptr<SessionResponseOperation>& operation,
                                    std::type_index responseType) override;
    using ISession::SendMessageReceiveResponse;

protected:
    void AdoptCommand(ISessionMessage& command) override;
    /// Posts the notification with the mode Before, runs the action, posts it with After, and leaves it Invalid.
    void InvokeAction(ActionNotification& notification, const std::function<void()>& action);

private:
    void RunLocally(const std::shared_ptr<ISessionMessage>& message) const;
    ISessionSender& RequireSender() const;

    std::shared_ptr<ISessionSender> sender;
};

inline CommandSessionManager::StoredSession::StoredSession(std::shared_ptr<CommandSession> command)
    : session(command), gameSession(std::dynamic_pointer_cast<ISessionAccessor>(command)), commandSession(command) {}

}  // namespace Quorbit::Networking
