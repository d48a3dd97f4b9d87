#pragma once
#include "engine/scene/Component.h"

namespace game {

/// The place of a cross-promotion panel in a screen template; it shows nothing and does nothing.
class CrossAdUI final : public engine::Component {};

}  // namespace game
