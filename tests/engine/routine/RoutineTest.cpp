/*
 * Drives routines by calling Step() directly, with no scheduler and no frame loop, and checks what
 * each call ran and what it answered. The coroutines near each test write to a log, a counter or a
 * Machine they take by reference, and that record is compared after the steps. Because the
 * references are kept in the coroutine frame, the recorded objects have to outlive the routine.
 * The later tests cover a routine that replaces, resets or steps itself while running, one that
 * throws, and the reuse of frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineFrames.h"
#include "tests/support/LogCapture.h"

using engine::Routine;
using testing::ElementsAre;

// Routines stepped by hand by their owner: every step resumes once, whatever the routine waits for.
namespace {

using Log = std::vector<std::string>;

// Each wait here is too long, or has no way, to end by itself within the test, so progress can
// come only from Step() ignoring the wait.
Routine EveryWait(Log& log) {
    log.push_back("1");
    co_await engine::WaitSeconds{1000};
    log.push_back("2");
    co_await engine::WaitRealSeconds{1000};
    log.push_back("3");
    co_await engine::WaitUntil{[] { return false; }};
    log.push_back("4");
    co_await engine::WaitRoutine{987654};
    log.push_back("5");
    co_yield 42;
    log.push_back("6");
    co_await engine::WaitNextFrame{};
    log.push_back("7");
}

TEST(RoutineTest, EachStepResumesOnceWhateverItAwaits) {
    Log log;
    Routine r = EveryWait(log);
    EXPECT_TRUE(log.empty()) << "nothing runs before the first step";
    EXPECT_TRUE(r.Valid());
    // Six suspension points separate seven entries: step 1 logs "1" and stops at the first wait,
    // step 6 logs "6" and stops at the last. The seventh step logs "7" and runs off the end, so it
    // answers false.
    for (int step = 1; step <= 6; ++step) {
        EXPECT_TRUE(r.Step()) << step;
        EXPECT_EQ(log.size(), static_cast<std::size_t>(step));
    }
    EXPECT_FALSE(r.Step()) << "the last step ends it";
    EXPECT_THAT(log, ElementsAre("1", "2", "3", "4", "5", "6", "7"));
    EXPECT_TRUE(r.Done());
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(log.size(), 7u);

    Routine empty;
    EXPECT_FALSE(empty.Step());
    EXPECT_TRUE(empty.Done());
    Routine none = engine::EmptyRoutine();
    EXPECT_FALSE(none.Step());
}

Routine Grandchild(Log& log) {
    log.push_back("grandchild");
    co_yield nullptr;
    log.push_back("grandchild end");
}

Routine Child(Log& log) {
    log.push_back("child");
    co_await Grandchild(log);
    log.push_back("child after");
    co_await engine::WaitSeconds{1000};
    log.push_back("child end");
}

Routine Parent(Log& log) {
    log.push_back("parent");
    co_await Child(log);
    log.push_back("parent after");
    co_yield nullptr;
    log.push_back("parent end");
}

// A nested routine's first step runs at once inside the step that awaits it; the awaiting one carries on
// in the step in which the nested one ends.
TEST(RoutineTest, NestedRoutinesAreStepsOfTheOuterOne) {
    Log log;
    Routine r = Parent(log);
    std::vector<Log> steps;
    while (true) {
        const bool more = r.Step();
        // Taking the log and leaving it empty gives every step its own list. It happens before the
        // check of `more`, so the output of the last step is kept too.
        steps.push_back(std::exchange(log, {}));
        if (!more) break;
    }
    EXPECT_THAT(steps, ElementsAre(ElementsAre("parent", "child", "grandchild"),
                                   ElementsAre("grandchild end", "child after"),
                                   ElementsAre("child end", "parent after"), ElementsAre("parent end")));
}

struct Machine {
    Routine current;
    Log log;
};

Routine StateB(Machine& m) {
    for (;;) {
        m.log.push_back("B");
        co_yield nullptr;
    }
}

Routine StateA(Machine& m) {
    m.log.push_back("A");
    // The assignment drops the routine whose body is executing right now. Its frame, which holds
    // the reference `m` used on the next line, has to stay alive until this step suspends.
    m.current = StateB(m);  // switches its owner to the next state from inside its own step
    m.log.push_back("A finishes its step");
    co_yield nullptr;
    m.log.push_back("A resumed");
}

Routine Nested(Machine& m) {
    m.log.push_back("outer");
    co_await StateA(m);  // the switch happens inside a nested step
    m.log.push_back("outer resumed");
}

// The sanitizer build catches a frame destroyed while it runs.
TEST(RoutineTest, ARoutineMayBeReplacedFromInsideItsOwnStep) {
    for (bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "plain");
        Machine m;
        m.current = nested ? Nested(m) : StateA(m);
        // By the time this call returns, `m.current` already holds StateB, which has not run at
        // all. The two steps below therefore log exactly two "B" entries, and neither "A resumed"
        // nor "outer resumed" appears.
        EXPECT_FALSE(m.current.Step()) << "the replaced one's step answers that it is over";
        EXPECT_TRUE(m.current.Step());
        EXPECT_TRUE(m.current.Step());
        const Log start = nested ? Log{"outer", "A", "A finishes its step"} : Log{"A", "A finishes its step"};
        Log want = start;
        want.insert(want.end(), {"B", "B"});
        EXPECT_EQ(m.log, want);
    }
}

// The reset does not cut the running step short: both increments before the yield happen, giving
// 2, and the third is not reached.
Routine SelfReset(Routine& self, int& steps) {
    ++steps;
    self.Reset();
    ++steps;
    co_yield nullptr;
    ++steps;
}

Routine StepsItself(Routine& self, int& steps) {
    ++steps;
    EXPECT_TRUE(self.Step()) << "a step from inside itself does nothing";
    co_yield nullptr;
    ++steps;
}

TEST(RoutineTest, ResettingOrSteppingItselfInsideAStepIsSafe) {
    Routine r;
    int steps = 0;
    // The routine takes a reference to the very variable it is assigned to. That works because the
    // body starts only at the first Step(), after the assignment is complete.
    r = SelfReset(r, steps);
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(r.Valid());

    steps = 0;
    r = StepsItself(r, steps);
    EXPECT_TRUE(r.Step());
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(r.Step());
    EXPECT_EQ(steps, 2);
}

Routine Throws(int& steps) {
    ++steps;
    co_yield nullptr;
    // Thrown after a yield, so the exception arises in a resumed step. Step() does not let it
    // through to the caller: it answers false and the text goes to the error log.
    throw std::runtime_error("boom");
}

TEST(RoutineTest, AnExceptionEndsTheRoutineWithAnError) {
    tests::LogCapture capture;
    int steps = 0;
    Routine r = Throws(steps);
    EXPECT_TRUE(r.Step());
    EXPECT_FALSE(r.Step());
    EXPECT_TRUE(r.Done());
    EXPECT_TRUE(capture.Has(engine::LogLevel::Error, "boom"));
}

// Frames filled ahead serve the next routines, and an ended routine's frame goes back for the one after.
TEST(RoutineTest, WarmedFramesServeTheNextRoutines) {
    engine::WarmRoutineFrames(1, 4096);
    const std::size_t spare = engine::SpareRoutineFrames();
    if (spare == 0) GTEST_SKIP() << "frames are not pooled in this build";
    Log log;
    {
        // The enclosing block destroys the routine before the spare frames are counted again,
        // while `log`, which the routine refers to, lives on outside it.
        Routine r = EveryWait(log);
        EXPECT_EQ(engine::SpareRoutineFrames(), spare - 1) << "the frame came from the warmed lists";
        while (r.Step()) {
        }
    }
    EXPECT_EQ(engine::SpareRoutineFrames(), spare) << "and went back to them";
    EXPECT_EQ(log.size(), 7u);
}

}  // namespace
