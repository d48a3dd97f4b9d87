#pragma once
#include <cstddef>

namespace engine {

/// Presses of the pointer on the scene's colliders, seen through the main camera (`ColliderPointer`),
/// delivered to every component of the collider's object that implements this (enabled or not, as the
/// trigger calls are).
class PointerReceiver {
public:
    PointerReceiver() { ++alive_; }
    PointerReceiver(const PointerReceiver&) = delete;
    PointerReceiver& operator=(const PointerReceiver&) = delete;
    virtual ~PointerReceiver() { --alive_; }

    /// The pointer went down on a collider of the object.
    virtual void OnPointerDown() {}
    /// The pointer that went down on the object came up or was cancelled, wherever it is now.
    virtual void OnPointerUp() {}

    /// Receivers alive: while there are none, presses are not cast into the scene at all.
    static std::size_t alive() { return alive_; }

private:
    inline static std::size_t alive_ = 0;
};

}  // namespace engine
