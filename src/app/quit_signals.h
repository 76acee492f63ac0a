#pragma once

namespace App {

/// From now on SIGINT, SIGTERM and SIGHUP only ask for a quit, so that the game gets to save, and a closed pipe does
/// not end the process.
void CatchQuitSignals();
bool WasQuitSignalled();

}  // namespace App
