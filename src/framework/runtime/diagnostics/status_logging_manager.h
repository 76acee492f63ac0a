/*
 * Gathers key-value pairs and user details behind an interface, with a manager as the way in.
 * Calls on the manager go through GetHandler to the one handler that it owns, so nothing can be
 * recorded before the first activation. The in-memory implementation keeps the latest values and
 * gives them back through its getters.
 */
#pragma once

#include <optional>

#include "framework/runtime/managers/manager.h"

namespace Quorbit::StatusManagement {

/// Collects what a crash report should say about the run.
class IStatusLogging {
public:
    // Virtual because the manager deletes its handler through a pointer to this interface.
    virtual ~IStatusLogging() = default;

    /// Without a value, the key is removed.
    virtual void SetKeyValue(const std::string& key, std::optional<std::string> value) = 0;
    // The view is only borrowed for the call, so an implementation that keeps the text must copy
    // it.
    virtual void Log(std::string_view message) = 0;
    virtual void SetUserIdentifier(std::string userId) = 0;
    virtual void SetUsername(std::string name) = 0;
    virtual void SetUserEmailAddress(std::string emailAddress) = 0;
};

/// Keeps the values in memory, sends nothing anywhere and drops messages.
class DummyStatusLogging final : public IStatusLogging {
public:
    void SetKeyValue(const std::string& key, std::optional<std::string> value) override;
    void Log(std::string_view) override {}
    void SetUserIdentifier(std::string userId) override { userIdentifier = std::move(userId); }
    void SetUsername(std::string name) override { username = std::move(name); }
    void SetUserEmailAddress(std::string emailAddress) override { userEmailAddress = std::move(emailAddress); }

    const Base::OrderedMap<std::string, std::string>& GetValuesByKey() const { return valuesByKey; }
    const std::string& GetUserIdentifier() const { return userIdentifier; }
    const std::string& GetUsername() const { return username; }
    const std::string& GetUserEmailAddress() const { return userEmailAddress; }

private:
    // A removed key has no entry at all, which keeps it distinct from a key set to an empty
    // string.
    Base::OrderedMap<std::string, std::string> valuesByKey;
    std::string userIdentifier;
    std::string username;
    std::string userEmailAddress;
};

/// Forwards to the handler that it makes on its first activation.
class StatusLoggingManager : public Manager {
public:
    /// Throws NullReferenceError before that.
    IStatusLogging& GetHandler() const;

    void SetKeyValue(const std::string& key, std::optional<std::string> value) {
        GetHandler().SetKeyValue(key, std::move(value));
    }
    void Log(std::string_view message) { GetHandler().Log(message); }
    void SetUserIdentifier(std::string userId) { GetHandler().SetUserIdentifier(std::move(userId)); }
    void SetUsername(std::string name) { GetHandler().SetUsername(std::move(name)); }
    void SetUserEmailAddress(std::string emailAddress) { GetHandler().SetUserEmailAddress(std::move(emailAddress)); }

protected:
    void OnActivate(bool firstActivation) override;

private:
    // Null until the first activation. The manager is the sole owner, so a reference from
    // GetHandler must not outlive it.
    std::unique_ptr<IStatusLogging> handler;
};

}  // namespace Quorbit::StatusManagement
