/*
 * Keeps sessions in a map keyed by their class, and passes each message through its session to the
 * sender. A message that is a Command is processed locally first, then every message goes to the
 * sender, so the sender sees what Process left in it. Acquiring a session stores it before its
 * sender is set, and sending without a sender throws.
 */
#include "services/telemetry/networking/command_session_manager.h"

namespace Quorbit::Networking {
namespace {

std::string ClassName(std::type_index sessionClass) {
    const Base::TypeInfo* type = Base::GetTypes().Find(sessionClass);
    // A class missing from the type registry still gets a usable error text.
    return type ? std::string(type->GetName()) : "session";
}

}  // namespace

const CommandSessionManager::StoredSession* CommandSessionManager::Find(std::type_index sessionClass) const {
    const auto found = sessionMap.find(sessionClass);
    // The pointer stays valid while other sessions are added, but not once this entry is erased.
    return found == sessionMap.end() ? nullptr : &found->second;
}

void CommandSessionManager::Store(std::type_index sessionClass, const std::shared_ptr<CommandSession>& session) {
    // Replaces an entry of the same class without complaint; CreateSession is the variant that
    // refuses a duplicate.
    sessionMap.insert_or_assign(sessionClass, StoredSession(session));
    PersistManagedObject(*session);
}

void CommandSessionManager::CreateSession(std::type_index sessionClass,
                                          const std::shared_ptr<CommandSession>& session) {
    if (sessionMap.contains(sessionClass)) {
        throw Base::InvalidOperationError("Session of type {} already exists", ClassName(sessionClass));
    }
    Store(sessionClass, session);
}

void CommandSessionManager::RequireSender(const std::shared_ptr<ISessionSender>& sessionSender) {
    // Checked before the lookup, so a null sender throws even when a stored session would have
    // been returned.
    if (!sessionSender) {
        throw Base::NullReferenceError(
            "Session sender cannot be null, otherwise the session will not be able to talk to the outside world.");
    }
}

void CommandSessionManager::UnregisterSession(const ISessionAccessor& session) {
    // On a reference to a polymorphic type, typeid gives the object's actual class, which is what
    // the map is keyed by, not the interface.
    Unregister(typeid(session));
}

void CommandSessionManager::UnregisterSession(const IApplicationCommandSession& session) {
    Unregister(typeid(session));
}

void CommandSessionManager::Unregister(std::type_index sessionClass) {
    if (sessionMap.erase(sessionClass) == 0) {
        throw Base::InvalidOperationError("Cannot unregister session - not registered");
    }
}

// Sessions.

void CommandSessionManager::CommandSession::AdoptCommand(ISessionMessage& command) {
    // Messages that are not a Command have no session field and are left alone.
    if (auto* adopted = dynamic_cast<Command*>(&command)) adopted->session = this;
}

void CommandSessionManager::CommandSession::RunLocally(const std::shared_ptr<ISessionMessage>& message) const {
    // A null message gives a null cast and is skipped here, so it still reaches the sender.
    if (auto* command = dynamic_cast<Command*>(message.get())) command->Process();
}

ISessionSender& CommandSessionManager::CommandSession::RequireSender() const {
    // Callers run the command first, so Process has already taken effect when this throws.
    if (!sender) throw Base::NullReferenceError("The session has no sender");
    return *sender;
}

void CommandSessionManager::CommandSession::SendMessage(const std::shared_ptr<ISessionMessage>& message) {
    RunLocally(message);
    RequireSender().SendMessage(message);
}

void CommandSessionManager::CommandSession::SendMessage(const std::shared_ptr<ISessionMessage>& message,
                                                        const std::shared_ptr<SessionResponseOperation>& operation) {
    // Begun before the local run, so the timing covers Process as well as the exchange; the
    // operation's OnComplete or OnError ends it.
    if (operation && message) operation->Begin(*message);
    RunLocally(message);
    RequireSender().SendMessage(message, operation);
}

void CommandSessionManager::CommandSession::SendMessageReceiveResponse(
    const std::shared_ptr<ISessionMessage>& message, const std::shared_ptr<SessionResponseOperation>& operation,
    std::type_index responseType) {
    if (operation && message) operation->Begin(*message);
    RunLocally(message);
    RequireSender().SendMessageReceiveResponse(message, operation, responseType);
}

void CommandSessionManager::CommandSession::InvokeAction(ActionNotification& notification,
                                                         const std::function<void()>& action) {
    // One object serves both posts, so a listener has to read the mode during the call: a kept
    // reference shows Invalid later. An empty action still posts both, while one that throws skips
    // After.
    notification.mode = ActionNotification::Mode::Before;
    Trigger(notification);
    if (action) action();
    notification.mode = ActionNotification::Mode::After;
    Trigger(notification);
    notification.mode = ActionNotification::Mode::Invalid;
}

}  // namespace Quorbit::Networking
