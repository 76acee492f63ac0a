/*
 * Declares the graph steps that control flow, counters, timers, energy, looks and navigation. A
 * step is built from its authored Settings and an ActionContext, and keeps its own copy of the
 * values it needs. InstantAction does its work in Act and completes within Begin; TwoWayAction
 * adds a Test that picks the port to leave by. Steps that can last longer than Begin derive from
 * RuntimeAction directly and decide for themselves when, or whether, they complete.
 */
#pragma once

#include <string>

#include "game/world/actions/action_data_node_of.h"
#include "game/world/actions/runtime_action_graph.h"
#include "game/world/characters/character.h"

// The kinds that steer a graph, count, time, and change the character itself. Each runtime kind is authored as
// ActionDataNodeOf<it>, registered as "ActionDataNode" and the kind's name.

namespace Game::Actions {

/// A kind that does what it does in Begin, and is then complete.
class InstantAction : public RuntimeAction {
public:
    using RuntimeAction::RuntimeAction;

    // Final, so that a derived kind can't change the order: the base begins, Act works, then the
    // action completes. Should Act throw, Complete is not reached.
    void Begin() final {
        RuntimeAction::Begin();
        Act();
        Complete();
    }

protected:
    // Empty by default, so a kind with nothing to do, such as RuntimeActionEntry, needs no
    // override. Completion follows as soon as Act returns, so work that spans frames doesn't
    // belong here.
    virtual void Act() {}
};

/// A kind that then leaves by "True" or "False", by a test made after it has ended.
class TwoWayAction : public InstantAction {
public:
    static constexpr ActionDataNode::Ports ports = ActionDataNode::Ports::TrueAndFalse;

    using InstantAction::InstantAction;

protected:
    // Runs Test anew on each call and keeps no result, so the answer reflects the state at that
    // moment and not at Begin. RuntimeActionRandom would draw again if asked twice.
    std::string_view ChoosePort() final { return PortFor(Test()); }
    virtual bool Test() = 0;
};

// Does no work of its own: the inherited Act is empty, so it completes in Begin and the graph can
// go on.
class RuntimeActionEntry final : public InstantAction {
public:
    using Settings = NoSettings;
    RuntimeActionEntry(const Settings&, const ActionContext& context) : InstantAction(context) {}
};

/// Holds the character for good, until its graph is replaced or cleared.
class RuntimeActionEndGraph final : public RuntimeAction {
public:
    using Settings = NoSettings;
    // There is no port to leave by, and this class neither overrides Begin or Update nor calls
    // Complete.
    static constexpr ActionDataNode::Ports ports = ActionDataNode::Ports::None;
    RuntimeActionEndGraph(const Settings&, const ActionContext& context) : RuntimeAction(context) {}
};

// Progress is the elapsed share of the wait: with seconds at 4, it is 0.25 after 1 s and stays at
// 1 from 4 s on.
class RuntimeActionWait final : public RuntimeAction {
public:
    struct Settings {
        // Ties each authored name to its member. The text is the name by which the field is known
        // outside the code, so renaming the member alone leaves the authored name as it was.
        static void Fields(auto& type) { type.Field("seconds", &Settings::seconds); }
        float seconds = 0;
    };

    RuntimeActionWait(const Settings& settings, const ActionContext& context)
        : RuntimeAction(context), seconds(settings.seconds) {}

    void Begin() override;
    /// Counts the frame's scaled time, that of the frame in which it begins too.
    void Update() override;

private:
    float seconds;
    float currentTime = 0;
};

/// "True" with a chance of `percentage` in a hundred.
class RuntimeActionRandom final : public TwoWayAction {
public:
    // On a scale of 0 to 100, not 0 to 1. The draw passes when it is equal or lower: at 25, a draw
    // of 25 gives "True" and one of 25.1 gives "False".
    struct Settings {
        static void Fields(auto& type) { type.Field("percentage", &Settings::percentage); }
        float percentage = 0;
    };

    RuntimeActionRandom(const Settings& settings, const ActionContext& context)
        : TwoWayAction(context), percentage(settings.percentage) {}

protected:
    bool Test() override;

private:
    float percentage;
};

/// The counters of the graph's building, activity or character; the shared ones for Global.
Counters& ChooseCounters(const ActionContext& context, CounterType type);

// Changes nothing; it compares one counter with the authored value. A type other than Global needs
// a context that has that building, activity or character.
class RuntimeActionCheckCounter final : public TwoWayAction {
public:
    struct Settings {
        static void Fields(auto& type) {
            type.Field("id", &Settings::id)
                .Field("type", &Settings::type)
                .Field("check", &Settings::check)
                .Field("value", &Settings::value);
        }
        std::string id;
        // Global needs no owner in the context, so a step left at this default works in any graph.
        CounterType type = CounterType::Global;
        CounterCheck check = CounterCheck::Equals;
        int value = 0;
    };

