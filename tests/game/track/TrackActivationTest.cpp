/*
 * Checks what happens to a track piece's objects from laying to dropping. A recursive pass spread
 * over frames asks the randomizers which children stay, switches the chosen objects on and fires
 * their track objects, nearest first. Two small randomizers stand for the extremes of keeping
 * nothing and keeping one. Other tests cover hiding obstacles ahead and restoring them, and
 * checkpoint lanes, which follow selectors and mirrors and must return to the authored values on
 * reset.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/powerups/SpawnUpgrade.h"
#include "game/track/CheckPoint.h"
#include "game/track/Mirror.h"
#include "game/track/FlagObject.h"
#include "engine/core/Random.h"
#include "game/track/TrackObject.h"
#include "tests/game/track/TrackFixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;
using testing::TrackTest;

/// Keeps no alternative.
class KeepNone final : public Randomizer {
public:
    // Nothing is added to the list, so the pass has no child to go on to and leaves the whole
    // subtree off.
    void PerformRandomizer(std::vector<GameObject*>&) override {
        for (engine::Transform* c : transform().children()) c->gameObject().SetActive(false);
    }
};

/// Keeps one child, drawn uniformly.
class KeepOne final : public Randomizer {
public:
    // The kept child is only handed over in the list, not switched on here; that is left to the
    // pass, which then goes on below it.
    void PerformRandomizer(std::vector<GameObject*>& objects) override {
        const auto& children = transform().children();
        const int keep = engine::Random::RangeInt(0, static_cast<int>(children.size()));
        for (std::size_t i = 0; i < children.size(); ++i)
            if (static_cast<int>(i) == keep)
                objects.push_back(&children[i]->gameObject());
            else
                children[i]->gameObject().SetActive(false);
    }
};

class TrackActivationTest : public TrackTest {
protected:
    void SetUp() override {
        UseDefaultCatalogue();
        MakeTrack(false);
    }
    // Children start switched off unless asked otherwise, so one found active later was switched
    // on by the code under test.
    GameObject& Child(GameObject& parent, const char* name, float z, bool active = false) {
        GameObject& o = scene.CreateObject(name, &parent.transform());
        o.transform().SetLocalPosition({0, 0, z});
        o.SetActive(active);
        return o;
    }
    // Counts the objects' own flags, so a child counts even while its parent is still off.
    static int CountActive(const std::vector<GameObject*>& objects) {
        int n = 0;
        for (const GameObject* o : objects) n += o->activeSelf();
        return n;
    }
};

// Ten objects, the root included, take three steps of 4, 4 and 2. The first step already runs
// inside StartRoutine, which is why four are on before any frame. The object on layer 16 is the
// last made and the farthest, so neither creation order nor distance can explain its being first.
TEST_F(TrackActivationTest, ThePassSwitchesFourObjectsPerFrameLayer16First) {
    GameObject& root = scene.CreateObject("root", &track_->transform());
    root.SetActive(false);
    std::vector<GameObject*> all{&root};
    for (int i = 1; i <= 9; ++i) all.push_back(&Child(root, "c", static_cast<float>(i)));
    all.back()->SetLayer(16);
    track_->StartRoutine(track_->PerformRecursiveRandomizer(root, true));
    EXPECT_EQ(CountActive(all), 4);
    EXPECT_TRUE(all.back()->activeSelf()) << "layer 16 goes first";
    Frame();
    EXPECT_EQ(CountActive(all), 8);
    Frame();
    EXPECT_EQ(CountActive(all), 10);
}

TEST_F(TrackActivationTest, RandomizersDecideWhatIsSwitchedOnAndSpawnPointsComeLast) {
    GameObject& root = scene.CreateObject("root", &track_->transform());
    GameObject& one = Child(root, "one", 1);
    KeepOne& chooser = one.AddComponent<KeepOne>();
    std::vector<GameObject*> alternatives{&Child(one, "a", 0), &Child(one, "b", 1), &Child(one, "c", 2)};
    GameObject& none = Child(root, "none", 2);
    none.AddComponent<KeepNone>();
    GameObject& hidden = Child(none, "hidden", 0);
    GameObject& grandChild = Child(hidden, "grandChild", 0);
    GameObject& spawn = Child(root, "spawn", 3, true);
    SpawnUpgrade& upgrade = spawn.AddComponent<SpawnUpgrade>();
    // The shield starts active, so finding it off shows that the spawn point was reached and made
    // its choice.
    upgrade.shield = &Child(spawn, "shield", 0, true);
    chooser.InitializeRandomizer();
    track_->StartRoutine(track_->PerformRecursiveRandomizer(root, true));
    // At four objects a step, these frames and the start have room for 20, twice the objects in
    // this tree, so what is still off afterwards was left off on purpose.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(CountActive(alternatives), 1);
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_FALSE(grandChild.activeSelf()) << "below an alternative not kept: never switched on";
    EXPECT_FALSE(upgrade.shield->activeSelf()) << "no power-up kind is eligible yet";
}

TEST_F(TrackActivationTest, ALaidPieceFiresItsTrackObjectsNearestFirstAndCollectsItsCheckpoints) {
    std::vector<std::string> fired;
    // Builds an active child whose track object notes its name when fired. The handler keeps the
    // name as a bare pointer, which works because string literals are passed in.
    auto object = [&](GameObject& parent, const char* name, float z) -> GameObject& {
        GameObject& o = Child(parent, name, z, true);
        TrackObject::On(o).OnActivate.AddForever([&fired, name] { fired.push_back(name); });
        return o;
    };
    // The far object is made before the near one, so firing in creation order would give the wrong
    // list. The one under KeepNone is collected with the others, making three, but must not fire.
    TrackPiece& piece = AddPathPiece(PieceType::ZForestStaight, {{0, 0, 0}, {0, 0, 100}}, 40, [&](GameObject& p) {
        object(p, "far", 30);
        object(p, "near", 10);
        GameObject& none = Child(p, "alternatives", 5, true);
        none.AddComponent<KeepNone>();
        object(none, "notKept", 0);
        Child(p, "checkpoint", 50, true).AddComponent<CheckPoint>().points = {{2, 50}};
    });
    piece.transform().SetPosition({0, 0, 0});
    track_->LayTrackPiece(&piece);
    ASSERT_EQ(piece.objects.size(), 3u) << "collected when laid";
    ASSERT_EQ(piece.points.size(), 1u);
    EXPECT_TRUE(track_->IsPieceInActivePieces(&piece)) << "at once";
    // Firing is spread over frames, so the loop waits until both names are in, up to 12 frames; if
    // one never fires, the comparison below fails and the test does not hang.
    for (int i = 0; i < 12 && fired.size() < 2; ++i) Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"near", "far"}));
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(piece.perFrameWork());
    ASSERT_EQ(piece.CheckPoints.size(), 1u);
    // The authored pair {2, 50} comes through with its lane, the first number, unchanged.
    EXPECT_EQ(piece.CheckPoints.front().TrackNumber, 2);
}

// Children add their track objects in their own creation step, after the piece's: a laid piece still
// fires them (a piece that collected its hooks at its creation never switched these on).
TEST_F(TrackActivationTest, TrackObjectsThatChildrenAddAtTheirCreationAreFired) {
    class Hooked final : public engine::Component {
    public:
        // Set by the test after the component is added. The handler captures this and reads the
        // pointer only when it fires, so Awake may run before it is set.
        int* fired = nullptr;
        void Awake() override {
            TrackObject::On(gameObject()).OnActivate.AddForever([this] { ++*fired; });
        }
    };
    int fired = 0;
    TrackPiece& piece = AddPathPiece(PieceType::ZForestStaight, {{0, 0, 0}, {0, 0, 100}}, 40, [&](GameObject& p) {
        Child(p, "hooked", 20, true).AddComponent<Hooked>().fired = &fired;
    });
    piece.transform().SetPosition({0, 0, 0});
    track_->LayTrackPiece(&piece);
    for (int i = 0; i < 6; ++i) Frame();
    // Exactly one: the pass must neither miss the late track object nor fire it a second time in
    // the frames that follow.
    EXPECT_EQ(fired, 1);
}

TEST_F(TrackActivationTest, ObstaclesAheadAreHiddenUpToTheDistanceAndComeBackOnce) {
    TrackPiece& piece = AddPathPiece(PieceType::ZForestStaight, {{0, 0, 0}, {0, 0, 100}});
    piece.transform().SetPosition({0, 0, 0});
    // The distance is reckoned along the track from this value and not from the transform, which
    // stays at 0: the obstacle, 50 into the piece, lies at 450.
    piece.lastZ = 500;  // starts at 400
    GameObject& group = Child(piece.gameObject(), "group", 0, true);
    GameObject& obstacle = Child(group, "obstacle", 50, true);
    obstacle.AddComponent<FlagObject>();
    // At 10 into the piece this one is well within the first distance asked for, so only its layer
    // keeps it in place.
    GameObject& kept = Child(piece.gameObject(), "kept", 10, true);
    kept.AddComponent<FlagObject>();
    kept.SetLayer(16);
    // Put in the list by hand, without laying the piece, so no activation pass runs alongside the
    // hiding.
    track_->activeTrackPieces = {&piece};

    track_->LayEmptyPieces(400, 50);
    EXPECT_FLOAT_EQ(obstacle.transform().localPosition().y, 0) << "exactly at the distance: stays";
    // 400 + 50.01 lies just past 450, so the obstacle drops to -5000 in height and keeps its z.
    track_->LayEmptyPieces(400, 50.01f);
    EXPECT_FLOAT_EQ(obstacle.transform().localPosition().y, -5000);
    EXPECT_FLOAT_EQ(obstacle.transform().localPosition().z, 50);
    EXPECT_FLOAT_EQ(kept.transform().localPosition().y, 0) << "layer 16 is never hidden";
    // Moved while hidden, then covered by a second call: hiding it again must not overwrite the
    // place noted the first time, or the restore would bring it back at -5000 and z 51.
    obstacle.transform().SetLocalPosition({0, -5000, 51});
    track_->LayEmptyPieces(400, 90);
    piece.RestoreHiddenObstacles();
    EXPECT_LT(glm::distance(obstacle.transform().localPosition(), Vec3(0, 0, 50)), 1e-5f) << "the first remembered place";
    EXPECT_TRUE(piece.hiddenObstacles.empty());
}

// A checkpoint's lane stays on the road under every selector offset, mirror and reset, and comes back to
// what was authored when the piece is dropped (the written reset sends lane 2 to 3).
TEST_F(TrackActivationTest, CheckpointLanesFollowSelectorsAndMirrorsAndComeBackAsAuthored) {
    GameObject& o = scene.CreateObject("cp");
    CheckPoint& cp = o.AddComponent<CheckPoint>();
    cp.points = {{0, 1}, {1, 2}, {2, 3}};
    auto lanes = [&] { return std::vector<int>{cp.points[0].TrackNumber, cp.points[1].TrackNumber, cp.points[2].TrackNumber}; };
    cp.Reset();
    EXPECT_EQ(lanes(), (std::vector<int>{0, 1, 2})) << "no parameter: nothing";
    // A mirror of -1 turns lane n into 2 - n, so the outer lanes swap and the middle one stays.
    cp.SetPointByMirror(-1);
    EXPECT_EQ(lanes(), (std::vector<int>{2, 1, 0}));
    cp.Reset();
    EXPECT_EQ(lanes(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(cp.parameter, CheckPoint::kNone);
    for (int lane : {0, 1, 2}) {
        // A selector puts the points in one lane, which loses the differences between them; a
        // reset therefore has to go back to stored lanes and cannot undo the change by arithmetic.
        cp.SetPointBySelectorOffset(lane);
        EXPECT_EQ(lanes(), (std::vector<int>(3, lane)));
        cp.SetPointByMirror(-1);
        EXPECT_EQ(lanes(), (std::vector<int>(3, 2 - lane)));
        cp.Reset();
        EXPECT_EQ(lanes(), (std::vector<int>{0, 1, 2})) << "after the selector's lane " << lane;
    }
    // A mirror that stays flipped over lays: the lanes follow its orientation from the authored ones.
    for (int orientation : {-1, -1, 1, -1}) {
        // The repeated -1 must give {2, 1, 0} again and not flip back, so the result depends on
        // the orientation alone and not on how many lays came before.
        cp.FollowMirror(orientation, orientation);
        EXPECT_EQ(lanes(), orientation < 0 ? (std::vector<int>{2, 1, 0}) : (std::vector<int>{0, 1, 2}));
        cp.Reset();
    }
}

TEST_F(TrackActivationTest, AMirroredGroupsCheckpointsTakeTheMirroredLanes) {
    GameObject& group = scene.CreateObject("group");
    Mirror& mirror = group.AddComponent<Mirror>();
    GameObject& child = scene.CreateObject("cp", &group.transform());
    child.transform().SetLocalPosition({-30, 0, 0});
    CheckPoint& cp = child.AddComponent<CheckPoint>();
    cp.points = {{0, 10}};
    // The mirror works on this list, so it is filled by hand with the group's children.
    mirror.children = group.transform().children();
    for (int lay = 0; lay < 12; ++lay) {
        mirror.OnActivate();
        mirror.OnActivate();  // the pass and the track object's activation
        // The expected lane is read from the side the child ended up on, so the check holds
        // whichever way the mirror turned. The second activation must leave position and lane in
        // agreement: left of the middle is lane 0, otherwise lane 2.
        const int lane = child.transform().localPosition().x < 0 ? 0 : 2;
        EXPECT_EQ(cp.points[0].TrackNumber, lane) << "lay " << lay;
        cp.Reset();
    }
}

// On returns the track object already there instead of adding a second, so handlers added through
// different calls end up on the same one. Deactivating twice fires twice: the object does not
// remember whether it is active.
TEST(TrackObjectTest, FiresItsHandlersAndIsAddedOnlyOnce) {
    engine::Scene scene;
    GameObject& o = scene.CreateObject("o");
    TrackObject& t = TrackObject::On(o);
    EXPECT_EQ(&TrackObject::On(o), &t);
    t.Activate();  // no handlers: nothing
    int on = 0, off = 0;
    t.OnActivate.AddForever([&] { ++on; });
    t.OnDeactivate.AddForever([&] { ++off; });
    t.Activate();
    t.Deactivate();
    t.Deactivate();
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 2);
}

}  // namespace
}  // namespace game
