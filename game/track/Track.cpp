/*
 * Builds and prunes the chain of linked pieces ahead of the runner and converts between track z
 * and world positions. A run goes through Restart, CreateTrackRoot and LayTrackPieces in that
 * order: the first parks the pieces and clears root_, the second picks the root, the third fills
 * QueueList and attaches the first piece to it. After that LayTrackChunks extends the chain and
 * CleanupTrackPieces shortens it, both driven by the runner's position. QueueList is the shared
 * channel for fixed types: tutorial and jetpack code fill it, and it is handed to
 * AttachRandomPiece. The links between pieces and the activeTrackPieces list must agree, which
 * ChainProblems checks.
 */
#include "game/track/Track.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Utils.h"
#include "game/run/Character.h"
#include "game/run/GameCamera.h"
#include "game/track/PieceTemplates.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"
#include "game/track/TrackPieceController.h"
#include "game/track/TrackSegment.h"

namespace game {

// Awake sets it and OnDestroy clears it; Instance() searches the scene when it is still null, so a
// call made before Awake can also find the track.
Track* Track::instance = nullptr;

namespace {

// Restart writes this exact value and later compares with ==, so both must use the same constant.
constexpr float kParkedY = -10000.0f;
// Lies well between the parked height and the ground, so a laid piece may sit somewhat below zero
// without being reported as free.
constexpr float kFreeBelowY = -500.0f;

}  // namespace

Track* Track::Instance() {
    if (!instance) instance = Utils::FindObject<Track>();
    return instance;
}

// The order matters: the lane points must exist before the spacing is measured from them. With the
// default lanes at -30 and 30 and three tracks the spacing is 60 / 2 = 30. The max keeps a
// single-track setup from dividing by zero.
void Track::Awake() {
    instance = this;
    TrackDatas::EnsureLoaded();
    BuildDefaultPoints();
    trackSpacing = glm::distance(trackLeft->position(), trackRight->position()) /
                   static_cast<float>(std::max(numberOfTracks - 1, 1));
    trackPieces = &TrackPieceController::Instance();
    trackPieces->limitTurns = limitTurns;
    trackPieces->track = this;
    tutorial = !PlayerInfo::Instance().tutorialCompleted();
    if (buildPieces_) PieceTemplates::Build(*this);
}

void Track::Start() {
    if (!fadeViewer)
        if (GameCamera* camera = engine::Scene::Current().FindObjectOfType<GameCamera>()) fadeViewer = &camera->transform();
}

void Track::OnDestroy() {
    // Another track may have registered itself in the meantime, and its pointer must survive the
    // end of this one.
    if (instance == this) instance = nullptr;
    runner_ = nullptr;
    // The controller outlives the scene; it may already be gone when the services were reset first.
    if (TrackPieceController* c = engine::Services::Find<TrackPieceController>(); c && c->track == this) c->track = nullptr;
}

// Creates just the points that are still null, so points assigned beforehand keep their place. The
// origin comes first because both lanes are parented to it.
void Track::BuildDefaultPoints() {
    engine::Scene& scene = gameObject().scene();
    if (!origin) origin = &scene.CreateObject("CharacterOrigin", &transform()).transform();
    // The lanes ride with the character origin, so that the left lane plus the runner's forward times a
    // track z is where that z lies on the runner's line.
    if (!trackLeft) {
        trackLeft = &scene.CreateObject("TrackLeft", origin).transform();
        trackLeft->SetLocalPosition({-30, 0, 0});
    }
    if (!trackRight) {
        trackRight = &scene.CreateObject("TrackRight", origin).transform();
        trackRight->SetLocalPosition({30, 0, 0});
    }
}

// ---- the chain ----

void Track::Restart() {
    // Goes over every registered piece, not just the laid ones, because dropped pieces may still
    // stand where they were last used.
    for (auto& [type, list] : TrackPieceController::trackPieces)
        for (TrackPiece* p : list) {
            engine::Vec3 at = p->transform().position();
            // A piece never laid since it was parked stands there already: moving it to where it is would
            // only mark its whole tree moved.
            if (at.y == kParkedY && p->transform().rotation() == engine::Quat(1, 0, 0, 0)) continue;
            // Only the height changes; x and z stay as they were.
            at.y = kParkedY;
            p->transform().SetPosition(at);
            p->transform().SetRotation(engine::Quat(1, 0, 0, 0));
        }
    ResetOriginPoint();
    TrackDatas::Restart();
    trackPieceZ = 0;
    if (trackPieces) trackPieces->Initialize(0);
    for (TrackPiece* p : activeTrackPieces) {
        p->Deactivate();
        // Cutting the links here keeps a piece reused in the next run from leading a walk into the
        // old chain.
        p->PreviousTrackPiece = p->NextTrackPiece = p->Alternate_NextTrackPiece = nullptr;
        p->UseAlternaterGeneratedPath = false;
    }
    activeTrackPieces.clear();
    FlyOnCharacterZ = 0;
    FlyOnFirstTrackPiece = nullptr;
    // Makes the next LayTrackPieces rebuild its queue. With root_ null, that call lays nothing
    // until CreateTrackRoot has set a new root.
    firstTrackPiece = true;
    root_ = nullptr;
}

TrackPiece* Track::CreateTrackRoot(EnvType envType) {
    engine::Log::Info(std::string("CreateTrackRoot: ") + std::string(EnvTypeName(envType)));
    // ZMaxx stands for "nothing found" here; the loop takes the first intro type of the
    // environment in enum order.
    PieceType type = PieceType::ZMaxx;
    for (int i = 0; i < kPieceTypeCount; ++i) {
        const PieceTypeDefine* d = TrackDatas::FindDefineByType(static_cast<PieceType>(i));
        if (d && d->EnvType == envType && d->TrackCategory == TrackPieceTypeCategory::kTrackPieceCategoryIntro) {
            type = static_cast<PieceType>(i);
            break;
        }
    }
    engine::Log::Info(std::string("CreateTrackRoot: ") + std::string(PieceTypeName(type)));
    const PieceType straight = TrackPieceController::StraightOf(static_cast<int>(envType));
    if (type == PieceType::ZMaxx) {
        engine::Log::Error("No intro piece type for " + std::string(EnvTypeName(envType)) + ": the run starts on " +
                           std::string(PieceTypeName(straight)) + ".");
        type = straight;
    }
    auto registered = TrackPieceController::trackPieces.find(type);
    if (registered == TrackPieceController::trackPieces.end() && type != straight) {
        engine::Log::Error("There is null Piece Attached: " + std::string(PieceTypeName(type)));
        type = straight;
        registered = TrackPieceController::trackPieces.find(type);
    }
    if (registered == TrackPieceController::trackPieces.end() || registered->second.empty()) {
        engine::Log::Error("There is null Piece Attached: " + std::string(PieceTypeName(type)));
        return nullptr;
    }
    const std::vector<TrackPiece*>& list = registered->second;
    // Several copies of a type can be registered; one is drawn at random.
    TrackPiece* root = list[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<int>(list.size())))];
    root->transform().SetLocalPosition(engine::Vec3(0.0f));
    root->Activate();
    // The root starts at track z 0, so its end and all the distance counters equal its own length:
    // a root 180 long starts the count at 180.
    root->lastZ = root->DistanceSinceLastEnvironmentChange = root->DistanceSinceLastJunction =
        root->DistanceSinceLastTurn = root->zSize;
    SetEnvSetLimitData(envType);
    root->SetEnabled(true);
    // Must be set before LayTrackPieces, which returns early without a root.
    root_ = root;
    HandRootToRunner(root);
    return root;
}

