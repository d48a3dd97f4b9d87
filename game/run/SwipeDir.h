#pragma once
#include "engine/scene/Transform.h"

namespace game {

/// Input directions handed to the character states.
enum class SwipeDir { Up = 0, Down = 1, Left = 2, Right = 3, LeftLean = 4, RightLean = 5, NotLean = 6, None = 7 };

/// One tracked touch: screen positions in pixels (z = 0) and game times.
struct Swipe {
    engine::Vec3 start{0.0f};
    engine::Vec3 end{0.0f};
    float startTime = 0;
    float endTime = 0;
};

/// How the current crash is handled.
enum class DieType { Hit = 0, Stumble = 1, FixedPoint = 2, None = 3 };

}  // namespace game
