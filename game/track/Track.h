#pragma once
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/track/EnvType.h"
#include "game/track/PieceType.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

class Character;
class Flypack;
class TrackPiece;
class TrackPieceController;
class TrackSegment;

/// Owner of the chain of track pieces: restarts it, lays the root and the pieces after it, queues fixed
/// types (tutorial, opening, jetpack stretch), drops pieces far behind the runner and the route not taken
/// at a junction, and offers the coordinate services of the run (lane x, the character origin point).
///
/// Track z is the running distance along the chain: the root ends at its length and every attached piece
/// ends at its predecessor's end plus its own length.
class Track final : public engine::Component {
public:
    /// With `buildPieces`, creation instantiates the piece templates (enough copies of every type) under
    /// the track; tests pass false and add their own pieces.
    explicit Track(bool buildPieces = true) : buildPieces_(buildPieces) {}

    /// The scene's track (found on first use); none, with one error line, when there is none.
    static Track* Instance();

    // ---- scene values ----
    /// Character origin point: distances along the runner's forward are measured from it.
    engine::Transform* origin = nullptr;
    engine::Transform* trackLeft = nullptr;
    engine::Transform* trackRight = nullptr;
    TrackSegment* trackSegment = nullptr;
    int numberOfTracks = 3;
    /// Pieces ending farther than this behind the runner are dropped.
    float cleanUpDistance = 2000;
    /// How far ahead the walk keeps the chain laid.
    float aheadDistance = 700;
    /// Renderer fade distance.
    float aheadAlpha = 600;
    /// The next run starts on the tutorial piece (set at creation from the profile).
    bool tutorial = false;
    /// Laid pieces, in laying order.
    std::vector<TrackPiece*> activeTrackPieces;
    bool firstTrackPiece = true;
    Flypack* flypack = nullptr;
    TrackPieceController* trackPieces = nullptr;
    std::vector<TrackPiece*> trackPiecesForDeactivation;
    float trackPieceZ = 0;
    /// Distance between neighbouring lanes.
    float trackSpacing = 30;
    bool limitTurns = true;
    std::vector<std::shared_ptr<engine::Material>> TrackMaterials;
    std::vector<std::shared_ptr<engine::Material>> TrackFadeMaterials;
    /// `TrackPiece::TrackRenderer::GetMaterial`'s answer for `material` in `materials`, found by name once
    /// for the whole track: the pieces' renderers share few materials, and a drop swaps them all.
    std::shared_ptr<engine::Material> MaterialPartner(const std::shared_ptr<engine::Material>& material,
                                                      const std::vector<std::shared_ptr<engine::Material>>& materials) const;
    float SecondLapsDistance = 16000;
    /// Length counted per queued jetpack piece.
    int sizePerJetpact = 180;
    int MinDistanceBetweenTurns = 200;
    int MaxDistanceBetweenTurns = 1000;
    int MinDistanceBetweenJunctions = 1000;
    bool showInvincibleRecursiveVisibility = false;
    /// Types to lay next, before any random choice.
    std::vector<PieceType> QueueList;
    TrackPiece* FlyOnFirstTrackPiece = nullptr;
    float FlyOnCharacterZ = 0;
    /// The run started on the tutorial piece and it has checkpoints.
    bool runningOnTutorialTrack = false;

    void Awake() override;
    /// Finds the follow camera for the renderer fade.
    void Start() override;
    void OnDestroy() override;

    // ---- the chain ----
    /// Parks every piece at height -10000, resets the origin, the order index and the controller, and
    /// empties the chain.
    void Restart();
    /// Lays the first piece of a run: a registered intro piece of the environment at the origin, handed to
    /// the runner as its current piece. Falls back to the environment's straight (logged) when the
    /// catalogue has no intro for it; none when no piece can be had.
    TrackPiece* CreateTrackRoot(EnvType envType);
    /// Starts the chain after the root (tutorial and segment types queued first).
    void LayTrackPieces();
    /// The per-frame walk from the runner's current piece: keeps at least 3 pieces and `trackAheadDistance`
    /// laid ahead (whole pieces), laying at once within the first six pieces and at most one beyond.
    /// Called with (current piece, runner z, `aheadDistance`, 0, 0).
    void LayTrackChunks(TrackPiece* currentPiece, float characterZ, float trackAheadDistance, int length, int turn);
    /// Queues a jetpack stretch covering at least `flyLength` from the flight start and its landing;
    /// answers the covered length. The start is the runner's current piece at the first call of a flight.
    float LayJetpackPieces(float characterZ, float flyLength, bool alternate);
    /// The same with the runner's current piece given.
    float LayJetpackPieces(TrackPiece* currentPiece, float characterZ, float flyLength, bool alternate);
    /// Drops every laid piece ending more than `cleanUpDistance` behind `characterZ`; those ending more
    /// than `passedClearance` behind it are left behind (`TrackPiece::LeaveBehind`).
    void CleanupTrackPieces(float characterZ);
    /// Behind the camera: a chain that turns the same way three times runs back across a leg still laid
    /// behind the runner, and that leg (its obstacles, the rise of a slope) must not stand in its way.
    float passedClearance = 150;
    /// Drops the branch not taken at the first junction from `tp` on: its alternate branch when
    /// `alternate` (the runner took the main route), else its main branch; the junction's link to the
    /// dropped branch is cleared.
    void CleanupWhenTurnOnJunction(TrackPiece* tp, bool alternate);
    /// Stops every activation routine and deactivates every laid piece (after a run).
    void DeactivateTrackPieces();
    /// Copies the environment's turn and junction spacing into the track.
    void SetEnvSetLimitData(EnvType envType);

