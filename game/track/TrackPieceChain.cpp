// Extending the chain after a track piece.
#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/track/Track.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"
#include "game/track/TrackPieceController.h"
#include "game/track/TrackPieceData.h"

namespace game {

// A waiting run in PostPieces comes before any new choice. Otherwise MoveForward picks a type, its
// PrePieces go down first, and whatever must follow is stored on the piece just laid for the next
// call made on that piece.
void TrackPiece::AttachRandomPiece(bool /*alternateRoute*/, std::vector<PieceType>* queueList, int turn) {
    if (!PostPieces.empty()) {
        std::vector<PieceType> pending = std::move(PostPieces);
        PostPieces.clear();
        TrackPiece* next = AttachPiece(pending.front(), false);
        // The rest of the run travels along the chain: pending [A, B, C] lays A here and leaves
        // [B, C] on it, so the next call on that piece lays B.
        if (next && pending.size() > 1) next->PostPieces.assign(pending.begin() + 1, pending.end());
        return;
    }
    TrackPieceController& controller = TrackPieceController::Instance();
    const PieceType type = controller.MoveForward(this, lastZ, queueList, turn);
    const PieceTypeDefine* record = TrackDatas::FindDefineByType(type);
    if (!record) {
        engine::Log::Error("ERROR!!! '" + std::string(PieceTypeName(type)) + "' is NOT in the current pool! Expect game crash!");
        return;
    }
    TrackPiece* after = this;
    for (PieceType pre : record->PrePieces) {
        // Each lead-in hangs on the one before, so the chosen type must be attached to `after`,
        // not to this piece.
        after = after->AttachPiece(pre, false);
        if (!after) return;
    }
    TrackPiece* n = after->AttachPiece(type, false);
    if (!n) {
        engine::Log::Error("ERROR!!! '" + std::string(PieceTypeName(type)) +
                           "' has no piece objects to lay! Expect game crash!");
        return;
    }
    // The object laid can be of another type than the one asked for, because
    // GetRandomTrackPieceByType falls back to other candidates. The follow-ups therefore come from
    // the laid piece's own record when it has one.
    const PieceTypeDefine& d = n->define ? *n->define : *record;
    if (d.TrackCategory == TrackPieceTypeCategory::kTrackPieceCategoryCompoundPieceStart) {
        const int count = engine::Random::RangeInt(d.CompoundPieceMinMiddleCount, d.CompoundPieceMaxMiddleCount + 1);
        // A negative count would turn into a huge size in the cast, so it is held at 0. With a
        // minimum of 2 and a maximum of 4, the run gets 2, 3 or 4 middles and then the end.
        n->PostPieces.assign(static_cast<std::size_t>(std::max(count, 0)), d.CompoundPieceMiddleType);
        n->PostPieces.push_back(d.CompoundPieceEndType);
    } else if (d.IsJunction) {
        n->AttachPiece(d.AfterJunctionPiece, false);
        n->AttachPiece(d.AfterJunctionPiece, true);
    } else if (!d.PostPieces.empty()) {
        n->PostPieces = d.PostPieces;
    }
}

TrackPiece* TrackPiece::AttachPiece(PieceType newPieceType, bool alternate) {
    TrackPiece* piece = TrackPieceController::Instance().GetRandomTrackPieceByType(this, newPieceType, alternate);
    if (!piece) {
        engine::Log::Error("There is null Piece Attached: " + std::string(PieceTypeName(newPieceType)));
        return nullptr;
    }
    return AttachPiece(piece, alternate);
}

TrackPiece* TrackPiece::AttachPiece(TrackPiece* newPiece, bool alternate) {
    if (!newPiece) return nullptr;
    newPiece->Activate();
    // A piece with fewer than two path locations has no path to measure, so its zSize stands in.
    const float length = (newPiece->pieceData && newPiece->pieceData->PathLocations.size() > 1) ? newPiece->EstimateLength : newPiece->zSize;
    (alternate ? Alternate_NextTrackPiece : NextTrackPiece) = newPiece;
    newPiece->PreviousTrackPiece = this;
    LayTrackPiecePosition(*newPiece, alternate);
    newPiece->DistanceSinceLastTurn = newPiece->IsTurn() ? 0.0f : DistanceSinceLastTurn + length;
    newPiece->DistanceSinceLastJunction = newPiece->IsJunction() ? 0.0f : DistanceSinceLastJunction + length;
    // lastZ is the track z at the far end of a piece; GetCharacterZ and GetPosition measure back
    // from it.
    newPiece->lastZ = lastZ + length;
    newPiece->DistanceSinceLastEnvironmentChange =
        newPiece->IsEnvironmentEndToStart() ? 0.0f : DistanceSinceLastEnvironmentChange + length;
    if (PreviousTrackPiece && !alternate) {
        try {
            // This builds the path of this piece, not of the new one: the curve needs the next
            // piece linked and already in position, so it must come after LayTrackPiecePosition.
            CreateSpline();
        } catch (const std::exception& e) {
            engine::Log::Error("Exception calling CreateSpline() , previousTrackPiece=" +
                               std::string(PieceTypeName(PreviousTrackPiece->pieceType)) + " exception = " + e.what());
            throw;
        }
    }
    Track* t = GetComponentInParent<Track>();
    if (!t) t = Track::Instance();
    if (t) t->LayTrackPiece(newPiece);
    return newPiece;
}

}  // namespace game
