/*
 * Reads the first touch, the device's tilt and a set of keys, and turns them into SwipeDir values
 * for the current characterState. HandleControls makes the whole pass in that order: touch, lean,
 * keys. A touch is followed from one call to the next through currentSwipe, which is filled when
 * the touch begins, gets a new end point as it moves and is emptied once AnalyzeSwipe finds a
 * direction. AnalyzeSwipe also tells the in-run screen, through isClick, whether the touch still
 * counts as a click.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/run/CharacterState.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/screens/IngameScreen.h"

namespace game {

void Game::HandleControls() {
    using engine::Input;
    using engine::TouchPhase;
    // The pause flags gate touches here and keys in HandleDebugControls; the lean below depends
    // only on there being a state.
    if (!_paused && !_unHandlable && Input::touchCount() > 0) {
        const engine::Touch& touch = Input::GetTouch(0);
        const float now = engine::Time::time();
        if (touch.phase == TouchPhase::Began) {
            Swipe s;
            s.start.x = touch.position.x;
            s.start.y = touch.position.y;
            s.startTime = now;
            currentSwipe = s;
        }
        const bool moving = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended ||
                            touch.phase == TouchPhase::Canceled;
        // A recognised swipe empties currentSwipe, so the rest of that touch is ignored and one
        // touch gives at most one direction.
        if (moving && currentSwipe) {
            currentSwipe->end.x = touch.position.x;
            currentSwipe->end.y = touch.position.y;
            currentSwipe->endTime = now;
            // Measured on each move and not just on release, so the direction is sent while the
            // finger is still down.
            SwipeDir dir = AnalyzeSwipe(*currentSwipe);
            if (dir != SwipeDir::None) {
                if (characterState) characterState->HandleSwipe(dir);
                currentSwipe.reset();
            } else if (touch.phase == TouchPhase::Ended && characterState) {
                // Ended without travelling far enough: a tap. The swipe stays until the next touch begins.
                HandleTap();
            }
        }
    }

    if (characterState) {
        // A reading of 0.3 leans right, 0.05 is NotLean and 1.2 sends nothing. The float 0.1f
        // widens to slightly more than the double 0.1, so it already leans right.
        const float x = Input::acceleration().x;
        const double wide = static_cast<double>(x);
        // The ±0.1 band is compared in double precision, the ±1 limits in single precision.
        if (x > -1.0f && wide < -0.1)
            characterState->HandleSwipe(SwipeDir::LeftLean);
        else if (wide > 0.1 && x < 1.0f)
            characterState->HandleSwipe(SwipeDir::RightLean);
        else if (wide >= -0.1 && wide <= 0.1)
            characterState->HandleSwipe(SwipeDir::NotLean);
    }
    HandleDebugControls();
}

SwipeDir Game::AnalyzeSwipe(Swipe& s) {
    // The swipe's length in world units at depth 2 in front of the main camera.
    constexpr float kDepth = 2.0f;
    // The pixel offsets choose the direction; the world length only decides whether the touch
    // travelled far enough.
    const float dx = s.end.x - s.start.x;
    const float dy = s.end.y - s.start.y;
    float world = 0;
    if (const engine::Camera* camera = engine::Camera::main()) {
        world = glm::length(camera->ScreenToWorldPoint({s.end.x, s.end.y, kDepth}) -
                            camera->ScreenToWorldPoint({s.start.x, s.start.y, kDepth}));
    } else {
        // No camera to measure with: as a 60-degree perspective camera filling the screen would.
        const float visibleHeight = 2.0f * kDepth * std::tan(30.0f * 3.14159265f / 180.0f);
        // On a screen 1000 pixels high, a 200 pixel swipe measures 200 * 2.309 / 1000, about 0.46.
        // The lower limit of 1 keeps a zero height from dividing.
        world = std::sqrt(dx * dx + dy * dy) * visibleHeight / static_cast<float>(std::max(engine::Screen::height(), 1));
    }

    IngameScreen* screen = IngameScreen::instance;
    if (world < swipe.distanceMin) {
        if (screen) screen->isClick = true;
        return SwipeDir::None;
    }
    if (screen) screen->isClick = false;
    struct Dir {
        SwipeDir dir;
        float x, y;
    };
    SwipeDir result = SwipeDir::None;
    // Starting from 0 means a touch that did not move gets no direction even if distanceMin is 0.
    // For an offset of (30, -40) the products are -40, 40, -30 and 30, so Down wins.
    float best = 0;
    for (const Dir& d : {Dir{SwipeDir::Up, 0, 1}, Dir{SwipeDir::Down, 0, -1}, Dir{SwipeDir::Left, -1, 0},
                         Dir{SwipeDir::Right, 1, 0}}) {
        const float dot = dx * d.x + dy * d.y;
        // Strictly greater: a 45-degree diagonal stays with the vertical direction.
        if (dot > best) {
            result = d.dir;
            best = dot;
        }
    }
    return result;
}

// Only notes the time and clears the button flag; the result is always false and HandleControls
// ignores it.
bool Game::HandleTap() {
    wasButtonClicked = false;
    lastTapTime = engine::Time::time();
    return false;
}

void Game::HandleDebugControls() {
    using engine::Input;
    using engine::Key;
    if (_paused || _unHandlable) return;
    if (Input::GetKeyUp(Key::N)) Megaheadstart();
    if (Input::GetKeyUp(Key::G)) PickupSprint();
    if (Input::GetKeyDown(Key::H) && attachment) attachment->Stop();
    DebugProfileAndPowerupKeys();
    DebugStartPowerupKeys();
    DebugGuardKey();
    if (!characterState) return;
    // These three repeat for as long as the key is held. They come after the tilt, so a held key's
    // lean is the last one sent in the pass.
    if (Input::GetKey(Key::J)) characterState->HandleSwipe(SwipeDir::LeftLean);
    if (Input::GetKey(Key::L)) characterState->HandleSwipe(SwipeDir::NotLean);
    if (Input::GetKey(Key::K)) characterState->HandleSwipe(SwipeDir::RightLean);
    // The state is tested again before each later key, because a handler could have left the game
    // without one.
    if (!characterState) return;
    if (Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::W)) characterState->HandleSwipe(SwipeDir::Up);
    if (!characterState) return;
    if (Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::S)) characterState->HandleSwipe(SwipeDir::Down);
    if (!characterState) return;
    if (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::A)) characterState->HandleSwipe(SwipeDir::Left);
    if (!characterState) return;
    if (Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::D)) characterState->HandleSwipe(SwipeDir::Right);
    if (!characterState) return;
    if (Input::GetKeyDown(Key::F12)) characterState->HandleDoubleTap();
}

}  // namespace game
