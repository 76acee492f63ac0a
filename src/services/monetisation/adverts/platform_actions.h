#pragma once

#include <string>
#include <utility>

#include "services/monetisation/adverts/advert_platform.h"

namespace Quorbit::Utilities::Adverts {

/// For an adapter to hold the manager's callbacks. An error that the game's callback raises is swallowed here, so that
/// the SDK's thread never sees it.
class PlatformAction {
public:
    using Action = IAdvertPlatform::Action;
    using FailedAction = IAdvertPlatform::FailedAction;

    /// The method name is for the adapter's reading only.
    static void CallAction(const Action& action, [[maybe_unused]] const char* methodName = "") {
        Call([&] { action(); }, !!action);
    }
    static void CallErrorAction(const FailedAction& action, const std::string& error,
                                [[maybe_unused]] const char* methodName = "") {
        Call([&] { action(error); }, !!action);
    }

protected:
    template <class Body>
    static void Call(Body&& call, bool present) {
        if (!present) return;
        try {
            call();
        } catch (...) {
        }
    }
};

/// The two endings of a request.
class PlatformRequestAction : public PlatformAction {
public:
    PlatformRequestAction(Action onComplete, FailedAction onFailed)
        : completeAction(std::move(onComplete)), failedAction(std::move(onFailed)) {}

    void CallComplete() const { CallAction(completeAction); }
    void CallFailed(const std::string& error) const { CallErrorAction(failedAction, error); }

private:
    Action completeAction;
    FailedAction failedAction;
};

/// The callbacks of one display. Where a reward is required, the advert counts as watched only once it was given.
class PlatformDisplayAction : public PlatformAction {
public:
    PlatformDisplayAction(IAdvertPlatform::DisplayActions displayActions, bool isRewardRequired)
        : actions(std::move(displayActions)), rewardRequired(isRewardRequired) {}

    void CallVisible(bool visible) const {
        Call([&] { actions.visible(visible); }, !!actions.visible);
    }
    void CallRewardGiven(const std::string& name, double value) {
        rewardValid = true;
        Call([&] { actions.rewardGiven(name, value); }, !!actions.rewardGiven);
    }
    /// Watched, or cancelled when a required reward never came.
    void CallComplete() const {
        if (!rewardRequired || rewardValid) {
            CallWatched();
        } else {
            CallCancelled();
        }
    }
    void CallWatched() const { CallAction(actions.watched); }
    void CallCancelled() const { CallAction(actions.cancelled); }
    void CallError(const std::string& error) const { CallErrorAction(actions.error, error); }
    bool IsRewardValid() const { return rewardValid; }

private:
    IAdvertPlatform::DisplayActions actions;
    bool rewardRequired;
    bool rewardValid = false;
};

}  // namespace Quorbit::Utilities::Adverts
