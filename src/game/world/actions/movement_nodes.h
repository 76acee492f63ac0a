#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/world/actions/flow_nodes.h"

// The kinds that move a character through the camp and tie it to buildings, queues, activities and exits.

namespace Game::Actions {

enum class Locations { Start, Activity, Mount, Custom, StandingPoint };
DESCRIBE_ENUM(Locations, Start, Activity, Mount, Custom, StandingPoint)

/// A place that a graph names, and what those who knew of it want done on arrival.
struct ResolvedLocation {
    /// None for a location that names no place.
    std::optional<NavigationTarget> target;
    std::vector<std::function<void(const ActionContext&)>> onArrived;
};

/// Throws ArgumentError for a custom location that nobody knows.
ResolvedLocation ResolveCustomLocation(const std::string& customLocation, const ActionContext& context);

/// Complete once the character is within half a metre of the place, without waiting for it to stop.
class RuntimeActionMoveToPoint final : public RuntimeAction {
public:
    struct Settings {
        static void Fields(auto& type) {
            type.Field("moveToLocation", &Settings::moveToLocation).Field("customLocation", &Settings::customLocation);
        }
        Locations moveToLocation = Locations::Start;
        std::string customLocation;
    };

    RuntimeActionMoveToPoint(const Settings& authored, const ActionContext& context)
        : RuntimeAction(context), settings(authored) {}

    void Begin() override;
    void Update() override;
    void End() override;

private:
    Settings settings;
    std::optional<NavigationTarget> destination;
    std::vector<std::function<void(const ActionContext&)>> onArrivedCallback;
};

/// Puts the character there at once. A location that names no place leaves it where it is.
class RuntimeActionTeleport final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) {
            type.Field("teleportLocation", &Settings::teleportLocation)
                .Field("customLocation", &Settings::customLocation);
        }
        Locations teleportLocation = Locations::Start;
        std::string customLocation;
    };

    RuntimeActionTeleport(const Settings& authored, const ActionContext& context)
        : InstantAction(context), settings(authored) {}

protected:
    void Act() override;

private:
    Settings settings;
};

/// The spot is drawn once for each load of the graph.
class RuntimeActionReachRandomDestination final : public RuntimeAction {
public:
    using Settings = NoSettings;
    RuntimeActionReachRandomDestination(const Settings&, const ActionContext& context);

    void Begin() override;
    void Update() override;
    bool IsRestartable() const override { return false; }

private:
    NavigationTarget navigationTarget;
};

/// Stands the character on the activity's mount point, and fixes it there.
class RuntimeActionMount final : public InstantAction {
public:
    using Settings = NoSettings;
    RuntimeActionMount(const Settings&, const ActionContext& context) : InstantAction(context) {}

protected:
    void Act() override;
};

/// Lines up at the building. "True" once the line has let the character go, "False" when it found none or no room.
class RuntimeActionJoinQueue final : public RuntimeAction {
public:
    using Settings = NoSettings;
    static constexpr ActionDataNode::Ports ports = ActionDataNode::Ports::TrueAndFalse;

    RuntimeActionJoinQueue(const Settings&, const ActionContext& context) : RuntimeAction(context) {}

    void Begin() override;
    void End() override;

protected:
    std::string_view ChoosePort() override { return PortFor(joined); }

private:
    bool IsMine(const Queue& from, const Character& who) const;
    void OnQueueJoined(Queue& from, Character& who);
    void OnQueueNotJoined(Queue& from, Character& who);
    void OnFinishedWaiting(Building& at, Queue& from, Character& who);
    void Unsubscribe();

    Engine::Handle<Queue> queue;
    bool joined = false;
};

/// Takes a place in a free activity of the building, or else turns to the building's fail-to-join graph. It is
/// complete at the entrance, from where the character walks on to its place.
class RuntimeActionEngageInActivity final : public RuntimeAction {
public:
    using Settings = NoSettings;
    RuntimeActionEngageInActivity(const Settings&, const ActionContext& context) : RuntimeAction(context) {}

    void Begin() override;
    void Update() override;
    /// What it has reached stays.
    bool IsRestartable() const override { return false; }

private:
    NavigationTarget entrance;
    std::optional<NavigationTarget> activityDestination;
    bool entranceReached = false;
};

/// Marks the building done, and lets the character plan its next.
class RuntimeActionAddBuildingToAreasVisited final : public InstantAction {
public:
    using Settings = NoSettings;
    RuntimeActionAddBuildingToAreasVisited(const Settings&, const ActionContext& context) : InstantAction(context) {}

protected:
    void Act() override;
};

class RuntimeActionStartActivityTimer final : public InstantAction {
public:
    using Settings = NoSettings;
    RuntimeActionStartActivityTimer(const Settings&, const ActionContext& context) : InstantAction(context) {}

protected:
    void Act() override;
};

/// Ends the activity for everyone in it, and pays for each, whatever `processProduct` says.
class RuntimeActionEndActivity final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) { type.Field("processProduct", &Settings::processProduct); }
        bool processProduct = false;
    };

    RuntimeActionEndActivity(const Settings&, const ActionContext& context) : InstantAction(context) {}

protected:
    void Act() override;
};

/// Passes straight on.
class RuntimeActionCancelActivity final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) { type.Field("seconds", &Settings::seconds); }
        float seconds = 0;
    };

    RuntimeActionCancelActivity(const Settings&, const ActionContext& context) : InstantAction(context) {}
};

class RuntimeActionEnableActivity final : public InstantAction {
public:
    using Settings = NoSettings;
    RuntimeActionEnableActivity(const Settings&, const ActionContext& context) : InstantAction(context) {}

protected:
    void Act() override;
};

/// Switches one of the activity's objects, by its id, on or off.
class RuntimeActionEnableGameObject final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) { type.Field("id", &Settings::id).Field("enable", &Settings::enable); }
        std::string id;
        bool enable = false;
    };

    RuntimeActionEnableGameObject(const Settings& authored, const ActionContext& context)
        : InstantAction(context), settings(authored) {}

protected:
    void Act() override;

private:
    Settings settings;
};

enum class ExitCriteria { HighestPriorityClosest, Id, SpecificPriorityRandom, SpecificPriorityClosest };
DESCRIBE_ENUM(ExitCriteria, HighestPriorityClosest, Id, SpecificPriorityRandom, SpecificPriorityClosest)

/// Ends any activity the character is in, unpaid, and hands the character to an exit.
class RuntimeActionExitWorld final : public InstantAction {
public:
    using Criteria = ExitCriteria;
    struct Settings {
        static void Fields(auto& type) {
            type.Field("selectionCriteria", &Settings::selectionCriteria)
                .Field("id", &Settings::id)
                .Field("priority", &Settings::priority);
        }
        Criteria selectionCriteria = Criteria::HighestPriorityClosest;
        std::string id;
        int priority = 0;
    };

    RuntimeActionExitWorld(const Settings& authored, const ActionContext& context)
        : InstantAction(context), settings(authored) {}

protected:
    void Act() override;

private:
    Settings settings;
};

}  // namespace Game::Actions
