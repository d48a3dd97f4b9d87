/*
 * Plays small text scripts through ScriptedInput and checks what Input reports frame by frame. A
 * test hands its text to Play, which parses it and installs the result as Input's source; each
 * Poll then starts one frame, and the test reads touches, keys, tilt and requests from Input.
 * Frames count from 1, so the nth Poll after Play shows frame n. Input's state is shared by the
 * process, which is why the fixture resets it around each test. Tests that extend a running script
 * reach it through Input::source().
 */
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/TempDir.h"

using engine::Input;
using engine::Key;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Resets on both sides, so a test neither inherits nor leaves input state. The screen size fixes
// the point where swipes start: half of 540 by 960 is (270, 480).
class ScriptedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        engine::Screen::SetSize(540, 960);
    }
    void TearDown() override { Input::Reset(); }

    /// Installs the script as the input source.
    void Play(std::string_view text) {
        std::string error;
        auto script = ScriptedInput::Parse(text, &error);
        // On a bad script this leaves Play only, not the calling test, which then goes on polling
        // without the new script.
        ASSERT_TRUE(script) << error;
        // Input owns the script from here on; a raw pointer taken from Input::source() is good
        // only until the source is replaced.
        Input::SetSource(std::make_unique<ScriptedInput>(std::move(*script)));
    }
    /// One frame of input; the phase of touch 0, or none.
    std::optional<TouchPhase> Poll() {
        Input::BeginFrame();
        // Needed because a missing touch reads as one in phase Began, so without the check an
        // empty frame would look like a new touch.
        if (Input::touchCount() == 0) return std::nullopt;
        return Input::GetTouch(0).phase;
    }
};

TEST_F(ScriptedInputTest, TapBeginsAndEndsOnTheNextFrame) {
    Play("# a comment\n\n2 tap 100 200   # trailing comment\n");
    EXPECT_EQ(Poll(), std::nullopt);
    EXPECT_EQ(Poll(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Poll(), TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
    EXPECT_EQ(Poll(), std::nullopt);
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Began) << "a missing touch reads as the empty one";
}

TEST_F(ScriptedInputTest, SwipesExpandIntoADragOverFourFrames) {
    struct Case {
        const char* dir;
        Vec2 step;
    };
    // Y grows upwards. For "up" the finger is at (270, 480), (270, 540), (270, 640) and again
    // (270, 640): it lifts where it last moved to and so ends with a delta of 0.
    for (const Case& c : {Case{"up", {0, 1}}, Case{"down", {0, -1}}, Case{"left", {-1, 0}}, Case{"right", {1, 0}}}) {
        SCOPED_TRACE(c.dir);
        Play(std::string("1 swipe ") + c.dir + "\n3 key Space\n");
        const Vec2 centre(270, 480);
        struct Want {
            TouchPhase phase;
            float along, delta;
        };
        for (const Want& w : {Want{TouchPhase::Began, 0, 0}, Want{TouchPhase::Moved, 60, 60},
                              Want{TouchPhase::Moved, 160, 100}, Want{TouchPhase::Ended, 160, 0}}) {
            ASSERT_EQ(Poll(), w.phase);
            EXPECT_EQ(Input::GetTouch(0).position, centre + c.step * w.along);
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, c.step * w.delta);
        }
        EXPECT_FALSE(Input::GetKey(Key::Space)) << "the key of frame 3 came and went";
        EXPECT_EQ(Poll(), std::nullopt);
        Input::Reset();
    }
}

TEST_F(ScriptedInputTest, DragByHandStaysStationaryBetweenCommands) {
    // Nothing is scripted for frame 2, yet the finger stays down and reads Stationary. The delta
    // on frame 3 is taken from the last position: (30, 50) - (10, 10) = (20, 40).
    Play("1 down 10 10\n3 move 30 50\n4 up 30 60\n");
    EXPECT_EQ(Poll(), TouchPhase::Began);
    EXPECT_EQ(Poll(), TouchPhase::Stationary);
    EXPECT_EQ(Poll(), TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 40));
    EXPECT_EQ(Poll(), TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(30, 60));
    EXPECT_EQ(Poll(), std::nullopt);
}

