#pragma once

namespace game {

/// The loading screen's state that the front screen waits for.
struct LoadScene {
    /// Set once the loading screen has finished; the screen controller shows the front screen after it.
    static inline bool finished = false;
};

}  // namespace game
