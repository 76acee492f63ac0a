#pragma once

namespace Testing {

/// How many times operator new has run in this program so far, on any thread. A frame in which nothing changed should
/// leave it as it was.
extern int allocationCount;

}  // namespace Testing
