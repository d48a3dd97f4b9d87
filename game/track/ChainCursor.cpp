/*
 * Walks a point along the chain of laid pieces. `Advance` cuts the distance into steps; each
 * `Step` lays track ahead, crosses into following pieces while the target lies past the current
 * end, then finds the segment under the new z. `EnterSegments` raises the segments passed on the
 * way and settles the route at a junction.
 */
#include "game/track/ChainCursor.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"

namespace game {

ChainCursor::ChainCursor(Track& track, TrackPiece* start) : track_(track), piece_(start) {
    if (piece_) z_ = piece_->StartZ();
    chooseAlternate = [](TrackPiece&) { return engine::Random::RangeInt(0, 2) == 1; };
}

engine::Vec3 ChainCursor::Position() const {
    if (!piece_) return engine::Vec3(0.0f);
    return engine::Vec3(piece_->GetPosition(0, z_, nullptr, piece_->UseAlternaterGeneratedPath));
}

bool ChainCursor::Advance(float distance) {
    while (distance > 0) {
        const float dz = std::min(distance, stepLength);
        if (!Step(dz)) return false;
        distance -= dz;
    }
    return true;
}

bool ChainCursor::Step(float dz) {
    if (!piece_) return false;
    track_.LayTrackChunks(piece_, z_, track_.aheadDistance, 0, 0);
    piece_->EnsurePath();
    float target = z_ + dz;
    while (target > piece_->lastZ) {
        // The last segment of a path has index size − 2. The remaining segments are raised before
        // the next piece is read, because entering segment 2 may choose the alternate route.
        EnterSegments(static_cast<int>(piece_->PathInUse().size()) - 2);
        TrackPiece* next = piece_->UseAlternaterGeneratedPath && piece_->Alternate_NextTrackPiece
                               ? piece_->Alternate_NextTrackPiece
                               : piece_->NextTrackPiece;
        if (!next) {
            z_ = piece_->lastZ;
            return false;
        }
        piece_ = next;
        segment_ = 0;
        track_.CleanupTrackPieces(z_);
        track_.LayTrackChunks(piece_, z_, track_.aheadDistance, 0, 0);
        piece_->EnsurePath();
        if (piece_->GeneratedPath.size() < 2) return false;
        // The next piece starts at its own start z; lengths measured by the spline may differ slightly.
        target = std::max(target, piece_->StartZ());
    }
    z_ = target;
    const std::vector<engine::Vec3>& path = piece_->PathInUse();
    float s = piece_->lastZ;
    int seg = static_cast<int>(path.size()) - 2;
    while (seg > 0) {
        // Lengths are taken off from the end: with `lastZ` 100 and segments of 10, z 85 lies
        // before the start at 90 and the search stops at 80, the last segment but one.
        s -= glm::distance(path[static_cast<std::size_t>(seg)], path[static_cast<std::size_t>(seg) + 1]);
        if (s <= z_) break;
        --seg;
    }
    EnterSegments(seg);
    return true;
}

void ChainCursor::EnterSegments(int upTo) {
    while (segment_ < upTo) {
        ++segment_;
        piece_->SetCurrentSegment(segment_);
        if (segment_ == 2 && piece_->IsJunction()) {
            // The chooser is asked even when there is no alternate path; the main route is then
            // taken, as it is with no chooser set.
            const bool alternate = chooseAlternate && chooseAlternate(*piece_) && !piece_->Alternate_GeneratedPath.empty();
            piece_->UseAlternaterGeneratedPath = alternate;
            track_.CleanupWhenTurnOnJunction(piece_, !alternate);
        }
    }
}

}  // namespace game
