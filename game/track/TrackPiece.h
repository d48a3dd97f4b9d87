#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/track/EnvType.h"
#include "game/track/PieceType.h"
#include "game/track/PieceTypeDefine.h"

namespace engine {
class BoxCollider;
class Collider;
class Material;
class RenderComponent;
}  // namespace engine

namespace game {

class CheckPoint;
class TrackObject;
class TrackPieceData;

/// One prepared piece of road: geometry, obstacles, an authored path and a type. Pieces are made once,
/// register themselves at creation, wait parked (below height -500) and are laid and dropped by the track.
///
/// Path: the authored path locations (transforms; the path starts at the piece's origin and heads along
/// its local +z) become `GeneratedPath`, a world-space polyline through a Catmull-Rom spline (three points
/// per authored section) once the successor is attached; square pieces use their locations as they are.
/// Track z: the piece ends at `lastZ` and starts at `lastZ - EstimateLength`; `GetCharacterZ` and
/// `GetPosition` map between a point and a track z.
class TrackPiece final : public engine::Component {
public:
    /// A place where the runner is put back on the track.
    struct TrackCheckPoint {
        int TrackNumber = 0;  ///< lane 0-2
        float Z = 0;          ///< distance from the piece's start
    };

    /// A renderer whose materials swap from fading to opaque as the camera approaches.
    struct TrackRenderer {
        engine::RenderComponent* render = nullptr;
        /// Relative to the piece: the world bounds' centre in the piece's local space, the size turned by
        /// the piece's rotation.
        engine::Bounds bounds;
        bool UsingOpaque = true;

        /// Only when the state changes: installs the track's opaque or fading materials.
        void UpdateMaterials(bool isOpaque);
        /// The partners found so far (`GetMaterial` compares names): a material, the list searched (its
        /// storage and length) and what was found in it.
        struct Partner {
            std::shared_ptr<engine::Material> from;
            const void* list;
            std::size_t listSize;
            std::shared_ptr<engine::Material> to;
        };
        std::vector<Partner> partners;
        /// Room for both looks' partners of every material, made while the holder is set up so that the
        /// first swaps on the track do not go to the heap.
        void ReservePartners();
        /// Replaces each of the renderer's materials that has a partner in `materials` (see `GetMaterial`).
        static void SetMaterials(const std::vector<std::shared_ptr<engine::Material>>& materials,
                                 engine::RenderComponent* renderer);
        static void SetMaterialsToRenders(const std::vector<std::shared_ptr<engine::Material>>& materials,
                                          engine::RenderComponent* renderer) {
            SetMaterials(materials, renderer);
        }
        /// The first entry named mat's name + "_fadeout", or whose name + "_fadeout" is mat's name; none
        /// otherwise.
        static std::shared_ptr<engine::Material> GetMaterial(
            const std::shared_ptr<engine::Material>& mat, const std::vector<std::shared_ptr<engine::Material>>& mats);
    };

    // ---- settings (scene content) ----
    /// Length of a piece without authored path data.
    float zSize = 40;
    /// Selection window measured since the last environment change (true) or in absolute track z.
    bool isNative = true;
    /// Usable only once the chain is past the track's `SecondLapsDistance`.
    bool isSecondLaps = false;
    /// Weight among the free objects of its type; 0 or less never chosen.
    int probability = 1;
    float zMinimum = 0;
    bool zMaximumActive = false;
    /// Largest float at creation unless `zMaximumActive`.
    float zMaximum = 0;
    std::vector<TrackCheckPoint> CheckPoints;
    /// The lane a tunnel on the piece gives its first checkpoint in this lay (see `TunnelActivator`).
    std::optional<int> tunnelCheckPointLane;
    /// Never deactivated when a junction branch is dropped.
    bool isTutorial = false;
    PieceType pieceType = PieceType::ZMaxx;
    bool isSingleChainPiece = false;

    // ---- the hooks of its contents (`CollectHooks`) ----
    std::vector<TrackObject*> objects;
    std::vector<CheckPoint*> points;

