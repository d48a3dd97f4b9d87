#include "engine/app/StopSignals.h"

#include <signal.h>

namespace engine {
namespace {

volatile sig_atomic_t received = 0;

void OnStopSignal(int signal) { received = signal; }

}  // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // The handler is used once: a second signal finds the default action again.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignals::Received() { return received; }

void StopSignals::Reset() { received = 0; }

}  // namespace engine