Character* Track::Runner() const {
    // The result is cached until OnDestroy; a failed search is repeated at the next call, so a
    // runner created later is still found.
    if (!runner_) runner_ = engine::Scene::Current().FindObjectOfType<Character>();
    return runner_;
}

void Track::HandRootToRunner(TrackPiece* root) {
    if (Character* runner = Runner()) runner->ChooseNextTrackPiece(root);
}

TrackPiece* Track::RunnerPiece() const {
    const Character* runner = Runner();
    return runner ? runner->OnTrackPiece() : nullptr;
}

const engine::Transform* Track::RunnerTransform() const {
    const Character* runner = Runner();
    return runner ? &runner->transform() : nullptr;
}

void Track::LayTrackPieces() {
    // Runs once per Restart, so a later call does not clear a queue that is already in use.
    if (firstTrackPiece) {
        firstTrackPiece = false;
        QueueList.clear();
        if (tutorial) {
            if (TrackPiece* t = tutorialTrackPiece()) {
                // CheckPoints and points are read on the next line, so the hooks have to be
                // collected first.
                t->CollectHooks();
                runningOnTutorialTrack = !t->CheckPoints.empty() || !t->points.empty();
                QueueList.push_back(PieceType::Tutorial);
            } else {
                // No tutorial piece to lay: the run goes on as a normal run.
                tutorial = false;
                runningOnTutorialTrack = false;
            }
        }
    }
    if (!root_) return;
    // A repeated call must not list the root twice.
    if (!IsPieceInActivePieces(root_)) activeTrackPieces.push_back(root_);
    if (trackSegment) trackSegment->Popularize(QueueList);
    root_->AttachRandomPiece(false, &QueueList, 0);
}