TEST_F(ScriptedInputTest, KeysGoDownAreHeldAndComeUp) {
    // "key" presses for one frame and lets go on the next, while "hold" lasts until its "release".
    // On the frame of the release the key already reads as up and no longer as held. "back"
    // arrives as the Escape key.
    Play("1 key A\n2 hold LeftShift\n4 release LeftShift\n5 back\n6 quit\n");
    struct Want {
        bool aDown, aHeld, aUp, shiftDown, shiftHeld, shiftUp, escapeDown, quit;
    };
    const Want frames[] = {
        {true, true, false, false, false, false, false, false},  // 1
        {false, false, true, true, true, false, false, false},   // 2
        {false, false, false, false, true, false, false, false}, // 3
        {false, false, false, false, false, true, false, false}, // 4
        {false, false, false, false, false, false, true, false}, // 5
        {false, false, false, false, false, false, false, true}, // 6
    };
    int frame = 0;
    for (const Want& w : frames) {
        SCOPED_TRACE(++frame);
        Poll();
        EXPECT_EQ(Input::GetKeyDown(Key::A), w.aDown);
        EXPECT_EQ(Input::GetKey(Key::A), w.aHeld);
        EXPECT_EQ(Input::GetKeyUp(Key::A), w.aUp);
        EXPECT_EQ(Input::GetKeyDown(Key::LeftShift), w.shiftDown);
        EXPECT_EQ(Input::GetKey(Key::LeftShift), w.shiftHeld);
        EXPECT_EQ(Input::GetKeyUp(Key::LeftShift), w.shiftUp);
        EXPECT_EQ(Input::GetKeyDown(Key::Escape), w.escapeDown);
        EXPECT_EQ(Input::quitRequested(), w.quit);
    }
}

// Taps alone leave the player on the phone's gestures; the first key puts the keyboard in use for good.
TEST_F(ScriptedInputTest, TheKeyboardIsInUseFromTheFirstKeyOn) {
    Play("1 tap 10 10\n3 key Up\n5 tap 10 10\n");
    for (const bool want : {false, false, true, true, true, true}) {
        Poll();
        EXPECT_EQ(Input::keyboardInUse(), want);
    }
    // No reset comes before this second Play, so installing the source must itself clear the flag.
    Play("1 tap 10 10\n");
    Poll();
    EXPECT_FALSE(Input::keyboardInUse()) << "a new source starts afresh";
}

TEST_F(ScriptedInputTest, TiltHoldsFromItsFrameOn) {
    // One number leans along X and leaves Y and Z at 0; three give the whole vector. Frame 3 has
    // no command and keeps the tilt of frame 2.
    Play("2 tilt -0.5\n4 tilt 0.1 -0.2 0.3\n");
    Poll();
    EXPECT_EQ(Input::acceleration(), engine::Vec3(0));
    Poll();
    EXPECT_EQ(Input::acceleration(), engine::Vec3(-0.5f, 0, 0));
    Poll();
    EXPECT_EQ(Input::acceleration(), engine::Vec3(-0.5f, 0, 0));
    Poll();
    EXPECT_EQ(Input::acceleration(), engine::Vec3(0.1f, -0.2f, 0.3f));
}

TEST_F(ScriptedInputTest, CommandsComeInFrameOrderAndTheLastFrameCountsWhatTheyImply) {
    // The swipe decides the last frame: its drag covers frames 20 to 23, while the key is let go
    // on frame 10 and the tap ends on frame 4.
    auto script = ScriptedInput::Parse("9 key B\n3 tap 1 1\n20 swipe left\n5 tilt 1\n");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->lastFrame(), 23) << "the swipe's drag ends three frames after it starts";
    EXPECT_EQ(ScriptedInput::Parse("7 tap 1 1\n")->lastFrame(), 8);
    EXPECT_EQ(ScriptedInput::Parse("")->lastFrame(), 0);
    Play("9 key B\n3 tap 1 1\n");
    for (int i = 0; i < 3; ++i) Poll();
    EXPECT_EQ(Input::touchCount(), 1) << "frame 3 came before frame 9";
}

TEST_F(ScriptedInputTest, CommandsAppendedWhileRunningPlayInFrameOrder) {
    Play("5 key B\n");
    auto* script = static_cast<ScriptedInput*>(Input::source());
    Poll();
    Poll();
    std::string error;
    EXPECT_FALSE(script->Append("2 key A\n", &error)) << "frame 2 has been polled";
    EXPECT_NE(error.find("already polled"), std::string::npos) << error;
    // The first line is good and the second is not. Append takes the text whole or not at all,
    // which the wanted list below shows by Key::None on frame 4.
    EXPECT_FALSE(script->Append("4 key A\n4 jump\n", &error)) << "a malformed line adds nothing";
    ASSERT_TRUE(script->Append("6 key C\n3 key A\n", &error)) << error;
    const Key wanted[] = {Key::A, Key::None, Key::B, Key::C};  // frames 3 to 6
    for (Key k : wanted) {
        Poll();
        for (Key each : {Key::A, Key::B, Key::C}) EXPECT_EQ(Input::GetKeyDown(each), each == k) << script->frame();
    }
}

