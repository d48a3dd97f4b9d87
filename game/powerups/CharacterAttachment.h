#pragma once
#include "engine/routine/Routine.h"

namespace game {

/// Base of the worn power-ups (hoverboard, shield, super shoes, coin magnet, double score, mine cart).
/// While worn, its routine (`Begin`) is stepped once per frame by the run's collection; the routine ends
/// by itself when its timer runs out or when `stop` asks it to.
class CharacterAttachment {
public:
    enum StopFlag { NONE = 0, STOP = 1, STOP_NO_EFFECTS = 2 };

    virtual ~CharacterAttachment() = default;
    /// The attachment's run. Base: yields once, then ends.
    virtual engine::Routine Begin();
    /// Base: marks it paused, so that the collection does not step it.
    virtual void Pause() { isPaused = true; }
    /// Drops the active state at once, without end effects. Base: nothing.
    virtual void Reset() {}
    /// Base: clears the paused mark.
    virtual void Resume() { isPaused = false; }
    /// Whether it is paused while a jetpack, sprint or spring jump runs.
    virtual bool ShouldPauseInFlypack() const { return false; }

    /// Its name in the log ("shield", "coin magnet" ...).
    virtual const char* LogName() const { return "power-up"; }

    bool IsPaused() const { return isPaused; }

    /// The stop request the running routine reads at each step; kept until the next start resets it.
    StopFlag stop = NONE;
    /// Marked by the routine while it runs.
    bool isActive = false;
    bool isPaused = false;
};

}  // namespace game
