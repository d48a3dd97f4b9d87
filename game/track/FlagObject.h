#pragma once
#include "engine/scene/Component.h"

namespace game {

/// Marks an obstacle that the track hides when it clears the road ahead of the runner.
class FlagObject final : public engine::Component {};

}  // namespace game
