#pragma once
#include <functional>

#include "engine/scene/Transform.h"

namespace game {

class Track;
class TrackPiece;

/// A headless runner for tests, soaks and tools: advances a track z along the laid chain as the runner
/// does (laying ahead before every step, raising the pieces' segment events, passing to the next piece
/// and dropping what lies behind), without physics, input or a character.
class ChainCursor {
public:
    /// Starts on `start` at its start z (the root of a run after `Track::CreateTrackRoot`).
    ChainCursor(Track& track, TrackPiece* start);

    /// Which route to take at a junction: true for the alternate (right) one. Default: the shared random
    /// generator, even chance.
    std::function<bool(TrackPiece& junction)> chooseAlternate;
    /// Longest move between two walks of the chain (one frame at run speed).
    float stepLength = 12;

    /// Moves `distance` forward in steps of at most `stepLength`; answers false when the chain could not
    /// be extended (the cursor then stays at the end of the last piece).
    bool Advance(float distance);
    TrackPiece* piece() const { return piece_; }
    float z() const { return z_; }
    int segment() const { return segment_; }
    /// The point of the path centre line at the cursor.
    engine::Vec3 Position() const;

private:
    bool Step(float dz);
    void EnterSegments(int upTo);

    Track& track_;
    TrackPiece* piece_;
    float z_ = 0;
    int segment_ = 0;
};

}  // namespace game
