#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/track/PieceType.h"

namespace game {

/// Fixed piece types queued at the start of every run (scene setting of the track).
class TrackSegment final : public engine::Component {
public:
    std::vector<PieceType> pieces;

    /// Appends all of `pieces` to the list.
    void Popularize(std::vector<PieceType>& list) const { list.insert(list.end(), pieces.begin(), pieces.end()); }
};

}  // namespace game