    RuntimeActionCheckCounter(const Settings& authored, const ActionContext& context)
        : TwoWayAction(context), settings(authored) {}

protected:
    bool Test() override;

private:
    Settings settings;
};

class RuntimeActionChangeCounter final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) {
            type.Field("id", &Settings::id)
                .Field("counterType", &Settings::counterType)
                .Field("operation", &Settings::operation)
                .Field("value", &Settings::value);
        }
        std::string id;
        CounterType counterType = CounterType::Global;
        CounterOperation operation = CounterOperation::Increment;
        // Serves as the step for Increment and Decrement, but as the new count for Set: with a
        // counter at 5 and a value of 2, they give 7, 3 and 2.
        int value = 0;
    };

    RuntimeActionChangeCounter(const Settings& authored, const ActionContext& context)
        : InstantAction(context), settings(authored) {}

protected:
    void Act() override;

private:
    Settings settings;
};

// Timers are looked up on the character, with no choice of owner as counters have. A timer started
// in one graph can therefore be checked from another that runs on the same character.
class RuntimeActionCheckTimer final : public TwoWayAction {
public:
    struct Settings {
        static void Fields(auto& type) {
            type.Field("id", &Settings::id).Field("check", &Settings::check).Field("value", &Settings::value);
        }
        std::string id;
        LocalTimerCheck check = LocalTimerCheck::GreaterThan;
        float value = 0;
    };

    RuntimeActionCheckTimer(const Settings& authored, const ActionContext& context)
        : TwoWayAction(context), settings(authored) {}

protected:
    bool Test() override;

private:
    Settings settings;
};

// Stands outside the class so that DESCRIBE_ENUM can follow it at namespace scope; the class takes
// it in under the shorter name Operation.
enum class TimerOperation { Start, Stop };
// The enumerators are listed a second time here, so a new one has to be added in both places to be
// described.
DESCRIBE_ENUM(TimerOperation, Start, Stop)

class RuntimeActionChangeTimer final : public InstantAction {
public:
    using Operation = TimerOperation;
    struct Settings {
        static void Fields(auto& type) { type.Field("id", &Settings::id).Field("operation", &Settings::operation); }
        std::string id;
        Operation operation = Operation::Start;
    };

    RuntimeActionChangeTimer(const Settings& authored, const ActionContext& context)
        : InstantAction(context), settings(authored) {}

protected:
    void Act() override;

private:
    Settings settings;
};

// Reads the energy when the port is chosen and leaves it unchanged; RuntimeActionDepleteEnergy and
// RuntimeActionReplenishEnergy are the steps that alter it.
class RuntimeActionHasEnergy final : public TwoWayAction {
public:
    using Settings = NoSettings;
    RuntimeActionHasEnergy(const Settings&, const ActionContext& context) : TwoWayAction(context) {}

protected:
    bool Test() override { return context.character->HasEnergy(); }
};

class RuntimeActionDepleteEnergy final : public InstantAction {
public:
    using Settings = NoSettings;
    RuntimeActionDepleteEnergy(const Settings&, const ActionContext& context) : InstantAction(context) {}

protected:
    void Act() override { context.character->DepleteEnergy(); }
};

class RuntimeActionReplenishEnergy final : public InstantAction {
public:
    using Settings = NoSettings;
    RuntimeActionReplenishEnergy(const Settings&, const ActionContext& context) : InstantAction(context) {}

protected:
    void Act() override { context.character->ReplenishEnergy(); }
};

// Default is a request of its own: it goes to SetDefaultOutfit, while each other value is passed
// to SetOutfit.
class RuntimeActionChangeOutfit final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) { type.Field("outfitType", &Settings::outfitType); }
        OutfitType outfitType = OutfitType::Default;
    };

    RuntimeActionChangeOutfit(const Settings& settings, const ActionContext& context)
        : InstantAction(context), outfitType(settings.outfitType) {}

protected:
    void Act() override;

private:
    OutfitType outfitType;
};

class RuntimeActionEquipProps final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) { type.Field("propType", &Settings::propType); }
        std::string propType;
    };

    RuntimeActionEquipProps(const Settings& settings, const ActionContext& context)
        : InstantAction(context), type(settings.propType) {}

protected:
    // The authored text is passed on as it stands, with no check here that such a prop exists.
    void Act() override { context.character->EquipProp(type); }

private:
    std::string type;
};

// Takes no prop type, so it can't remove a single prop that RuntimeActionEquipProps added. What
// goes is decided by the character's ClearAccessories.
class RuntimeActionClearProps final : public InstantAction {
public:
    using Settings = NoSettings;
    RuntimeActionClearProps(const Settings&, const ActionContext& context) : InstantAction(context) {}

protected:
    void Act() override { context.character->ClearAccessories(); }
};

// Selects which setter receives the parameter name: SetTrigger for Trigger, SetBool with true for
// Boolean.
enum class AnimationParameterType { Trigger, Boolean };
DESCRIBE_ENUM(AnimationParameterType, Trigger, Boolean)

/// With `waitForAnimation` it holds the character until its graph is replaced, usually when the activity ends.
class RuntimeActionPlayAnimation final : public RuntimeAction {
public:
    using Type = AnimationParameterType;
    struct Settings {
        static void Fields(auto& type) {
            type.Field("parameterType", &Settings::parameterType)
                .Field("parameterName", &Settings::parameterName)
                .Field("waitForAnimation", &Settings::waitForAnimation);
        }
        Type parameterType = Type::Trigger;
        std::string parameterName;
        // False lets the graph go on in the same Begin that sets the parameter, without regard to
        // how long the animation runs.
        bool waitForAnimation = false;
    };

