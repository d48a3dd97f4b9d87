/*
 * Feeds made-up SDL events to the input source and checks the input frame each poll produces. The
 * static helpers push events onto SDL's global queue, Poll() lets the source drain them into the
 * fixture's frame, and the tests read touches, held keys, tilt and the quit flag from it. State
 * such as a held key or a finger's id lives in the source between polls, so the order of pushes
 * and polls matters. The queue is flushed around each test to keep events from leaking into the
 * next.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/debug/DebugGui.h"
#include "engine/platform/SdlInputSource.h"

namespace {

using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        source = std::make_unique<engine::SdlInputSource>();
        // Flushing comes after the source is made, so events queued during its construction are
        // dropped as well.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    static void Button(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        // Finger positions are fractions of the window from 0 to 1, unlike mouse positions, which
        // are pixels.
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void KeyEvent(bool down, SDL_Keycode k) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    }
    static void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    // The same frame is refilled each time, so a returned reference shows the newest poll and
    // older results are lost.
    const engine::InputFrame& Poll() {
        source->Poll(frame);
        return frame;
    }
    bool Held(Key k) const { return frame.held[static_cast<std::size_t>(k)]; }

    std::unique_ptr<engine::SdlInputSource> source;
    engine::InputFrame frame;
};

TEST_F(SdlInputSourceTest, MouseDragIsTouchZeroWithBottomLeftPixels) {
    Button(true, 100, 200);
    ASSERT_EQ(Poll().touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].fingerId, 0);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);
    // SDL counts y from the top and the engine from the bottom: 960 - 200 = 760.
    EXPECT_EQ(frame.touches[0].position, Vec2(100, 760));

    EXPECT_EQ(Poll().touches.at(0).phase, TouchPhase::Stationary);

    // Both motions fall into one poll and merge into one Moved touch. It ends at (120, 960 - 210 =
    // 750), and the delta runs from the last reported position (100, 760).
    Motion(110, 205);
    Motion(120, 210);
    ASSERT_EQ(Poll().touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(frame.touches[0].position, Vec2(120, 750));
    EXPECT_EQ(frame.touches[0].deltaPosition, Vec2(20, -10));

    Button(false, 120, 210);
    EXPECT_EQ(Poll().touches.at(0).phase, TouchPhase::Ended);
    // An ended touch is reported once and is gone at the next poll.
    EXPECT_TRUE(Poll().touches.empty());
}

TEST_F(SdlInputSourceTest, ATapWithinOneFrameStillBeginsAndEnds) {
    Button(true, 10, 10);
    Button(false, 10, 10);
    Button(true, 30, 30);  // a second tap queued behind the first
    Button(false, 30, 30);
    std::vector<std::pair<TouchPhase, float>> seen;
    // A poll may report only one phase per touch, so the four queued events need four polls; the
    // fifth shows that nothing is left over.
    for (int i = 0; i < 5; ++i)
        for (const auto& t : Poll().touches) seen.emplace_back(t.phase, t.position.x);
    const std::vector<std::pair<TouchPhase, float>> want{
        {TouchPhase::Began, 10}, {TouchPhase::Ended, 10}, {TouchPhase::Began, 30}, {TouchPhase::Ended, 30}};
    EXPECT_EQ(seen, want);
}

TEST_F(SdlInputSourceTest, FingersTakeTheLowestFreeIdAndFocusLossCancels) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Button(true, 10, 10);
    Poll();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[0].fingerId, 0);
    // 0.5 * 540 = 270 across, and (1 - 0.25) * 960 = 720 up from the bottom.
    EXPECT_EQ(frame.touches[0].position, Vec2(270, 720));
    EXPECT_EQ(frame.touches[1].fingerId, 1);

    Finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    // This poll reports the end of finger 7 and releases id 0. The new finger then takes that id
    // but stands second in the list, behind the mouse touch that is still down.
    Poll();
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    Poll();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[1].fingerId, 0) << "id 0 is free again";

    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Poll();
    for (const auto& t : frame.touches) EXPECT_EQ(t.phase, TouchPhase::Canceled) << t.fingerId;
    EXPECT_TRUE(Poll().touches.empty());
}

TEST_F(SdlInputSourceTest, TiltComesFromShiftAndMouseThenKeysThenTheStick) {
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> keys;
        int mouseX;
        Sint16 stick;
        float want;
    };
    // With shift held, the mouse maps the screen width to -1..1: x = 135 gives 135 / 540 * 2 - 1 =
    // -0.5. A and D give -0.6 and 0.6 and cancel out together. The stick is scaled by its full
    // range, 16384 / 32767 being about 0.5, while 3000 is small enough to be ignored.
    for (const Case& c :
         {Case{"nothing", {}, 0, 0, 0.0f}, Case{"shift, right edge", {SDLK_LSHIFT}, 540, 0, 1.0f},
          Case{"shift, quarter", {SDLK_LSHIFT}, 135, 0, -0.5f},
          Case{"shift wins over D", {SDLK_LSHIFT, SDLK_d}, 270, 0, 0.0f}, Case{"A", {SDLK_a}, 0, 0, -0.6f},
          Case{"D", {SDLK_d}, 0, 0, 0.6f}, Case{"A and D", {SDLK_a, SDLK_d}, 0, 0, 0.0f},
          Case{"D over the stick", {SDLK_d}, 0, -32767, 0.6f}, Case{"stick", {}, 0, 16384, 0.5f},
          Case{"stick in the dead zone", {}, 0, 3000, 0.0f}}) {
        // A fresh source for each case, so that keys held in the previous one do not carry over.
        SetUp();
        Motion(c.mouseX, 480);
        for (SDL_Keycode k : c.keys) KeyEvent(true, k);
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = c.stick;
        SDL_PushEvent(&e);
        EXPECT_NEAR(Poll().acceleration.x, c.want, 1e-3) << c.what;
    }
}

TEST_F(SdlInputSourceTest, KeysMapHeldAndQuickPressesAndCloseAsksToQuit) {
    KeyEvent(true, SDLK_ESCAPE);
    KeyEvent(true, SDLK_SPACE);
    KeyEvent(false, SDLK_SPACE);
    KeyEvent(true, SDLK_CAPSLOCK);
    Poll();
    EXPECT_TRUE(Held(Key::Escape)) << "Escape is the back key";
    EXPECT_TRUE(Held(Key::Space)) << "pressed and released within the frame";
    EXPECT_FALSE(frame.quitRequested);
    // No new events arrive here: Escape stays held for want of a key-up, while the short Space
    // press lasts only one frame.
    Poll();
    EXPECT_TRUE(Held(Key::Escape));
    EXPECT_FALSE(Held(Key::Space));

    // Several SDL keys may share one engine key, such as keypad Enter and Return; a key without a
    // counterpart maps to None.
    for (auto [sdl, key] : {std::pair{SDLK_HOME, Key::Home}, std::pair{SDLK_AC_BACK, Key::Escape},
                            std::pair{SDLK_q, Key::Q}, std::pair{SDLK_7, Key::Alpha7}, std::pair{SDLK_F12, Key::F12},
                            std::pair{SDLK_KP_ENTER, Key::Return}, std::pair{SDLK_CAPSLOCK, Key::None}})
        EXPECT_EQ(engine::SdlInputSource::KeyFromSdl(sdl), key) << sdl;

    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(Poll().quitRequested);
}

// While the debug GUI has the pointer on a widget or a text field taking keys, those presses are its
// own: the game sees no touch and no key for them, and a key let go or a pointer that was already down
// still ends.
TEST_F(SdlInputSourceTest, PressesOnTheDebugWidgetsAreNotTheGames) {
    class Wanting final : public engine::DebugGui {
    public:
        bool pointer = true, keys = true;
        bool Button(std::string_view, float, float, float, float, const engine::Vec4&) override { return false; }
        void Label(std::string_view, float, float) override {}
        bool TextField(std::string_view, std::string&, float, float, float) override { return false; }
        bool Slider(std::string_view, float&, float, float, float, float, float) override { return false; }
        bool visible() const override { return true; }
        bool WantsPointer() const override { return pointer; }
        bool WantsKeyboard() const override { return keys; }
    };
    auto owned = std::make_unique<Wanting>();
    // Taken before the move, as Install receives the ownership; the reference is used only while
    // the stub stays installed.
    Wanting& gui = *owned;
    engine::DebugGui::Install(std::move(owned));
    Button(true, 10, 10);
    KeyEvent(true, SDLK_s);
    Poll();
    EXPECT_TRUE(frame.touches.empty());
    EXPECT_FALSE(Held(Key::S));
    // The press was never passed on, so its release must not produce a lone Ended touch.
    Button(false, 10, 10);
    EXPECT_TRUE(Poll().touches.empty());

    gui.pointer = gui.keys = false;
    Button(true, 20, 20);
    KeyEvent(true, SDLK_s);
    EXPECT_EQ(Poll().touches.size(), 1u);
    EXPECT_TRUE(Held(Key::S));
    // The GUI claims input only after the game has received the press. The releases must still get
    // through, or the touch and the key would stay down for good.
    gui.pointer = gui.keys = true;
    Button(false, 20, 20);
    KeyEvent(false, SDLK_s);
    EXPECT_EQ(Poll().touches.at(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Held(Key::S));
    // The stub is taken out so that later tests do not have their input claimed.
    engine::DebugGui::Install(nullptr);
}

}  // namespace
