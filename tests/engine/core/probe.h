/*
 * Records component hooks as text, so that a test can check their order by comparing one string.
 * Probes append entries to a shared ProbeLog, and Heard hands the text over and empties it. A test
 * can also plant a reaction for an entry, which then runs inside the hook that writes it.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "support/engine/engine_test.h"

namespace Testing {

/// What the probes of a run have heard, and what they should do when they hear it.
struct ProbeLog {
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
    std::map<std::string, std::function<void()>> reactions;
};

/// Notes each of its hooks as "Name.Hook".
class Probe : public Engine::Component {
public:
    void Note(const std::string& what) {
        auto& log = Engine::Shared<ProbeLog>();
        const std::string entry = GetName() + "." + what;
        log.text += (log.text.empty() ? "" : " ") + entry;
        // Taking the reaction out of the map before calling it makes it run once, and lets it
        // plant a new one under the same entry while it runs.
        if (auto reaction = log.reactions.extract(entry)) reaction.mapped()();
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

class FrameProbe : public Probe {
protected:
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnEndOfFrame() override { Note("End"); }
    void OnTransformChildrenChanged() override { Note("Children"); }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Base::GetTypes().Add<Probe>("Probe").Add<FrameProbe>("FrameProbe"); }

    void TearDown() override {
        // Reactions that never ran may refer to locals of a test that is over, so they are dropped
        // before the base teardown, where a late hook could still set them off.
        Engine::Shared<ProbeLog>().reactions.clear();
        EngineTest::TearDown();
    }

    static std::string Heard() { return Engine::Shared<ProbeLog>().Take(); }
    /// Runs once, inside the hook that makes this entry.
    static void On(const std::string& entry, std::function<void()> reaction) {
        Engine::Shared<ProbeLog>().reactions[entry] = std::move(reaction);
    }
};

}  // namespace Testing
