#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/utilities/world/navigation_target.h"
#include "game/world/feedback/progress_meter.h"

namespace Game {

/// A waiting line. Characters walk to it as arrivals and are given a slot once they are near; the head waits its time,
/// and then leaves as soon as every check agrees. Slot 0 is on the object, and the line runs along its z or its path
/// as far as the walkable ground goes; the slots that would lie beyond share its last place on the ground.
class Queue : public Engine::Component {
public:
    /// May the head leave? A check may name someone else to be reported in its place.
    using WaitDoneDelegate = std::function<bool(Queue&, Engine::Handle<Character>&)>;
    using Characters = std::vector<Engine::Handle<Character>>;
    static constexpr float ingressTime = 0.5f;
    /// The most slots that content may give a line: one far longer than the camp, yet a line of slots that each take
    /// a place on the navigation mesh when it is set up.
    static constexpr int mostSpaces = 100;

    static void Describe(Base::TypeBuilder<Queue>& type);

    virtual void SetUp(Building& myBuilding);
    void AddWaitDone(WaitDoneDelegate check) { invocationList.push_back(std::move(check)); }

    virtual void Enqueue(Character& character);
    virtual void Dequeue();
    virtual void RemoveCharacterFromQueue(const Character& character);
    /// Empties the line, and answers who was arriving and then who was in it.
    Characters ForceRemove();
    void Reset();
    /// Stops the head's wait. Arrivals are still admitted.
    void Pause(bool pause) { paused = pause; }

    Engine::Handle<Character> Peek() const;
    int GetSize() const { return numSpaces; }
    virtual void SetSize(int value);
    bool IsEmpty() const { return characters.empty(); }
    /// Those in the line, arrivals not included.
    const Characters& GetCharacters() const { return characters; }
    bool HasSpace() const { return GetSpaces() > 0; }
    int GetSpaces() const { return numSpaces - static_cast<int>(characters.size()); }
    /// With the arrivals counted as if they were in it.
    int GetPotentialSpaces() const { return GetSpaces() - static_cast<int>(tmpCharacters.size()); }
    bool NobodyInRange() const;

    float GetWaitTime() const { return waitTime; }
    void SetWaitTime(float value) { waitTime = value; }
    float GetOfflineInterval() const { return waitTime + ingressTime; }
    Engine::Handle<Building> GetBuilding() const { return building; }
    Engine::Handle<Activity> GetLinkedActivity() const { return linkedActivity; }
    const NavigationTarget& GetNavigationTarget() const { return navigationTarget; }

    Base::Vec3 GetPosition(int queueIndex) const { return GetSlot(queueIndex).GetPosition(); }
    Base::Quat GetRotation(int queueIndex) const { return GetSlot(queueIndex).GetRotation(); }
    const NavigationTarget& GetNextSlot() const;
    /// Sends the one at that place in the line to its slot.
    void BringCharacterHere(int idx) const;
    const NavigationTarget& GetLastSlot() const { return GetSlot(static_cast<int>(slots.size()) - 1); }
    const NavigationTarget& GetEntryPosition() const { return GetLastSlot(); }
    /// Gives it a short, straight path if it has none.
    void SetPath();

    const std::string& GetQueueIDKey() const { return GetName(); }
    SaveData GetSaveData() const;
    virtual void AddSaveData(SaveData& data) const;
    virtual void Load(const SaveData&) {}
    static int PeopleInActivityAtStart(const SaveData& data);

    Base::Event<Queue&, Character&> QueueJoined;
    /// An arrival has found the line full, and has been dropped.
    Base::Event<Queue&, Character&> QueueNotJoined;
    Base::Event<Building&, Queue&, Character&> FinishedWaiting;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { rings.DestroyAll(); }

    virtual void PrecachePositions();
    /// Everyone steps up to their slot.
    virtual void UpdatePositions();
    bool IsDeserted() const { return characters.empty() && tmpCharacters.empty(); }

    std::vector<NavigationTarget> slots;

private:
    const NavigationTarget& GetSlot(int index) const;
    NavigationTarget PlaceSlot(float distance) const;
    bool TakeSecondaryPass();
    void ResetUpdateTime();
    void UpdateHead();
    bool MayLeave(Engine::Handle<Character>& head);
    void BringStragglers() const;
    void UpdateArrivals();
    void UpdateArrivals(const Characters& arrivals);
    void EnqueueInternal(Character& character);
    void SendToEntry(Character& character) const;

    bool showProgressRing = false;
    float waitTime = 1;
    int numSpaces = 100;
    float spacing = 1.5f;
    Engine::Handle<Engine::SplinePath> path;
    Engine::Handle<Activity> linkedActivity;

    /// A copy of a list that a walk over it may change, kept between frames so that making it allocates nothing. A
    /// walk begun inside another makes a copy of its own.
    template <class T>
    struct WalkCopy {
        std::vector<T> items;
        bool inUse = false;
    };
    template <class T, class Walk>
    static void WalkOver(const std::vector<T>& list, WalkCopy<T>& copy, Walk walk);

    Engine::Handle<Building> building;
    NavigationTarget navigationTarget;
    std::vector<WaitDoneDelegate> invocationList;
    Characters characters;
    /// The arrivals.
    Characters tmpCharacters;
    WalkCopy<WaitDoneDelegate> checksCopy;
    WalkCopy<Engine::Handle<Character>> charactersCopy;
    ProgressMeters rings;
    float time = 0;
    float updateTime = 0;
    float targetUpdateTime = 0;
    bool progressRingCreated = false;
    bool paused = false;
};

/// A crowd instead of a line: its slots are random spots, and nobody steps up.
class QueueWithRandomPositions : public Queue {
public:
    static void Describe(Base::TypeBuilder<QueueWithRandomPositions>& type);

    void Enqueue(Character& character) override;

protected:
    void PrecachePositions() override;
    void UpdatePositions() override {}

private:
    float randomRadius = 4;
};

}  // namespace Game
