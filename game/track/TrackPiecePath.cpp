// The path of a track piece: generated path, track z mapping and the segment events.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/ScratchVector.h"
#include "game/track/CRSpline.h"
#include "game/track/TrackPiece.h"

namespace game {

// These events are static, so a subscriber hears them from every piece and tells the pieces apart
// by the first argument.
engine::Event<void(TrackPiece*, int)> TrackPiece::onWillTurnNextSegment;
engine::Event<void(TrackPiece*, int)> TrackPiece::onDoTurn;
engine::Event<void(TrackPiece*, int)> TrackPiece::onDoTurnEnd;
engine::Event<void(TrackPiece*, int)> TrackPiece::onEnvSetChange;

namespace {

constexpr float kNeighbourReach = 2.0f;

// Keeps the direction to the neighbour but limits its distance to 2: a neighbour 10 away is moved
// to 2 away, one 1.5 away stays. A zero distance takes the second branch, so nothing is divided by
// zero.
engine::Vec3 PullTowards(const engine::Vec3& end, const engine::Vec3& neighbour) {
    const engine::Vec3 d = neighbour - end;
    const float len = glm::length(d);
    return len > kNeighbourReach ? end + d * (kNeighbourReach / len) : neighbour;
}

float PathLength(const std::vector<engine::Vec3>& path) {
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += glm::distance(path[i - 1], path[i]);
    return total;
}

}  // namespace

// Lays a curve through the locations with three steps per gap, both ends included: 4 locations
// give 6 control points, 9 steps and 10 path points. Fewer than two locations leave `out`
// untouched.
void TrackPiece::BuildPath(const std::vector<engine::Transform*>& locations,
                           const std::vector<engine::Transform*>* before, const std::vector<engine::Transform*>* after,
                           std::vector<engine::Vec3>& out) const {
    const std::size_t n = locations.size();
    if (n < 2) return;
    // The control points live in a lent list (paths are built at every lay), lent on to the spline.
    engine::ScratchVector<engine::Vec3> room;
    std::vector<engine::Vec3>& c = *room;
    c.resize(n + 2);
    for (std::size_t i = 0; i < n; ++i) c[i + 1] = locations[i]->position();
    // A piece is laid at the last location of the route before it, so the location before that
    // last one gives the incoming direction. Without a neighbour the end point is doubled.
    c[0] = before && before->size() > 1 ? PullTowards(c[1], (*before)[before->size() - 2]->position()) : c[1];
    c[n + 1] = after && after->size() > 1 ? PullTowards(c[n], (*after)[1]->position()) : c[n];
    CRSpline spline(std::move(c));
    const int steps = 3 * static_cast<int>(n) - 3;
    out.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) out.push_back(spline.Interp(static_cast<float>(i) / static_cast<float>(steps)));
    // The spline took over the list's storage; moving it back keeps that room with the lent list.
    c = std::move(spline.pts);
}

// Both paths are emptied first, so a piece with nothing after it has none, and GetPosition then
// falls back to the piece's own transform.
void TrackPiece::CreateSpline() {
    GeneratedPath.clear();
    Alternate_GeneratedPath.clear();
    if (!NextTrackPiece) return;
    if (IsSquare()) {
        // Square pieces keep their locations as they are, so the corner is not rounded off.
        for (const engine::Transform* t : PathLocations) GeneratedPath.push_back(t->position());
        if (Alternate_PathLocations.size() > 1)
            for (const engine::Transform* t : Alternate_PathLocations) Alternate_GeneratedPath.push_back(t->position());
    } else {
        // The route of the previous piece that leads here: its alternate route when this piece hangs on its
        // alternate link, so that the start tangent follows the branch actually laid before it.
        const std::vector<engine::Transform*>* before = nullptr;
        if (PreviousTrackPiece)
            before = PreviousTrackPiece->Alternate_NextTrackPiece == this &&
                             PreviousTrackPiece->NextTrackPiece != this
                         ? &PreviousTrackPiece->Alternate_PathLocations
                         : &PreviousTrackPiece->PathLocations;
        BuildPath(PathLocations, before, &NextTrackPiece->PathLocations, GeneratedPath);
        const std::vector<engine::Transform*>* altBefore =
            PreviousTrackPiece ? &PreviousTrackPiece->Alternate_PathLocations : nullptr;
        BuildPath(Alternate_PathLocations, altBefore, &NextTrackPiece->Alternate_PathLocations,
                  Alternate_GeneratedPath);
    }
    GeneratedPathLength = PathLength(GeneratedPath);
    Alternate_GeneratedPathLength = PathLength(Alternate_GeneratedPath);
    // Only the main route counts here; AttachPiece reads this value as the length of a piece it
    // lays.
    EstimateLength = GeneratedPathLength;
}

