#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/powerups/PropType.h"

namespace game {

class SlideinPowerupButton;

/// The HUD's slide-in buttons of the single-use power-ups usable at a run's start (mega headstart, score
/// booster): one per power-up the player owns slides in at run start; a tap uses one; they slide out
/// after 5 s of game time, near a jetpack flight's end, when the revive offer opens or when the run
/// ends.
class SlideinPowerupHelper final : public engine::Component {
public:
    /// The scene's helper, looked up on first use and kept until it is destroyed; none when there is none.
    static SlideinPowerupHelper* Instance();

    /// Raised when the headstart button is used.
    static engine::Event<void()> OnHeadstartActivated;
    /// Raised when the score-booster button is used.
    static engine::Event<void()> OnScoreBoostActivated;

    // ---- scene data ----
    /// The buttons, by index, and the power-up of each (one entry of `types` per button).
    std::vector<SlideinPowerupButton*> powerupButtons;
    std::vector<PropType> types{PropType::headstart2000, PropType::scorebooster};
    /// Where button 0 waits off screen and where it shows; button i is `yOff` x i higher.
    engine::Vec3 positionOff{-100, 88, 0};
    engine::Vec3 positionOn{50, 88, 0};
    float yOff = 130;

    void OnEnable() override;
    void OnDisable() override;
    /// Initialises the buttons before the first frame.
    void Start() override;
    void OnDestroy() override;
    /// "HidePowerups": the timed hide.
    bool OnMessage(std::string_view operation) override;

    /// Slides in the button of every power-up owned and schedules the hide after 5 s of game time; the
    /// end of the run and the last part of a jetpack flight hide them too.
    void ShowPowerups();
    /// Cancels a pending timed hide and slides every button out.
    void HidePowerups();
    /// Ends the end-of-run subscription and hides every button (instant: moved off at once).
    void HidePowerups(bool instant);
    /// A button was used: ignored while the game is paused or the button is not clickable.
    void SlideinPowerupClicked(int index);
    /// Hides the buttons when the revive offer opens.
    void ScreenDidChange(const std::string& screenOrPopupName);

    bool hasInited() const { return hasInited_; }

private:
    void InitHelper();
    void HidePowerup(bool instant, int index);
    engine::Vec3 Up(float steps) const { return {0, yOff * steps, 0}; }

    bool hasInited_ = false;
    engine::Connection gameEnded_;
    engine::Connection flightEnding_;
    engine::Connection screenChanged_;
    engine::ConnectionSet amounts_;
    static SlideinPowerupHelper* instance_;
};

}  // namespace game
