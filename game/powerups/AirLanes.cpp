/*
 * Picks the lane a swipe leads to and slides the runner's lateral offset there over several
 * frames. Lanes lie at -1, 0 and 1 times the lane offset.
 */
#include "game/powerups/AirLanes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/run/Character.h"
#include "game/run/FollowMath.h"

namespace game::airlanes {

// Rounding first lets a move start between lanes: from 0.4 lanes, a movement of 1 gives lane 1.
// From lane 1 the same movement is clamped to lane 1.
float TargetOffset(float x, int movement) {
    const float lane = static_cast<float>(Character::Defaults::laneOffset);
    const float nearest = std::round(x / lane);
    return std::clamp(nearest + static_cast<float>(movement), -1.0f, 1.0f) * lane;
}

engine::Routine Step(Character& runner, int movement, float duration) {
    const float from = runner.NextCharPos.x;
    const float to = TargetOffset(from, movement);
    // A swipe past the outer lane ends here, before the dodge event.
    if (to == from) co_return;
    runner.NotifyOnChangeTrack(to > from ? Character::OnChangeTrackDirection::Right : Character::OnChangeTrackDirection::Left);
    for (float progress = 0; progress < 1;) {
        progress = duration > 0 ? std::min(1.0f, progress + engine::Time::deltaTime() / duration) : 1.0f;
        runner.NextCharPos.x = FollowMath::Lerp(from, to, progress);
        co_yield 0;
    }
}

}  // namespace game::airlanes
