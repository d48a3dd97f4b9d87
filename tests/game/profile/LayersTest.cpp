#include <gtest/gtest.h>

#include <set>

#include "engine/core/Services.h"
#include "engine/physics/LayerMask.h"
#include "game/profile/Layers.h"
#include "tests/support/LogCapture.h"

using engine::LayerMask;
using engine::LogLevel;
using game::Layers;

namespace {

class LayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Reset();
        LayerMask::ResetNames();
    }
    void TearDown() override {
        engine::Services::Reset();
        LayerMask::ResetNames();
    }
};

TEST_F(LayersTest, InstanceNamesTheGameLayersAndFindsThemAll) {
    tests::LogCapture log;
    const Layers& l = Layers::Instance();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(l.Default, 0);
    const std::set<int> numbers{l.Default,     l.HitBounceOnly, l.KeepOnHelmet, l._3DGUI,
                                l.CELEBRATION, l._2DGUI,        l._2DOVERLAY,   l.HIT};
    EXPECT_EQ(numbers.size(), 8u);
    EXPECT_FALSE(numbers.contains(16));
    EXPECT_FALSE(numbers.contains(22));
    EXPECT_EQ(l._3DGUI, LayerMask::NameToLayer("3DGUI"));
    EXPECT_EQ(l.HIT, Layers::FindLayer("Hit"));
    EXPECT_EQ(&Layers::Instance(), &l);
}

TEST_F(LayersTest, MissingLayerGivesMinusOneForThatFieldOnly) {
    Layers::InstallLayerNames();
    LayerMask::SetLayerName(LayerMask::NameToLayer("KeepOnHelmet"), "");
    tests::LogCapture log;
    const Layers l;
    EXPECT_EQ(l.KeepOnHelmet, -1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Could not find layer 'KeepOnHelmet'."));
    EXPECT_GE(l.HitBounceOnly, 0);
    EXPECT_GE(l._2DOVERLAY, 0);
    EXPECT_GE(l.HIT, 0);
}

TEST_F(LayersTest, InitReplacesTheInstance) {
    const Layers& first = Layers::Instance();
    Layers::Init();
    EXPECT_NE(&Layers::Instance(), &first);
    EXPECT_EQ(Layers::Instance().CELEBRATION, LayerMask::NameToLayer("CELEBRATION"));
}

}  // namespace
