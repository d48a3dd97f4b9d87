#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class Animation;
class AnimationClip;
class Camera;
}  // namespace engine

namespace game {

class Character;

/// The run's camera rig. It keeps a focus point above and ahead of the runner, picks its distances from
/// the movement mode (run, jump, roll, jetpack flight, no state), smooths yaw, pitch, distance, focus
/// height and sideways offset, and bends its framing per track piece with the piece data's offsets.
///
/// It has no per-frame step of its own: the current character state calls `OnLateUpdate` (false) once
/// per frame after the runner's movement step; the game calls the resets at the top menu, at revive and
/// at turns. Layout: this component and the camera sit on one object whose parent (the rig) carries the
/// animation with "startPan" (which moves the camera under the rig) and "menuIdle" (which sways the rig);
/// `FocusObject` has the children "newFollow" and "newFocus" (made at creation when the scene gives none,
/// as are `NewObjFocus` and the two clips).
class GameCamera final : public engine::Component {
public:
    /// The rig's scene values, in one place: one row of eight per mode (focus height and distance ahead
    /// of the runner, follow height and distance of the camera from the focus, then the smoothing speeds).
    struct Defaults {
        struct Mode {
            float focusHeight, focusDistance, followHeight, followDistance;
            float zoomSpeed, xSpeed, ySpeed, focusHeightSpeed;
        };
        static constexpr Mode run{30, 80, 80, 160, 4, 6, 3, 4};
        static constexpr Mode jump{30, 80, 90, 170, 3, 6, 2, 3};
        static constexpr Mode roll{20, 80, 70, 155, 4, 6, 4, 4};
        static constexpr Mode fly{35, 100, 90, 180, 2, 6, 2, 2};
        static constexpr Mode springJump{30, 80, 80, 160, 4, 6, 3, 4};
        static constexpr bool useJumpParameters = true;
        static constexpr bool useRollParameters = true;
        static constexpr float smoothPitchSpeed = 4;
        static constexpr float smoothRotationSpeed = 4;
        /// Camera units of displacement per unit of shake magnitude, and the shake's base frequency (Hz).
        static constexpr float shakeScale = 20;
        static constexpr float shakeFrequency = 18;
        /// "startPan" length in clip seconds (the intro plays it at speed 1.6) and "menuIdle"'s period.
        static constexpr float startPanLength = 1.6f;
        static constexpr float menuIdleLength = 6;
    };

    /// TopMenu while the menu shows, InGame once a run's intro has ended.
    enum CemaraState : int { TopMenu = 0, InGame = 1 };

    static GameCamera* Instance();

    // ---- scene references ----
    /// Orients the rig: the runner's transform.
    engine::Transform* targetObject = nullptr;
    /// Placed at the focus point each frame; children "newFollow" and "newFocus".
    engine::Transform* FocusObject = nullptr;
    /// What the camera looks at.
    engine::Transform* NewObjFocus = nullptr;
    engine::Transform* newflow = nullptr;
    engine::Transform* newfocus = nullptr;

    // ---- mode parameters ----
    float mRunFocusHeight = Defaults::run.focusHeight, mRunFocusDistance = Defaults::run.focusDistance;
    float mRunFollowHeight = Defaults::run.followHeight, mRunFollowDistance = Defaults::run.followDistance;
    float RunSmoothZoomSpeed = Defaults::run.zoomSpeed, RunSmoothCameraXSpeed = Defaults::run.xSpeed;
    float RunSmoothCameraYSpeed = Defaults::run.ySpeed, RunSmoothFocusHeightSpeed = Defaults::run.focusHeightSpeed;
    float mJumpFocusHeight = Defaults::jump.focusHeight, mJumpFocusDistance = Defaults::jump.focusDistance;
    float mJumpFollowHeight = Defaults::jump.followHeight, mJumpFollowDistance = Defaults::jump.followDistance;
    float JumpSmoothZoomSpeed = Defaults::jump.zoomSpeed, JumpSmoothCameraXSpeed = Defaults::jump.xSpeed;
    float JumpSmoothCameraYSpeed = Defaults::jump.ySpeed, JumpSmoothFocusHeightSpeed = Defaults::jump.focusHeightSpeed;
    float mRollFocusHeight = Defaults::roll.focusHeight, mRollFocusDistance = Defaults::roll.focusDistance;
    float mRollFollowHeight = Defaults::roll.followHeight, mRollFollowDistance = Defaults::roll.followDistance;
    float RollSmoothZoomSpeed = Defaults::roll.zoomSpeed, RollSmoothCameraXSpeed = Defaults::roll.xSpeed;
    float RollSmoothCameraYSpeed = Defaults::roll.ySpeed, RollSmoothFocusHeightSpeed = Defaults::roll.focusHeightSpeed;
    float mFlyFocusHeight = Defaults::fly.focusHeight, mFlyFocusDistance = Defaults::fly.focusDistance;
    float mFlyFollowHeight = Defaults::fly.followHeight, mFlyFollowDistance = Defaults::fly.followDistance;
    float FlySmoothZoomSpeed = Defaults::fly.zoomSpeed, FlySmoothCameraXSpeed = Defaults::fly.xSpeed;
    float FlySmoothCameraYSpeed = Defaults::fly.ySpeed, FlySmoothFocusHeightSpeed = Defaults::fly.focusHeightSpeed;
    float mSpringJumpFocusHeight = Defaults::springJump.focusHeight;
    float mSpringJumpFocusDistance = Defaults::springJump.focusDistance;
    float mSpringJumpFollowHeight = Defaults::springJump.followHeight;
    float mSpringJumpFollowDistance = Defaults::springJump.followDistance;
    float SpringJumpSmoothZoomSpeed = Defaults::springJump.zoomSpeed;
    float SpringJumpSmoothCameraXSpeed = Defaults::springJump.xSpeed;
    float SpringJumpSmoothCameraYSpeed = Defaults::springJump.ySpeed;
    float SpringJumpSmoothFocusHeightSpeed = Defaults::springJump.focusHeightSpeed;
    bool useJumpParameters = Defaults::useJumpParameters;
    bool useRollParameters = Defaults::useRollParameters;
    /// Yaw smoothing; the runner writes it at every piece change.
    float SmoothRotationSpeed = Defaults::smoothRotationSpeed;
    float SmoothPitchSpeed = Defaults::smoothPitchSpeed;
    /// Copied from the active mode every frame.
    float SmoothCameraXSpeed = 0, SmoothCameraYSpeed = 0, SmoothFocusHeightSpeed = 0, SmoothZoomSpeed = 0;
    float shakeScale = Defaults::shakeScale;