// Keys and tilts added without a line play as the same lines would: on their frame, after what that frame
// already holds, and never on a frame already polled.
TEST_F(ScriptedInputTest, KeysAndTiltsAddedWithoutALinePlayAsTheirLines) {
    Play("4 key B\n");
    auto* script = static_cast<ScriptedInput*>(Input::source());
    Poll();
    EXPECT_FALSE(script->AppendKey(1, Key::A)) << "frame 1 has been polled";
    EXPECT_FALSE(script->AppendTilt(1, 0.5f)) << "frame 1 has been polled";
    EXPECT_FALSE(script->AppendKey(2, Key::None));
    EXPECT_FALSE(script->AppendKey(ScriptedInput::kMaxFrame + 1, Key::A));
    ASSERT_TRUE(script->AppendKey(4, Key::A));
    ASSERT_TRUE(script->AppendTilt(3, -0.5f));
    ASSERT_TRUE(script->AppendKey(2, Key::F12));
    ASSERT_TRUE(script->AppendTilt(5, 0));
    struct Frame {
        std::vector<Key> down;
        float tilt;
    };
    // F12 plays on frame 2, before there is a tilt. The tilt of frame 3 carries over to frame 4,
    // where the added A joins the B of the script, and ends with the 0 set on frame 5.
    const Frame wanted[] = {{{Key::F12}, 0}, {{}, -0.5f}, {{Key::A, Key::B}, -0.5f}, {{}, 0}};  // frames 2 to 5
    for (const Frame& w : wanted) {
        Poll();
        for (Key each : {Key::A, Key::B, Key::F12}) {
            const bool down = std::find(w.down.begin(), w.down.end(), each) != w.down.end();
            EXPECT_EQ(Input::GetKeyDown(each), down) << script->frame();
        }
        EXPECT_EQ(Input::acceleration(), engine::Vec3(w.tilt, 0, 0)) << script->frame();
    }
    EXPECT_EQ(script->lastFrame(), 5);
}

// A tool that adds a command every frame for a whole session: each still plays on its frame, and the last
// frame still counts the commands long played.
TEST_F(ScriptedInputTest, ALongAppendedScriptPlaysEveryCommandAndKeepsItsLastFrame) {
    Play("");
    auto* script = static_cast<ScriptedInput*>(Input::source());
    for (int f = 1; f <= 2048; ++f) {
        // Before the poll of round f only f - 1 frames have been played, so frame f is still open
        // for a command. Odd frames press A and even ones B, so a command played late shows as the
        // wrong key.
        ASSERT_TRUE(script->Append(std::to_string(f) + (f % 2 ? " key A\n" : " key B\n")));
        Poll();
        ASSERT_TRUE(Input::GetKeyDown(f % 2 ? Key::A : Key::B)) << f;
        ASSERT_FALSE(Input::GetKeyDown(f % 2 ? Key::B : Key::A)) << f;
    }
    ASSERT_TRUE(script->Append(""));
    EXPECT_EQ(script->lastFrame(), 2049) << "the key let go on the frame after the last";
    ASSERT_TRUE(script->Append("2100 swipe up\n"));
    EXPECT_EQ(script->lastFrame(), 2103);
}

