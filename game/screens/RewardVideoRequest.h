#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "game/services/QelmoSdk.h"

namespace game {

/// What every video button does: optionally counts the request for the achievements and weekly tasks
/// (before any check, so it counts also when no video follows), opens "NoNetworkPopup" when the network
/// check fails, then shows a rewarded video under the reward id when one is ready, else raises the
/// "Net Error." notice. The reward itself is paid when the application comes back from the video.
/// Answers whether a video was shown.
bool RequestRewardVideo(int rewardId, bool countRequest);

/// A reward its requester grants itself once the video is reported watched to its end (reward id 6:
/// the task skip, the weekly refresh): a video closed before the end, or a later request under another
/// id, grants nothing.
class VideoRewardWait {
public:
    /// Requests the video as `RequestRewardVideo` does (without counting) and, when one is shown, waits
    /// for its end to run `grant` once. Answers whether a video was shown.
    bool Request(int rewardId, std::function<void()> grant);
    bool waiting() const { return static_cast<bool>(grant_); }
    void Cancel();

private:
    void OnAdEvent(QelmoSdk::AdEventType type, int rewardId);
    std::function<void()> grant_;
    int rewardId_ = -1;
    engine::Connection connection_;
};

}  // namespace game
