// Bringing a newly laid piece to life, and clearing obstacles ahead of the runner.
#include <algorithm>

#include "engine/core/ScratchVector.h"
#include "engine/core/StableSort.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/SpawnUpgrade.h"
#include "game/track/CheckPoint.h"
#include "game/track/Mirror.h"
#include "game/track/Randomizer.h"
#include "game/track/SelectorOffset.h"
#include "game/track/Track.h"
#include "game/track/TrackObject.h"
#include "game/track/TrackPiece.h"

namespace game {
namespace {

// Objects on this layer are switched on before the rest of the piece, whatever their z.
constexpr int kFirstLayer = 16;
// Objects switched on between two waits: with 10 objects the lay waits after the 4th and the 8th,
// and the last two follow without a wait of their own.
constexpr int kSwitchedPerFrame = 4;

// An object with the z it had when it was visited, so that sorting compares fixed numbers. The z
// is local to the object's own parent.
struct Wrapped {
    engine::GameObject* object;
    float z;
};

void SortByZ(std::vector<Wrapped>& list) {
    engine::StableSortInPlace(list.begin(), list.end(), [](const Wrapped& a, const Wrapped& b) { return a.z < b.z; });
}

}  // namespace

// Laying a piece again restarts it: a lay still running for the same piece is stopped first, so
// two routines never work on one piece.
void Track::LayTrackPiece(TrackPiece* trackPiece) {
    if (!trackPiece) return;
    StopActivation(trackPiece);
    engine::RoutineHandle lay = StartRoutine(LayTrackPieceAsync(trackPiece, false));
    // The list holds one entry per piece, because StopActivation looks only at the first match; an
    // entry already there is overwritten, not doubled.
    const auto it = std::find_if(activations_.begin(), activations_.end(),
                                 [&](const auto& a) { return a.first == trackPiece; });
    if (it != activations_.end())
        it->second = lay;
    else
        activations_.emplace_back(trackPiece, lay);
}

void Track::StopActivation(TrackPiece* piece) {
    const auto it =
        std::find_if(activations_.begin(), activations_.end(), [&](const auto& a) { return a.first == piece; });
    if (it == activations_.end()) return;
    // The stored handle may belong to a routine that has already ended, so it is checked before it
    // is stopped. The entry goes in both cases.
    if (IsRunning(it->second)) StopRoutine(it->second);
    ForgetActivation(piece);
}

void Track::ForgetActivation(const TrackPiece* piece) {
    std::erase_if(activations_, [&](const auto& a) { return a.first == piece; });
}

// Spreads the work over several frames. The order matters: the randomizer decides what is active,
// then the active objects are told, then the check points are drawn, and the piece is enabled
// last.
engine::Routine Track::LayTrackPieceAsync(TrackPiece* trackPiece, bool /*alternate*/) {
    // A piece laid again is already in the list; a second entry would make RemovePieceObstacles
    // handle it twice.
    if (!IsPieceInActivePieces(trackPiece)) activeTrackPieces.push_back(trackPiece);
    if (trackPiece->IsJetpackLanding()) {
        // The find is kept for later landings. While the scene has none, the search is repeated at
        // each landing piece.
        if (!flypack) flypack = engine::Scene::Current().FindObjectOfType<Flypack>();
        if (flypack) flypack->PlacePickups(trackPiece->transform());
        FlyOnFirstTrackPiece = nullptr;
        FlyOnCharacterZ = 0;
    }
    trackPiece->CollectHooks();
    trackPiece->RestoreHiddenObstacles();
    // Awaited to its end, since the loops below skip whatever is not active in the hierarchy by
    // then.
    co_await PerformRecursiveRandomizer(trackPiece->gameObject(), true);
    trackPiece->ShowInvincibleRecursiveVisibility(showInvincibleRecursiveVisibility, false);

    // Kept across the waits below, from lists lent for the lay.
    engine::ScratchVector<TrackObject*> objectsList;
    std::vector<TrackObject*>& objects = *objectsList;
    // A copy, so the sort leaves the piece's own list in its order.
    objects.assign(trackPiece->objects.begin(), trackPiece->objects.end());
    const engine::Transform& pieceTransform = trackPiece->transform();
    // Depth is measured in the piece's own space, so the order also holds for a turned piece,
    // whose length no longer runs along world z.
    engine::StableSortInPlace(objects.begin(), objects.end(), [&](const TrackObject* a, const TrackObject* b) {
        return pieceTransform.InverseTransformPoint(a->transform().position()).z <
               pieceTransform.InverseTransformPoint(b->transform().position()).z;
    });
    for (TrackObject* o : objects) {
        // Tested when the object's turn comes, as frames have passed since the list was made. A
        // skipped object costs no frame.
        if (!o->gameObject().activeInHierarchy()) continue;
        o->Activate();
        co_await engine::WaitNextFrame{};
    }
    if (!trackPiece->points.empty()) {
        engine::ScratchVector<TrackPiece::TrackCheckPoint> collectedList;
        std::vector<TrackPiece::TrackCheckPoint>& collected = *collectedList;
        for (const CheckPoint* cp : trackPiece->points) {
            if (!cp->gameObject().activeInHierarchy()) continue;
            // The Z to sort by belongs to the drawn check point, so the sorting has to wait until
            // all are drawn.
            collected.push_back(cp->GetRandomCheckPoint());
            co_await engine::WaitNextFrame{};
        }
        engine::StableSortInPlace(collected.begin(), collected.end(),
                                  [](const TrackPiece::TrackCheckPoint& a, const TrackPiece::TrackCheckPoint& b) { return a.Z < b.Z; });
        // When no point was active this empties CheckPoints, hence the test before front() below.
        trackPiece->CheckPoints.assign(collected.begin(), collected.end());  // into the room of the last lay
        // A tunnel's lane, written into the list the piece held while its objects were activated, holds
        // for the rebuilt one as well.
        if (trackPiece->tunnelCheckPointLane && !trackPiece->CheckPoints.empty())
            trackPiece->CheckPoints.front().TrackNumber = *trackPiece->tunnelCheckPointLane;
    }
    trackPiece->SetEnabled(true);
    ForgetActivation(trackPiece);
}

// Walks the hierarchy breadth first and only collects; switching on comes afterwards, in sorted
// order.
engine::Routine Track::PerformRecursiveRandomizer(engine::GameObject& parent, bool sortSpawnUpgrades) {
    // Kept across the waits below, from lists lent for the lay.
    engine::ScratchVector<engine::GameObject*> visitList;
    engine::ScratchVector<Wrapped> wrappedList, childrenList, orderList, restList;
    engine::ScratchVector<std::pair<SpawnUpgrade*, float>> spawnList;
    std::vector<engine::GameObject*>& visit = *visitList;
    std::vector<Wrapped>& wrapped = *wrappedList;
    std::vector<std::pair<SpawnUpgrade*, float>>& spawnPoints = *spawnList;
    std::vector<Wrapped>& children = *childrenList;
    visit.push_back(&parent);
    // Runs by index because visit grows during the loop, which would invalidate iterators.
    for (std::size_t i = 0; i < visit.size(); ++i) {
        engine::GameObject* o = visit[i];
        if (!o) continue;
        if (sortSpawnUpgrades)
            if (SpawnUpgrade* spawn = o->GetComponent<SpawnUpgrade>()) {
                // Set aside with its whole subtree: it is neither switched on nor searched here,
                // and gets its turn at the end.
                spawnPoints.emplace_back(spawn, o->transform().localPosition().z);
                continue;
            }
        if (SelectorOffset* offset = o->GetComponent<SelectorOffset>()) offset->ChooseRandomOffset();
        if (Mirror* mirror = o->GetComponent<Mirror>()) mirror->OnActivate();
        wrapped.push_back({o, o->transform().localPosition().z});
        if (Randomizer* randomizer = o->GetComponent<Randomizer>()) {
            // The randomizer receives the queue in place of the usual push of children; what it
            // appends is walked by this same loop.
            randomizer->PerformRandomizer(visit);
            continue;
        }
        children.clear();
        for (engine::Transform* c : o->transform().children())
            children.push_back({&c->gameObject(), c->localPosition().z});
        SortByZ(children);
        for (const Wrapped& c : children) visit.push_back(c.object);
    }
    std::vector<Wrapped>& order = *orderList;
    std::vector<Wrapped>& rest = *restList;
    // A layer 16 object at z 30 therefore comes on before one of another layer at z 5.
    for (const Wrapped& w : wrapped) (w.object->layer() == kFirstLayer ? order : rest).push_back(w);
    SortByZ(order);
    SortByZ(rest);
    order.insert(order.end(), rest.begin(), rest.end());
    int inGroup = 0;
    for (const Wrapped& w : order) {
        if (w.object) w.object->SetActive(true);
        if (++inGroup == kSwitchedPerFrame) {
            inGroup = 0;
            co_await engine::WaitNextFrame{};
        }
    }
    if (spawnPoints.empty()) co_return;
    engine::StableSortInPlace(spawnPoints.begin(), spawnPoints.end(),
                              [](const auto& a, const auto& b) { return a.second < b.second; });
    // The emptied queue now gathers what the spawn upgrades append, nearest upgrade first. These
    // objects are switched on in one frame and are not walked further.
    visit.clear();
    for (auto& [spawn, z] : spawnPoints) spawn->PerformRandomizer(visit);
    for (engine::GameObject* o : visit)
        if (o) o->SetActive(true);
}

void Track::LayEmptyPieces(float characterZ, float removeDistance) { RemovePieceObstacles(characterZ + removeDistance); }

// The parameter is a z limit rather than a distance: LayEmptyPieces with the character at 500 and
// a distance of 100 passes 600.
void Track::RemovePieceObstacles(float removeDistance) {
    for (TrackPiece* p : activeTrackPieces) p->DeactivateObstacles(removeDistance);
}

}  // namespace game
