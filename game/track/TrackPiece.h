#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/track/EnvType.h"

namespace game {

/// One piece of the laid chain.
class TrackPiece final : public engine::Component {
public:
    EnvType envType = EnvType::Forest;
    bool square = false;

    bool IsSquare() const { return square; }
    /// Shows the piece's invincibility objects while `enable` or `force` is set.
    void ShowInvincibleRecursiveVisibility(bool enable, bool force);
    bool invincibleShown() const { return invincibleShown_; }

    /// Raised when the runner enters a segment of a piece's path.
    static engine::Event<void(TrackPiece*, int)> onWillTurnNextSegment;
    static engine::Event<void(TrackPiece*, int)> onDoTurn;
    static engine::Event<void(TrackPiece*, int)> onDoTurnEnd;
    static engine::Event<void(TrackPiece*, int)> onEnvSetChange;

private:
    bool invincibleShown_ = false;
};

}  // namespace game
