#pragma once

namespace game {

/// What every video button does: optionally counts the request for the achievements and weekly tasks
/// (before any check, so it counts also when no video follows), opens "NoNetworkPopup" when the network
/// check fails, then shows a rewarded video under the reward id when one is ready, else raises the
/// "Net Error." notice. The reward itself is paid when the application comes back from the video.
void RequestRewardVideo(int rewardId, bool countRequest);

}  // namespace game
