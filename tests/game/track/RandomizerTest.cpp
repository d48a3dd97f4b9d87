/*
 * Checks how the randomized groups of a track piece pick what stays: a hold by the world z it
 * stands at, the other randomizers by a draw. SetUp registers the object templates and makes the
 * coin pool before the track; the tests then build a bare hold or take groups out of real pieces.
 * They call PerformRandomizer directly and read the outcome from the visit list, the children's
 * active flags or lastKept. Draws come from the one engine::Random sequence and holds share a
 * static start index, which is why one test seeds the former and another pins the latter.
 */
#include "game/track/Randomizer.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/GuangQiaoController.h"
#include "game/track/SelectorOffset.h"
#include "game/track/SpawnPool.h"
#include "game/track/TrackObjectTemplates.h"
#include "tests/game/track/TrackFixture.h"

namespace game {
namespace {

using engine::GameObject;

class RandomizerTest : public testing::TrackTest {
protected:
    void SetUp() override {
        UseDefaultCatalogue();
        TrackObjectTemplates::RegisterAll();
        {
            // The inner block ends the batch before MakeTrack, so the pool has its name and
            // template by the time the track is made.
            engine::SceneBatch batch(scene);
            SpawnPool& coins = scene.CreateObject("CoinPool").AddComponent<SpawnPool>();
            coins.poolName = "Coin";
            coins.objectTemplate = TrackObjectTemplates::kCoin;
        }
        MakeTrack(false);
    }
    template <class R>
    static R& Find(TrackPiece& piece, const char* name) {
        // Passing true takes in components on inactive objects too, so a group is found even while
        // it is switched off.
        std::vector<R*> all;
        piece.gameObject().GetComponentsInChildren(all, true);
        for (R* r : all)
            if (r->gameObject().name == name) return *r;
        ADD_FAILURE() << "no " << name;
        return *all.front();
    }
};

// World z picks a table entry in bands of 3000, rounded down: 7500 / 3000 is 2.5, so entry 2 is
// read, while 2999.9 is still in band 0. Negative z has to round down as well: -1 keeps
// alternative 3, where truncating toward zero would have read entry 0.
TEST_F(RandomizerTest, AHoldKeepsTheAlternativeOfItsStretchAndNeverIndexesOutside) {
    GameObject& o = scene.CreateObject("hold");
    RandomizerHold& hold = o.AddComponent<RandomizerHold>();
    std::vector<GameObject*> kids;
    for (int i = 0; i < 4; ++i) kids.push_back(&scene.CreateObject("alt", &o.transform()));
    hold.children = kids;
    struct Case {
        float z;
        int kept;  // -1: none
    };
    // Table entries 0, 1, 2, 3, 0, 4, ...: 4 and 5 name alternatives this hold does not have.
    for (const Case& c : {Case{7500, 2}, Case{2999.9f, 0}, Case{63000, 0}, Case{15000, -1}, Case{9000, 3},
                          Case{-1, 3}, Case{-3000.5f, 1}, Case{-1e9f, 3}}) {
        // The previous case left the children it did not keep switched off; turned on again, they
        // show what this call alone switches off.
        for (GameObject* k : kids) k->SetActive(true);
        o.transform().SetPosition({0, 0, c.z});
        std::vector<GameObject*> visit;
        hold.PerformRandomizer(visit);
        // At z 15000 band 5 holds entry 4, past the four children. Nothing may be offered then,
        // and since -1 matches no index, the loop further down expects all four children to be
        // off.
        if (c.kept < 0) {
            EXPECT_TRUE(visit.empty()) << c.z;
        } else {
            ASSERT_EQ(visit.size(), 1u) << c.z;
            EXPECT_EQ(visit[0], kids[static_cast<std::size_t>(c.kept)]) << c.z;
        }
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (static_cast<int>(i) != c.kept) {
                EXPECT_FALSE(kids[i]->activeSelf()) << c.z << " " << i;
            }
        }
    }
}

// Lays of a real straight and a real curve, seeded: every arrangement of their randomized groups turns up,
// about as often as its draw says.
TEST_F(RandomizerTest, LaysOfARealPieceVaryTheirGroupsWithTheDrawsProbabilities) {
    // A fixed seed makes the counts repeat from run to run, so the tolerances below cannot fail by
    // chance now and then. Adding or reordering draws changes the counts.
    engine::Random::InitState(12);
    // A straight outside the mine: its layouts are drawn alike (the mine's carts come more rarely).
    TrackPiece& straight = *AddPieces(PieceType::ZForestStaight).front();
    TrackPiece& curve = *AddPieces(PieceType::ZMineTurnLeft).front();
    RandomizerOne& layouts = Find<RandomizerOne>(straight, "Layouts");
    RandomizerTarget& rows = Find<RandomizerTarget>(curve, "CurveCoins");
    // This selector sits under the first layout and is drawn by hand in each lay, whether or not
    // that layout was the one kept.
    SelectorOffset& lane = *Find<RandomizerOne>(straight, "Layouts")
                                .transform()
                                .GetChild(0)
                                ->GetChild(0)
                                ->gameObject()
                                .GetComponent<SelectorOffset>();
    const int alternatives = static_cast<int>(layouts.transform().childCount());
    ASSERT_GE(alternatives, 2);
    constexpr int kLays = 1400;
    std::map<int, int> layoutCount, rowCount, laneCount;
    for (int i = 0; i < kLays; ++i) {
        std::vector<GameObject*> visit;
        layouts.PerformRandomizer(visit);
        rows.PerformRandomizer(visit);
        lane.ChooseRandomOffset();
        ++layoutCount[layouts.lastKept];
        // Counting the target's index and not its place keeps the two middle targets apart: four
        // keys of about 350 lays, though the middle comes up in about half of them.
        ++rowCount[rows.lastKept];
        ++laneCount[static_cast<int>(lane.transform().localPosition().x)];
    }
    ASSERT_EQ(static_cast<int>(layoutCount.size()), alternatives);
    // The divisions are integer ones: two layouts would give 700 expected, 233 either way. A
    // layout that never came up has no entry to fail here, so the size is checked first.
    for (const auto& [k, n] : layoutCount) EXPECT_NEAR(n, kLays / alternatives, kLays / alternatives / 3) << "layout " << k;
    // The curve's coin rows: targets left, middle, middle, right.
    ASSERT_EQ(rowCount.size(), 4u);
    for (const auto& [k, n] : rowCount) EXPECT_NEAR(n, kLays / 4, kLays / 12) << "target " << k;
    ASSERT_EQ(laneCount.size(), 3u);
    for (int x : {-30, 0, 30}) EXPECT_NEAR(laneCount[x], kLays / 3, kLays / 9) << "lane x " << x;
}

// The side-run stretch is the straights' dressing's fifth choice, carried by the stretches of world whose
// hold entry is 4, with its volumes in the order the run core reads them and its hint.
TEST_F(RandomizerTest, StraightsOfTheSideRunStretchesOfWorldCarryTheirVolumesInOrder) {
    // The start index is static and outlives the test, so it is put back at the end; the bands
    // below are worked out for 0.
    const int savedStart = RandomizerHold::startIndex;
    RandomizerHold::startIndex = 0;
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
        // The hold is on a child of the piece and moves with it. 15000 is band 5 and 30500 band
        // 10, both with entry 4, the fifth child; 18000 is band 6, whose entry 5 names no child,
        // so kept may be empty and is tested before its first element is read.
        piece.transform().SetPosition({0, 0, c.z});
        std::vector<engine::GameObject*> kept;
        hold->PerformRandomizer(kept);
        EXPECT_EQ(!kept.empty() && kept[0] == &stretch, c.sideRun) << c.z;
    }

    // Entered, counted and handed back to the road's collisions at once; closed at the piece's end.
    auto zOf = [&](const char* name) {
        // ASSERT returns without a value and does not compile in a lambda that returns a float, so
        // a missing volume is reported by EXPECT and answered with -1.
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
    RandomizerHold::startIndex = savedStart;
}

}  // namespace
}  // namespace game
