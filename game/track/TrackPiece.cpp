/*
 * Prepares a road piece once, then carries it through repeated lays: linked into the chain, faded
 * to opaque as the viewer nears, cleared of obstacles, dropped and laid again. Awake gathers what
 * stays the same between lays (renderers, path locations, sorted checkpoints), and Activate fills
 * the list of renderers waiting to turn opaque. LateUpdate empties that list bit by bit, and
 * Deactivate clears it and puts the fading looks back. Positions along the road are compared
 * through StartZ, so lastZ and EstimateLength must be set before checkpoints are queried or
 * obstacles are hidden by a limit.
 */
#include "game/track/TrackPiece.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/ScratchVector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/track/CheckPoint.h"
#include "game/track/FlagObject.h"
#include "game/track/Randomizer.h"
#include "game/track/Track.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackObject.h"
#include "game/track/TrackPieceController.h"
#include "game/track/TrackPieceData.h"

namespace game {
namespace {

// HideObstacle never moves an obstacle on this layer, whatever limit it is given.
constexpr int kUntouchedLayer = 16;
// Measured along the piece's own up axis and relative to where it stands: an upright piece at
// height 0 ends at -2000.
constexpr float kDropDepth = 2000.0f;
// A height in the space of the obstacle's parent, not in the world.
constexpr float kHiddenY = -5000.0f;

// The track above the piece in the hierarchy wins; the global instance serves a piece that is not
// parented under one. The result can still be null, so callers test it.
Track* TrackOf(const TrackPiece& piece) {
    if (Track* t = piece.GetComponentInParent<Track>()) return t;
    return Track::Instance();
}

}  // namespace

// ---- creation ----

void TrackPiece::Awake() {
    // Without an active upper limit the authored value is overwritten, so a selection test can
    // compare against zMaximum without looking at the flag.
    if (!zMaximumActive) zMaximum = std::numeric_limits<float>::max();
    if (const PieceTypeDefine* d = TrackDatas::FindDefineByType(pieceType)) {
        define = *d;
        envType = d->EnvType;
    }
    // The flag set next lets OnDestroy take out only a piece that was really registered, and only
    // once.
    TrackPieceController::AddToChunks(this);
    registered_ = true;
    std::vector<Randomizer*> randomizers;
    gameObject().GetComponentsInChildren(randomizers, true);
    for (Randomizer* r : randomizers) r->InitializeRandomizer();
    {
        // Room for every obstacle that a drop may hide, made now rather than on the track.
        engine::ScratchVector<FlagObject*> flags;
        // The number of flags below the piece is an upper bound for the hidden list, as each
        // obstacle enters it at most once between restores.
        gameObject().GetComponentsInChildren(*flags, true);
        hiddenObstacles.reserve(flags->size());
    }
    // The lay collects the piece's hooks anew each time: room for them now (the lists stay empty until then).
    gameObject().GetComponentsInChildren(objects, true);
    gameObject().GetComponentsInChildren(points, true);
    objects.clear();
    points.clear();
    // NextCheckPoint and LastCheckPoint stop at the first match of a linear scan, which is the
    // nearest checkpoint only while the list ascends by Z.
    std::sort(CheckPoints.begin(), CheckPoints.end(),
              [](const TrackCheckPoint& a, const TrackCheckPoint& b) { return a.Z < b.Z; });
    UpdateRenders();
    pieceData = GetComponent<TrackPieceData>();
    // A path needs at least two locations to have a direction. With fewer, a straight one is made
    // from two child objects: zSize 40 gives points at local z 0 and 40 and a length of 40.
    if (pieceData && pieceData->PathLocations.size() > 1) {
        PathLocations = pieceData->PathLocations;
        Alternate_PathLocations = pieceData->Alternate_PathLocations;
        EstimateLength = pieceData->EstimateLength;
    } else {
        engine::GameObject& holder = gameObject().scene().CreateObject("PathLocations", &transform());
        engine::GameObject& start = gameObject().scene().CreateObject("start", &holder.transform());
        engine::GameObject& end = gameObject().scene().CreateObject("end", &holder.transform());
        start.transform().SetLocalPosition(engine::Vec3(0.0f));
        end.transform().SetLocalPosition(engine::Vec3(0, 0, zSize));
        PathLocations = {&start.transform(), &end.transform()};
        EstimateLength = zSize;
    }
    // EnsurePath builds a path only while fewer than two points exist, so a new piece must start
    // with none.
    GeneratedPath.clear();
    Alternate_GeneratedPath.clear();
    if (pieceData) {
        InvincibleObjects = pieceData->InvincibleObjects;
        InvincibleEffects = pieceData->InvincibleEffects;
    }
    // Nothing fades while the piece waits, so its per-frame call stays off until it is switched on
    // for a lay.
    SetEnabled(false);
}

void TrackPiece::OnDestroy() {
    if (registered_) TrackPieceController::RemoveFromChunks(this);
    registered_ = false;
}

// ---- life on the chain ----

void TrackPiece::CollectHooks() {
    objects.clear();
    points.clear();
    flaggedObstacles_.clear();
    // One walk of the piece's tree for both lists, each in the order its own search would give (an object's
    // components, then its children depth first, inactive ones included): a piece holds hundreds of objects.
    // The same walk takes the flagged obstacles the way `DeactiveObstaclesRecursive` finds them (below the
    // piece, none below another), so that clearing the road visits only those.
    struct Pending {
        engine::Transform* t;
        bool seekFlags;
    };
    // An explicit stack replaces recursion. Each entry remembers whether a flagged object may
    // still be taken there, because that depends on the ancestors and not on the object itself.
    engine::ScratchVector<Pending> pending;
    pending->push_back({&transform(), true});
    bool root = true;
    while (!pending->empty()) {
        const Pending p = pending->back();
        pending->pop_back();
        engine::GameObject& o = p.t->gameObject();
        // Both calls add to lists that were emptied once before the walk, so the results of all
        // visited objects pile up in visiting order.
        o.GetComponents(objects);
        o.GetComponents(points);
        bool seek = p.seekFlags;
        // A flagged object ends the search below itself: moving it carries its children along, so
        // a flagged child must not be hidden a second time. The piece's own object is skipped,
        // since hiding it would move the whole road.
        if (seek && !root && o.GetComponent<FlagObject>()) {
            flaggedObstacles_.push_back(p.t);
            seek = false;
        }
        root = false;
        const auto& children = p.t->children();
        // The last entry pushed is the first one popped, so children go on in reverse to be
        // visited in their natural order: A, B, C are pushed as C, B, A.
        for (auto c = children.rbegin(); c != children.rend(); ++c) pending->push_back({*c, seek});
    }
    hooksCollected_ = true;
}

// Hooks are collected on the first call only; content added under the piece later needs a new
// CollectHooks to be seen. The type's record is looked up again when creation found none.
void TrackPiece::Activate() {
    if (!hooksCollected_) CollectHooks();
    if (!define)
        if (const PieceTypeDefine* d = TrackDatas::FindDefineByType(pieceType)) {
            define = *d;
            envType = d->EnvType;
        }
    // Every renderer waits again, as indices 0 to n-1. Indices stay valid only while
    // opaqueRendersDic is not rebuilt, which is why ResetRenders empties both lists together.
    handelRenders.clear();
    for (std::size_t i = 0; i < opaqueRendersDic.size(); ++i) handelRenders.push_back(i);
    currentSegment_ = 0;
    tunnelCheckPointLane.reset();
    UseAlternaterGeneratedPath = false;
    PreviousTrackPiece = NextTrackPiece = Alternate_NextTrackPiece = nullptr;
    lastZ = DistanceSinceLastEnvironmentChange = DistanceSinceLastJunction = DistanceSinceLastTurn = 0;
}

// Works on the lists CollectHooks filled, so objects and checkpoints of a piece never laid are not
// touched. The chain links are left as they are; Restart and Activate clear them.
void TrackPiece::Deactivate() {
    if (Track* t = TrackOf(*this)) t->StopActivation(this);
    for (TrackObject* o : objects) o->Deactivate();
    for (CheckPoint* p : points) p->Reset();
    tunnelCheckPointLane.reset();
    // Renderers that never turned opaque in this lay return at once, as their state already
    // matches.
    for (TrackRenderer& r : opaqueRendersDic) r.UpdateMaterials(false);
    handelRenders.clear();
    transform().SetPosition(transform().position() - transform().up() * kDropDepth);
    SetEnabled(false);
    engine::ScratchVector<engine::BoxCollider*> boxes;
    gameObject().GetComponentsInChildren(*boxes, false);
    // LeaveBehind switches colliders off, so the box colliders are enabled again here for the next
    // lay.
    for (engine::BoxCollider* b : *boxes) b->SetEnabled(true);
}

void TrackPiece::Restart() {
    Deactivate();
    PreviousTrackPiece = NextTrackPiece = Alternate_NextTrackPiece = nullptr;
    UseAlternaterGeneratedPath = false;
}

// Turns each waiting renderer opaque once it is near enough and drops it from the list, so a
// renderer swaps at most once per lay and a finished piece costs one test per frame.
void TrackPiece::LateUpdate() {
    // Most pieces have finished fading: that test first, before the walk up to the track.
    if (handelRenders.empty()) return;
    Track* t = TrackOf(*this);
    if (!t || !t->IsPieceInActivePieces(this)) return;
    const engine::Transform* viewer = t->FadeViewer();
    if (!viewer) return;
    const engine::Vec3 cam = viewer->position();
    const float reach = t->aheadAlpha;
    // The whole piece first: every renderer's centre lies within `fadeRadius_` of the piece's origin in its
    // own space, so no more than that times the largest stretch of its matrix from the origin in the world.
    // While even the nearest of them would be beyond the reach of the least deep, none turns this frame.
    // The margin is far wider than any rounding of the exact test below.
    const engine::Mat4& m = transform().localToWorldMatrix();
    // The root of the summed squares of the three axis columns is never less than the longest
    // stretch the matrix can give a vector. An unscaled piece yields about 1.73 instead of 1,
    // which only makes the early exit more cautious.
    const float stretch = std::sqrt(glm::dot(engine::Vec3(m[0]), engine::Vec3(m[0])) +
                                    glm::dot(engine::Vec3(m[1]), engine::Vec3(m[1])) +
                                    glm::dot(engine::Vec3(m[2]), engine::Vec3(m[2])));
    // Only the horizontal distance counts, so the viewer's height does not change when a renderer
    // turns.
    const float ox = m[3].x - cam.x, oz = m[3].z - cam.z;
    const float nearest = std::sqrt(ox * ox + oz * oz) - stretch * fadeRadius_;
    // With reach 300, least depth 10, radius 20 and an unscaled origin 400 away, nearest is about
    // 365 and the limit about 291, so the frame ends here. At 320 away nearest is about 285 and
    // the renderers are tested one by one.
    if (nearest > reach - fadeMinDepth_ + 1.0f + 1e-3f * (nearest + 2 * stretch * fadeRadius_)) return;
    std::erase_if(handelRenders, [&](std::size_t i) {
        TrackRenderer& r = opaqueRendersDic[i];
        const float depth = r.bounds.size().z;
        // A renderer at least as deep as the reach would need a distance of zero or less, so it
        // keeps waiting. The negated form also keeps one whose depth is not a number.
        if (!(depth < reach)) return false;
        const engine::Vec3 at = transform().TransformPoint(r.bounds.center());
        const float dx = at.x - cam.x, dz = at.z - cam.z;
        // Deeper renderers turn later, measured at their centre: with reach 300, one 40 deep turns
        // at 260 and one 10 deep at 290.
        if (std::sqrt(dx * dx + dz * dz) > reach - depth) return false;
        r.UpdateMaterials(true);
        return true;
    });
}

// ---- checkpoints ----

std::optional<float> TrackPiece::GetNextCheckPoint_Type(std::string_view type, float characterZ) const {
    // The Z handed back is measured from the piece's start, whereas GetLastCheckPoint_Z answers in
    // track z.
    const TrackCheckPoint* cp = NextCheckPoint(characterZ);
    if (!cp) return std::nullopt;
    if (type == "TrackNumber") return static_cast<float>(cp->TrackNumber);
    if (type == "Z") return cp->Z;
    return std::nullopt;
}

// With lastZ 240 and length 40 the piece starts at 200. For checkpoints at 10 and 30, a runner at
// 215 is at local 15 and gets 30; at 235 none is ahead, so 30 is returned again.
const TrackPiece::TrackCheckPoint* TrackPiece::NextCheckPoint(float characterZ) const {
    if (CheckPoints.empty()) return nullptr;
    const float local = characterZ - StartZ();
    for (const TrackCheckPoint& cp : CheckPoints)
        if (local <= cp.Z) return &cp;
    return &CheckPoints.back();
}

const TrackPiece::TrackCheckPoint* TrackPiece::LastCheckPoint(float characterZ) const {
    if (CheckPoints.empty()) return nullptr;
    const float local = characterZ - StartZ();
    // Scans from the far end and stops before index 0, which is the answer in any case; this also
    // keeps the unsigned index from wrapping. With checkpoints at 10 and 30, local 15 gives 10,
    // and so does local 5, although nothing was passed yet.
    for (std::size_t i = CheckPoints.size() - 1; i >= 1; --i)
        if (CheckPoints[i].Z <= local) return &CheckPoints[i];
    return &CheckPoints.front();
}

float TrackPiece::GetLastCheckPoint_Z(float characterZ) const {
    const TrackCheckPoint* cp = LastCheckPoint(characterZ);
    return cp ? cp->Z + StartZ() : 0.0f;
}

int TrackPiece::GetLastCheckPoint_Number(float characterZ) const {
    const TrackCheckPoint* cp = LastCheckPoint(characterZ);
    return cp ? cp->TrackNumber : 0;
}

// ---- type tests ----

bool TrackPiece::IsTurn() const { return define && (define->IsTurnLeft || define->IsTurnRight || define->IsJunction); }
// A junction counts as a left and as a right turn, so this and IsTurnRight can both be true; code
// that needs one side must test IsJunction first.
bool TrackPiece::IsTurnLeft() const { return define && (define->IsTurnLeft || define->IsJunction); }
bool TrackPiece::IsTurnRight() const { return define && (define->IsTurnRight || define->IsJunction); }
bool TrackPiece::IsJunction() const { return define && define->IsJunction; }
bool TrackPiece::IsSquare() const { return define && define->IsSquare; }
bool TrackPiece::IsSlope() const { return define && define->IsSlope; }
bool TrackPiece::IsNormal() const { return define && define->isNormal; }
bool TrackPiece::IsJetpackLanding() const {
    return define && define->TrackCategory == TrackPieceTypeCategory::kTrackPieceCategoryJetpackLanding;
}
bool TrackPiece::IsEnvironmentEndToStart() const { return define && define->IsTransition(); }

// ---- renderers ----

void TrackPiece::ResetRenders() {
    opaqueRendersDic.clear();
    handelRenders.clear();
}

void TrackPiece::UpdateRenders() {
    ResetRenders();
    std::vector<engine::RenderComponent*> renders;
    std::vector<engine::MeshRenderer*> meshes;
    std::vector<engine::ParticleRenderer*> particles;
    gameObject().GetComponentsInChildren(meshes, true);
    gameObject().GetComponentsInChildren(particles, true);
    renders.insert(renders.end(), meshes.begin(), meshes.end());
    renders.insert(renders.end(), particles.begin(), particles.end());
    const engine::Quat turn = transform().rotation();
    for (engine::RenderComponent* r : renders) {
        if (r->gameObject().CompareTag("DontChangeMat")) continue;
        const engine::Bounds world = r->bounds();
        // The rotation can turn extents negative, hence the absolute value. For a quarter turn
        // about the vertical axis, a world size of (10, 2, 4) becomes (4, 2, 10), whose z is the
        // depth along the road.
        const engine::Vec3 size = glm::abs(turn * world.size());
        // Entries start marked as opaque so that the UpdateMaterials(false) below counts as a
        // change and really installs the fading look.
        opaqueRendersDic.push_back(
            {r, engine::Bounds::FromCenterSize(transform().InverseTransformPoint(world.center()), size), true, {}});
    }
    handelRenders.reserve(opaqueRendersDic.size());
    fadeRadius_ = 0;
    // Infinity is the neutral start for a minimum. It remains when the piece has no renderers, but
    // LateUpdate then leaves on its empty list before using it.
    fadeMinDepth_ = std::numeric_limits<float>::infinity();
    for (const TrackRenderer& r : opaqueRendersDic) {
        fadeRadius_ = std::max(fadeRadius_, glm::length(r.bounds.center()));
        fadeMinDepth_ = std::min(fadeMinDepth_, r.bounds.size().z);
    }
    for (TrackRenderer& r : opaqueRendersDic) {
        r.ReservePartners();
        r.UpdateMaterials(false);
    }
}

void TrackPiece::TrackRenderer::ReservePartners() {
    // Each material slot meets at most two materials (its opaque and its fading look), each looked up in
    // the other list.
    if (render) partners.reserve(2 * render->sharedMaterials().size());
}

void TrackPiece::TrackRenderer::UpdateMaterials(bool isOpaque) {
    // Callers may ask for the same look repeatedly; only a change goes on to the materials.
    if (UsingOpaque == isOpaque) return;
    UsingOpaque = isOpaque;
    const Track* t = Track::Instance();
    if (!t) return;
    const std::vector<std::shared_ptr<engine::Material>>& materials = isOpaque ? t->TrackMaterials : t->TrackFadeMaterials;
    // As `SetMaterials`, with each partner looked up once: a piece swaps looks at every lay and drop.
    if (!render || render->sharedMaterials().empty()) return;
    const std::size_t n = render->sharedMaterials().size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::shared_ptr<engine::Material>& current = render->sharedMaterials()[i];
        // A remembered search counts only for the same material and the same list storage and
        // length, so both looks share one cache. Replacing entries of a track list in place would
        // leave old answers here.
        const auto known = std::find_if(partners.begin(), partners.end(), [&](const Partner& p) {
            return p.from == current && p.list == materials.data() && p.listSize == materials.size();
        });
        // A search that found nothing is stored too, as a null partner, so it is not repeated at
        // each swap. The pointer is copied out of the cache, so the move below empties the copy
        // and not the stored entry.
        std::shared_ptr<engine::Material> partner =
            known != partners.end() ? known->to
                                    : partners.emplace_back(Partner{current, materials.data(), materials.size(),
                                                                    t->MaterialPartner(current, materials)}).to;
        if (partner) render->SetSharedMaterialAt(i, std::move(partner));
    }
}

