/*
 * Sets how fast the run goes, both over time and while a speed helm is worn. Speed turns elapsed
 * time into a speed within a min–max range. ActivateHighSpeed picks the helm's range and
 * DeactivateHighSpeed leaves it again. Both start SpeedBlend under one routine name, and it moves
 * currentSpeedInfo step by step and raises OnSpeedChanged with the resulting speed.
 */
#include "engine/core/Time.h"
#include "game/powerups/Flypack.h"
#include "game/profile/myTween.h"
#include "game/run/FollowMath.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/Running.h"

namespace game {

// Linear ramp: with min 100, max 200 and a ramp of 60, t = 30 gives 150, and from t = 60 on it
// stays 200.
float Game::Speed(float t, const SpeedInfo& info) const {
    if (t < speed.rampUpDuration) return info.min + (info.max - info.min) * t / speed.rampUpDuration;
    return info.max;
}

// Revive multiplies its clearing distance by this ratio, so a zero minimum yields a zero distance
// there instead of a division by zero.
float Game::NormalizedGameSpeed() const { return speed.min != 0 ? currentSpeed / speed.min : 0; }

void Game::ActivateHighSpeed(const std::string& type) {
    if (type == "highSpeedhelm") {
        selectedHelmSpeedInfo = highSpeedInfo;
        selectedHelmSpeedFOV = highSpeedFOV;
    } else if (type == "speedhelm") {
        selectedHelmSpeedInfo = hotrodSpeedInfo;
        selectedHelmSpeedFOV = speedFOV;
    }
    // One blend at a time: a later one takes over from where the earlier left the speed set.
    StopRoutine("SpeedBlend");
    // The two zeros are placeholders: the activating branch of SpeedBlend never reads the
    // field-of-view arguments.
    StartRoutine(SpeedBlend(true, 0, 0), "SpeedBlend");
}

void Game::DeactivateHighSpeed() {
    const float startFov = characterCamera ? characterCamera->fieldOfView : 80;
    const float aspect = characterCamera && characterCamera->aspect() > 0 ? characterCamera->aspect() : 1;
    // A wider screen gets a smaller angle: 60 at an aspect of 1.5 ends at 40.
    const float endFov = (running ? running->cameraFOV : 60) / aspect;
    StopRoutine("SpeedBlend");
    StartRoutine(SpeedBlend(false, startFov, endFov), "SpeedBlend");
}

engine::Routine Game::SpeedBlend(bool activate, float startFov, float endFov) {
    co_await myTween::To(trasitionTime, [=, this](float p) {
        if (activate) {
            currentSpeedInfo.min = FollowMath::Lerp(speed.min, selectedHelmSpeedInfo.min, p);
            currentSpeedInfo.max = FollowMath::Lerp(speed.max, selectedHelmSpeedInfo.max, p);
            if (!OnSpeedChanged.Empty()) OnSpeedChanged.Raise(Speed(engine::Time::time() - internalStartTime, currentSpeedInfo));
            if (characterCamera) characterCamera->fieldOfView = 80;
            return;
        }
        // Checked anew at every step, so leaving both states in mid-blend drops straight to the
        // base range.
        if (characterState != running && characterState != flypack) {
            currentSpeedInfo.min = speed.min;
            currentSpeedInfo.max = speed.max;
            if (!OnSpeedChanged.Empty()) OnSpeedChanged.Raise(Speed(0, currentSpeedInfo));
            if (characterCamera) characterCamera->fieldOfView = 80;
            return;
        }
        currentSpeedInfo.min = FollowMath::Lerp(selectedHelmSpeedInfo.min, speed.min, p);
        currentSpeedInfo.max = FollowMath::Lerp(selectedHelmSpeedInfo.max, speed.max, p);
        if (!OnSpeedChanged.Empty()) OnSpeedChanged.Raise(Speed(engine::Time::time() - internalStartTime, currentSpeedInfo));
        if (characterCamera) characterCamera->fieldOfView = FollowMath::Lerp(startFov, endFov, p);
    });
}

}  // namespace game
