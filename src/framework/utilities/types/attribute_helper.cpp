/*
 * Caches query results in one shared map, filled on first request.
 */
#include "framework/utilities/types/attribute_helper.h"

#include <map>

#include "engine/core/services.h"

namespace Quorbit::Helper::AttributeHelper {
namespace {

// Keys compare by pointer, so two equal but separate queries get an entry each. Holding the
// pointer keeps its address from being reused by another query.
struct QueryResults {
    std::map<std::shared_ptr<const Reflection::BaseReflectionTypeQuery>, Reflection::ReflectionTypeResult> byQuery;
};

}  // namespace

const Reflection::ReflectionTypeResult& GetReflectionTypeResult(
    const std::shared_ptr<const Reflection::BaseReflectionTypeQuery>& query) {
    if (!query) throw Base::ArgumentError("There is no query");
    auto& results = Engine::Shared<QueryResults>().byQuery;
    if (!results.contains(query)) results.emplace(query, query->GetResult());
    return results.at(query);
}

}  // namespace Quorbit::Helper::AttributeHelper
