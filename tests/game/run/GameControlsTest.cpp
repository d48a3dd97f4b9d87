/*
 * Feeds made-up touches and tilt through engine::Input into HandleControls and checks which
 * SwipeDir messages reach the current character state. FeedInput holds the values for the next
 * frame, BeginFrame takes them in, and RecordingState keeps the resulting messages in order.
 * Swipes and leans arrive through the same HandleSwipe call, so the touch tests filter out the
 * leans.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/run/CharacterState.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

/// Stands in for a character state and records what the game hands it.
class RecordingState final : public CharacterState {
public:
    void HandleSwipe(SwipeDir d) override { seen.push_back(d); }
    std::vector<SwipeDir> seen;
};

/// Feeds one frame of touches and tilt at a time.
class FeedInput final : public engine::InputSource {
public:
    // Gives the same values on every poll until a test changes them.
    void Poll(engine::InputFrame& f) override {
        f.touches = touches;
        f.acceleration = tilt;
    }
    std::vector<engine::Touch> touches;
    engine::Vec3 tilt{0.0f};
};

class GameControlsTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Frames(1);
        auto owned = std::make_unique<FeedInput>();
        // Ownership moves to engine::Input on the next line; this raw pointer stays usable only
        // while that source is installed.
        feed = owned.get();
        engine::Input::SetSource(std::move(owned));
        state = &scene.CreateObject("Recorder").AddComponent<RecordingState>();
        game->characterState = state;
    }
    // Plays one frame with a single touch. BeginFrame must come before HandleControls, which would
    // otherwise work on the previous frame's touches.
    void Touch(engine::TouchPhase phase, float x, float y) {
        engine::Touch t;
        t.position = {x, y};
        t.phase = phase;
        feed->touches = {t};
        engine::Input::BeginFrame();
        game->HandleControls();
    }
    void Tilt(float x) {
        feed->touches.clear();
        feed->tilt = {x, 0, 0};
        engine::Input::BeginFrame();
        game->HandleControls();
    }
    // Drops the lean messages that touch frames also produce. SwipeDir::None is kept, so an
    // unexpected None would fail the checks for an empty list.
    std::vector<SwipeDir> Swipes() const {
        std::vector<SwipeDir> out;
        for (SwipeDir d : state->seen)
            if (d != SwipeDir::NotLean && d != SwipeDir::LeftLean && d != SwipeDir::RightLean) out.push_back(d);
        return out;
    }

    FeedInput* feed = nullptr;
    RecordingState* state = nullptr;
};

TEST_F(GameControlsTest, SwipeDirectionsFollowTheLargestProductVerticalWinsTies) {
    struct Case {
        float dx, dy;
        SwipeDir want;
    };
    // Positive dy is up. At (-150, 150) left and up tie and up wins; at (-160, 150) left leads by
    // 160 to 150. (5, 5) is too short to count.
    const Case cases[] = {{0, 200, SwipeDir::Up},    {0, -200, SwipeDir::Down},   {-200, 0, SwipeDir::Left},
                          {200, 0, SwipeDir::Right}, {150, 150, SwipeDir::Up},    {150, -150, SwipeDir::Down},
                          {-150, 150, SwipeDir::Up}, {-160, 150, SwipeDir::Left}, {5, 5, SwipeDir::None}};
    for (const Case& c : cases) {
        Swipe s;
        s.start.x = 270;
        s.start.y = 480;
        s.end.x = 270 + c.dx;
        s.end.y = 480 + c.dy;
        EXPECT_EQ(game->AnalyzeSwipe(s), c.want) << c.dx << "," << c.dy;
    }
}

TEST_F(GameControlsTest, ATouchGivesOneSwipeAtTheFirstFrameItTravelledFarEnough) {
    Touch(engine::TouchPhase::Began, 270, 480);
    Touch(engine::TouchPhase::Moved, 270, 490);  // not far enough yet
    EXPECT_TRUE(Swipes().empty());
    Touch(engine::TouchPhase::Moved, 270, 560);
    // The touch has already given its swipe at 80 units of travel, so neither this longer move nor
    // the release adds another.
    Touch(engine::TouchPhase::Moved, 270, 700);
    Touch(engine::TouchPhase::Ended, 270, 700);
    EXPECT_EQ(Swipes(), (std::vector<SwipeDir>{SwipeDir::Up}));
}

TEST_F(GameControlsTest, AShortTouchIsATapAndOnlyTheFirstTouchCounts) {
    Touch(engine::TouchPhase::Began, 270, 480);
    Touch(engine::TouchPhase::Ended, 272, 481);
    EXPECT_TRUE(Swipes().empty());
    EXPECT_GT(game->lastTapTime, -1.0f);

    engine::Touch first, second;
    first.phase = engine::TouchPhase::Stationary;
    first.position = {100, 100};
    second.phase = engine::TouchPhase::Began;
    second.position = {400, 400};
    feed->touches = {first, second};
    engine::Input::BeginFrame();
    game->HandleControls();
    EXPECT_TRUE(Swipes().empty());
}

TEST_F(GameControlsTest, TiltBecomesOneLeanMessagePerStep) {
    struct Case {
        float x;
        std::vector<SwipeDir> want;
    };
    // The ±0.1 band is compared after widening to double: 0.1f lies just above 0.1 and leans.
    const Case cases[] = {{-0.5f, {SwipeDir::LeftLean}},
                          {0.5f, {SwipeDir::RightLean}},
                          {0.1f, {SwipeDir::RightLean}},
                          {-0.1f, {SwipeDir::LeftLean}},
                          {0.0999f, {SwipeDir::NotLean}},
                          {-0.0999f, {SwipeDir::NotLean}},
                          {0.0f, {SwipeDir::NotLean}},
                          {1.0f, {}},
                          {-1.0f, {}},
                          {0.999f, {SwipeDir::RightLean}}};
    // A full tilt of exactly 1 or -1 sends nothing at all, not even NotLean, while 0.999 still
    // leans.
    for (const Case& c : cases) {
        state->seen.clear();
        Tilt(c.x);
        // Compares the raw record, since Swipes() would remove the very messages under test.
        EXPECT_EQ(state->seen, c.want) << c.x;
    }
}

TEST_F(GameControlsTest, NoTouchIsReadWhilePausedButTiltStillIs) {
    game->_paused = true;
    Touch(engine::TouchPhase::Began, 270, 480);
    // A move of 320 upwards, which would be an Up swipe if touches were read.
    Touch(engine::TouchPhase::Moved, 270, 800);
    EXPECT_TRUE(Swipes().empty());
    // Tilt is read during the touch frames too, so their lean messages must go before the single
    // expected one is checked.
    state->seen.clear();
    Tilt(0.5f);
    EXPECT_EQ(state->seen, (std::vector<SwipeDir>{SwipeDir::RightLean}));
}

}  // namespace
}  // namespace game
