// The worn power-ups' collection: adding, pausing, resuming, re-adding, stopping and the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/powerups/CharacterAttachmentCollection.h"

namespace game {
namespace {

/// A timed attachment that counts its steps and says how it ended.
class Probe final : public CharacterAttachment {
public:
    int starts = 0, steps = 0, resets = 0;
    std::vector<std::string> ends;
    // Steps until it runs out by itself; 1000 is more than the tests' updates ever reach.
    int length = 1000;
    bool pauses = true;

    // A coroutine whose body does not start until it is first stepped, so being added alone leaves
    // the start count at 0.
    engine::Routine Begin() override {
        ++starts;
        // A stop left over from an earlier run would otherwise end the loop before its first step.
        stop = NONE;
        isActive = true;
        // A stop is noticed only when the routine is resumed after a yield. With a length of 1 the
        // first update makes the step and the second finds nothing left and ends it.
        for (int left = length; left > 0 && stop == NONE; --left) {
            ++steps;
            co_yield 0;
        }
        isActive = false;
        // Reached only when the loop has ended. A routine dropped halfway, as when it is added
        // again, records nothing here.
        ends.push_back(stop == NONE ? "ran out" : stop == STOP ? "effects" : "quiet");
    }
    void Reset() override {
        ++resets;
        isActive = false;
    }
    bool ShouldPauseInFlypack() const override { return pauses; }
};

TEST(CharacterAttachmentCollectionTest, LifecycleTable) {
    enum Op { Add, Update, PauseFly, Resume, Stop, StopQuiet, Menu };
    struct Case {
        const char* what;
        std::vector<Op> ops;
        // What the collection answers, not the probe's own flag: it is true right after adding,
        // before the routine has begun.
        bool active;
        int starts, steps, resets;
        std::vector<std::string> ends;
    };
    // Traced for the one added again while running: two updates make 2 steps, the second add
    // resets it once, and the next update starts a new routine for start 2 and step 3. The old
    // routine never got to its end, so none is listed.
    const std::vector<Case> cases{
        {"added, not stepped before the next update", {Add}, true, 0, 0, 0, {}},
        {"stepped once per update", {Add, Update, Update, Update}, true, 1, 3, 0, {}},
        {"paused in a flight: not stepped", {Add, Update, PauseFly, Update, Update}, true, 1, 1, 0, {}},
        {"resumed: stepped again", {Add, Update, PauseFly, Update, Resume, Update}, true, 1, 2, 0, {}},
        {"re-added while running: reset and started afresh, no end", {Add, Update, Update, Add, Update}, true, 2, 3, 1, {}},
        {"re-added while paused: stepped again", {Add, Update, PauseFly, Add, Update}, true, 2, 2, 1, {}},
        {"stop: ends with effects at the next update", {Add, Update, Stop, Update}, false, 1, 1, 0, {"effects"}},
        {"stop without effects", {Add, Update, StopQuiet, Update}, false, 1, 1, 0, {"quiet"}},
        {"a stop while paused waits for the resume", {Add, Update, PauseFly, Stop, Update}, true, 1, 1, 0, {}},
        {"the menu ends a paused one quietly", {Add, Update, PauseFly, Menu}, false, 1, 1, 0, {"quiet"}},
        {"the menu with nothing worn", {Menu}, false, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        CharacterAttachmentCollection worn;
        Probe probe;
        for (Op op : c.ops) switch (op) {
                case Add: worn.Add(probe); break;
                case Update: worn.Update(); break;
                case PauseFly: worn.PauseInFlypackMode(); break;
                case Resume: worn.Resume(); break;
                case Stop: worn.Stop(); break;
                case StopQuiet: worn.StopNoEffects(); break;
                // No update follows in the table, yet a quiet end is expected: the call itself has
                // to run the routine to its end, even a paused one.
                case Menu: worn.EndForMenu(); break;
            }
        EXPECT_EQ(worn.IsActive(probe), c.active) << c.what;
        EXPECT_EQ(probe.starts, c.starts) << c.what;
        EXPECT_EQ(probe.steps, c.steps) << c.what;
        EXPECT_EQ(probe.resets, c.resets) << c.what;
        EXPECT_EQ(probe.ends, c.ends) << c.what;
    }
}

// Ended routines leave together after the pass; the others keep their order and are all stepped.
TEST(CharacterAttachmentCollectionTest, EndedOnesLeaveAfterThePassOthersStayInOrder) {
    CharacterAttachmentCollection worn;
    Probe a, b, c;
    // Takes its one step in the first update and ends in the second, between two others that go
    // on.
    b.length = 1;
    c.pauses = false;
    for (Probe* p : {&a, &b, &c}) worn.Add(*p);
    worn.Update();
    worn.Update();
    EXPECT_EQ(worn.activeCount(), 2u);
    EXPECT_FALSE(worn.IsActive(b));
    EXPECT_EQ(a.steps, 2);
    // This one comes after the ended routine in the same pass; a count of 1 would mean that the
    // removal had made the pass skip it.
    EXPECT_EQ(c.steps, 2);
    // Only the one that pauses in a flight stands still.
    worn.PauseInFlypackMode();
    worn.Update();
    EXPECT_EQ(a.steps, 2);
    EXPECT_EQ(c.steps, 3);
    // Also reaches the paused one: it is reset and taken out like the rest.
    worn.Reset();
    EXPECT_EQ(worn.activeCount(), 0u);
    EXPECT_EQ(a.resets, 1);
}

}  // namespace
}  // namespace game
