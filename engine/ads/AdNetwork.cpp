#include "engine/ads/AdNetwork.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<AdNetwork>& Slot() {
    static std::unique_ptr<AdNetwork> network = std::make_unique<NullAdNetwork>();
    return network;
}

}  // namespace

AdNetwork& AdNetwork::Current() { return *Slot(); }

void AdNetwork::Install(std::unique_ptr<AdNetwork> network) {
    Slot() = network ? std::move(network) : std::make_unique<NullAdNetwork>();
}

void LocalAdNetwork::ShowRewardedVideo() {
    if (!IsRewardedVideoReady()) return;
    loaded_ = false;
    showing_ = true;
    left_ = videoSeconds;
    ++shown_;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(videoSeconds));
    Log::Info(std::string("Ads: the stand-in video starts (") + seconds + " s)");
}

void LocalAdNetwork::Update(float realSeconds) {
    if (!showing_) return;
    left_ -= realSeconds;
    if (left_ > 0) return;
    // The state is settled before the events go out, so a handler asking whether a video is ready
    // already finds this one over.
    showing_ = false;
    left_ = 0;
    // The next one is ready at once, as a network that preloads would have it.
    loaded_ = true;
    Log::Info(std::string("Ads: the stand-in video ") + (finishes ? "finished" : "was closed"));
    if (finishes) RaiseRewarded("onRewarded", "");
    RaiseRewarded("onAdClosed", "");
}

}  // namespace engine