void TrackPiece::TrackRenderer::SetMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials,
                                             engine::RenderComponent* renderer) {
    if (!renderer || renderer->sharedMaterials().empty()) return;
    // Entry by entry in place: pieces switch between their opaque and fading looks while running.
    const std::size_t n = renderer->sharedMaterials().size();
    for (std::size_t i = 0; i < n; ++i)
        if (std::shared_ptr<engine::Material> partner = GetMaterial(renderer->sharedMaterials()[i], materials))
            renderer->SetSharedMaterialAt(i, std::move(partner));
}

std::shared_ptr<engine::Material> TrackPiece::TrackRenderer::GetMaterial(
    const std::shared_ptr<engine::Material>& mat, const std::vector<std::shared_ptr<engine::Material>>& mats) {
    if (!mat) return nullptr;
    constexpr std::string_view kFade = "_fadeout";
    // `a` is `b` followed by the fade suffix.
    auto faded = [kFade](std::string_view a, std::string_view b) {
        return a.size() == b.size() + kFade.size() && a.starts_with(b) && a.ends_with(kFade);
    };
    for (const std::shared_ptr<engine::Material>& m : mats) {
        if (!m) continue;
        // Testing both directions lets one function serve both swaps: "Road" finds "Road_fadeout"
        // in the fading list, and "Road_fadeout" finds "Road" in the opaque one.
        if (faded(m->name, mat->name) || faded(mat->name, m->name)) return m;
    }
    return nullptr;
}

