#pragma once

#include <cstdint>
#include <optional>

#include "ui/model/nodes/selectors/ui_data_storage_node_selector.h"

namespace Quorbit::Ui {

/// The names of the bits that are set, lowest first, joined by commas. A bit without a name is written as its value.
std::string CreateBitmaskString(std::uint32_t bits, const Base::EnumInfo& flags);

/// A selector that is in any number of states at once: the flags of an enumeration.
template <Base::NamedEnum T>
class UiDataStorageNodeSelectorBitmaskEnumeration : public UiDataStorageNodeSelector {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeSelectorBitmaskEnumeration>& type) {
        type.template Extends<UiDataStorageNodeSelector>().Field("bitmask",
                                                                 &UiDataStorageNodeSelectorBitmaskEnumeration::bitmask);
    }

    /// No flag for a text that is not exactly a name.
    static T GetState(const std::string& stateString) { return Base::ParseEnum<T>(stateString).value_or(T{}); }

    std::uint32_t GetIntegerBitmask() const { return BitsOf(bitmask); }
    /// Raises nothing, and leaves the state's text as it was last read.
    void SetIntegerBitmask(std::uint32_t bits) { bitmask = static_cast<T>(bits); }

    bool IsStateEmpty() const { return GetIntegerBitmask() == 0; }
    /// Whether all of those flags are set.
    bool HasState(T state) const { return (GetIntegerBitmask() & BitsOf(state)) == BitsOf(state); }

    // These answer whether anything changed, and raise stateSetAction only then.
    bool SetState(T state) { return Change(GetIntegerBitmask() | BitsOf(state)); }
    bool UnsetState(T state) { return Change(GetIntegerBitmask() & ~BitsOf(state)); }
    bool SetState(T state, bool value) { return value ? SetState(state) : UnsetState(state); }

    /// Always raises stateSetAction.
    void ClearState() { Apply(0); }

    std::vector<std::string> GetStateStringList() const override { return GetNames(Base::EnumInfoOf<T>()); }
    const std::string& GetCurrentStateString() const override {
        if (!cachedStateString) RebuildStateString();
        return *cachedStateString;
    }
    void SetCurrentStateString(const std::string&) override {
        throw Base::InvalidOperationError("Set the state with 'AddState() or RemoveState()'");
    }

protected:
    UiDataStorageNodeSelectorBitmaskEnumeration() = default;

private:
    static std::uint32_t BitsOf(T flags) { return static_cast<std::uint32_t>(flags); }

    void RebuildStateString() const {
        cachedStateString = CreateBitmaskString(GetIntegerBitmask(), Base::EnumInfoOf<T>());
    }

    bool Change(std::uint32_t bits) {
        if (bits == GetIntegerBitmask()) return false;
        Apply(bits);
        return true;
    }

    void Apply(std::uint32_t bits) {
        SetIntegerBitmask(bits);
        RebuildStateString();
        StateSet();
    }

    T bitmask{};
    mutable std::optional<std::string> cachedStateString;
};

enum class NavigationBarButtonId {
    None = 0,
    NoAds = 1,
    Leaderboards = 4,
    Like = 8,
    Upload = 16,
    Rate = 32,
    StoreBasic = 64,
    StorePremium = 128,
    StoreEnvironment = 256,
    Reward = 512,
    Settings = 1024,
    StoreCombined = 2048,
    StoreSpecial = 4096,
    All = 8191,
};
DESCRIBE_ENUM(NavigationBarButtonId, None, NoAds, Leaderboards, Like, Upload, Rate, StoreBasic, StorePremium,
              StoreEnvironment, Reward, Settings, StoreCombined, StoreSpecial, All)

constexpr NavigationBarButtonId operator|(NavigationBarButtonId a, NavigationBarButtonId b) {
    return static_cast<NavigationBarButtonId>(static_cast<int>(a) | static_cast<int>(b));
}

/// Which buttons a navigation bar shows.
class UiDataStorageNodeSelectorNavigationBarBitmask
    : public UiDataStorageNodeSelectorBitmaskEnumeration<NavigationBarButtonId> {
public:
    using ButtonId = NavigationBarButtonId;
};

}  // namespace Quorbit::Ui
