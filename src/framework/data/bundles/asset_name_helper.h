#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"

/// Compares and rewrites asset names made of parts joined by "_", ignoring case.
namespace Quorbit::AssetNameHelper {

enum class CompareRule {
    AnyOrder,
    MustMatchOrder,
    MustMatchOrderFromStart,
    MustNotMatchOrderFromStart,
    EndsWith,
    MustNotEndWith
};
DESCRIBE_ENUM(CompareRule, AnyOrder, MustMatchOrder, MustMatchOrderFromStart, MustNotMatchOrderFromStart, EndsWith,
              MustNotEndWith)

struct CompareInfo {
    CompareInfo(CompareRule initialCompareRule, std::vector<std::string> initialNameComponents)
        : compareRule(initialCompareRule), nameComponents(std::move(initialNameComponents)) {}

    CompareRule compareRule;
    std::vector<std::string> nameComponents;
};

/// Every component is a part of the name, in any order.
bool CompareAssetName(std::string_view assetName, const std::vector<std::string>& nameComponents);
/// Throws ArgumentError without components.
bool CompareAssetName(std::string_view assetName, CompareRule compareRule,
                      const std::vector<std::string>& nameComponents);
/// Whether the name passes every one; true for none.
bool CompareAssetName(std::string_view assetName, const std::vector<CompareInfo>& compareInfos);
/// Replaces each run of parts that spells `fromComponent`, in any case, with `toComponent` as given.
std::string SubstituteAssetName(std::string_view assetName, std::string_view fromComponent,
                                std::string_view toComponent);

}  // namespace Quorbit::AssetNameHelper
