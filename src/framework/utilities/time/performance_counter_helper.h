#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "engine/core/machine/logger.h"

namespace Quorbit::Helper {

class IPerformanceCounterHandle {
public:
    virtual ~IPerformanceCounterHandle() = default;

    virtual std::string GetFullName() const = 0;
    virtual Base::TimeSpan GetDuration() const = 0;
};

/// Marks the phases of a load for a profiler. None is attached, so no handles are given out.
namespace PerformanceCounterHelper {

using CounterHandle = std::shared_ptr<IPerformanceCounterHandle>;

inline constexpr Engine::LogType performanceCounterLogType = Engine::LogType::Log;

inline CounterHandle BeginTiming([[maybe_unused]] std::string_view name) {
    return nullptr;
}
inline CounterHandle BeginTiming([[maybe_unused]] const CounterHandle& parent, std::string_view name) {
    return BeginTiming(name);
}
inline void EndTiming([[maybe_unused]] const CounterHandle& handle) {}

}  // namespace PerformanceCounterHelper
}  // namespace Quorbit::Helper
