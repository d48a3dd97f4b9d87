#pragma once
#include "engine/routine/Routine.h"

namespace game {

class Character;

/// Lane changes while the runner is carried through the air (jetpack, spring jump): a swipe moves its
/// steering offset one whole lane over `duration` seconds, where on foot the tilt steers it gradually.
namespace airlanes {

/// Lateral offset of the lane the offset `x` is nearest to, moved by `movement` lanes (within the road).
float TargetOffset(float x, int movement);
/// The move of the runner's offset to `TargetOffset` (its dodge event raised at the start).
engine::Routine Step(Character& runner, int movement, float duration);

}  // namespace airlanes
}  // namespace game
