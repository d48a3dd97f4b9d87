/*
 * Decides what extends the chain in two stages: MoveForward settles a type, then
 * GetRandomTrackPieceByType finds a free object of it. Both work on activePieceTypes and
 * cumulativeWeights, which must stay parallel, so Recalculate follows a change to the candidates
 * before the next draw. The second stage strikes out a type that has no usable object and draws
 * again from the rest. A type taken from the queue leaves the candidates of the previous choice in
 * place, and those then serve as its fallback.
 */
#include "game/track/TrackPieceController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "game/profile/QelmoJson.h"
#include "game/profile/WeightedChoice.h"
#include "game/track/Track.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"

namespace game {

std::map<PieceType, std::vector<TrackPiece*>> TrackPieceController::trackPieces;

TrackPieceController& TrackPieceController::Instance() { return engine::Services::Get<TrackPieceController>(); }

void TrackPieceController::AddToChunks(TrackPiece* newPiece) {
    if (!newPiece) return;
    std::vector<TrackPiece*>& list = trackPieces[newPiece->pieceType];
    // Inserting before the first entry that is not smaller keeps the order: a new 100 in [0, 100,
    // 300] lands at index 1, ahead of the older 100.
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const TrackPiece* p) { return p->zMinimum >= newPiece->zMinimum; });
    list.insert(at, newPiece);
}

void TrackPieceController::RemoveFromChunks(TrackPiece* piece) {
    const auto it = trackPieces.find(piece->pieceType);
    if (it == trackPieces.end()) return;
    std::erase(it->second, piece);
    // No type keeps an empty list, so finding a key means that at least one object is registered.
    if (it->second.empty()) trackPieces.erase(it);
}

void TrackPieceController::Initialize(float /*z*/) {
    activePieceTypes = {PieceType::ZForestStaight};
    lastEvnIdSetDistance = 0;
    Recalculate();
}

PieceType TrackPieceController::StraightOf(int env) {
    // None and numbers outside the listed environments leave the switch and get the forest
    // straight.
    switch (static_cast<EnvType>(env)) {
        case EnvType::Mine: return PieceType::ZMineStaight;
        case EnvType::Rock: return PieceType::ZRockStaight;
        case EnvType::Snow: return PieceType::ZSnowStaight;
        case EnvType::Forest:
        case EnvType::None: break;
    }
    return PieceType::ZForestStaight;
}

Track* TrackPieceController::TrackInUse() const { return track ? track : Track::Instance(); }

PieceType TrackPieceController::MoveForward(TrackPiece* previousPiece, float z, std::vector<PieceType>* queueList,
                                            int turn) {
    // A queued type skips the spacing, environment and turn balance rules, and is removed from the
    // caller's list.
    if (queueList && !queueList->empty()) {
        const PieceType head = queueList->front();
        queueList->erase(queueList->begin());
        return head;
    }
    const EnvType env = previousPiece->envType;
    const EnvData* e = TrackDatas::FindEnvData(env);
    if (!e) {
        engine::Log::Error("No environment record for " + std::string(EnvTypeName(env)) + ": laying its straight.");
        return StraightOf(static_cast<int>(env));
    }
    Track* t = TrackInUse();
    int minTurns = e->MinDistanceBetweenTurns;
    int maxTurns = e->MaxDistanceBetweenTurns;
    int minJunctions = e->MinDistanceBetweenJunctions;
    if (t) {
        // This call must come before the reads below, so that they see the track's limits for this
        // environment. The record's own limits serve only when there is no track.
        t->SetEnvSetLimitData(env);
        minTurns = t->MinDistanceBetweenTurns;
        maxTurns = t->MaxDistanceBetweenTurns;
        minJunctions = t->MinDistanceBetweenJunctions;
    }

    const float dE = previousPiece->DistanceSinceLastEnvironmentChange;
    const float dT = previousPiece->DistanceSinceLastTurn;
    const float dJ = previousPiece->DistanceSinceLastJunction;
    const bool canChange = dE > static_cast<float>(e->minLength);
    bool turnOk = true, turnDue = false, junctionDue = false, allowTurn = true;
    if (limitTurns) {
        turnOk = dT >= static_cast<float>(minTurns);
        turnDue = turnOk && dT >= static_cast<float>(maxTurns);
        // A junction takes precedence over a turn. With minTurns 50, maxTurns 200 and minJunctions
        // 600, a dT of 220 and a dJ of 650 make a junction due and clear turnDue.
        if (turnOk && dJ > static_cast<float>(minJunctions)) {
            junctionDue = true;
            turnDue = false;
        }
        allowTurn = e->allowTurn;
        turnOk = turnOk && allowTurn;
        turnDue = turnDue && allowTurn;
        junctionDue = junctionDue && allowTurn;
    }
    // A fork turns both ways: once the chain has turned too far one way, no fork fits the balance, and a
    // fork due then gives way to the ordinary choice (a turn back among its candidates) rather than to a
    // content error with the straight.
    if (junctionDue && !(turn < 3 && turn >= -2)) {
        junctionDue = false;
        // turnDue was cleared in favour of the junction, so it is worked out again; turnOk already
        // includes allowTurn.
        turnDue = turnOk && dT >= static_cast<float>(maxTurns);
    }
    // A forced environment change waits while a turn or junction is due, since the filters below
    // would otherwise leave no type that meets both demands.
    const bool mustChange = !turnDue && !junctionDue && canChange && dE > static_cast<float>(e->maxLength);

    activePieceTypes.clear();
    for (int i = 0; i < kPieceTypeCount; ++i) {
        const auto type = static_cast<PieceType>(i);
        const auto registered = trackPieces.find(type);
        if (registered == trackPieces.end() || registered->second.empty()) continue;
        const PieceTypeDefine* d = TrackDatas::FindDefineByType(type);
        if (!d || !d->isNormal) continue;
        const bool transition = d->IsTransition();
        const bool anyTurn = d->IsTurnLeft || d->IsTurnRight || d->IsJunction;
        if (mustChange && !(transition && d->LastEnvType == env)) continue;
        if (turnDue && !(d->IsTurnLeft || d->IsTurnRight)) continue;
        if (junctionDue) {
            // With the spacing rules on, junctions are candidates only when one is due; with them
            // off, they compete like other types.
            if (!d->IsJunction) continue;
        } else if (limitTurns && d->IsJunction) {
            continue;
        }
        // A transition must start from the current environment, lead to one listed in postEnvSets,
        // and come after more than minLength of the current one.
        if (transition && !(canChange && d->LastEnvType == env &&
                            std::find(e->postEnvSets.begin(), e->postEnvSets.end(), d->EnvType) != e->postEnvSets.end()))
            continue;
        if (!turnOk && anyTurn) continue;
        // Left turns need a balance below 3 and right turns one of at least -2, while a junction
        // must pass both tests. At 3, left turns and junctions drop out and right turns remain.
        if (!(allowTurn && turn < 3) && (d->IsTurnLeft || d->IsJunction)) continue;
        if (!(allowTurn && turn >= -2) && (d->IsTurnRight || d->IsJunction)) continue;
        if (!transition && d->EnvType != env) continue;
        activePieceTypes.push_back(type);
    }
    if (activePieceTypes.empty()) {
        engine::Log::Error("Cannot Find a valid piece at distance " + QelmoJson::Serializer::FormatSingle(z) + " in world");
        return StraightOf(static_cast<int>(env));
    }
    Recalculate();
    if (!CanDeliver()) {
        // Every candidate weighs 0 or less: a content error, answered with the environment's straight.
        engine::Log::Error("None of TrackPiece can be Selected.");
        return StraightOf(static_cast<int>(env));
    }
    return GetRandomActive();
}