    // ---- working state ----
    float mFocusHeight = 0, mFocusDistance = 0, mFollowHeight = 0, mFollowDistance = 0;
    float mCurrentFocusHeight = 0;
    float mCurrentFocusXOffset = 0, mTargetFocusXOffset = 0;
    /// Focus height above the path.
    float mCurrentFocusY = 0, mTargetFocusY = 0;
    float mCurrentDistance = 0, mTargetDistance = 0;
    /// Degrees.
    float mCurrentYaw = 0, mTargetYaw = 0, mCurrentPitch = 0, mTargetPitch = 0;
    engine::Vec3 currentPositionOffset{0.0f};
    engine::Vec3 currentDirectionOffset{0.0f};
    bool stopped = false;
    float interval = 0;
    bool IsCameraShaking = false;
    bool ShakeAfterDelay = false;
    float ShakeDelay = 0, ShakeMagnitudeAfterDelay = 0, ShakeDurationAfterDelay = 0,
          ShakeFrequencyMultiplierAfterDelay = 0;
    float CameraShakeMagnitude = 0, CameraShakeDuration = 0, CameraShakeDamperRate = 0,
          CameraShakeFrequencyMultiplier = 0, TimeSinceCameraShakeStart = 0;
    /// A `CemaraState` value.
    int state = TopMenu;
    /// Pushed to the camera at every step and reset.
    float fieldOfView = 80;
    /// The camera's aspect ratio (width / height), following the window; 1 without a camera.
    float aspect() const;

    /// Creation: takes the runner, the camera and the parent's animation (adding the two clips when it
    /// lacks them), makes the focus objects the scene does not give.
    void Awake() override;
    /// Before the first frame: clears the targets and resets the camera to the menu pose.
    void Start() override;
    void OnDestroy() override;

    /// One camera step (see the class comment); `reset` makes yaw and pitch jump to their targets.
    void OnLateUpdate(bool reset);
    /// Top-menu rebuild: every smoothed value at its target, then the menu pose.
    void StartReset();
    /// The menu pose: camera at (0, 161, -120) under the rig, pitched 21.5° (start) or 26.5°.
    void SetCamReset(bool IsStartGame);
    /// Every smoothed value jumps to its target (square turns, landing from a height).
    void BetweenReset();
    /// The camera looks at `NewObjFocus`.
    void SetCamRotation();
    /// The rig glides to a stop along its forward (when the runner is gone) until `UnStop`.
    void Stop();
    void UnStop();
    /// Records a shake of `magnitude` fading to nothing over `duration` seconds, after `delay` seconds;
    /// ignored unless magnitude and duration are above 0.
    void Shake(float magnitude, float duration, float frequencyMultiplier, float delay);
    void FOVGip(float, float) {}
    /// Plays a clip of the rig's animation (from the start) at `speed`.
    void PlayClip(const std::string& name, float speed);
    void CrossFadeClip(const std::string& name, float seconds);
    const std::string& currentClip() const { return currentClip_; }
    /// The transform carrying the camera clips (the rig).
    engine::Transform& animatedTransform() const;
    engine::Camera* Camera() const { return camera_; }
    engine::Animation* Animation() const { return animation_; }
    /// The displacement the shake adds to the camera this frame.
    const engine::Vec3& shakeOffset() const { return shakeOffset_; }

    /// The signed angle from a to b about `axis`, in degrees.
    static float AngleDegree(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& axis);
    /// "startPan": moves the camera (the rig's child at `cameraPath`) from the menu pose to the run's
    /// framing; the rig stands at the runner while it plays, so the keys are relative to the runner.
    static std::shared_ptr<engine::AnimationClip> BuildStartPanClip(const std::string& cameraPath,
                                                                    const engine::Vec3& menuPosition,
                                                                    const engine::Vec3& menuEuler);
    /// "menuIdle": a slow, small sway of the rig, looping.
    static std::shared_ptr<engine::AnimationClip> BuildMenuIdleClip();

private:
    void computeCameraOffsets();
    void setFocusTargetPosition(bool reset);
    void UpdatePosDirOffsets();
    void StepShake(float dt);
    void ApplyCameraSettings();
    bool StartPanPlaying() const;

    Character* character_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::Animation* animation_ = nullptr;
    engine::Vec3 shakeOffset_{0.0f};
    std::string currentClip_;
    static GameCamera* instance;
};

}  // namespace game