    // ---- taken at creation ----
    /// The type's record; none when the catalogue has none (every type test then answers false).
    std::optional<PieceTypeDefine> define;
    /// The record's environment (Forest when there is no record).
    EnvType envType = EnvType::Forest;
    std::vector<TrackRenderer> opaqueRendersDic;
    /// Indices into `opaqueRendersDic` still waiting to turn opaque.
    std::vector<std::size_t> handelRenders;
    /// Obstacles moved out of the way, with the local position each goes back to; in address order, the
    /// first position kept (a list that keeps its room between lays).
    std::vector<std::pair<engine::Transform*, engine::Vec3>> hiddenObstacles;
    /// The runner has left the piece behind (`LeaveBehind`), until it is laid again.
    bool obstaclesPassed = false;
    std::vector<engine::Transform*> PathLocations;
    std::vector<engine::Transform*> Alternate_PathLocations;
    /// None when the piece has no path data.
    std::optional<std::vector<engine::Transform*>> InvincibleObjects;
    std::optional<std::vector<engine::Transform*>> InvincibleEffects;
    TrackPieceData* pieceData = nullptr;

    // ---- path ----
    /// World-space points of the main route; empty until the successor is attached.
    std::vector<engine::Vec3> GeneratedPath;
    /// The runner took the alternate route of this piece.
    bool UseAlternaterGeneratedPath = false;
    std::vector<engine::Vec3> Alternate_GeneratedPath;
    float GeneratedPathLength = 0;
    float Alternate_GeneratedPathLength = 0;
    /// Length of the piece: the authored length, replaced by the generated path's length once generated.
    float EstimateLength = 0;
    int lastTurntype = -1;

    // ---- chain ----
    TrackPiece* PreviousTrackPiece = nullptr;
    /// The main route (the left branch of a junction).
    TrackPiece* NextTrackPiece = nullptr;
    /// The right-hand route of a junction.
    TrackPiece* Alternate_NextTrackPiece = nullptr;
    /// Types still to be attached after this piece.
    std::vector<PieceType> PostPieces;
    /// Track z at the end of the piece.
    float lastZ = 0;
    /// Distances from the last transition, junction and turn to the end of this piece.
    float DistanceSinceLastEnvironmentChange = 0;
    float DistanceSinceLastJunction = 0;
    float DistanceSinceLastTurn = 0;

    /// Raised when the runner enters a segment of a piece's path (see `SetCurrentSegment`), with the piece
    /// and the segment index.
    static engine::Event<void(TrackPiece*, int)> onWillTurnNextSegment;
    static engine::Event<void(TrackPiece*, int)> onDoTurn;
    static engine::Event<void(TrackPiece*, int)> onDoTurnEnd;
    static engine::Event<void(TrackPiece*, int)> onEnvSetChange;

    /// Creation: collects objects and checkpoints, registers with the controller, readies randomizers,
    /// renderers and the path locations, then parks its per-frame work.
    void Awake() override;
    void OnDestroy() override;
    /// The renderer fade, while laid and enabled.
    void LateUpdate() override;

    /// Takes the track objects and checkpoints of everything under the piece (inactive parts included).
    /// Called when the piece is laid, not at its creation: its children add their track objects in their
    /// own creation step, which comes after the piece's.
    void CollectHooks();
    /// Ready to be linked: renderers waiting, segment 0, alternate path off, links none, distances 0.
    void Activate();
    /// Dropped: track objects deactivated, checkpoints reset, renderers back to fading, moved 2000 down,
    /// per-frame work off, box colliders on again.
    void Deactivate();
    /// `Deactivate` plus links none and alternate path off.
    void Restart();

    /// Builds both generated paths from the locations and the neighbours; nothing without a next piece.
    void CreateSpline();
    /// `CreateSpline` when the piece has no generated path yet.
    void EnsurePath() {
        if (GeneratedPath.size() < 2) CreateSpline();
    }
    /// The path in use (alternate when `UseAlternaterGeneratedPath`).
    const std::vector<engine::Vec3>& PathInUse() const {
        return UseAlternaterGeneratedPath ? Alternate_GeneratedPath : GeneratedPath;
    }
    /// Track z at the start of the piece.
    float StartZ() const { return lastZ - EstimateLength; }

    int CurrentSegment() const { return currentSegment_; }
    /// Stores the segment index and raises, on a turn piece: `onWillTurnNextSegment` (square piece,
    /// segment 1), `onDoTurn` (segment 2), `onDoTurnEnd` (last segment of the path in use); on a transition:
    /// `onEnvSetChange` (segment = number of path locations - 2). Every write raises, repeats included.
    void SetCurrentSegment(int segment);

