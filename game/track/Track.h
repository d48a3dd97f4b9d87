#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/track/EnvType.h"

namespace game {

class TrackPiece;

/// The root of the track: lays pieces ahead of the runner and drops those behind.
class Track final : public engine::Component {
public:
    static Track* Instance();

    void Awake() override;
    void OnDestroy() override;

    /// Parks every piece; the next run starts from an empty chain.
    void Restart();
    /// Lays the first piece of a chain in this environment and answers it.
    TrackPiece* CreateTrackRoot(EnvType env);
    /// Lays pieces until enough of the chain lies ahead of the runner.
    void LayTrackPieces();
    void DeactivateTrackPieces();
    bool IsRunningOnTutorialTrack() const { return runningOnTutorialTrack; }
    /// Clears obstacles from `distance` units of track ahead of `z`.
    void LayEmptyPieces(float z, float distance);

    bool runningOnTutorialTrack = false;
    const std::vector<TrackPiece*>& activePieces() const { return active_; }

private:
    std::vector<TrackPiece*> active_;
    static Track* instance;
};

}  // namespace game