// The events go out on every call with a matching number, even if the segment has not changed. On
// a square turn with 4 path points, segment 2 raises both onDoTurn and onDoTurnEnd, in that order.
void TrackPiece::SetCurrentSegment(int segment) {
    currentSegment_ = segment;
    if (IsTurn()) {
        if (IsSquare() && segment == 1) onWillTurnNextSegment.Raise(this, 1);
        if (segment == 2) onDoTurn.Raise(this, 2);
        if (segment == static_cast<int>(PathInUse().size()) - 2) onDoTurnEnd.Raise(this, segment);
    }
    // This counts the authored locations, not the generated points: with 4 locations the event
    // comes at segment 2.
    if (IsEnvironmentEndToStart() && segment == static_cast<int>(PathLocations.size()) - 2)
        onEnvSetChange.Raise(this, segment);
}

// Works back from the end of the piece to the start of the current segment, then adds the straight
// distance to the position. With lastZ 100, three gaps of 10 and segment 1, the segment starts at
// 80, and a runner 4 beyond it is at 84.
float TrackPiece::GetCharacterZ(const engine::Vec3& currentPosition) const {
    const std::vector<engine::Vec3>& p = PathInUse();
    if (p.empty()) return lastZ;
    const int last = static_cast<int>(p.size()) - 1;
    const int seg = std::clamp(currentSegment_, 0, last);
    float z = lastZ;
    for (int i = last - 1; i >= seg; --i)
        z -= glm::distance(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(i) + 1]);
    return z + glm::distance(p[static_cast<std::size_t>(seg)], currentPosition);
}

engine::Vec4 TrackPiece::GetPosition(float x, float z, engine::Transform* trans, bool alternate) const {
    const std::vector<engine::Vec3>& p = alternate ? Alternate_GeneratedPath : GeneratedPath;
    if (p.size() < 2) {
        const engine::Vec3 at = transform().position() + transform().right() * x;
        return {at, 0.0f};
    }
    std::size_t k = p.size() - 2;
    float s = lastZ - glm::distance(p[k], p[k + 1]);
    // Searches from the end for the segment that starts before z. With lastZ 100 and gaps of 10, z
    // 85 passes over the start at 90 and stops at 80, 5 into that segment. A z outside the piece
    // extends its first or last segment in a straight line.
    while (k > 0 && !(s < z)) {
        --k;
        s -= glm::distance(p[k], p[k + 1]);
    }
    const engine::Vec3 dir = glm::normalize(p[k + 1] - p[k]);
    const engine::Quat facing = engine::Transform::LookRotation(dir);
    if (trans) trans->SetRotation(facing);
    const engine::Vec3 point = p[k] + dir * (z - s) + (facing * engine::Vec3(1, 0, 0)) * x;
    // The fourth component carries the index of the segment found.
    return {point, static_cast<float>(k)};
}

engine::Vec3 TrackPiece::TurnPoint() const {
    const std::vector<engine::Vec3>& p = PathInUse();
    if (p.size() >= 3) return p[2];
    if (PathLocations.size() >= 3) return PathLocations[2]->position();
    return transform().position();
}

void TrackPiece::LayTrackPiecePosition(TrackPiece& piece, bool alternate) const {
    const std::vector<engine::Transform*>& locations = alternate ? Alternate_PathLocations : PathLocations;
    const engine::Transform* a = locations.empty() ? &transform() : locations.back();
    const engine::Vec3 at = a->position();
    const float yaw = a->eulerAngles().y;
    // The object may still hold a rotation from earlier use, and RotateAround turns it further
    // from there, so it is reset first. Only the yaw is passed on; a tilted end location does not
    // tilt the next piece.
    piece.transform().SetRotation(engine::Quat(1, 0, 0, 0));
    piece.transform().SetPosition(at);
    piece.transform().RotateAround(at, engine::Vec3(0, 1, 0), yaw);
}

}  // namespace game