    /// The runner's track z at a point on the path in use, measured from the current segment's start.
    float GetCharacterZ(const engine::Vec3& currentPosition) const;
    /// The point at track z and lateral offset x on the main or alternate path (extrapolated before the
    /// start and past the end along the end segments); turns `trans` (when given) to face along the path
    /// there; w holds the segment index.
    engine::Vec4 GetPosition(float x, float z, engine::Transform* trans, bool alternate) const;
    /// The corner point of a square piece's path in use (its third point), where the runner turns; the
    /// piece's position when the path has fewer than three points.
    engine::Vec3 TurnPoint() const;

    // ---- checkpoints ----
    /// The first checkpoint whose Z is at or ahead of the runner (the last one when none is ahead):
    /// its lane for "TrackNumber", its Z for "Z"; none for any other text or without checkpoints.
    std::optional<float> GetNextCheckPoint_Type(std::string_view type, float characterZ) const;
    /// Track z of the last checkpoint passed (the first one when none was passed); 0 without checkpoints.
    float GetLastCheckPoint_Z(float characterZ) const;
    /// Lane of that checkpoint; 0 without checkpoints.
    int GetLastCheckPoint_Number(float characterZ) const;
    /// The checkpoint `GetNextCheckPoint_Type` reads; none without checkpoints.
    const TrackCheckPoint* NextCheckPoint(float characterZ) const;
    /// The checkpoint `GetLastCheckPoint_Z` reads; none without checkpoints.
    const TrackCheckPoint* LastCheckPoint(float characterZ) const;

    // ---- type tests (false without a record) ----
    bool IsTurn() const;
    /// Turn left or junction.
    bool IsTurnLeft() const;
    /// Turn right or junction.
    bool IsTurnRight() const;
    bool IsJunction() const;
    bool IsSquare() const;
    bool IsSlope() const;
    bool IsNormal() const;
    bool IsJetpackLanding() const;
    bool IsEnvironmentEndToStart() const;
    bool IsSingleChain() const { return isSingleChainPiece; }

    // ---- renderers ----
    void ResetRenders();
    /// Collects every mesh and particle renderer under the piece (inactive included) not tagged
    /// "DontChangeMat".
    void UpdateRenders();

    // ---- extending the chain ----
    /// Extends the chain after this piece by one choice (pending follow-ups first).
    void AttachRandomPiece(bool alternateRoute, std::vector<PieceType>* queueList, int turn);
    /// Takes a free object of the type and attaches it; none (logged) when there is none.
    TrackPiece* AttachPiece(PieceType newPieceType, bool alternate);
    /// Attaches the object after this piece on the main or alternate link.
    TrackPiece* AttachPiece(TrackPiece* newPiece, bool alternate);
    /// Places `piece` at the end of this piece's main or alternate path locations.
    void LayTrackPiecePosition(TrackPiece& piece, bool alternate) const;

    // ---- contents on the laid chain ----
    /// Shows or hides the invincible-only objects (shown while `enable` or `force`) from this piece on.
    void ShowInvincibleRecursiveVisibility(bool enable, bool force);
    /// Hides every flagged obstacle that starts before track z `maxZ`.
    void DeactivateObstacles(float maxZ);
    void DeactiveObstaclesRecursive(engine::Transform& target, float maxZ);
    /// Puts every hidden obstacle back; the map is emptied.
    void RestoreHiddenObstacles();
    /// The runner has left the piece behind for good: its obstacles are hidden and its colliders switched
    /// off, so that a leg of the chain crossing it later runs through; laying it again brings them back.
    void LeaveBehind();

    /// Whether the per-frame fade work is enabled.
    bool perFrameWork() const { return enabled(); }

private:
    void BuildPath(const std::vector<engine::Transform*>& locations, const std::vector<engine::Transform*>* before,
                   const std::vector<engine::Transform*>* after, std::vector<engine::Vec3>& out) const;
    /// Hides one flagged obstacle if it starts before track z `maxZ`, keeping its place to restore.
    void HideObstacle(engine::Transform& target, float maxZ);

    int currentSegment_ = 0;
    bool registered_ = false;
    bool hooksCollected_ = false;
    /// The flagged obstacles found by `CollectHooks`, in the order the tree walk meets them.
    std::vector<engine::Transform*> flaggedObstacles_;
    /// Of the renderers taken by `UpdateRenders`: the farthest centre from the piece's origin (in its own
    /// space) and the least depth, for the fade's test of the whole piece.
    float fadeRadius_ = 0;
    float fadeMinDepth_ = 0;
};

}  // namespace game