// ---- contents on the laid chain ----

void TrackPiece::ShowInvincibleRecursiveVisibility(bool enable, bool force) {
    const bool v = enable || force;
    Track* t = TrackOf(*this);
    // Main links are followed by recursion and alternate links by this loop, so both routes of a
    // junction are reached. A piece without an object list ends its route; an empty list does not.
    for (TrackPiece* p = this; p && p->InvincibleObjects;) {
        for (engine::Transform* o : *p->InvincibleObjects) o->gameObject().SetActive(v);
        // A piece with objects but no effects list still switches its objects, then ends the walk
        // for everything behind it.
        if (!p->InvincibleEffects) return;
        for (engine::Transform* o : *p->InvincibleEffects) o->gameObject().SetActive(v);
        if (t) t->showInvincibleRecursiveVisibility = v;
        if (p->NextTrackPiece) p->NextTrackPiece->ShowInvincibleRecursiveVisibility(enable, force);
        p = p->Alternate_NextTrackPiece;
    }
}

void TrackPiece::DeactivateObstacles(float maxZ) {
    // The list gathered at the lay spares a walk through the whole tree; before the first
    // collection the recursive search finds the same obstacles.
    if (hooksCollected_) {
        for (engine::Transform* t : flaggedObstacles_) HideObstacle(*t, maxZ);
        return;
    }
    for (engine::Transform* child : transform().children()) DeactiveObstaclesRecursive(*child, maxZ);
}