    RuntimeActionPlayAnimation(const Settings& authored, const ActionContext& context)
        : RuntimeAction(context), settings(authored) {}

    void Begin() override;

private:
    Settings settings;
};

// Hands the character a leader of the building to follow, so a leaderId calls for a building in
// the context. With waitForAnimation nothing in this class completes it, as with
// RuntimeActionPlayAnimation; an empty leaderId skips the leader but not the holding.
class RuntimeActionPlayAnimationSyncedToLeader final : public RuntimeAction {
public:
    struct Settings {
        static void Fields(auto& type) {
            type.Field("leaderId", &Settings::leaderId).Field("waitForAnimation", &Settings::waitForAnimation);
        }
        std::string leaderId;
        bool waitForAnimation = false;
    };

    RuntimeActionPlayAnimationSyncedToLeader(const Settings& authored, const ActionContext& context)
        : RuntimeAction(context), settings(authored) {}

    void Begin() override;

private:
    Settings settings;
};

class RuntimeActionSetBlendValue final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) {
            type.Field("blendValue", &Settings::blendValue).Field("blendId", &Settings::blendId);
        }
        float blendValue = 0;
        std::string blendId;
    };

    RuntimeActionSetBlendValue(const Settings& authored, const ActionContext& context)
        : InstantAction(context), settings(authored) {}

protected:
    // The id goes first in the call, though the value comes first in Settings.
    void Act() override { context.character->SetBlendValue(settings.blendId, settings.blendValue); }

private:
    Settings settings;
};

// Completes at once and doesn't wait for the given seconds. A graph that should pause meanwhile
// needs a RuntimeActionWait after it.
class RuntimeActionShowEmoji final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) { type.Field("emoji", &Settings::emoji).Field("seconds", &Settings::seconds); }
        int emoji = 0;
        float seconds = 0;
    };

    RuntimeActionShowEmoji(const Settings& authored, const ActionContext& context)
        : InstantAction(context), settings(authored) {}

protected:
    void Act() override { context.character->ShowEmoji(settings.emoji, settings.seconds); }

private:
    Settings settings;
};

class RuntimeActionChangeAgentMask final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) { type.Field("areaMask", &Settings::areaMask); }
        /// Navigation areas, a bit each.
        int areaMask = 0;
    };

    RuntimeActionChangeAgentMask(const Settings& settings, const ActionContext& context)
        : InstantAction(context), areaMask(settings.areaMask) {}

protected:
    // The mask is handed over whole and not merged with an earlier one, so it must name each area
    // wanted. A mask of 5, binary 101, names areas 0 and 2.
    void Act() override { context.character->SetAgentAreaMask(areaMask); }

private:
    int areaMask;
};

// Switches the agent and leaves its speed multiplier alone, unlike RuntimeActionNavigation. The
// defaults differ too: left as it is, this step switches the agent off, the other one on.
class RuntimeActionEnableNavigation final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) { type.Field("enable", &Settings::enable); }
        bool enable = false;
    };

    RuntimeActionEnableNavigation(const Settings& settings, const ActionContext& context)
        : InstantAction(context), enable(settings.enable) {}

protected:
    void Act() override { context.character->SetAgentActive(enable); }

private:
    bool enable;
};

// Sets both the switch and the speed on each run. The multiplier is applied even when enable is
// false, so a step meant only to switch off also overwrites an earlier speed; 1 is the neutral
// value.
class RuntimeActionNavigation final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) {
            type.Field("enable", &Settings::enable).Field("speedMultiplier", &Settings::speedMultiplier);
        }
        bool enable = true;
        float speedMultiplier = 1;
    };

    RuntimeActionNavigation(const Settings& authored, const ActionContext& context)
        : InstantAction(context), settings(authored) {}

protected:
    void Act() override;

private:
    Settings settings;
};

// Passes the seconds to SelfDestroy and completes straight away, so the graph is not held for that
// time and later steps may still run on the character.
class RuntimeActionRemoveCharacter final : public InstantAction {
public:
    struct Settings {
        static void Fields(auto& type) { type.Field("seconds", &Settings::seconds); }
        float seconds = 0;
    };

    RuntimeActionRemoveCharacter(const Settings& settings, const ActionContext& context)
        : InstantAction(context), seconds(settings.seconds) {}

protected:
    void Act() override { context.character->SelfDestroy(seconds); }

private:
    float seconds;
};

/// Back under the shared characters root, where it stands.
class RuntimeActionResetParent final : public InstantAction {
public:
    using Settings = NoSettings;
    RuntimeActionResetParent(const Settings&, const ActionContext& context) : InstantAction(context) {}

protected:
    // Undoes the parenting that RuntimeActionMount sets up. The world pose is kept, so the
    // character doesn't jump when its parent changes.
    void Act() override;
};

}  // namespace Game::Actions
