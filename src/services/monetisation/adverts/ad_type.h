#pragma once

#include "base/enum_names.h"

namespace Quorbit::Utilities::Adverts {

/// Numbered differently from the analytics side's AdvertType: convert by name.
enum class AdType { Interstitial, OfferWall, VideoReward, Banner };
DESCRIBE_ENUM(AdType, Interstitial, OfferWall, VideoReward, Banner)

}  // namespace Quorbit::Utilities::Adverts

namespace Template {
using Quorbit::Utilities::Adverts::AdType;
}