void TrackPiece::DeactiveObstaclesRecursive(engine::Transform& target, float maxZ) {
    if (!target.gameObject().GetComponent<FlagObject>()) {
        for (engine::Transform* child : target.children()) DeactiveObstaclesRecursive(*child, maxZ);
        return;
    }
    HideObstacle(target, maxZ);
}

void TrackPiece::HideObstacle(engine::Transform& target, float maxZ) {
    engine::GameObject& o = target.gameObject();
    const engine::Collider* collider = o.GetComponent<engine::Collider>();
    // With a collider, the point of its bounds nearest the piece's origin is measured, so a long
    // obstacle counts from its near side rather than from its pivot.
    const engine::Vec3 reference =
        collider ? collider->ClosestPointOnBounds(transform().position()) : target.position();
    const float r = transform().InverseTransformPoint(reference).z;
    // The limit is exclusive: with the piece starting at 200, an obstacle at local z 12 lies at
    // 212 and is hidden for maxZ 220 but stays for maxZ 212.
    if (!(StartZ() + r < maxZ) || o.layer() == kUntouchedLayer) return;
    const auto at = std::lower_bound(hiddenObstacles.begin(), hiddenObstacles.end(), &target,
                                     [](const auto& hidden, const engine::Transform* t) { return hidden.first < t; });
    // A second call must not record the place again: the obstacle is then already at the hidden
    // height, and restoring would leave it there. The insert keeps the list in address order,
    // which the binary search relies on.
    if (at == hiddenObstacles.end() || at->first != &target) hiddenObstacles.insert(at, {&target, target.localPosition()});
    engine::Vec3 p = target.localPosition();
    p.y = kHiddenY;
    target.SetLocalPosition(p);
}

void TrackPiece::LeaveBehind() {
    // The largest float as limit takes in every flagged obstacle, apart from those on the
    // untouched layer.
    DeactivateObstacles(std::numeric_limits<float>::max());
    engine::ScratchVector<engine::Collider*> colliders;
    gameObject().GetComponentsInChildren(*colliders, false);
    for (engine::Collider* c : *colliders) c->SetEnabled(false);
    obstaclesPassed = true;
}

void TrackPiece::RestoreHiddenObstacles() {
    // Positions are local, so obstacles return to the right place even though the piece has since
    // been moved or turned.
    for (const auto& [t, local] : hiddenObstacles) t->SetLocalPosition(local);
    hiddenObstacles.clear();
    obstaclesPassed = false;
}

}  // namespace game
