#pragma once

namespace Testing {

/// Every allocation that this thread has made, so that a test can see a stretch of work that makes none. The
/// program's forms of new count it.
extern thread_local int allocationCount;

}  // namespace Testing
