#pragma once

#include <atomic>

namespace Testing {

/// Every allocation that the main thread has made, so that a test can see a stretch of work that makes none. The
/// program's forms of new count it.
extern int allocationCount;

/// Every allocation of every thread, for a measure of the whole program.
extern std::atomic<long> processAllocationCount;

}  // namespace Testing