    // ---- coordinates ----
    /// `trackSpacing` x lane (lanes 0, 1, 2 from the left).
    float GetTrackX(int trackIndex) const { return trackSpacing * static_cast<float>(trackIndex); }
    /// `trackLeft` + trans.forward x z + trans.right x x.
    engine::Vec3 GetPosition(float x, float z, const engine::Transform& trans) const;
    /// The same along the runner's transform; the zero point without a runner.
    engine::Vec3 GetPosition(float x, float z) const;
    /// dot(position - origin, forward).
    float GetDistanceSinceCharacterOrigin(const engine::Vec3& position, const engine::Vec3& forward) const;
    /// The same along the runner's forward (world +z without a runner).
    float GetDistanceSinceCharacterOrigin(const engine::Vec3& position) const;
    /// Moves the origin so that the runner's distance measured along the new forward is still z.
    void MoveCharacterOriginPoint(const engine::Vec3& oldForward, const engine::Vec3& forward, float z);
    void ResetOriginPoint();
    /// On the tutorial track, the track z of the last checkpoint passed on the laid tutorial piece; else 0.
    float GetLastCheckPoint(float characterZ) const;

    // ---- reads ----
    bool IsRunningOnTutorialTrack() const { return runningOnTutorialTrack; }
    void SetIsRunningOnTutorialTrack(bool on) { runningOnTutorialTrack = on; }
    /// The controller's tutorial piece (none, logged, when there is none).
    TrackPiece* tutorialTrackPiece() const;
    bool IsPieceInActivePieces(const TrackPiece* piece) const;
    const std::vector<TrackPiece*>& ActiveTrackPieces() const { return activeTrackPieces; }
    const std::vector<TrackPiece*>& activePieces() const { return activeTrackPieces; }
    /// The camera whose distance turns renderers opaque: this when set, else the follow camera found at start.
    engine::Transform* fadeViewer = nullptr;
    const engine::Transform* FadeViewer() const { return fadeViewer; }
    /// The root of the current chain (none before `CreateTrackRoot`).
    TrackPiece* RootPiece() const { return root_; }
    /// Broken chain rules, one line each (empty when sound): a laid piece twice in the list or free, a
    /// link to a piece that is not laid, a piece not starting where its predecessor's last location ends,
    /// a track z that does not continue its predecessor's.
    std::vector<std::string> ChainProblems() const;

    // ---- bringing pieces to life ----
    /// The activation routine of a newly attached piece: adds it to the laid list, runs the randomizer
    /// pass (four objects per frame), fires its track objects (one per frame, nearest first) and collects
    /// its checkpoints (one per frame), then enables its per-frame work.
    engine::Routine LayTrackPieceAsync(TrackPiece* trackPiece, bool alternate);
    /// Starts the activation routine of a piece (stopping a previous one of that piece).
    void LayTrackPiece(TrackPiece* trackPiece);
    /// The breadth-first randomizer pass over a piece's object tree.
    engine::Routine PerformRecursiveRandomizer(engine::GameObject& parent, bool sortSpawnUpgrades);
    /// Hides obstacles on every laid piece up to track z `characterZ + removeDistance`.
    void LayEmptyPieces(float characterZ, float removeDistance);
    void RemovePieceObstacles(float removeDistance);

private:
    friend class TrackPiece;
    void BuildDefaultPoints();
    void StopActivation(TrackPiece* piece);
    void HandRootToRunner(TrackPiece* root);
    TrackPiece* RunnerPiece() const;
    Character* Runner() const;
    const engine::Transform* RunnerTransform() const;

    TrackPiece* root_ = nullptr;
    mutable Character* runner_ = nullptr;
    /// The lays under way, by piece (a short list, kept with its room: a lay starts at every piece).
    std::vector<std::pair<const TrackPiece*, engine::RoutineHandle>> activations_;
    void ForgetActivation(const TrackPiece* piece);
    /// The partners found so far: a material, the list searched (its storage and length) and the answer.
    struct KnownPartner {
        std::shared_ptr<engine::Material> from;
        const void* list;
        std::size_t listSize;
        std::shared_ptr<engine::Material> to;
    };
    mutable std::vector<KnownPartner> materialPartners_;
    bool buildPieces_ = true;
    static Track* instance;
};

}  // namespace game
