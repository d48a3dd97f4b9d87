#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

/// The authored path of a track piece, on the piece's own object.
class TrackPieceData final : public engine::Component {
public:
    std::vector<engine::Transform*> PathLocations;
    /// The alternate (right-hand) route of a junction; empty otherwise.
    std::vector<engine::Transform*> Alternate_PathLocations;
    /// Objects shown only while the runner is invincible.
    std::vector<engine::Transform*> InvincibleObjects;
    std::vector<engine::Transform*> InvincibleEffects;
    std::vector<engine::Vec3> CameraDirectionVectors;
    std::vector<engine::Vec3> CameraPositionOffsets;
    /// The authored length.
    float EstimateLength = 0;

    /// Authoring: `EstimateLength` = the sum of the distances between consecutive path locations.
    void CalcEstimateLength();
};

}  // namespace game
