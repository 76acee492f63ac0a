#include "app/quit_signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace App {
namespace {

/// Static, as a signal handler can reach nothing else.
std::atomic<bool> quitSignalled = false;

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { quitSignalled = true; };
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);

    // A handler, because SIG_IGN would be inherited by the programs that the game starts.
    action.sa_handler = [](int) {};
    sigaction(SIGPIPE, &action, nullptr);
}

bool WasQuitSignalled() {
    return quitSignalled;
}

}  // namespace App
