#pragma once
// Helpers shared by the game benchmarks.
#include <sys/resource.h>

#include "engine/app/Application.h"
#include "game/run/CharacterState.h"
#include "game/run/Game.h"
#include "game/run/Running.h"

namespace bench {

/// Peak resident memory of this process so far, in MB.
inline double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

/// Starts a run and steps frames until the running state is current (600 frames at most).
inline void StartRunning(engine::Application& app, game::Game& game) {
    game.StartNewRun(false);
    for (int i = 0; i < 600 && game.GetCharacterState() != static_cast<game::CharacterState*>(game.GetRunning()); ++i)
        app.RunFrame();
}

}  // namespace bench
