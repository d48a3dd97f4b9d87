#pragma once
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

/// Base of the slide-in notice views: a panel under the notice controller that springs in from above
/// the top edge, stays 3 s, springs out and, 1 s later, frees the controller for the next notice. Both
/// times count real time, so notices go on while the game is paused.
class UISlideIn : public engine::Component {
public:
    /// Local positions off screen (above the top edge) and on screen.
    engine::Vec3 posOff{0, 150, 0};
    engine::Vec3 posOn{0, -15, 0};

    /// Deactivates the view and lets the controller show the next notice.
    virtual void ReadyForNewMessage();
    /// Springs in (independent of the time scale) and starts the 3 s on screen; the callback, when
    /// given, is called 0.5 s of real time later.
    virtual void SlideIn(std::function<void()> onDidShowCallback = {});
    /// Springs out; 1 s later the view is ready for the next notice.
    virtual void SlideOut();
    /// The first run: off screen and inactive, unless a notice is already on it.
    void Start() override;
    void Update() override;

    /// Activates the view and slides it in (the generic set-up).
    void SetupSlideIn();
    /// The preloading step: active for two frames, then inactive again.
    engine::Routine PreloadSlideIn();

    /// A notice is on the view (from the slide-in until it frees the controller).
    bool busy() const { return triggerSlideOut_ || triggerReadyForNext_; }

protected:
    /// Activates the view and slides it in; the views' set-up operations end with it.
    void Begin();

private:
    engine::Routine InvokeDidShowCallback(float waitTime);

    std::function<void()> onDidShowCallback_;
    float readyForNextTimer_ = 1;
    float slideOutTimer_ = 3;
    bool triggerReadyForNext_ = false;
    bool triggerSlideOut_ = false;
};

}  // namespace game