void Track::LayTrackChunks(TrackPiece* currentPiece, float characterZ, float trackAheadDistance, int length, int turn) {
    // Turn counts in steps of two, positive to the left and negative to the right. Turns the same
    // way add up (0, 2, 4), while an opposite turn starts afresh: right after 4 gives -2, not 2.
    auto right = [](int t) { return t <= 0 ? t - 2 : -2; };
    auto left = [](int t) { return t < 0 ? 2 : t + 2; };
    // The current piece counts too. With 700 to cover and pieces 180 long, the remainder goes 520,
    // 340, 160, -20, so four pieces are visited and each gets a successor, leaving a fifth laid.
    for (TrackPiece* c = currentPiece; c && (length < 3 || trackAheadDistance > 0); c = c->NextTrackPiece) {
        // A junction counts as a left turn on the main route; its alternate route needs the value
        // from before that, turned right.
        const int t0 = turn;
        if (c->IsTurnLeft())
            turn = left(turn);
        else if (c->IsTurnRight())
            turn = right(turn);
        if (c->IsJunction()) turn = left(turn);
        // Past a junction whose main route was dropped (the runner took the other one) nothing is laid on
        // the main link again.
        const bool mainDropped = c->IsJunction() && c->UseAlternaterGeneratedPath;
        if (!c->NextTrackPiece && !mainDropped) {
            c->AttachRandomPiece(false, &QueueList, turn);
            if (!c->NextTrackPiece) engine::Log::Warning("Could not add track piece");
            // The first six visited pieces (length 0 to 5) may each receive a successor in one
            // call; from the seventh on, one attachment ends the walk, which spreads the work over
            // several calls.
            if (length > 5) return;
        }
        ++length;
        trackAheadDistance -= c->EstimateLength;
        // The branch goes on with the distance and count used so far, including this junction.
        if (c->Alternate_NextTrackPiece && c->UseAlternaterGeneratedPath)
            LayTrackChunks(c->Alternate_NextTrackPiece, characterZ, trackAheadDistance, length, right(t0));
    }
}

float Track::LayJetpackPieces(float characterZ, float flyLength, bool alternate) {
    return LayJetpackPieces(RunnerPiece(), characterZ, flyLength, alternate);
}

float Track::LayJetpackPieces(TrackPiece* currentPiece, float characterZ, float flyLength, bool alternate) {
    TrackPiece* start = nullptr;
    float startZ = 0;
    // Calls come in pairs: the first records the piece and z of the flight start, the second
    // reuses them and clears the record, so both measure from the same point.
    if (!FlyOnFirstTrackPiece) {
        start = currentPiece;
        FlyOnFirstTrackPiece = currentPiece;
        FlyOnCharacterZ = characterZ;
        startZ = characterZ;
    } else {
        start = FlyOnFirstTrackPiece;
        startZ = FlyOnCharacterZ;
        FlyOnFirstTrackPiece = nullptr;
    }
    if (!start) return 0;
    // Only the rest of the start piece counts. If it ends at 1000 and the flight starts at 900,
    // that is 100; two more pieces of 180 make 460. For a flight of 1000, three jetpack pieces of
    // 180 then bring it to exactly 1000.
    float covered = start->lastZ - startZ;
    const TrackPiece* last = start;
    for (const TrackPiece* p = start->NextTrackPiece; p;) {
        covered += p->EstimateLength;
        last = p;
        p = p->IsJunction() && alternate ? p->Alternate_NextTrackPiece : p->NextTrackPiece;
    }
    // The queued pieces follow the last laid one, so they take its environment.
    const EnvType env = last->envType;
    PieceType jetpack = PieceType::ZMaxx, landing = PieceType::ZMaxx;
    for (int i = 0; i < kPieceTypeCount && (jetpack == PieceType::ZMaxx || landing == PieceType::ZMaxx); ++i) {
        const PieceTypeDefine* d = TrackDatas::FindDefineByType(static_cast<PieceType>(i));
        if (!d || d->EnvType != env) continue;
        if (d->TrackCategory == TrackPieceTypeCategory::kTrackPieceCategoryJetpack && jetpack == PieceType::ZMaxx)
            jetpack = static_cast<PieceType>(i);
        if (d->TrackCategory == TrackPieceTypeCategory::kTrackPieceCategoryJetpackLanding && landing == PieceType::ZMaxx)
            landing = static_cast<PieceType>(i);
    }
    QueueList.clear();
    while (covered < flyLength) {
        QueueList.push_back(jetpack);
        covered += static_cast<float>(sizePerJetpact);
    }
    // The landing's length is not part of the returned distance.
    QueueList.push_back(landing);
    return covered;
}

