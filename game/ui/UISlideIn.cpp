/*
 * Moves a notice view through its cycle with two countdowns run by Update. SlideIn arms the first,
 * its end calls SlideOut, and that arms the second, whose end hides the view and tells the
 * controller. Two trigger flags hold the state of the cycle.
 */
#include "game/ui/UISlideIn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprings.h"
#include "game/profile/RealTimeTracker.h"
#include "game/ui/UISliderInController.h"

namespace game {

void UISlideIn::Start() {
    // A notice set up before the view's first frame keeps it: hiding it here would leave the controller
    // waiting for a cycle that never ends.
    if (busy()) return;
    transform().SetLocalPosition(posOff);
    gameObject().SetActive(false);
}

void UISlideIn::SlideIn(std::function<void()> onDidShowCallback) {
    onDidShowCallback_ = std::move(onDidShowCallback);
    engine::SpringPosition& spring = engine::SpringPosition::Begin(gameObject(), posOn, 10);
    spring.ignoreTimeScale = true;
    readyForNextTimer_ = 1;
    slideOutTimer_ = 3;
    // Stops an old slide-out countdown from hiding a view that has just been started again.
    triggerReadyForNext_ = false;
    StartRoutine(InvokeDidShowCallback(0.5f), "InvokeDidShowCallback");
    triggerSlideOut_ = true;
}

void UISlideIn::SlideOut() {
    engine::SpringPosition& spring = engine::SpringPosition::Begin(gameObject(), posOff, 10);
    spring.ignoreTimeScale = true;
    triggerReadyForNext_ = true;
}

void UISlideIn::ReadyForNewMessage() {
    gameObject().SetActive(false);
    if (UISliderInController* controller = UISliderInController::Instance()) controller->ReadyForNextSlide();
}

void UISlideIn::Update() {
    if (!triggerSlideOut_ && !triggerReadyForNext_) return;
    const float delta = RealTimeTracker::deltaTime();
    if (triggerSlideOut_) {
        slideOutTimer_ -= delta;
        if (slideOutTimer_ <= 0) {
            SlideOut();
            triggerSlideOut_ = false;
        }
    }
    // Also runs in the frame that called SlideOut, so that frame's delta already counts: with 0.02
    // s, 1 becomes 0.98.
    if (triggerReadyForNext_) {
        readyForNextTimer_ -= delta;
        if (readyForNextTimer_ <= 0) {
            // Cleared first, so busy() is already false when the controller is called.
            triggerReadyForNext_ = false;
            ReadyForNewMessage();
        }
    }
}

void UISlideIn::Begin() {
    gameObject().SetActive(true);
    SlideIn();
}

void UISlideIn::SetupSlideIn() { Begin(); }

engine::Routine UISlideIn::PreloadSlideIn() {
    gameObject().SetActive(true);
    co_yield 0;
    co_yield 0;
    // A notice may have begun during the two frames and must stay visible.
    if (!busy()) gameObject().SetActive(false);
}

engine::Routine UISlideIn::InvokeDidShowCallback(float waitTime) {
    float elapsed = 0;
    while (elapsed < waitTime) {
        elapsed += RealTimeTracker::deltaTime();
        co_yield 0;
    }
    if (onDidShowCallback_) onDidShowCallback_();
}

}  // namespace game
