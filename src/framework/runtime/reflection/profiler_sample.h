#pragma once

#include <string_view>

#include "engine/core/fwd.h"

// Marks stretches of code for a profiler. None is attached, so the marks cost nothing.
namespace Quorbit::Profiling {

struct ProfilerSample {
    void BeginSample() const {}
    void EndSample() const {}
};

/// One sample for each class that is measured.
struct ProfilerSampleGroup {
    explicit constexpr ProfilerSampleGroup([[maybe_unused]] std::string_view nameSuffix) {}

    void BeginSample(const Base::TypeInfo&) const {}
    void EndSample() const {}
};

}  // namespace Quorbit::Profiling