void Track::CleanupTrackPieces(float characterZ) {
    // Pieces are gathered first and dropped afterwards, because erasing from activeTrackPieces
    // while looping over it would invalidate the iteration. With the defaults and the runner at
    // 3000, pieces ending before 1000 are dropped and those ending before 2850 are left behind.
    trackPiecesForDeactivation.clear();
    for (TrackPiece* p : activeTrackPieces)
        if (p->lastZ < characterZ - cleanUpDistance) trackPiecesForDeactivation.push_back(p);
    for (TrackPiece* p : trackPiecesForDeactivation) {
        p->Deactivate();
        std::erase(activeTrackPieces, p);
    }
    trackPiecesForDeactivation.clear();
    for (TrackPiece* p : activeTrackPieces)
        if (!p->obstaclesPassed && p->lastZ < characterZ - passedClearance) p->LeaveBehind();
}

void Track::CleanupWhenTurnOnJunction(TrackPiece* tp, bool alternate) {
    TrackPiece* junction = tp;
    while (junction && !junction->IsJunction()) junction = junction->NextTrackPiece;
    if (!junction) return;
    TrackPiece* branch = alternate ? junction->Alternate_NextTrackPiece : junction->NextTrackPiece;
    trackPiecesForDeactivation.clear();
    for (TrackPiece* p = branch; p; p = p->NextTrackPiece) {
        // Stops the walk if the links lead back to a piece already gathered, which would otherwise
        // loop forever.
        if (std::find(trackPiecesForDeactivation.begin(), trackPiecesForDeactivation.end(), p) !=
            trackPiecesForDeactivation.end())
            break;
        trackPiecesForDeactivation.push_back(p);
    }
    for (TrackPiece* p : trackPiecesForDeactivation) {
        // The tutorial piece leaves the laid list but is not deactivated.
        if (!p->isTutorial) p->Deactivate();
        std::erase(activeTrackPieces, p);
    }
    trackPiecesForDeactivation.clear();
    // The dropped branch is free to be laid elsewhere: the walk must not follow the junction into it.
    (alternate ? junction->Alternate_NextTrackPiece : junction->NextTrackPiece) = nullptr;
}

void Track::DeactivateTrackPieces() {
    // Routines stop before the pieces are deactivated, so no activation goes on working on a piece
    // that has been switched off. The list and links stay until Restart.
    StopAllRoutines();
    activations_.clear();
    for (TrackPiece* p : activeTrackPieces) p->Deactivate();
}

std::shared_ptr<engine::Material> Track::MaterialPartner(
    const std::shared_ptr<engine::Material>& material, const std::vector<std::shared_ptr<engine::Material>>& materials) const {
    // The key is the list's storage and length, not its contents: replacing an entry in place
    // would still give the old answer. Holding the material in the entry keeps its address from
    // being reused by another.
    for (const KnownPartner& k : materialPartners_)
        if (k.from == material && k.list == materials.data() && k.listSize == materials.size()) return k.to;
    if (materialPartners_.empty()) materialPartners_.reserve(256);
    return materialPartners_
        .emplace_back(KnownPartner{material, materials.data(), materials.size(),
                                   TrackPiece::TrackRenderer::GetMaterial(material, materials)})
        .to;
}

void Track::SetEnvSetLimitData(EnvType envType) {
    const EnvData* e = TrackDatas::FindEnvData(envType);
    // Without data for the environment the previous limits stay in force.
    if (!e) return;
    MinDistanceBetweenJunctions = e->MinDistanceBetweenJunctions;
    MaxDistanceBetweenTurns = e->MaxDistanceBetweenTurns;
    MinDistanceBetweenTurns = e->MinDistanceBetweenTurns;
}

// ---- coordinates ----

