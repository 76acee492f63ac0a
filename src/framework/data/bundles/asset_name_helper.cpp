#include "framework/data/bundles/asset_name_helper.h"

#include <algorithm>
#include <set>

#include "base/errors.h"
#include "base/text.h"

namespace Quorbit::AssetNameHelper {
namespace {

std::vector<std::string> Lowered(const std::vector<std::string>& texts) {
    std::vector<std::string> lowered;
    lowered.reserve(texts.size());
    for (const std::string& text : texts) lowered.push_back(Base::ToLower(text));
    return lowered;
}

/// Whether `parts` from `start` spell `components` in order.
bool MatchesAt(const std::vector<std::string>& parts, std::size_t start, const std::vector<std::string>& components,
               std::size_t firstComponent = 0) {
    if (start + (components.size() - firstComponent) > parts.size()) return false;
    for (std::size_t index = firstComponent; index < components.size(); ++index) {
        if (parts[start + index - firstComponent] != components[index]) return false;
    }
    return true;
}

}  // namespace

bool CompareAssetName(std::string_view assetName, const std::vector<std::string>& nameComponents) {
    return CompareAssetName(assetName, CompareRule::AnyOrder, nameComponents);
}

bool CompareAssetName(std::string_view assetName, CompareRule compareRule,
                      const std::vector<std::string>& nameComponents) {
    if (nameComponents.empty()) throw Base::ArgumentError("There must be at least one name component");
    const std::vector<std::string> parts = Base::Split(Base::ToLower(assetName), "_");
    const std::vector<std::string> components = Lowered(nameComponents);

    switch (compareRule) {
        case CompareRule::AnyOrder: {
            const std::set<std::string> distinct(parts.begin(), parts.end());
            const auto shared = std::ranges::count_if(
                distinct, [&](const std::string& part) { return std::ranges::count(components, part) > 0; });
            return static_cast<std::size_t>(shared) == components.size();
        }
        case CompareRule::MustMatchOrder: {
            const auto last = std::ranges::find(parts.rbegin(), parts.rend(), components.front());
            if (last == parts.rend() || components.size() < 2) return false;
            const auto index = static_cast<std::size_t>(parts.rend() - last - 1);
            if (index + 1 == parts.size()) return false;
            return MatchesAt(parts, index + 1, components, 1);
        }
        case CompareRule::MustMatchOrderFromStart: return MatchesAt(parts, 0, components);
        case CompareRule::MustNotMatchOrderFromStart: return !MatchesAt(parts, 0, components);
        case CompareRule::EndsWith:
            return parts.size() >= components.size() && MatchesAt(parts, parts.size() - components.size(), components);
        case CompareRule::MustNotEndWith:
            return !(parts.size() >= components.size() &&
                     MatchesAt(parts, parts.size() - components.size(), components));
    }
    return false;
}

bool CompareAssetName(std::string_view assetName, const std::vector<CompareInfo>& compareInfos) {
    return std::ranges::all_of(compareInfos, [&](const CompareInfo& info) {
        return CompareAssetName(assetName, info.compareRule, info.nameComponents);
    });
}

std::string SubstituteAssetName(std::string_view assetName, std::string_view fromComponent,
                                std::string_view toComponent) {
    const std::vector<std::string> parts = Base::Split(assetName, "_");
    const std::vector<std::string> from = Base::Split(Base::ToLower(fromComponent), "_");
    const std::vector<std::string> lowered = Lowered(parts);
    std::vector<std::string> result;
    for (std::size_t index = 0; index < parts.size();) {
        if (MatchesAt(lowered, index, from)) {
            result.emplace_back(toComponent);
            index += from.size();
        } else {
            result.push_back(parts[index++]);
        }
    }
    return Base::Join(result, "_");
}

}  // namespace Quorbit::AssetNameHelper
