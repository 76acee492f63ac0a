#pragma once

#include <memory>

#include "framework/data/json/contract_resolver.h"

namespace Quorbit::Json {

enum class JsonTypeHandling {
    Off,
    /// A value carries its type name where the declared type does not tell it.
    Auto,
    /// So do all registered objects, and a collection that is the whole text.
    On,
};

struct JsonSerializerSettings {
    /// Whether members marked NonPublic take part.
    bool includePrivateVariables = false;
    JsonTypeHandling typeHandling = JsonTypeHandling::Off;
    std::shared_ptr<const CustomContractResolver> contractResolver = std::make_shared<CustomContractResolver>();
};

}  // namespace Quorbit::Json