engine::Vec3 Track::GetPosition(float x, float z, const engine::Transform& trans) const {
    // x is measured from the left lane, not the middle, which fits GetTrackX: at a spacing of 30,
    // lane 1 is x = 30.
    return trackLeft->position() + trans.forward() * z + trans.right() * x;
}

engine::Vec3 Track::GetPosition(float x, float z) const {
    const engine::Transform* runner = RunnerTransform();
    return runner ? GetPosition(x, z, *runner) : engine::Vec3(0.0f);
}

float Track::GetDistanceSinceCharacterOrigin(const engine::Vec3& position, const engine::Vec3& forward) const {
    // A projection, so sideways offset does not count; forward must have unit length for the
    // result to be a distance.
    return glm::dot(position - origin->position(), forward);
}

float Track::GetDistanceSinceCharacterOrigin(const engine::Vec3& position) const {
    const engine::Transform* runner = RunnerTransform();
    return GetDistanceSinceCharacterOrigin(position, runner ? runner->forward() : engine::Vec3(0, 0, 1));
}

// Example: origin at (0,0,0), old forward +z, new forward +x, z = 500. The origin moves to the
// runner's point (0,0,500), then back to (-500,0,500), from where the runner is again 500 along
// +x. The lanes, as children of the origin by default, turn with it.
void Track::MoveCharacterOriginPoint(const engine::Vec3& oldForward, const engine::Vec3& forward, float z) {
    origin->SetPosition(origin->position() + oldForward * z);
    // A zero vector has no direction to look along, so the rotation is kept.
    if (glm::length(forward) > 0) origin->SetRotation(engine::Transform::LookRotation(forward));
    origin->SetPosition(origin->position() - forward * z);
}

void Track::ResetOriginPoint() {
    origin->SetRotation(engine::Quat(1, 0, 0, 0));
    origin->SetPosition(engine::Vec3(0.0f));
}

float Track::GetLastCheckPoint(float characterZ) const {
    if (!runningOnTutorialTrack) return 0;
    for (const TrackPiece* p : activeTrackPieces)
        if (p->pieceType == PieceType::Tutorial) return p->GetLastCheckPoint_Z(characterZ);
    return 0;
}

// ---- reads ----

TrackPiece* Track::tutorialTrackPiece() const {
    return trackPieces ? trackPieces->TutorialTrackPiece() : TrackPieceController::Instance().TutorialTrackPiece();
}

bool Track::IsPieceInActivePieces(const TrackPiece* piece) const {
    return std::find(activeTrackPieces.begin(), activeTrackPieces.end(), piece) != activeTrackPieces.end();
}

std::vector<std::string> Track::ChainProblems() const {
    std::vector<std::string> problems;
    auto name = [](const TrackPiece* p) {
        return std::string(PieceTypeName(p->pieceType)) + "@" + std::to_string(p->lastZ);
    };
    for (std::size_t i = 0; i < activeTrackPieces.size(); ++i) {
        const TrackPiece* p = activeTrackPieces[i];
        // Compares with later entries only, so a piece listed twice is reported once.
        if (std::find(activeTrackPieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, activeTrackPieces.end(), p) !=
            activeTrackPieces.end())
            problems.push_back("laid twice: " + name(p));
        if (p->transform().position().y < kFreeBelowY) problems.push_back("laid but free: " + name(p));
        for (const bool alternate : {false, true}) {
            const TrackPiece* n = alternate ? p->Alternate_NextTrackPiece : p->NextTrackPiece;
            if (!n) continue;
            if (!IsPieceInActivePieces(n)) {
                problems.push_back("links to a piece that is not laid: " + name(p) + " -> " + name(n));
                // The remaining checks make sense only between two laid pieces.
                continue;
            }
            if (n->PreviousTrackPiece != p) problems.push_back("next does not link back: " + name(p) + " -> " + name(n));
            const std::vector<engine::Transform*>& locations = alternate ? p->Alternate_PathLocations : p->PathLocations;
            if (!locations.empty() && glm::distance(locations.back()->position(), n->transform().position()) > 0.01f)
                problems.push_back("does not start where its predecessor ends: " + name(p) + " -> " + name(n));
            const float length = n->lastZ - p->lastZ;
            // Written as a negation so that a NaN length is reported as well.
            if (!(length > 0)) problems.push_back("track z does not grow: " + name(p) + " -> " + name(n));
        }
    }
    return problems;
}

}  // namespace game
