/*
 * Runs routines through a component's StartRoutine and advances them with Frame(), checking in
 * which frame each one moves on. The fixture supplies a scene with one Host, and the helper
 * coroutines report through counters, flags and logs passed by reference. StartRoutine runs the
 * first step before it returns, so the expected counts start at one step or at frame 0. Timing
 * tests turn a wait into a number of frames with FramesUntil, at 60 frames a second unless a test
 * sets another step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using testing::ElementsAre;

// Routines run by a component's scheduler, through the real frame loop.
namespace {

class Host : public Component {
public:
    // Serves for one update only: it is emptied before the call, so the callback does not run
    // again in the next frame and may set a new one itself.
    std::function<void()> onUpdate;
    void Update() override {
        if (auto fn = std::exchange(onUpdate, nullptr)) fn();
    }
};

// Has no end of its own, so a count that stops growing shows that the routine was stopped from
// outside.
Routine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await engine::WaitNextFrame{};
    }
}

/// Counts its steps and notes the frame of each.
Routine Noting(std::vector<std::int64_t>& frames) {
    for (;;) {
        frames.push_back(Time::frameCount());
        co_yield nullptr;
    }
}

// Taking the routine by value moves it into this coroutine's frame, where it stays alive across
// the frames of the wait. The mark is set in the same step in which the wait ends, so the frame
// count has no extra frame.
Routine WaitThenMark(Routine wait, bool& done) {
    co_await std::move(wait);
    done = true;
}

Routine GameSeconds(float s) { co_await engine::WaitSeconds{s}; }
Routine RealSeconds(float s) { co_await engine::WaitRealSeconds{s}; }

class SchedulerTest : public tests::EngineTest {
protected:
    // Initialized after the base class, which is what makes `scene` usable here.
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    /// Frames run until `done`, none if it never came within `limit`.
    int FramesUntil(const bool& done, int limit = 1000) {
        // A frame is run before the flag is looked at, so the result counts from 1, and a flag
        // that is already set still costs one frame.
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (done) return i;
        }
        return -1;
    }
};

TEST_F(SchedulerTest, StartingRunsTheFirstStepAtOnceThenOnePerFrame) {
    std::vector<std::int64_t> between, inUpdate, inStart;
    host.StartRoutine(Noting(between));
    EXPECT_THAT(between, ElementsAre(0)) << "first step at once";

    // Started inside Update (or Start), the routine phase of that same frame leaves it alone.
    struct Starter : Component {
        std::vector<std::int64_t>* log = nullptr;
        void Start() override { StartRoutine(Noting(*log)); }
    };
    // The log pointer is set after AddComponent and before the first frame. Start runs only in
    // that frame, so it does not meet the null pointer.
    scene.CreateObject("starter").AddComponent<Starter>().log = &inStart;
    host.onUpdate = [&] { host.StartRoutine(Noting(inUpdate)); };
    Frame(3);
    EXPECT_THAT(between, ElementsAre(0, 1, 2, 3));
    // A second advance in the starting frame would show up as a repeated 1.
    EXPECT_THAT(inUpdate, ElementsAre(1, 2, 3));
    EXPECT_THAT(inStart, ElementsAre(1, 2, 3));
}

TEST_F(SchedulerTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    struct Case {
        float scale;
        int gameFrames;  // at 60 frames a second; -1: never
    };
    // Half a game second is 30 frames at scale 1. Scale 2 passes it in 15, scale 0.5 needs 60, and
    // scale 0 adds no game time at all.
    for (const Case& c : {Case{1, 30}, Case{2, 15}, Case{0.5f, 60}, Case{0, -1}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.scale);
        Time::SetTimeScale(c.scale);
        bool game = false, real = false;
        host.StartRoutine(WaitThenMark(GameSeconds(0.5f), game));
        host.StartRoutine(WaitThenMark(RealSeconds(0.5f), real));
        EXPECT_EQ(FramesUntil(real, 200), 30);
        if (c.gameFrames > 30) {
            EXPECT_FALSE(game);
            // The real-time wait has already used 30 frames, so at scale 0.5 the game wait needs
            // 30 more to reach 60.
            EXPECT_EQ(FramesUntil(game, 200) + 30, c.gameFrames);
        } else if (c.gameFrames > 0) {
            EXPECT_TRUE(game);
        } else {
            EXPECT_EQ(FramesUntil(game, 200), -1) << "frozen at time scale 0";
            Time::SetTimeScale(1);
            // No game time passed while the scale was 0, so the full half second, 30 frames, is
            // still to come.
            EXPECT_EQ(FramesUntil(game, 200), 30) << "and counts on from where it stood";
        }
        // The routines write to `game` and `real` of this pass of the loop, so none may run on
        // into the next.
        host.StopAllRoutines();
    }
    // Exact to the frame, also for a step that is not exact in binary.
    Time::SetTimeScale(1);
    // One second at 50 steps a second has to take 50 frames. A rounding error in the summed steps
    // could push the end to frame 51.
    Time::SetFixedStep(true, 1.0f / 50.0f);
    bool game = false;
    host.StartRoutine(WaitThenMark(GameSeconds(1.0f), game));
    EXPECT_EQ(FramesUntil(game), 50);
}

TEST_F(SchedulerTest, WaitUntilTestsOncePerFrame) {
    int tests = 0;
    bool open = false, done = false;
    host.StartRoutine(WaitThenMark(
        [](int& t, bool& o) -> Routine {
            // The counter and flag come in as parameters, not as captures of the outer lambda.
            // That lambda is a temporary gone after this statement, while parameters are kept in
            // the coroutine frame. The inner predicate may capture them, since it lives inside the
            // wait.
            co_await engine::WaitUntil{[&t, &o] {
                ++t;
                return o;
            }};
        }(tests, open),
        done));
    Frame(3);
    // Three frames give three tests, so the predicate is not tried when the routine starts. The
    // fourth test finds it open and the routine ends in that same frame.
    EXPECT_EQ(tests, 3);
    EXPECT_FALSE(done);
    open = true;
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(tests, 4);
}

TEST_F(SchedulerTest, WaitRoutineWaitsForTheOtherToEnd) {
    bool slowDone = false, waiterDone = false, orphanDone = false;
    const RoutineHandle slow = host.StartRoutine(WaitThenMark(GameSeconds(0.25f), slowDone));
    host.StartRoutine(WaitThenMark([](std::uint64_t id) -> Routine { co_await engine::WaitRoutine{id}; }(slow.id),
                                   waiterDone));
    host.StartRoutine(WaitThenMark([]() -> Routine { co_await engine::WaitRoutine{424242}; }(), orphanDone));
    Frame();
    EXPECT_TRUE(orphanDone) << "waiting for a routine that does not run ends next frame";
    // A quarter second is 15 frames and one has already run. The waiter ends in the same frame as
    // the routine it waits for, not one later.
    EXPECT_EQ(FramesUntil(waiterDone), 14);
    EXPECT_TRUE(slowDone);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner");
    co_await engine::WaitSeconds{0.1f};
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer");
    co_await Inner(log);
    log.push_back("outer after " + std::to_string(Time::frameCount()));
}

TEST_F(SchedulerTest, NestedRoutinesKeepTheirWaits) {
    std::vector<std::string> log;
    host.StartRoutine(Outer(log));
    EXPECT_THAT(log, ElementsAre("outer", "inner"));
    Frame(5);
    EXPECT_EQ(log.size(), 2u);
    // The wait of 0.1 seconds takes 6 frames. The sixth ends the inner routine and carries the
    // outer one on at once, so both last entries come from this frame.
    Frame();
    EXPECT_THAT(log, ElementsAre("outer", "inner", "inner end", "outer after 6"));
    EXPECT_EQ(scene.runningRoutineCount(), 0u);
}

TEST_F(SchedulerTest, StopByHandleByNameAndAllOfAComponent) {
    Host& other = scene.CreateObject("other").AddComponent<Host>();
    int a = 0, b = 0, c = 0, d = 0;
    const RoutineHandle ha = host.StartRoutine(CountFrames(a), "a");
    host.StartRoutine(CountFrames(b), "b");
    host.StartRoutine(CountFrames(c), "c");
    // Shares the name "a" with a routine of `host`, to show that names and stop-all do not reach
    // across components.
    other.StartRoutine(CountFrames(d), "a");
    EXPECT_TRUE(host.IsRunning(ha));

    host.StopRoutine(ha);
    EXPECT_FALSE(host.IsRunning(ha));
    host.StopRoutine("b");
    Frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(d, 2) << "a name stops only its own component's routine";

    host.StopAllRoutines();
    Frame();
    EXPECT_EQ(c, 2);
    EXPECT_EQ(d, 3) << "stop-all is per component";
    EXPECT_EQ(scene.runningRoutineCount(), 1u);
}

TEST_F(SchedulerTest, DeactivatingOrDestroyingTheObjectStopsItsRoutinesDisablingTheComponentDoesNot) {
    int steps = 0;
    host.StartRoutine(CountFrames(steps));
    host.SetEnabled(false);
    Frame(2);
    // One step came from the start and two from the frames.
    EXPECT_EQ(steps, 3) << "a disabled component's routines go on";

    host.SetEnabled(true);
    GameObject& parent = scene.CreateObject("parent");
    host.transform().SetParent(&parent.transform());
    parent.SetActive(false);  // the host is inactive through its parent
    Frame();
    parent.SetActive(true);
    Frame();
    EXPECT_EQ(steps, 3) << "deactivation ended it for good";
    EXPECT_EQ(scene.runningRoutineCount(), 0u);

    // Starting on an inactive object is refused with a warning.
    parent.SetActive(false);
    {
        tests::LogCapture capture;
        // A refused start returns a handle that tests as false, and the warning carries the
        // routine's name.
        EXPECT_FALSE(host.StartRoutine(CountFrames(steps), "refused"));
        EXPECT_TRUE(capture.Has(engine::LogLevel::Warning, "refused"));
    }
    parent.SetActive(true);

    struct Guard {
        bool& released;
        ~Guard() { released = true; }
    };
    bool released = false;
    host.StartRoutine([](bool& r) -> Routine {
        // Lives in the coroutine frame. As the loop below has no exit, its destructor can run only
        // when the frame itself is destroyed.
        Guard g{r};
        for (;;) co_yield nullptr;
    }(released));
    scene.Destroy(parent);
    // Destroy takes effect during the next frame, not inside the call, and takes the host along as
    // a child of `parent`. The host must not be used after that frame.
    EXPECT_FALSE(released);
    Frame();
    EXPECT_TRUE(released) << "the destroy ended the routine and released its frame";
}

// A routine may stop itself or start another from inside a step; the started one runs its first step at
// once and is not advanced again in that frame.
TEST_F(SchedulerTest, RoutinesMayStopThemselvesAndStartOthersFromInsideAStep) {
    std::vector<std::string> log;
    RoutineHandle self;
    // `self` is passed by reference because it is still empty during the first step: StartRoutine
    // returns the handle only after that step has run. The routine can therefore stop itself by
    // handle from its second step on.
    self = host.StartRoutine([](Host& h, RoutineHandle& me, std::vector<std::string>& out) -> Routine {
        out.push_back("first");
        co_yield nullptr;
        out.push_back("second");
        // Stopping does not end the running step. The body goes on to its next yield, so "after
        // stop" is logged and "never" is not. The other routine's first step runs inside the
        // StartRoutine call, which puts "started 0" before "after stop".
        h.StopRoutine(me);
        h.StartRoutine([](std::vector<std::string>& o) -> Routine {
            for (int i = 0;; ++i) {
                o.push_back("started " + std::to_string(i) + " in frame " + std::to_string(Time::frameCount()));
                co_yield nullptr;
            }
        }(out));
        out.push_back("after stop");
        co_yield nullptr;
        out.push_back("never");
    }(host, self, log));
    Frame(3);
    EXPECT_THAT(log, ElementsAre("first", "second", "started 0 in frame 1", "after stop", "started 1 in frame 2",
                                 "started 2 in frame 3"));

    // Stopping itself, by name or all of its component, during its very first step.
    for (bool byName : {true, false}) {
        int steps = 0;
        // No handle exists yet in a first step, so these stops go by name or by component. They
        // work only because the routine is already known to its component while that step runs.
        host.StartRoutine([](Host& h, int& n, bool name) -> Routine {
            for (;;) {
                ++n;
                if (name)
                    h.StopRoutine("self");
                else
                    h.StopAllRoutines();
                co_yield nullptr;
            }
        }(host, steps, byName), "self");
        Frame(2);
        EXPECT_EQ(steps, 1) << (byName ? "by name" : "all");
    }
}

TEST_F(SchedulerTest, RegisteredRoutinesStartByName) {
    int steps = 0;
    // The callable makes a new routine for a start by this name, and it holds `steps` by
    // reference. The registered name also serves to stop the routine.
    host.RegisterRoutine("Blink", [&] { return CountFrames(steps); });
    const RoutineHandle h = host.StartRoutine(std::string_view("Blink"));
    EXPECT_TRUE(h);
    EXPECT_EQ(steps, 1);
    // An unregistered name starts nothing and gives a handle that tests as false.
    EXPECT_FALSE(host.StartRoutine(std::string_view("Missing")));
    host.StopRoutine("Blink");
    Frame();
    EXPECT_EQ(steps, 1);
}

}  // namespace
