#pragma once

#include <cstdint>

namespace Base {

/// Names one lifetime for good: a slot and the generation that the slot had. The default one was never alive.
class Lifetime {
public:
    bool IsAlive() const { return generations[slot] == generation; }
    /// Whether this ever named an object, alive or not.
    bool IsSet() const { return slot != 0; }
    std::uint64_t GetKey() const { return std::uint64_t{slot} << 32 | generation; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    /// The current generation of every slot. Slot 0 is reserved and matches no lifetime.
    static const std::uint32_t* generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Lets handles point at an object, and lets the object own event handlers. For the main thread only.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { EndLifetime(); }

    Lifetime GetLifetime() const {
        if (!lifetime.IsSet()) BeginLifetime();
        return lifetime;
    }

protected:
    /// Makes every handle test false, ahead of the destructor.
    void EndLifetime();

private:
    void BeginLifetime() const;

    mutable Lifetime lifetime;
};

}  // namespace Base
