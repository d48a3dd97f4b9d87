#pragma once
// The power-up spawn points of the piece templates.
#include "game/track/PieceTemplates.h"

namespace game::pieces {

/// A power-up spawn point at `position` (in the lane the draw gives at each lay with `lanes`), holding
/// one candidate pickup of each kind; `outTunnel` false for one inside a tunnel (never a sprint there).
PieceTemplates::Group PowerupSpot(engine::Vec3 position, bool outTunnel = true, bool lanes = false);

/// A ride's pickup standing in a straight at `z`, in a lane drawn at each lay: on one lay in six a jetpack,
/// on one in twelve a spring pad; on one in six each, super shoes or a super mystery box in the middle
/// lane; otherwise nothing.
PieceTemplates::Group RideSpot(float z);

}  // namespace game::pieces
