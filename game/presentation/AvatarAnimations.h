#pragma once
// The menu models' idle life: a cycle of breath and idle clips on the model's clip player, blinking eyes,
// and props or particles that come with particular idle clips.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animation;
class AnimationClip;
class Material;
class ParticleSystem;
class RenderComponent;
}  // namespace engine

namespace game {

/// Blinks by showing a closed-eyes mesh for `blinkTime` after a random wait.
class AvatarEyeAnimation final : public engine::Component {
public:
    bool animating = false;
    engine::RenderComponent* closedEyes = nullptr;
    float blinkTime = 0.1f;
    float blinkWaitTimeMax = 5.7f;
    float blinkWaitTimeMin = 0.6f;
    /// Game-clock times at which the next blink begins and ends.
    float waitForBlinkEndTime = 0;
    float blinkEndTime = 0;

    void StartAnimatingEyes();
    void StopAnimatingEyes();
    bool IsAnimating() const { return animating; }
    /// A blink now, lasting `blinkTime`.
    void ForceBlink();
    void ChangeMat(const std::shared_ptr<engine::Material>& material);
    void Update() override;

private:
    void ScheduleNextBlink();
};

/// A prop clip or a particle burst that belongs to one idle clip.
struct AvatarAnimationHelp {
    std::shared_ptr<engine::AnimationClip> animationClip;
    engine::ParticleSystem* particleSystem = nullptr;
    int atFramesForParticleSystem = 0;
    engine::Animation* otherAnimation = nullptr;
    std::shared_ptr<engine::AnimationClip> otherClip;

    void OnStart();
    void Prepare();
    void PlayParticle();
    void PlayAnimation();
    void Finish();
};

/// Sits on the object of the idle clips' player; the events it puts into the clips reach it there.
class AvatarAnimationsAdditions final : public engine::Component {
public:
    std::vector<AvatarAnimationHelp> helps;

    void Awake() override;
    void Before();
    void Finish();
    void PlayAnimation(const std::string& clipName);
    void PlayParticleSystem(const std::string& clipName);
    bool OnMessage(std::string_view operation) override;
};

/// The idle cycle of one character variant, on its body object. Standard mode: an optional start clip,
/// then breath and a random idle in turn; popup mode: idles of the popup list only; unlock mode: idles
/// without breath while the model turns 50 degrees a second.
class AvatarAnimations final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    engine::Animation* Target = nullptr;
    bool PlayIdleAnimations = false;
    Clip Breath;
    Clip startClip;
    std::vector<Clip> Idles;
    std::vector<Clip> IdlesPopup;
    std::vector<Clip> UnlockPopup;
    bool Paused = false;
    float nextTime = 0;
    bool usePopupIdles = false;
    bool useStartClip = false;
    bool useUnlockIdles = false;
    AvatarEyeAnimation* eyeAnimation = nullptr;
    AvatarAnimationsAdditions* avatarAdditions = nullptr;

    void Start() override;
    void Update() override;

    void StartIdleAnimations();
    void StartIdlePopupAnimations();
    void StartUnlockAnimations();
    void StopIdleAnimations();
    /// Whether a cycle routine exists (the cycle runs).
    bool IsRunning() const { return routine_.has_value(); }
    /// The first clip player on the object or above it.
    static engine::Animation* FindAnimationInParent(engine::GameObject& object);
    static bool IsNotNull(const Clip& clip) { return clip != nullptr; }

private:
    enum class Mode { Standard, Popup, Unlock };
    void SetUp();
    void Begin(Mode mode);
    void Register(const Clip& clip);
    const std::vector<Clip>& CurrentIdles() const { return usePopupIdles ? IdlesPopup : Idles; }
    engine::Routine Cycle();
    bool setUp_ = false;
    std::optional<engine::Routine> routine_;
};

}  // namespace game
