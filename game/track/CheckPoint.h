#pragma once
#include <climits>
#include <vector>

#include "engine/scene/Component.h"
#include "game/track/TrackPiece.h"

namespace game {

/// Checkpoint candidates on a track object; their lanes follow the lane selector and mirror choices of
/// the randomizer pass, and the track draws one of them when the piece is laid.
class CheckPoint final : public engine::Component {
public:
    static constexpr int kNone = INT_MIN;

    std::vector<TrackPiece::TrackCheckPoint> points;
    /// The last lane or mirror factor applied; `kNone` when none.
    int parameter = kNone;

    /// Every point's lane becomes `lane`.
    void SetPointBySelectorOffset(int lane);
    /// Every point's lane becomes m x (lane - 1) + 1 (m = -1 swaps lanes 0 and 2).
    void SetPointByMirror(int m);
    /// Called when the piece is dropped: undoes the last factor (|parameter| <= 9), or puts every lane to
    /// 0 (|parameter| >= 10); then no parameter. Nothing when there is none.
    void Reset();
    /// One of `points`, drawn uniformly (a default point when there is none).
    TrackPiece::TrackCheckPoint GetRandomCheckPoint() const;
};

}  // namespace game
