#include "game/track/CheckPoint.h"

#include <cstdlib>

#include "engine/core/Random.h"

namespace game {

void CheckPoint::SetPointBySelectorOffset(int lane) {
    parameter = lane;
    for (TrackPiece::TrackCheckPoint& p : points) p.TrackNumber = lane;
}

void CheckPoint::SetPointByMirror(int m) {
    parameter = m;
    for (TrackPiece::TrackCheckPoint& p : points) p.TrackNumber = m * (p.TrackNumber - 1) + 1;
}

void CheckPoint::Reset() {
    if (parameter == kNone) return;
    if (std::abs(parameter) <= 9) {
        for (TrackPiece::TrackCheckPoint& p : points) p.TrackNumber = parameter * (p.TrackNumber - 1) + 1;
    } else {
        for (TrackPiece::TrackCheckPoint& p : points) p.TrackNumber = 0;
    }
    parameter = kNone;
}

TrackPiece::TrackCheckPoint CheckPoint::GetRandomCheckPoint() const {
    if (points.empty()) return {};
    return points[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<int>(points.size())))];
}

}  // namespace game
