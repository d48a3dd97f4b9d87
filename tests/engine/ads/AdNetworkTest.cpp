// The advertising network's two forms: none never has a video; the stand-in plays one for its length of
// real time and reports it finished (or closed before the reward), then has the next ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"

namespace engine {
namespace {

TEST(AdNetworkTest, NoneNeverHasAVideoAndIsTheDefault) {
    AdNetwork::Install(nullptr);
    AdNetwork& net = AdNetwork::Current();
    net.LoadRewardedVideo("any");
    EXPECT_FALSE(net.IsRewardedVideoReady());
    net.ShowRewardedVideo();
    EXPECT_FALSE(net.IsShowing());
}

TEST(AdNetworkTest, TheStandInPlaysForItsLengthThenReportsTheOutcome) {
    struct Case {
        bool finishes;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{true, {"onRewarded", "onAdClosed"}}, Case{false, {"onAdClosed"}}}) {
        LocalAdNetwork net(1.0f, c.finishes);
        std::vector<std::string> seen;
        net.SetRewardedVideoHandler([&](const std::string& name, const std::string&) { seen.push_back(name); });
        ASSERT_TRUE(net.IsRewardedVideoReady());
        net.ShowRewardedVideo();
        EXPECT_TRUE(net.IsShowing());
        EXPECT_FALSE(net.IsRewardedVideoReady()) << "one video at a time";
        net.Update(0.6f);
        EXPECT_TRUE(seen.empty());
        EXPECT_NEAR(net.SecondsLeft(), 0.4f, 1e-5f);
        net.Update(0.6f);
        EXPECT_EQ(seen, c.events);
        EXPECT_FALSE(net.IsShowing());
        EXPECT_TRUE(net.IsRewardedVideoReady()) << "the next one is ready";
        net.Update(5);
        EXPECT_EQ(seen.size(), c.events.size()) << "reported once";
        EXPECT_EQ(net.shownCount(), 1);
    }
}

}  // namespace
}  // namespace engine