TEST_F(ScriptedInputTest, MalformedLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"tap 1 2", "expected a frame number"},
        {"1x tap 1 2", "expected a frame number"},
        {"0 tap 1 2", "frames start at 1"},
        {"-3 quit", "frames start at 1"},
        {"5", "missing command"},
        {"5 jump", "unknown command jump"},
        {"5 tap 1", "tap needs X Y"},
        {"5 move one two", "move needs X Y"},
        {"5 swipe sideways", "swipe needs"},
        {"5 swipe", "swipe needs"},
        {"5 tilt", "tilt needs X"},
        {"5 tilt 1 2", "tilt needs X or X Y Z"},
        {"5 tilt 1 up 3", "tilt needs X or X Y Z"},
        {"5 key", "unknown key"},
        {"5 hold Shift", "unknown key Shift"},
        {"5 tap 1 2 3", "unexpected 3"},
        {"5 quit now", "unexpected now"},
        {"5 press", "press needs a widget name"},
        {"5 open", "open needs a screen or popup name"},
        {"5 open FrontUI now", "unexpected now"},
        {"5 ui-dump all", "unexpected all"},
        {"5 type", "type needs a text"},
        {"99999999999 quit", "expected a frame number"},
        // Frames near the integer limit would overflow where a command spans frames, or in the run after it.
        {"2147483647 swipe up", "frames go up to 1000000000"},
        {"1000000001 key A", "frames go up to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        // The bad line is the fourth, after a command, a comment and a blank line, so the reported
        // number must count lines that hold no command. The good lines around it do not save the
        // script.
        const std::string text = std::string("1 tap 5 5\n# fine\n\n") + c.line + "\n9 quit\n";
        EXPECT_FALSE(ScriptedInput::Parse(text, &error));
        EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    EXPECT_FALSE(ScriptedInput::Parse("1 jump\n")) << "no error text asked for";
    // A megabyte of one word is named by its start and its length, not copied into the reason.
    std::string error;
    EXPECT_FALSE(ScriptedInput::Parse("5 " + std::string(1 << 20, 'j') + "\n", &error));
    EXPECT_LT(error.size(), 200u);
    EXPECT_NE(error.find("unknown command jjj"), std::string::npos) << error;
    // 1048592 is the length of the whole reason: 16 characters for "unknown command " with its
    // blank, and 1048576 for the word.
    EXPECT_NE(error.find("(1048592 characters)"), std::string::npos) << error;
    // The limit itself is allowed, and the drag may run past it: 1000000000 + 3 still fits a
    // 32-bit int.
    const auto last = ScriptedInput::Parse("1000000000 swipe up\n");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->lastFrame(), 1'000'000'003);
}

TEST_F(ScriptedInputTest, WidgetPressesOpensAndTheWidgetListLastOneFrame) {
    // Presses and opens are kept in lists, so two presses on one frame both arrive, in script
    // order. The lists do not pile up over frames: frame 3 holds EXITPopup but no longer
    // HelmScreen.
    Play("2 press StartButton\n2 press CancelButton\n2 open HelmScreen\n3 ui-dump\n3 open EXITPopup\n");
    Poll();
    EXPECT_TRUE(Input::scriptedWidgetPresses().empty());
    EXPECT_TRUE(Input::scriptedScreenOpens().empty());
    Poll();
    EXPECT_EQ(Input::scriptedWidgetPresses(), (std::vector<std::string>{"StartButton", "CancelButton"}));
    EXPECT_EQ(Input::scriptedScreenOpens(), (std::vector<std::string>{"HelmScreen"}));
    EXPECT_FALSE(Input::scriptedUiDump());
    Poll();
    EXPECT_TRUE(Input::scriptedWidgetPresses().empty());
    EXPECT_EQ(Input::scriptedScreenOpens(), (std::vector<std::string>{"EXITPopup"}));
    EXPECT_TRUE(Input::scriptedUiDump());
    Poll();
    EXPECT_FALSE(Input::scriptedUiDump());
}

TEST_F(ScriptedInputTest, TypedTextKeepsItsBlanksAndLastsOneFrame) {
    // The carriage return belongs to the line end and is dropped, while the blank before it is
    // typed. The second command on the frame adds its text straight after the first.
    Play("2 type  Neo  Runner \r\n2 type !\n");
    Poll();
    EXPECT_EQ(Input::typedText(), "");
    Poll();
    // One blank separates the command from its text; the others are typed.
    EXPECT_EQ(Input::typedText(), " Neo  Runner !");
    Poll();
    EXPECT_EQ(Input::typedText(), "");
}

TEST_F(ScriptedInputTest, LoadsFromAFile) {
    tests::TempDir dir;
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before Load reads it. The carriage returns must not become part of an argument such as
    // Return.
    std::ofstream(dir / "ok.input") << "1 tap 3 4\r\n2 key Return\r\n";
    std::string error;
    auto script = ScriptedInput::Load(dir / "ok.input", &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->lastFrame(), 3);
    EXPECT_FALSE(ScriptedInput::Load(dir / "missing.input", &error));
    EXPECT_NE(error.find("missing.input"), std::string::npos);
}

}  // namespace
