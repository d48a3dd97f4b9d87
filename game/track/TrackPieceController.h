#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "game/track/PieceType.h"

namespace game {

class TrackPiece;
class Track;

/// The registry of every piece object by type and the two choices behind every extension of the chain:
/// the next type after a piece (`MoveForward`) and the free object of a type to use
/// (`GetRandomTrackPieceByType`). Draws use the shared random generator.
class TrackPieceController {
public:
    /// The single instance (owned by the service registry), created on first use.
    static TrackPieceController& Instance();

    /// Every registered piece object, each list ordered by ascending `zMinimum` (ties: newest first).
    static std::map<PieceType, std::vector<TrackPiece*>> trackPieces;

    /// Candidate types of the latest choice.
    std::vector<PieceType> activePieceTypes;
    /// Running totals of the candidates' weights (a weight of 0 or less counts 0), one per entry of
    /// `activePieceTypes`; a draw in [0, total) picks the first entry whose total exceeds it.
    std::vector<std::int64_t> cumulativeWeights;
    /// Turn and junction spacing rules on (copied from the track at its creation).
    bool limitTurns = true;
    float lastEvnIdSetDistance = 0;
    /// The track whose spacing, active list and second-lap distance the choices read; none: the scene's.
    Track* track = nullptr;

    /// Registers a piece under its type (called by every piece at creation).
    static void AddToChunks(TrackPiece* newPiece);
    /// Takes a piece out of the registry (called when a piece object is destroyed).
    static void RemoveFromChunks(TrackPiece* piece);

    /// Candidates = [`ZForestStaight`] (track restart).
    void Initialize(float z);
    /// The next type after `previousPiece` (queue head first, then the rules); `z` is used in the log only.
    PieceType MoveForward(TrackPiece* previousPiece, float z, std::vector<PieceType>* queueList, int turn);
    /// A free object of the type (falling back to other candidate types), or none.
    TrackPiece* GetRandomTrackPieceByType(TrackPiece* previousPiece, PieceType type, bool alternate);
    /// Rebuilds `cumulativeWeights` from the candidates and their weights.
    void Recalculate();
    /// A weighted draw among the candidates; `ZMaxx` (logged) when nothing can be drawn.
    PieceType GetRandomActive();
    bool CanDeliver() const { return !cumulativeWeights.empty() && cumulativeWeights.back() > 0; }
    /// The weighted choice behind both draws: an index into the running totals, drawn with the shared
    /// generator. Weights are never expanded into a list, so any weight costs the same; while the total
    /// fits an int the draw is the one a list holding each index weight times would give.
    static std::size_t DrawWeighted(const std::vector<std::int64_t>& totals);
    /// The first registered `Tutorial` piece, or none (logged).
    TrackPiece* TutorialTrackPiece() const;
    /// The straight of an environment (the fallback of an impossible choice).
    static PieceType StraightOf(int env);

private:
    Track* TrackInUse() const;
    bool IsFree(const TrackPiece* piece, const Track* t) const;

    // The draw's candidate lists, kept for their room: a piece is chosen every few frames.
    std::vector<std::size_t> candidates_;
    std::vector<std::int64_t> totals_;
};

}  // namespace game