// A piece counts as free when it lies below y = -500 and is not in the track's active list; either
// test alone can rule it out.
bool TrackPieceController::IsFree(const TrackPiece* piece, const Track* t) const {
    if (t && t->IsPieceInActivePieces(piece)) return false;
    return piece->transform().position().y < -500.0f;
}

TrackPiece* TrackPieceController::GetRandomTrackPieceByType(TrackPiece* previousPiece, PieceType type,
                                                            bool /*alternate*/) {
    const Track* t = TrackInUse();
    const float secondLaps = t ? t->SecondLapsDistance : 16000.0f;
    std::vector<std::size_t>& candidates = candidates_;
    std::vector<std::int64_t>& totals = totals_;
    for (;;) {
        const auto registered = trackPieces.find(type);
        // A type with no registered object ends the search at once, without trying the other
        // candidates.
        if (registered == trackPieces.end()) return nullptr;
        const std::vector<TrackPiece*>& list = registered->second;
        candidates.clear();
        totals.clear();
        std::int64_t total = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const TrackPiece* p = list[i];
            if (!IsFree(p, t)) continue;
            // The zMinimum to zMaximum range of a native piece is measured from the last
            // environment change, that of other pieces along the whole track. A native range of 0
            // to 200 thus opens again after each change.
            const float a = p->isNative ? previousPiece->DistanceSinceLastEnvironmentChange : previousPiece->lastZ;
            if (p->isSecondLaps && !(previousPiece->lastZ > secondLaps)) continue;
            if (p->zMinimum <= a && a <= p->zMaximum && p->probability > 0) {
                // Probabilities 5, 0 and 15 give two candidates with totals 5 and 20: a draw of 0
                // to 4 takes the first, 5 to 19 the second.
                total += p->probability;
                candidates.push_back(i);
                totals.push_back(total);
            }
        }
        if (!candidates.empty()) return list[candidates[DrawWeighted(totals)]];
        // Striking the type out makes the list shorter with each redraw, so the loop comes to an
        // end.
        std::erase(activePieceTypes, type);
        if (activePieceTypes.empty()) {
            engine::Log::Error("None of TrackPiece can be Selected.");
            return nullptr;
        }
        Recalculate();
        type = GetRandomActive();
    }
}

void TrackPieceController::Recalculate() {
    cumulativeWeights.clear();
    std::int64_t total = 0;
    for (const PieceType type : activePieceTypes) {
        const PieceTypeDefine* d = TrackDatas::FindDefineByType(type);
        // A type without a record weighs 1. Weights 3, -1 and 2 give totals 3, 3 and 5, so the
        // middle entry keeps its index but cannot be drawn.
        total += std::max(d ? d->probability : 1, 0);
        cumulativeWeights.push_back(total);
    }
}

std::size_t TrackPieceController::DrawWeighted(const std::vector<std::int64_t>& totals) {
    return WeightedChoice::Draw(totals, engine::Random::Shared());
}

PieceType TrackPieceController::GetRandomActive() {
    const std::size_t index = DrawWeighted(cumulativeWeights);
    if (index >= activePieceTypes.size()) {
        engine::Log::Error("None of TrackPiece can be Selected.");
        return PieceType::ZMaxx;
    }
    return activePieceTypes[index];
}

TrackPiece* TrackPieceController::TutorialTrackPiece() const {
    const auto it = trackPieces.find(PieceType::Tutorial);
    if (it == trackPieces.end() || it->second.empty()) {
        engine::Log::Error("There do not have a TutorialTrackPiece.");
        return nullptr;
    }
    return it->second.front();
}

}  // namespace game
