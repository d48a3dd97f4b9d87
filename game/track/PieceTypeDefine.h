#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/track/EnvType.h"
#include "game/track/PieceType.h"
#include "game/track/TrackPieceTypeCategory.h"

namespace game {

/// What a kind of piece is: its environment, whether it turns, forks or changes environment, what must
/// come before and after it and how often the random choice picks it.
class PieceTypeDefine {
public:
    PieceType pieceType = PieceType::ZForesetFlatIntro;
    /// The random choice may pick the type; other types come only from queues and explicit requests.
    bool isNormal = false;
    /// Environment of the piece; for a transition, the environment it leads into.
    game::EnvType EnvType = game::EnvType::Mine;
    /// For a transition, the environment it leaves; otherwise equal to `EnvType`.
    game::EnvType LastEnvType = game::EnvType::Mine;
    bool IsSquare = false;
    bool IsTurnLeft = false;
    bool IsTurnRight = false;
    /// Forks into a main route (left) and an alternate route (right).
    bool IsJunction = false;
    bool IsSlope = false;
    TrackPieceTypeCategory TrackCategory = TrackPieceTypeCategory::kTrackPieceCategoryNormal;
    /// For a junction: the type attached on both routes after it.
    PieceType AfterJunctionPiece = PieceType::ZForesetFlatIntro;
    PieceType CompoundPieceMiddleType = PieceType::ZForesetFlatIntro;
    PieceType CompoundPieceEndType = PieceType::ZForesetFlatIntro;
    int CompoundPieceMinMiddleCount = 0;
    /// Inclusive.
    int CompoundPieceMaxMiddleCount = 0;
    /// Types attached, in order, before a piece of this type.
    std::vector<PieceType> PrePieces;
    /// Types attached, one per laying step, after a piece of this type.
    std::vector<PieceType> PostPieces;
    /// Weight in the random choice; 0 or less is never chosen.
    int probability = 1;

    bool IsTransition() const {
        return TrackCategory == TrackPieceTypeCategory::kTrackPieceCategoryEnvironmentEndToStart;
    }

    /// Overwrites the fields that the inner JSON object text names and keeps the others; answers false
    /// when the text is not a JSON object.
    bool Load(std::string_view json);
    /// The inner JSON object text of the record.
    std::string ToJson() const;
};

}  // namespace game
