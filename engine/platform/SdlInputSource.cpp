/*
 * Turns SDL events into the touches, held keys, tilt and text that one frame of the game reads.
 * OnEvent only updates state or queues pointer events; Poll pumps SDL, lets UpdateTouches work
 * through that queue and copies the rest into the InputFrame. Mouse and fingers share the queue,
 * told apart by their source, so both follow the same touch rules. What does not fit into the
 * current frame, such as the release of a very short tap, stays queued for the next Poll.
 */
#include "engine/platform/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/debug/DebugGui.h"
#include "engine/platform/SdlEventPump.h"

namespace engine {
namespace {

/// Window coordinates to pixels with the origin at the bottom left.
Vec2 MouseToPixels(Uint32 windowId, int x, int y) {
    // Mouse events come in window units, which differ from pixels on a high-DPI display. With a
    // 540x960 window and a 1080x1920 drawable both scales are 2, so (100, 200) becomes (200, 1920
    // - 400 = 1520). If the id names no window or a size is 0, the scale stays 1.
    float sx = 1, sy = 1;
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        SDL_GL_GetDrawableSize(w, &dw, &dh);
        if (ww > 0 && wh > 0 && dw > 0 && dh > 0) {
            sx = static_cast<float>(dw) / static_cast<float>(ww);
            sy = static_cast<float>(dh) / static_cast<float>(wh);
        }
    }
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

// Sint16 reaches one step further down than up: -32768 / 32767 lies just below -1, hence the
// clamp.
float Axis(Sint16 v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

SdlInputSource::SdlInputSource() {
    SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    events_ = SdlEventPump::Events().Add([this](const SDL_Event& e) { OnEvent(e); });
}

SdlInputSource::~SdlInputSource() {
    // The handler captured `this`, so it is disconnected before the state it writes to goes away.
    events_.Reset();
    // Controllers are closed while their SDL subsystem is still running.
    for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

Key SdlInputSource::KeyFromSdl(std::int32_t k) {
    // The ranges rely on consecutive values in both SDL's codes and Key: SDLK_c is SDLK_a + 2 and
    // gives Key::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_HOME:
        case SDLK_AC_HOME:
            return Key::Home;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        default:
            return Key::None;
    }
}

void SdlInputSource::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Every pointer that is down, or about to be reported down, is cancelled.
                std::vector<std::int64_t> down;
                for (const Tracked& t : tracked_) down.push_back(t.source);
                // A Down still in the queue has no entry in tracked_ yet, so it has to be looked
                // for here.
                for (const PointerEvent& p : pointerEvents_)
                    if (p.kind == PointerKind::Down) down.push_back(p.source);
                // A source can be found in both places; sorting and unique leave one Cancel for
                // it.
                std::sort(down.begin(), down.end());
                down.erase(std::unique(down.begin(), down.end()), down.end());
                // Appended behind the queued events, so a waiting Down is still reported as Began
                // and is cancelled a frame later. UpdateTouches does not read a Cancel's position,
                // so mouse_ does for fingers too.
                for (std::int64_t source : down) pointerEvents_.push_back({PointerKind::Cancel, source, mouse_});
                mouseDown_ = false;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key k = KeyFromSdl(e.key.keysym.sym);
            if (k == Key::None || e.key.repeat) break;
            // Typed into a debug text field; a key let go there still ends a hold.
            if (e.type == SDL_KEYDOWN && DebugGui::Instance().WantsKeyboard()) break;
            const auto i = static_cast<std::size_t>(k);
            held_[i] = e.type == SDL_KEYDOWN;
            // Remembers the press until the next Poll, even if the key is released before then.
            if (held_[i]) tapped_[i] = true;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also produce mouse events; their fingers are read directly.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = MouseToPixels(e.button.windowID, e.button.x, e.button.y);
            // Drops a button event that changes nothing, such as the release after a focus loss or
            // after a press that a debug widget took: mouseDown_ is already false by then.
            if ((e.type == SDL_MOUSEBUTTONDOWN) == mouseDown_) break;
            // A press on a debug widget is the widget's.
            if (e.type == SDL_MOUSEBUTTONDOWN && DebugGui::Instance().WantsPointer()) break;
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            pointerEvents_.push_back({mouseDown_ ? PointerKind::Down : PointerKind::Up, mouseSource, mouse_});
            break;
        case SDL_TEXTINPUT:
            typed_ += e.text.text;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = MouseToPixels(e.motion.windowID, e.motion.x, e.motion.y);
            mouseSeen_ = true;
            // Moves without the button only update mouse_, which hovering and Tilt read; they make
            // no touch.
            if (mouseDown_) pointerEvents_.push_back({PointerKind::Move, mouseSource, mouse_});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // Finger coordinates are fractions from the top left. On a screen 960 pixels high, y =
            // 0.25 becomes 0.75 * 960 = 720 from the bottom.
            const Vec2 p(e.tfinger.x * static_cast<float>(Screen::width()),
                         (1.0f - e.tfinger.y) * static_cast<float>(Screen::height()));
            const PointerKind kind = e.type == SDL_FINGERDOWN ? PointerKind::Down
                                     : e.type == SDL_FINGERUP ? PointerKind::Up
                                                              : PointerKind::Move;
            pointerEvents_.push_back({kind, static_cast<std::int64_t>(e.tfinger.fingerId), p});
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index; for a removed one, below, it is the
            // joystick instance id. That is why removal compares instance ids.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
                auto* c = static_cast<SDL_GameController*>(*it);
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == e.cdevice.which) {
                    SDL_GameControllerClose(c);
                    controllers_.erase(it);
                    // A removed controller sends no more axis events, so a stick held at that
                    // moment would otherwise tilt forever.
                    stick_ = Vec2(0.0f);
                    break;
                }
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = Axis(e.caxis.value);
            // SDL's stick y grows downwards, stick_ counts up as positive.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -Axis(e.caxis.value);
            break;
        default:
            break;
    }
}

