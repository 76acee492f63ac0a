#pragma once

#include <memory>

#include "framework/runtime/reflection/type_queries.h"

namespace Quorbit::Helper::AttributeHelper {

/// The query's result, worked out once in a run for each query object. The query is kept with it.
const Reflection::ReflectionTypeResult& GetReflectionTypeResult(
    const std::shared_ptr<const Reflection::BaseReflectionTypeQuery>& query);

}  // namespace Quorbit::Helper::AttributeHelper
