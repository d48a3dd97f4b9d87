#include "game/track/TrackPiece.h"

namespace game {

engine::Event<void(TrackPiece*, int)> TrackPiece::onWillTurnNextSegment;
engine::Event<void(TrackPiece*, int)> TrackPiece::onDoTurn;
engine::Event<void(TrackPiece*, int)> TrackPiece::onDoTurnEnd;
engine::Event<void(TrackPiece*, int)> TrackPiece::onEnvSetChange;

void TrackPiece::ShowInvincibleRecursiveVisibility(bool enable, bool force) { invincibleShown_ = enable || force; }

}  // namespace game
