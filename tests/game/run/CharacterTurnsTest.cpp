/*
 * Checks how the runner takes square corners, junctions and forks. Helpers build a piece with up
 * to two routes and remember the piece that follows on each, so a test can tell by the current
 * piece which way was taken. Begin resets the runner and puts it on that piece; swipes, lane,
 * steering or sprint state are set afterwards, since they have to act on the new run. Steps then
 * carry it past the branching point, and position, facing and events are compared with the chosen
 * route.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "tests/game/run/RunnerFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using testing::RunnerTest;

class CharacterTurnsTest : public RunnerTest {
protected:
    /// A square corner at (0, 0, 200): the main route turns left (towards -x), the alternate one (for a
    /// junction) right; a straight follows on each route.
    TrackPiece& SquareCorner(Kind kind) {
        kind.square = true;
        // The two points before the corner make segments 0 and 1, and the leg after it is segment
        // 2. Tests rely on these numbers to tell whether the corner was taken.
        const std::vector<engine::Vec3> start{{0, 0, 0}, {0, 0, 100}, {0, 0, 200}};
        std::vector<engine::Vec3> main = start, alternate;
        main.push_back({-100, 0, 200});
        if (kind.junction) {
            alternate = start;
            alternate.push_back({100, 0, 200});
        }
        TrackPiece& corner = Piece(main, kind, nullptr, false, alternate);
        leftNext = &Piece({{-100, 0, 200}, {-400, 0, 200}, {-700, 0, 200}}, {}, &corner);
        // The last argument attaches the piece to the alternate route. Without a junction there is
        // no such route and rightNext is null, so it does not keep a piece from an earlier case.
        rightNext = kind.junction ? &Piece({{100, 0, 200}, {400, 0, 200}, {700, 0, 200}}, {}, &corner, true) : nullptr;
        return corner;
    }
    /// A fork at z = 100: the main route bends left to x = -60, the alternate one right to x = +60.
    TrackPiece& Fork() {
        // Both routes share the first 100 units, so nothing in the position shows the choice
        // before the fork.
        const std::vector<engine::Vec3> start{{0, 0, 0}, {0, 0, 50}, {0, 0, 100}};
        std::vector<engine::Vec3> main = start, alternate = start;
        main.insert(main.end(), {{-30, 0, 160}, {-60, 0, 220}});
        alternate.insert(alternate.end(), {{30, 0, 160}, {60, 0, 220}});
        TrackPiece& fork = Piece(main, {.junction = true}, nullptr, false, alternate);
        leftNext = &Piece({{-60, 0, 220}, {-60, 0, 520}, {-60, 0, 820}}, {}, &fork);
        rightNext = &Piece({{60, 0, 220}, {60, 0, 520}, {60, 0, 820}}, {}, &fork, true);
        return fork;
    }
    void Begin(TrackPiece& piece) {
        // Placement follows Restart and comes before Settle, so the runner comes to rest at the
        // beginning of the new piece before Start sets it running.
        character->Restart();
        character->transform().SetPosition({0, 0.1f, 0});
        Settle();
        Start(piece);
    }
    // Holds along the run-up, where the path follows z; the value turns negative once the runner
    // is past the corner.
    float ToCorner() const { return 200 - character->transform().position().z; }

    TrackPiece* leftNext = nullptr;
    TrackPiece* rightNext = nullptr;
};

TEST_F(CharacterTurnsTest, ASquareTurnFiresOnceTheCornerIsWithinALaneSpacingAndAHalf) {
    struct Case {
        const char* name;
        std::optional<float> swipeAt;  // distance to the corner at the swipe; none: no swipe
        SwipeDir swipe;
        std::optional<float> turnsAt;  // distance to the corner when the turn fires; none: no turn
        bool turnLeft;
        int directionFlag;
    };
    // The turn point is 1.1 lane spacings before the corner, 1.1 * 30 = 33. The distance falls by
    // 7.5 a step, through 42.5, 35 and 27.5, so a swipe made earlier fires at 27.5, the first
    // value within 33. A swipe due at 15 is made at 12.5 and fires there.
    const Case cases[] = {
        {"early swipe", 90, SwipeDir::Left, 27.5f, true, 1},  // waits for the turn point (33 ahead)
        {"at the turn point", 30, SwipeDir::Left, 27.5f, true, 1},
        {"past the turn point", 15, SwipeDir::Left, 12.5f, true, 1},  // at once
        {"against the turn", 90, SwipeDir::Right, 27.5f, false, -1},
        {"no swipe", std::nullopt, SwipeDir::None, std::nullopt, false, 1},
    };
    for (const Case& c : cases) {
        ::tests::LogCapture log;
        TrackPiece& corner = SquareCorner({.left = true});
        Begin(corner);
        std::vector<bool> turns;
        auto t = character->OnTurn.Add([&](bool left) { turns.push_back(left); });
        std::optional<float> turnedAt;
        bool swiped = false;
        for (int i = 0; i < 60 && !turnedAt; ++i) {
            if (c.swipeAt && !swiped && ToCorner() <= *c.swipeAt) {
                // The swipe must arrive while the corner is announced as the next segment, so this
                // is checked before the swipe is handed over.
                ASSERT_TRUE(running->willTurnNextSegment) << c.name;
                running->HandleSwipe(c.swipe);
                swiped = true;
            }
            // Taken before the step, because the step that turns also moves the runner. It is the
            // distance at which the turn was decided.
            const float before = ToCorner();
            Step();
            if (!turns.empty()) turnedAt = before;
        }
        if (!c.turnsAt) {
            EXPECT_TRUE(turns.empty()) << c.name;
            // Without a swipe the runner keeps the heading of segment 1 and goes past the corner,
            // although the path bends there.
            EXPECT_EQ(character->CurrentSegment, 1) << "runs on along the segment before the corner";
            EXPECT_GT(character->transform().position().z, 300.0f);
            EXPECT_GT(character->transform().forward().z, 0.999f);
            EXPECT_TRUE(log.Has(engine::LogLevel::Log, "DoTurn"));
            EXPECT_TRUE(log.Has(engine::LogLevel::Log, "Break for same segment: 1"));
            continue;
        }
        ASSERT_TRUE(turnedAt) << c.name;
        EXPECT_NEAR(*turnedAt, *c.turnsAt, 1e-3f) << c.name;
        EXPECT_LT(*turnedAt, 1.1f * 30);
        EXPECT_EQ(turns, std::vector<bool>{c.turnLeft}) << c.name;
        EXPECT_EQ(character->dirctionFlag, c.directionFlag) << c.name;
        // The corner leads towards -x, so a flag of 1 means facing -1 along x. A swipe against the
        // turn gives -1 and faces +x, away from the laid path, which is why the next piece is
        // checked for a flag of 1 alone.
        EXPECT_NEAR(character->transform().forward().x, -static_cast<float>(c.directionFlag), 1e-4f) << c.name;
        EXPECT_EQ(character->CurrentSegment, 2);
        EXPECT_EQ(character->trackIndex, 1);
        if (c.directionFlag == 1) {
            Step(40);
            EXPECT_EQ(character->currentTrackPiece, leftNext) << c.name;
            EXPECT_NEAR(character->transform().position().z, 200, 1e-3f);
            EXPECT_LT(character->transform().position().x, -150.0f);
        }
    }
}

TEST_F(CharacterTurnsTest, SprintingThroughASquareTurnFollowsTheCornerWithoutASwipe) {
    TrackPiece& corner = SquareCorner({.left = true});
    Begin(corner);
    game->characterState = game->sprint;
    int turns = 0;
    auto t = character->OnTurn.Add([&](bool) { ++turns; });
    engine::Vec3 last = character->transform().position();
    for (int i = 0; i < 50; ++i) {
        Step();
        const engine::Vec3 p = character->transform().position();
        // Cutting across the corner can only shorten the straight-line distance between two
        // frames, so a longer one means that the runner was moved by something other than its run.
        EXPECT_LE(glm::distance(p, last), kSpeed * kDt + 0.05f) << "frame " << i << ": no jump at the corner";
        last = p;
    }
    // The corner is followed as a plain bend of the path, without the turn event that a swipe
    // brings.
    EXPECT_EQ(turns, 0);
    EXPECT_EQ(character->currentTrackPiece, leftNext);
    EXPECT_NEAR(character->transform().position().z, 200, 1e-3f);
    EXPECT_GT(-character->transform().forward().x, 0.99f) << "the facing followed the corner";
    EXPECT_FALSE(character->canTurnAtSqureTurn) << "the corner's armed turn ends with the piece";
}

TEST_F(CharacterTurnsTest, ASquareJunctionTakesTheSwipedRoute) {
    for (SwipeDir swipe : {SwipeDir::Left, SwipeDir::Right}) {
        // A new junction for each swipe, so the route chosen in the first pass cannot carry over
        // into the second.
        TrackPiece& junction = SquareCorner({.junction = true});
        Begin(junction);
        bool swiped = false;
        for (int i = 0; i < 70; ++i) {
            if (!swiped && ToCorner() <= 90) {
                running->HandleSwipe(swipe);
                swiped = true;
            }
            Step();
        }
        const bool right = swipe == SwipeDir::Right;
        EXPECT_EQ(junction.UseAlternaterGeneratedPath, right);
        EXPECT_EQ(character->currentTrackPiece, right ? rightNext : leftNext);
        // Both directions have a route here, so neither swipe runs against the turn and the flag
        // is 1 for left and right alike.
        EXPECT_EQ(character->dirctionFlag, 1);
        EXPECT_NEAR(character->transform().forward().x, right ? 1.0f : -1.0f, 1e-3f);
        EXPECT_GT(std::abs(character->transform().position().x), 150.0f);
    }
}

TEST_F(CharacterTurnsTest, AForkIsTakenByTheSteeredSideInTheMiddleLaneAndByChanceOtherwise) {
    // Repeats the draw expected at the fork, where a value up to 49 takes the right branch. The
    // loops below look for one seed per outcome, so the table names the result it wants rather
    // than fixed seeds.
    auto drawsRight = [](std::uint32_t seed) { return engine::Random(seed).Range(0, 100) <= 49; };
    std::uint32_t seedRight = 1, seedLeft = 1;
    while (!drawsRight(seedRight)) ++seedRight;
    while (drawsRight(seedLeft)) ++seedLeft;

    struct Case {
        int lane;
        float steering;
        bool sprint;
        std::uint32_t seed;
        bool right;
    };
    // The first two rows pair a steering side with a seed that draws the other one, so they fail
    // if chance decides. The sprinting row repeats the first row's steering and seed and expects
    // the opposite branch.
    const Case cases[] = {
        {1, -10, false, seedRight, false},                                  // the steering decides, not the draw
        {1, 10, false, seedLeft, true},    {0, 0, false, seedRight, true},  // outside the middle lane the draw decides
        {0, 0, false, seedLeft, false},    {2, 0, false, seedLeft, false},
        {1, -10, true, seedRight, true},  // so it does while sprinting
    };
    for (const Case& c : cases) {
        TrackPiece& fork = Fork();
        Begin(fork);
        character->trackIndex = character->trackIndexTarget = c.lane;
        character->NextCharPos.x = c.steering;
        game->characterState = c.sprint ? static_cast<CharacterState*>(game->sprint) : running;
        // Seeded after Begin and right before the steps, so that draws made during the setup do
        // not use up the value meant for the fork.
        engine::Random::InitState(c.seed);
        float sideways = 0;  // the facing's largest sideways lean on the way
        for (int i = 0; i < 60; ++i) {
            Step();
            // The largest lean is kept because the pieces after the fork run straight along z
            // again and the final facing would not show the turn. The branch's first leg goes 30
            // sideways for 60 forward, a lean of about 0.45, which leaves room above the limit of
            // 0.3.
            const float fx = character->transform().forward().x;
            if (std::abs(fx) > std::abs(sideways)) sideways = fx;
        }
        EXPECT_EQ(fork.UseAlternaterGeneratedPath, c.right) << c.lane << " " << c.steering << " " << c.sprint;
        EXPECT_EQ(character->currentTrackPiece, c.right ? rightNext : leftNext);
        const float x = character->transform().position().x;
        EXPECT_NEAR(x, c.right ? 60.0f : -60.0f, 1e-3f);
        EXPECT_GT(c.right ? sideways : -sideways, 0.3f) << "the runner turned with the branch";
        EXPECT_FALSE(character->isTurning);
    }
}

}  // namespace
}  // namespace game