int SdlInputSource::FreeFingerId() const {
    // With ids 0 and 2 in use this returns 1. A touch that ended this frame is still in tracked_,
    // so its id is not given out again before the next frame.
    for (int id = 0;; ++id)
        if (std::none_of(tracked_.begin(), tracked_.end(), [id](const Tracked& t) { return t.touch.fingerId == id; }))
            return id;
}

void SdlInputSource::UpdateTouches(std::vector<Touch>& out) {
    // Touches that ended were reported in the previous frame; only now do they leave the list and
    // free their ids.
    std::erase_if(tracked_, [](const Tracked& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    // Runs parallel to tracked_: before[i] is where touch i was in the last frame. Adding a touch
    // below must push to both.
    std::vector<Vec2> before;
    for (Tracked& t : tracked_) {
        t.changed = t.moved = false;
        before.push_back(t.touch.position);
    }

    // One phase change per touch and frame: an event that would be a second one waits for the next
    // frame, with every later event of the same pointer.
    std::deque<PointerEvent> waiting;
    std::vector<std::int64_t> blocked;
    for (const PointerEvent& ev : pointerEvents_) {
        if (std::find(blocked.begin(), blocked.end(), ev.source) != blocked.end()) {
            waiting.push_back(ev);
            continue;
        }
        auto it =
            std::find_if(tracked_.begin(), tracked_.end(), [&](const Tracked& t) { return t.source == ev.source; });
        const bool ended =
            it != tracked_.end() && (it->touch.phase == TouchPhase::Ended || it->touch.phase == TouchPhase::Canceled);
        // Press and release in one frame: Down adds the touch with changed set, so Up is held back
        // here and gives Ended in the next frame. A Move is no phase change and passes.
        const bool secondChange = it != tracked_.end() && it->changed && ev.kind != PointerKind::Move;
        if (ended || secondChange) {
            blocked.push_back(ev.source);
            waiting.push_back(ev);
            continue;
        }
        switch (ev.kind) {
            case PointerKind::Down:
                // A second Down from a pointer that is already tracked is dropped, as are a Move,
                // Up or Cancel from one that is not.
                if (it != tracked_.end()) break;
                {
                    Tracked t{ev.source, Touch{}, true, false};
                    t.touch.fingerId = FreeFingerId();
                    t.touch.position = ev.position;
                    t.touch.phase = TouchPhase::Began;
                    tracked_.push_back(t);
                    before.push_back(ev.position);
                }
                break;
            case PointerKind::Move:
                if (it == tracked_.end()) break;
                it->touch.position = ev.position;
                it->moved = true;
                break;
            case PointerKind::Up:
            case PointerKind::Cancel:
                if (it == tracked_.end()) break;
                if (ev.kind == PointerKind::Up) it->touch.position = ev.position;
                it->touch.phase = ev.kind == PointerKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                it->changed = true;
                break;
        }
    }
    pointerEvents_ = std::move(waiting);

    out.clear();
    const float dt = Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < tracked_.size(); ++i) {
        Tracked& t = tracked_[i];
        // A touch that neither began nor ended gets its phase anew, so last frame's Began becomes
        // Moved or Stationary here.
        if (!t.changed) t.touch.phase = t.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        // The whole way since the last frame, however many moves came in between; an Ended touch
        // includes the step to its release point.
        t.touch.deltaPosition = t.touch.phase == TouchPhase::Began ? Vec2(0.0f) : t.touch.position - before[i];
        t.touch.deltaTime = dt;
        out.push_back(t.touch);
    }
}

Vec3 SdlInputSource::Tilt() const {
    auto held = [this](Key k) { return held_[static_cast<std::size_t>(k)]; };
    // The first source that applies wins, so the order of these tests is the priority. At a width
    // of 540, mouse x = 405 gives (405 - 270) / 270 = 0.5.
    if (held(Key::LeftShift)) {
        const float hw = static_cast<float>(Screen::width()) * 0.5f, hh = static_cast<float>(Screen::height()) * 0.5f;
        if (hw > 0 && hh > 0)
            return {std::clamp((mouse_.x - hw) / hw, -1.0f, 1.0f), std::clamp((mouse_.y - hh) / hh, -1.0f, 1.0f), 0};
    }
    if (held(Key::A) || held(Key::D)) return {(held(Key::D) ? keyTilt : 0.0f) - (held(Key::A) ? keyTilt : 0.0f), 0, 0};
    if (std::abs(stick_.x) > stickDeadZone || std::abs(stick_.y) > stickDeadZone) return {stick_.x, stick_.y, 0};
    return Vec3(0.0f);
}

void SdlInputSource::Poll(InputFrame& frame) {
    SdlEventPump::Pump();
    // Has to follow the pump, which queues the pointer events read here.
    UpdateTouches(frame.touches);
    for (std::size_t i = 0; i < held_.size(); ++i) frame.held[i] = held_[i] || tapped_[i];
    tapped_ = {};
    frame.acceleration = Tilt();
    frame.quitRequested = quit_;
    frame.mousePresent = mouseSeen_;
    frame.mousePosition = mouse_;
    frame.typedText = std::move(typed_);
    // A moved-from string has unspecified content, so it is emptied before more text is appended.
    typed_.clear();
}

}  // namespace engine
