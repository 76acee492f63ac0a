/*
 * Declares the rows behind the store and its offers: the piggy bank, currency packs, one-time and
 * limited purchases, spin segments, rewarded videos and opportunities. Each is a plain data holder
 * on top of MetaDataStorageNodeIdle, with a static Describe that maps members to columns and a
 * GetDisplayName that labels the row. Members have defaults, so a new row has defined values
 * before anything is read into it. Where a value needs interpreting, the row offers a getter
 * beside the data.
 */
#pragma once

#include <optional>
#include <string>

#include "base/color.h"
#include "framework/data/balance/idle_enums.h"
#include "framework/data/balance/meta_data_storage_node_idle.h"

namespace Engine {
// A declaration is enough here, since the rows only name these types inside handles. The source
// file that describes the fields includes the full headers.
class GameObject;
class Sprite;
}  // namespace Engine

namespace Template {

/// How the piggy bank fills, in one row.
class MetaDataStorageIdlePiggyBank : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdlePiggyBank>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    double initialPiggyBankCurrency = 0;
    double piggyBankCap = 0;
    double areaUnlocked = 0;
    double scUpgrade = 0;
    double hcUpgrade = 0;
    double adWatched = 0;
};

/// A pack of currency in the store.
class MetaDataStorageIdleIap : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleIap>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    /// The store's full product id.
    std::string id;
    double value = 0;
    double offlineSeconds = 0;
    std::string banner;
    // Both colours start with all channels at 0.
    Base::Color bannerColour1 = {0, 0, 0, 0};
    Base::Color bannerColour2 = {0, 0, 0, 0};
    bool disabled = false;
};

/// A purchase that is made once and kept.
class MetaDataStorageIdleNonConsumable : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleNonConsumable>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;
    // Returns an empty optional when no area is set. Test for that before using the value, and do
    // not confuse it with Area_Null, which is a real enum value.
    std::optional<AreaId> GetUnlockArea() const { return unlockArea; }

    NonConsumable id = NonConsumable::Customization;
    std::string iap;
    double currency = 0;
    double hardCurrency = 0;
    Engine::Handle<Engine::GameObject> uiPrefab;
    Engine::Handle<Engine::Sprite> sprite;

private:
    // Private so that code outside can read the area but not change it; Describe is the one place
    // that hands out access to the member.
    std::optional<AreaId> unlockArea;
};

/// A purchase that is on offer for a limited time.
class MetaDataStorageIdleSpecialOffer : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleSpecialOffer>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;
    std::optional<AreaId> GetUnlockArea() const { return unlockArea; }

    std::string id;
    std::string iap;
    bool oneOff = false;
    double delay = 0;
    double duration = 0;
    double currency = 0;
    double hardCurrency = 0;
    Engine::Handle<Engine::GameObject> uiPrefab;

private:
    std::optional<AreaId> unlockArea;
};

/// One segment of the daily spin wheel.
class MetaDataStorageIdleSpin : public MetaDataStorageNodeIdle {
public:
    enum class Type {
        FreeSpin,
        Reward,
        HardCurrency,
        Influx,
        SourceSpeedup,
        GolfSpeedup,
        ReceptionSpeedup,
        ClubhouseSpeedup,
        EarningsBoost,
        CarFrequency
    };
    // The friend keyword makes the description a non-member function that is still found through
    // the enclosing class, which a nested enum needs. The names repeat the enum above and have to
    // stay in step with it.
    friend DESCRIBE_ENUM(Type, FreeSpin, Reward, HardCurrency, Influx, SourceSpeedup, GolfSpeedup, ReceptionSpeedup,
                         ClubhouseSpeedup, EarningsBoost, CarFrequency)

    static void Describe(Base::TypeBuilder<MetaDataStorageIdleSpin>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    Type type = Type::FreeSpin;
    int value = 0;
    int probability = 0;
    Engine::Handle<Engine::Sprite> icon;
    Base::Color backgroundColour = {0, 0, 0, 0};
    Engine::Handle<Engine::GameObject> rewardPrefab;
    Engine::Handle<Engine::GameObject> rewardMultipliedPrefab;
};

/// One rewarded-video placement.
class MetaDataStorageIdleRewardedVideo : public MetaDataStorageNodeIdle {
public:
    // Shares some names with the spin wheel's Type but not their numbers: CarFrequency is 2 here
    // and 9 there. Convert between the two by name, never by a cast.
    enum class Type {
        GoldReward,
        ExtraGolfers,
        CarFrequency,
        ReceptionSpeedup,
        GolfSpeedup,
        ClubhouseSpeedup,
        EarningsBoostStack,
        // Stands for "no type" and is what GetChainTrigger gives for empty text. It is a described
        // member like the rest, with number 7.
        Undefined
    };
    friend DESCRIBE_ENUM(Type, GoldReward, ExtraGolfers, CarFrequency, ReceptionSpeedup, GolfSpeedup, ClubhouseSpeedup,
                         EarningsBoostStack, Undefined)

    static constexpr bool EnableStack = false;

    static void Describe(Base::TypeBuilder<MetaDataStorageIdleRewardedVideo>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;
    // Both the constant and the row have to agree. While EnableStack is false the answer is false,
    // even for a row whose allowStack is true, so callers should use this and not the member.
    bool GetAllowStack() const { return EnableStack && allowStack; }
    /// Undefined when there is none. Throws ArgumentError when the text names no type.
    Type GetChainTrigger() const;

    Type type = Type::GoldReward;
    int offerDuration = 0;
    int duration1 = 0;
    int duration2 = 0;
    int lockout = 0;
    float multiplier = 0;
    // Raw text of the cell. Read it through GetChainTrigger, which deals with empty and unknown
    // names.
    std::string chainTrigger;
    bool allowStack = false;
};

/// A multiplier that is on offer for a while. Times are in seconds.
class MetaDataStorageIdleOpportunity : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleOpportunity>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    int offerDuration = 0;
    int duration = 0;
    int lockout = 0;
    float multiplier = 0;

protected:
    // Protected, so an opportunity can be created only as part of a derived row.
    MetaDataStorageIdleOpportunity() = default;
};

}  // namespace Template
