/*
 * Changes the lanes of the checkpoint candidates and restores them. The first change saves the
 * authored lanes, `FollowMirror` starts from these unless a selector has set the lanes, and
 * `Reset` writes them back.
 */
#include "game/track/CheckPoint.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

namespace {

int Lane(int lane) { return std::clamp(lane, 0, 2); }

}  // namespace

void CheckPoint::KeepAuthored() {
    // Must run before a write to `points`. If the number of points has changed, the saved lanes no
    // longer match and are taken anew.
    if (authored_ && authored_->size() == points.size()) return;
    authored_.emplace();
    for (const TrackPiece::TrackCheckPoint& p : points) authored_->push_back(Lane(p.TrackNumber));
}

void CheckPoint::SetPointBySelectorOffset(int lane) {
    KeepAuthored();
    parameter = lane;
    selected_ = true;
    for (TrackPiece::TrackCheckPoint& p : points) p.TrackNumber = Lane(lane);
}

void CheckPoint::SetPointByMirror(int m) {
    KeepAuthored();
    parameter = m;
    // For m = −1, lane 2 gives −1 × 1 + 1 = 0 and lane 1 stays 1.
    for (TrackPiece::TrackCheckPoint& p : points) p.TrackNumber = Lane(m * (p.TrackNumber - 1) + 1);
}

void CheckPoint::FollowMirror(int flip, int orientation) {
    KeepAuthored();
    if (selected_) {
        SetPointByMirror(flip);
        return;
    }
    // Mirroring the current lanes again would undo an earlier mirror: authored lane 2 at
    // orientation −1 must be 0 however often this runs.
    for (std::size_t i = 0; i < points.size(); ++i) points[i].TrackNumber = (*authored_)[i];
    SetPointByMirror(orientation);
}

void CheckPoint::Reset() {
    if (parameter == kNone) return;
    // The written rule (undo the factor, or lane 0 for a selector's lane) sends lane 2 to 3, off the road:
    // the authored lanes come back instead.
    if (authored_ && authored_->size() == points.size())
        for (std::size_t i = 0; i < points.size(); ++i) points[i].TrackNumber = (*authored_)[i];
    selected_ = false;
    parameter = kNone;
}

TrackPiece::TrackCheckPoint CheckPoint::GetRandomCheckPoint() const {
    if (points.empty()) return {};
    return points[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<int>(points.size())))];
}

}  // namespace game
