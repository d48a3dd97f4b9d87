#pragma once

namespace game {

/// The mine-cart ride.
class Tramcar {
public:
    static bool IsActive() { return active; }
    /// Ends the ride's display without effects (menu and run resets).
    static void SetTramcarDeActive() { active = false; }
    static inline bool active = false;
};

}  // namespace game
