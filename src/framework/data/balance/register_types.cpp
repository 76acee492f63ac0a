/*
 * Enters the balance types in the type registry, each under a name given as text. There is one
 * group for each of the four sheets, and a group lists the storage, then its asset, then the row
 * types. Bases with a protected constructor, such as MetaDataStorageNodeIdle and
 * MetaDataStorageIdleModifier, are left out because they are never rows themselves. A new kind of
 * row needs its line here as well as its class.
 */
#include "framework/data/balance/register_types.h"

#include "base/type_registry.h"
#include "framework/data/balance/meta_data_storage_changelog.h"
#include "framework/data/balance/meta_data_storage_idle.h"
#include "framework/data/balance/meta_data_storage_sale.h"
#include "framework/data/balance/meta_data_storage_template.h"

namespace Template {

// The names are literals that the compiler does not compare with the classes. Renaming a class
// leaves its registered name as it was, so the two have to be kept in step by hand.
void RegisterBalanceTypes(Base::TypeRegistry& types) {
    types.Add<MetaDataStorageIdle>("MetaDataStorageIdle");
    types.Add<MetaDataStorageIdleAsset>("MetaDataStorageIdleAsset");
    types.Add<MetaDataStorageIdleGlobals>("MetaDataStorageIdleGlobals");
    types.Add<MetaDataStorageIdleGameGlobals>("MetaDataStorageIdleGameGlobals");
    types.Add<MetaDataStorageIdleWorld>("MetaDataStorageIdleWorld");
    types.Add<MetaDataStorageIdleZone>("MetaDataStorageIdleZone");
    types.Add<MetaDataStorageIdleProduct>("MetaDataStorageIdleProduct");
    types.Add<MetaDataStorageIdlePremiumProductMultiplier>("MetaDataStorageIdlePremiumProductMultiplier");
    types.Add<MetaDataStorageIdleInput3Modifier>("MetaDataStorageIdleInput3Modifier");
    types.Add<MetaDataStorageIdleInputRate>("MetaDataStorageIdleInputRate");
    types.Add<MetaDataStorageIdleInput2Rate>("MetaDataStorageIdleInput2Rate");
    types.Add<MetaDataStorageIdleInput3Rate>("MetaDataStorageIdleInput3Rate");
    types.Add<MetaDataStorageIdleProcessingRate>("MetaDataStorageIdleProcessingRate");
    types.Add<MetaDataStorageIdleOutputRate>("MetaDataStorageIdleOutputRate");
    types.Add<MetaDataStorageIdleDeliveryRate>("MetaDataStorageIdleDeliveryRate");
    types.Add<MetaDataStorageIdleInputCapacity1>("MetaDataStorageIdleInputCapacity1");
    types.Add<MetaDataStorageIdleInputCapacity2>("MetaDataStorageIdleInputCapacity2");
    types.Add<MetaDataStorageIdleInput2Capacity1>("MetaDataStorageIdleInput2Capacity1");
    types.Add<MetaDataStorageIdleInput2Capacity2>("MetaDataStorageIdleInput2Capacity2");
    // The third input has a single capacity type here, where the first two have a pair.
    types.Add<MetaDataStorageIdleInput3Capacity1>("MetaDataStorageIdleInput3Capacity1");
    types.Add<MetaDataStorageIdleProcessingCapacity1>("MetaDataStorageIdleProcessingCapacity1");
    types.Add<MetaDataStorageIdleProcessingCapacity2>("MetaDataStorageIdleProcessingCapacity2");
    types.Add<MetaDataStorageIdleOutputCapacity1>("MetaDataStorageIdleOutputCapacity1");
    types.Add<MetaDataStorageIdleOutputCapacity2>("MetaDataStorageIdleOutputCapacity2");
    types.Add<MetaDataStorageIdleDeliveryCapacity1>("MetaDataStorageIdleDeliveryCapacity1");
    types.Add<MetaDataStorageIdleDeliveryCapacity2>("MetaDataStorageIdleDeliveryCapacity2");
    types.Add<MetaDataStorageIdleHardCurrencyItem>("MetaDataStorageIdleHardCurrencyItem");
    types.Add<MetaDataStorageIdleAreasModifier>("MetaDataStorageIdleAreasModifier");
    // The check in MetaDataStorageIdle looks for exactly this type, so a class derived from it and
    // added here would go unchecked.
    types.Add<MetaDataStorageIdleAchievement>("MetaDataStorageIdleAchievement");
    // This type and the next two live in namespace Game but are entered without it, so their names
    // must not clash with those of the Template types.
    types.Add<Game::MetaDataStorageIdleAreasList>("MetaDataStorageIdleAreasList");
    types.Add<Game::MetaDataStorageIdleAreaEntrance>("MetaDataStorageIdleAreaEntrance");
    types.Add<Game::MetaDataStorageIdleNPCActions>("MetaDataStorageIdleNPCActions");
    types.Add<MetaDataStorageIdlePiggyBank>("MetaDataStorageIdlePiggyBank");
    types.Add<MetaDataStorageIdleIap>("MetaDataStorageIdleIap");
    types.Add<MetaDataStorageIdleNonConsumable>("MetaDataStorageIdleNonConsumable");
    types.Add<MetaDataStorageIdleSpecialOffer>("MetaDataStorageIdleSpecialOffer");
    types.Add<MetaDataStorageIdleSpin>("MetaDataStorageIdleSpin");
    types.Add<MetaDataStorageIdleRewardedVideo>("MetaDataStorageIdleRewardedVideo");

    types.Add<MetaDataStorageSale>("MetaDataStorageSale");
    types.Add<MetaDataStorageSaleAsset>("MetaDataStorageSaleAsset");
    // MetaDataStorageSale::GetValid asks for rows of both this type and the next one.
    types.Add<MetaDataStorageSaleEntry>("MetaDataStorageSaleEntry");
    types.Add<MetaDataStorageSaleIap>("MetaDataStorageSaleIap");

    types.Add<MetaDataStorageChangelog>("MetaDataStorageChangelog");
    types.Add<MetaDataStorageChangelogAsset>("MetaDataStorageChangelogAsset");
    // Here the node class is itself the row, whereas in the other groups it is only a base and is
    // not entered.
    types.Add<MetaDataStorageNodeChangelog>("MetaDataStorageNodeChangelog");

    types.Add<MetaDataStorageTemplate>("MetaDataStorageTemplate");
    types.Add<MetaDataStorageTemplateAsset>("MetaDataStorageTemplateAsset");
    // The two row types are linked by their tier text, which CheckRequirements compares for exact
    // equality, so a tier must be spelled alike in both.
    types.Add<MetaDataStorageTemplateSegment>("MetaDataStorageTemplateSegment");
    types.Add<MetaDataStorageTemplateSegmentTier>("MetaDataStorageTemplateSegmentTier");
}

}  // namespace Template
