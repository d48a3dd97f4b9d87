#pragma once
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace game {

/// The mine-cart ride.
class Tramcar {
public:
    static bool IsActive() { return active; }
    /// Ends the ride's display without effects (menu and run resets).
    static void SetTramcarDeActive() { active = false; }
    static inline bool active = false;
    /// The runner reaches the cart: the listener answers how many seconds the cart waits before the
    /// runner is in it (0 or less: no wait).
    static inline engine::Event<float(engine::GameObject*)> OnEnterTramcar;
    /// The ride ends with its effects.
    static inline engine::Event<void()> OnExitTramcar;
};

}  // namespace game
