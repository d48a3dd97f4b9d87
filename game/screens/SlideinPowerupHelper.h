#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/powerups/PropType.h"

namespace game {

/// The HUD's slide-in buttons of the single-use power-ups usable at a run's start (mega headstart, score
/// booster): shown at run start, hidden after 5 s, near a jetpack flight's end, when the revive offer
/// opens or when the run ends.
class SlideinPowerupHelper final : public engine::Component {
public:
    /// The scene's helper, looked up on first use and kept until it is destroyed; none when there is none.
    static SlideinPowerupHelper* Instance();

    /// The power-up of each button, by index.
    std::vector<PropType> types{PropType::headstart2000, PropType::scorebooster};

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Slides in the buttons of the power-ups in owned (one flag per entry of `types`) and schedules the
    /// hide after 5 s of game time. onGameEnded, when given, hides them as well.
    void ShowPowerups(const std::vector<bool>& owned, engine::Event<void()>* onGameEnded = nullptr);
    /// Cancels a pending timed hide and its end-of-run subscription and hides every button.
    void HidePowerups();
    /// As `HidePowerups`; instant moves the buttons off at once instead of with a spring.
    void HidePowerups(bool instant);
    /// Hides the buttons when the revive offer opens.
    void ScreenDidChange(const std::string& screenOrPopupName);

    bool IsShown(std::size_t index) const { return index < shown_.size() && shown_[index]; }

private:
    engine::Routine TimedHide();

    std::vector<bool> shown_;
    engine::RoutineHandle timedHide_;
    engine::Connection gameEnded_;
    engine::Connection screenChanged_;
    static SlideinPowerupHelper* instance_;
};

}  // namespace game
