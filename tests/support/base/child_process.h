#pragma once

#include <functional>

namespace Testing {

/// Runs `check` in a child process, which is stopped after a few seconds and may not use much memory, and answers
/// whether it answered true. A call that hangs, reads without end or throws then fails a test instead of stopping it.
bool HoldsInAChildProcess(const std::function<bool()>& check);

}  // namespace Testing
