/*
 * Adds up the straight distances between neighbouring path locations, leaving out a gap when
 * either of its ends is null.
 */
#include "game/track/TrackPieceData.h"

#include <glm/geometric.hpp>

namespace game {

void TrackPieceData::CalcEstimateLength() {
    float length = 0;
    for (std::size_t i = 1; i < PathLocations.size(); ++i)
        if (PathLocations[i - 1] && PathLocations[i])
            length += glm::distance(PathLocations[i - 1]->position(), PathLocations[i]->position());
    EstimateLength = length;
}

}  // namespace game
