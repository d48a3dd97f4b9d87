/*
 * Steps a small scene frame by frame and reads the target's world position to see what the helper
 * copies from source to target, and when. The fixture wires one complete helper between a source
 * and a target whose parent is moved and turned. The tests then move either object from a
 * component's update, leave out one end of the link, or destroy the source between frames.
 */
#include "game/run/SyncPositionHelper.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using engine::Vec3;

/// Runs a step in its update.
class Mover final : public engine::Component {
public:
    std::function<void()> step;
    void Update() override {
        // The check lets a mover without a step pass through a frame; calling an empty
        // std::function would throw.
        if (step) step();
    }
};

class SyncPositionHelperTest : public tests::EngineTest {
protected:
    SyncPositionHelperTest() {
        source = &scene.CreateObject("Source");
        // The target sits under a moved and turned parent: its world position is what follows.
        engine::GameObject& holder = scene.CreateObject("Holder");
        holder.transform().SetPosition({100, 5, 7});
        // With the parent turned a quarter about the vertical axis, the target's local x runs
        // along world z. A helper that wrote the local x would therefore miss the world x the
        // tests expect.
        holder.transform().SetEulerAngles({0, 90, 0});
        target = &scene.CreateObject("Target", &holder.transform());
        target->transform().SetPosition({-4, 12, 30});
        helper = &scene.CreateObject("Sync").AddComponent<SyncPositionHelper>();
        helper->fromObject = source;
        helper->toObject = target;
    }
    static void ExpectNear(const Vec3& got, const Vec3& want) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << i;
    }
    engine::GameObject* source = nullptr;
    engine::GameObject* target = nullptr;
    SyncPositionHelper* helper = nullptr;
};

TEST_F(SyncPositionHelperTest, TheTargetTakesTheSourcesSidewaysPositionAfterTheFramesUpdates) {
    // The mover is made after the helper and updates later in the frame: its move is still seen.
    Mover& mover = scene.CreateObject("Mover").AddComponent<Mover>();
    float x = 3;
    // The step holds x by reference, so x must outlive the frames that run it. It moves first and
    // adds afterwards: 3 in the first frame, 5 in the second.
    mover.step = [&] {
        source->transform().SetPosition({x, 40, -60});
        x += 2;
    };
    Frame();
    // Only x comes from the source; its 40 and -60 must not reach the target, which keeps its own
    // 12 and 30.
    ExpectNear(target->transform().position(), {3, 12, 30});
    Frame();
    ExpectNear(target->transform().position(), {5, 12, 30});
    // The target's own height and depth changes are kept.
    mover.step = [&] { target->transform().SetPosition({0, -8, 9}); };
    // The source is no longer moved and stays at x 5, so the 0 the step gives the target is
    // replaced by 5 within the same frame.
    Frame();
    ExpectNear(target->transform().position(), {5, -8, 9});
}

TEST_F(SyncPositionHelperTest, AMissingObjectTurnsItOff) {
    struct Case {
        bool from, to;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        SyncPositionHelper& h = scene.CreateObject("Sync").AddComponent<SyncPositionHelper>();
        h.fromObject = c.from ? source : nullptr;
        h.toObject = c.to ? target : nullptr;
        Frame();
        EXPECT_FALSE(h.enabled()) << c.from << c.to;
    }
    // The fixture's own helper has both ends and ran in the same frames, so switching off is
    // decided per helper.
    EXPECT_TRUE(helper->enabled());
}

TEST_F(SyncPositionHelperTest, AnObjectDestroyedLaterStopsItWithAWarning) {
    // This frame syncs while the source still exists and turns the target's x from -4 to 0, the
    // value that must remain at the end. The log capture starts after it, so the warning has to
    // come from the frames after the destruction.
    Frame();
    tests::LogCapture logs;
    scene.Destroy(*source);
    Frame(2);
    EXPECT_FALSE(helper->enabled());
    EXPECT_TRUE(logs.Has(engine::LogLevel::Warning, "SyncPositionHelper"));
    ExpectNear(target->transform().position(), {0, 12, 30});
}

}  // namespace
}  // namespace game
