// The side-run stretch of the straights: the dressing's fifth choice, which the stretches of world whose
// hold entry is 4 carry, with its volumes in the order the run core reads them and its hint.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/GuangQiaoController.h"
#include "game/track/Randomizer.h"
#include "game/track/SpawnPool.h"
#include "game/track/TrackObjectTemplates.h"
#include "tests/game/track/TrackFixture.h"

namespace game {
namespace {

class SideRunStretchTest : public testing::TrackTest {
protected:
    void SetUp() override {
        UseDefaultCatalogue();
        TrackObjectTemplates::RegisterAll();
        {
            engine::SceneBatch batch(scene);
            SpawnPool& coins = scene.CreateObject("CoinPool").AddComponent<SpawnPool>();
            coins.poolName = "Coin";
            coins.objectTemplate = TrackObjectTemplates::kCoin;
        }
        MakeTrack(false);
        savedStart = RandomizerHold::startIndex;
        RandomizerHold::startIndex = 0;
    }
    void TearDown() override {
        RandomizerHold::startIndex = savedStart;
        TrackTest::TearDown();
    }
    int savedStart = 0;
};

TEST_F(SideRunStretchTest, StraightsOfItsStretchOfWorldCarryItWithItsVolumesInOrder) {
    TrackPiece& piece = *AddPieces(PieceType::ZRockStaight).front();
    engine::Transform* dressing = piece.transform().Find("Dressing");
    ASSERT_NE(dressing, nullptr);
    auto* hold = dressing->gameObject().GetComponent<RandomizerHold>();
    ASSERT_NE(hold, nullptr);
    ASSERT_EQ(hold->children.size(), 5u);
    engine::GameObject& stretch = *hold->children.back();
    EXPECT_EQ(stretch.name, "SideRun");

    struct Case {
        float z;
        bool sideRun;
    };
    // Table entries by band of 3000: 0, 1, 2, 3, 0, 4, 5, 1, 0, 2, 4 ...
    for (const Case& c : {Case{15000, true}, Case{30500, true}, Case{7500, false}, Case{18000, false}}) {
        piece.transform().SetPosition({0, 0, c.z});
        std::vector<engine::GameObject*> kept;
        hold->PerformRandomizer(kept);
        EXPECT_EQ(!kept.empty() && kept[0] == &stretch, c.sideRun) << c.z;
    }

    // Entered, counted and handed back to the road's collisions at once; closed at the piece's end.
    auto zOf = [&](const char* name) {
        engine::Transform* t = stretch.transform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        if (!t) return -1.0f;
        auto* box = t->gameObject().GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(box && box->isTrigger()) << name;
        return t->localPosition().z;
    };
    const float enter = zOf("runSideCollider"), back = zOf("runSideFall"), exit = zOf("exitrunside");
    EXPECT_LT(enter, back);
    EXPECT_LT(back - enter, 8) << "the capsule is off for a step at most";
    EXPECT_GT(exit, 140);
    EXPECT_LT(exit, piece.zSize);
    EXPECT_NE(stretch.GetComponentInChildren<GuangQiaoController>(true), nullptr) << "the hint";
}

}  // namespace
}  // namespace game
