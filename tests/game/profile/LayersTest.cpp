/*
 * Checks that the game's layers get distinct numbers by name and that the collision rules between
 * them hold. Layers looks its numbers up in the LayerMask name table, so names have to be
 * installed before an object is built. Names and services are global, and the fixture resets both
 * around each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Services.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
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
    const std::set<int> numbers{l.Default, l.HitBounceOnly, l.KeepOnHelmet, l._3DGUI, l.CELEBRATION, l._2DGUI,
                                l._2DOVERLAY, l.HIT, l.Pickup, l.Collector, l.Pooled};
    // Eleven distinct numbers mean that no two fields share a layer.
    EXPECT_EQ(numbers.size(), 11u);
    EXPECT_FALSE(numbers.contains(16));
    EXPECT_FALSE(numbers.contains(22));
    EXPECT_EQ(l._3DGUI, LayerMask::NameToLayer("3DGUI"));
    // The field is HIT but the layer's name is spelled "Hit".
    EXPECT_EQ(l.HIT, Layers::FindLayer("Hit"));
    EXPECT_EQ(&Layers::Instance(), &l);
}

// Pickups meet only what collects them; objects parked in a pool meet nothing.
TEST_F(LayersTest, PickupsMeetOnlyCollectorsAndPooledObjectsMeetNothing) {
    const Layers& l = Layers::Instance();
    // The list includes Pickup and Pooled themselves, so neither kind meets its own layer.
    for (int layer : {l.Default, l.HIT, l.Pickup, l.Pooled, l.KeepOnHelmet}) {
        EXPECT_FALSE(engine::Physics::LayersMeet(l.Pickup, layer)) << layer;
        EXPECT_FALSE(engine::Physics::LayersMeet(l.Pooled, layer)) << layer;
    }
    EXPECT_TRUE(engine::Physics::LayersMeet(l.Pickup, l.Collector));
    EXPECT_FALSE(engine::Physics::LayersMeet(l.Pooled, l.Collector));
    EXPECT_TRUE(engine::Physics::LayersMeet(l.Collector, l.HIT));
    EXPECT_TRUE(engine::Physics::LayersMeet(l.Collector, l.Default));
}

TEST_F(LayersTest, MissingLayerGivesMinusOneForThatFieldOnly) {
    Layers::InstallLayerNames();
    // An empty name takes the layer out of lookup.
    LayerMask::SetLayerName(LayerMask::NameToLayer("KeepOnHelmet"), "");
    tests::LogCapture log;
    // Built directly so that the lookups run now, after the name was cleared and with the log
    // capture in place.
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
    // Only the addresses are compared; nothing is read through first after Init.
    EXPECT_NE(&Layers::Instance(), &first);
    EXPECT_EQ(Layers::Instance().CELEBRATION, LayerMask::NameToLayer("CELEBRATION"));
}

}  // namespace
