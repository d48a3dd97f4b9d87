#pragma once

namespace engine {

/// SIGINT and SIGTERM as a request to quit: once installed, either signal makes the frame loop end the way
/// a quit does (the components hear of it and save), instead of the process dying on the spot. The first
/// signal is taken so; a second one acts as it would without the game (it ends a game that hangs).
class StopSignals {
public:
    /// Installs the handlers (again: nothing changes). Installed before SDL starts, they are kept by it.
    static void Install();
    /// The signal received since `Install` or `Reset`, 0 when none.
    static int Received();
    /// Forgets a received signal (tests).
    static void Reset();
};

}  // namespace engine
