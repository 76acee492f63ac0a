/*
 * Declares the rows that price and size the upgrades of an area, and the items bought with hard
 * currency. A common base holds cost and display; the rate and capacity bases add what a level
 * gives, and small classes bind those bases to one sheet each through SheetRowOf. The bases have
 * protected constructors, so only the concrete rows can be created. Hard currency items stand
 * apart from this tree: they extend the node directly, own a list of levels, and keep each effect
 * as text together with the enum value it names.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/balance/idle_enums.h"
#include "framework/data/balance/meta_data_storage_node_idle.h"
#include "framework/data/sheets/sheet_attributes.h"

namespace Template {

/// One level of an upgrade.
class MetaDataStorageIdleUpgrade : public MetaDataStorageNodeIdle {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleUpgrade>& type);

    // Numbers the row by its index. A derived row that is not a level, such as the Input 3
    // modifier, overrides this.
    std::string GetDisplayName(int index, const List& nodeList) const override;

    double cost = 0;
    double display = 0;
    std::string displayName;

protected:
    // Protected because the class names no sheet; it serves only as a base for the rows below.
    MetaDataStorageIdleUpgrade() = default;
};

/// One level of an area's product.
class MetaDataStorageIdleProduct : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleProduct>& type);

    double value = 0;
    double displayMultiplier = 0;
    int nextMilestone = 0;
    int lastMilestone = 0;
};

/// One level of the multiplier on premium products.
class MetaDataStorageIdlePremiumProductMultiplier : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdlePremiumProductMultiplier>& type);

    double productMultiplier = 0;
    // Separate from the member of the same name in the product row. The two classes meet only in
    // the upgrade base, which does not have it.
    double displayMultiplier = 0;
};

/// What the third input costs in one area.
class MetaDataStorageIdleInput3Modifier : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleInput3Modifier>& type);

    // Overridden because rows here are told apart by area, so the label is the area's name.
    std::string GetDisplayName(int index, const List& nodeList) const override;

    // Area_Null marks a row whose ID has not been filled in.
    AreaId id = AreaId::Area_Null;
    int unlockLevel = 0;
    double inputRateCost = 0;
    double inputCapacityCost = 0;
};

/// One level of how fast a station works.
class MetaDataStorageIdleRate : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleRate>& type);

    double multiplier = 0;
    double time = 0;

protected:
    // Protected for the same reason as in the upgrade base: the sheet is chosen by the classes
    // that follow.
    MetaDataStorageIdleRate() = default;
};

// Binds the rate row to one sheet. SheetRowOf takes the row to build on, the class being declared,
// and the sheet's name. The body stays empty because nothing differs but those arguments. Having a
// class for each sheet lets code tell the rows apart by type although they hold the same data.
class MetaDataStorageIdleInputRate
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleRate, MetaDataStorageIdleInputRate, "Input Rate"> {
};
// When copying such a declaration, change the second argument together with the class name and the
// sheet name, since it has to be the class itself.
class MetaDataStorageIdleInput2Rate
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleRate, MetaDataStorageIdleInput2Rate,
                                                 "Input 2 Rate"> {};
class MetaDataStorageIdleInput3Rate
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleRate, MetaDataStorageIdleInput3Rate,
                                                 "Input 3 Rate"> {};
class MetaDataStorageIdleProcessingRate
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleRate, MetaDataStorageIdleProcessingRate,
                                                 "Processing Rate"> {};
class MetaDataStorageIdleOutputRate
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleRate, MetaDataStorageIdleOutputRate,
                                                 "Output Rate"> {};
class MetaDataStorageIdleDeliveryRate
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleRate, MetaDataStorageIdleDeliveryRate,
                                                 "Delivery Rate"> {};

/// One level of how much a station holds.
class MetaDataStorageIdleCapacity : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageIdleCapacity>& type);

    // A whole number, unlike the multiplier and time of a rate row, which may have fractions.
    int amount = 0;

protected:
    // Keeps the shared capacity row from being created without a sheet.
    MetaDataStorageIdleCapacity() = default;
};

// Same pattern as the rate rows, with the capacity row as the base. The digit after "Capacity"
// tells apart two sheets of the same station, each with its own list of levels.
class MetaDataStorageIdleInputCapacity1
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleInputCapacity1,
                                                 "Input Capacity 1"> {};
class MetaDataStorageIdleInputCapacity2
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleInputCapacity2,
                                                 "Input Capacity 2"> {};
class MetaDataStorageIdleInput2Capacity1
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleInput2Capacity1,
                                                 "Input 2 Capacity 1"> {};
class MetaDataStorageIdleInput2Capacity2
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleInput2Capacity2,
                                                 "Input 2 Capacity 2"> {};
// Input 3 has one capacity sheet here, while the other inputs have two.
class MetaDataStorageIdleInput3Capacity1
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleInput3Capacity1,
                                                 "Input 3 Capacity 1"> {};
class MetaDataStorageIdleProcessingCapacity1
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleProcessingCapacity1,
                                                 "Processing Capacity 1"> {};
class MetaDataStorageIdleProcessingCapacity2
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleProcessingCapacity2,
                                                 "Processing Capacity 2"> {};
class MetaDataStorageIdleOutputCapacity1
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleOutputCapacity1,
                                                 "Output Capacity 1"> {};
class MetaDataStorageIdleOutputCapacity2
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleOutputCapacity2,
                                                 "Output Capacity 2"> {};
class MetaDataStorageIdleDeliveryCapacity1
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleDeliveryCapacity1,
                                                 "Delivery Capacity 1"> {};
// The last of the sheet bindings. The string has to match the sheet's name, and the compiler
// cannot check it, so rename the two together.
class MetaDataStorageIdleDeliveryCapacity2
    : public Quorbit::DataManagement::SheetRowOf<MetaDataStorageIdleCapacity, MetaDataStorageIdleDeliveryCapacity2,
                                                 "Delivery Capacity 2"> {};

/// An item bought with hard currency. Each of its two effects names an upgrade, a modifier, or anything else.
class MetaDataStorageIdleHardCurrencyItem : public MetaDataStorageNodeIdle {
public:
    // One purchasable step of an item. It is a plain struct and not a node, and is held by value
    // in levelList, so it lives and dies with its item.
    struct Level {
        static void Describe(Base::TypeBuilder<Level>& type);

        double cost = 0;
        float multiplier = 0;
        int offset = 0;
    };

    static void Describe(Base::TypeBuilder<MetaDataStorageIdleHardCurrencyItem>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;
    // Counts the levels that were read for this item, and is 0 when there are none. Valid indexes
    // into levelList run from 0 to one less than this.
    int GetLevelCount() const { return static_cast<int>(levelList.size()); }

    // Empty when the first effect is not an upgrade, which does not mean that there is no effect.
    // It may still be a modifier or a free identifier, so check those too.
    std::optional<IdleUpgrade> GetType1Upgrade() const { return type1.upgrade; }
    std::optional<IdleUpgrade> GetType2Upgrade() const { return type2.upgrade; }
    // At most one of the upgrade and the modifier is set for an effect, as the two enums share no
    // names.
    std::optional<IdleModifier> GetType1Modifier() const { return type1.modifier; }
    std::optional<IdleModifier> GetType2Modifier() const { return type2.modifier; }
    // These always give the effect's text, and answer whether it names neither an upgrade nor a modifier.
    bool GetType1Identifier(std::string& identifier) const { return type1.GetIdentifier(identifier); }
    // An effect that was never filled in also answers true, with an empty string, so callers
    // should be ready for an empty identifier.
    bool GetType2Identifier(std::string& identifier) const { return type2.GetIdentifier(identifier); }

    std::string id;
    // Kept in the order in which the levels are added; nothing in this class sorts them.
    std::vector<Level> levelList;

private:
    // The parsed form of one effect column. It is private, so outside code sees it only through
    // the getters above.
    struct Effect {
        static Effect Parse(const std::string& text);
        bool GetIdentifier(std::string& identifier) const;

        // Holds the text even when an enum matched, since it is what the property writes back.
        std::string text;
        // Parse fills both optionals from the text. Change an effect by parsing new text, as
        // setting one member alone would leave the three out of step.
        std::optional<IdleUpgrade> upgrade;
        std::optional<IdleModifier> modifier;
    };

    Effect type1;
    Effect type2;
};

}  // namespace Template
