#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/progression/CelebrationReward.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class Animation;
class GameObject;
class Material;
class MeshRenderer;
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;
}  // namespace engine

namespace game {

class AnimationCtrl;

class CelebrationPopupLabelTemplate;
class NewHighScoreHandler;
class SuperChestEffect;

/// The popup "CelebrationPopup": shows the pending rewards one after the other and pays each out. A
/// mystery box idles until it is pressed, opens, and its prize flies out with a glow behind it and its
/// text below; a character unlock or a new best score shows a 3D model instead of the box. A tap goes on.
class CelebrationPopup final : public UIBaseScreen {
public:
    // ---- template references ----
    engine::GameObject* chestBackground = nullptr;
    engine::GameObject* otherBackground = nullptr;
    engine::GameObject* boxParent = nullptr;
    std::string rewardLabelTemplate;
    std::string tapToStartTemplate;
    engine::GameObject* openButton = nullptr;
    engine::GameObject* continueButton = nullptr;
    std::string boxTemplate;
    std::string superBoxTemplate, miniBoxTemplate;
    std::string rewardCoins, rewardKey, rewardPowerupScoreBooster, rewardPowerupHeadstart2000;
    engine::MeshRenderer* GlowEffect = nullptr;
    engine::UIPanel* _backgroundPanel = nullptr;
    std::string newHighScoreTemplate;
    bool _maySetTimeScale = true;
    std::string superBoxEffectTemplate, roundGlowTemplate;
    std::string itemHuntStripe = "itemHuntStripe";
    engine::GameObject* stripePanel = nullptr;

    // ---- tuning ----
    engine::Vec3 _boxRotation{0, 180, 0};
    engine::Vec3 _boxScale{6, 6, 6};
    engine::Vec3 _highScorePosition{0, 0, 0};
    engine::Vec3 _continueLabelPosition{0, -245, -5};
    engine::Vec3 _rewardStartScale{0, 0, 0};
    engine::Vec3 _rewardStartRotation{0, -10, 0};
    engine::Vec3 _rewardEndScale{6, 6, 6};
    engine::Vec3 _rewardEndPosition{0, 125, 0};
    engine::Vec3 _labelPosition{0, -50, -5};
    engine::Vec3 _labelPositionCelebration{0, -200, -5};
    engine::Vec4 EFFECT_INITIAL_COLOR{1, 1, 1, 0};
    static constexpr engine::Vec3 FIRST_SLOT_POSITION{0, -66, -50};
    static constexpr engine::Vec3 SUPERBOX_EFFECT_POSITION{0, 0, 180};

    // ---- run-time state ----
    std::vector<CelebrationReward> rewardsToUnlock;
    int _numberOfRewards = 0;
    int _currentReward = 0;
    int chestRewardCount = 0;
    bool anotherReward = true;
    bool celebrationHasStarted = false;
    bool _isFingerPressed = false;
    bool isWaitingForInput = false;
    bool skipWaitBackButtonPressed = false;
    bool stopIdleAnim = false;
    engine::GameObject* slots = nullptr;
    engine::GameObject* _celebrationRewardContainer = nullptr;
    engine::GameObject* tapToStartGo = nullptr;
    engine::UILabel* tapToStartLabel = nullptr;
    /// The prompt's clips; its pop-in is asked for on the frame after the prompt shows, once the
    /// controller has started.
    AnimationCtrl* tapToStartAnim = nullptr;
    bool tapToStartEnterPending = false;
    NewHighScoreHandler* _currentNewHighScoreHandler = nullptr;
    float _timeScaleBeforeCelebrationPopup = 1;
    /// The prize object and its text of the reward on show.
    engine::GameObject* prizeObject = nullptr;
    CelebrationPopupLabelTemplate* prizeLabel = nullptr;
    SuperChestEffect* superChestEffect = nullptr;
    std::vector<engine::UIWidget*> stripes;

    void Show() override;
    void Hide() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void SetupCelebrationScreen();
    void UpdateGui(const CelebrationReward& reward);
    void OnPressed();
    void OnReleased();
    void MoveNextBoxToFront();
    void PayoutReward(const CelebrationReward& reward);
    std::string ChooseRewardTemplate(const CelebrationReward& reward) const;
    bool IsTwoStepsCelebration() const { return _celebrationRewardContainer != nullptr; }
    void ShowModel(const CelebrationReward& reward);
    void HideModel();
    void SkipNow();
    void StartOneStepUnlock() { OnReleased(); }
    /// A tap on the continue area while a prize waits: the wait ends at its next check (the pointer's
    /// release in the frame of the check ends it as well).
    void NoteContinueTap() { continueTapped_ = isWaitingForInput; }

    CelebrationPopupLabelTemplate* InitRewardLabelTemplate(const CelebrationReward& reward);
    void InitTapToStart();
    void StartIdleAnim(engine::GameObject* box);

    // ---- animations (CelebrationAnimations.cpp) ----
    /// Fades and colour tweens: a newer one on the same target ends the one before; each has its own
    /// progress.
    void AnimateAlpha(CelebrationPopupLabelTemplate* target, float duration, float alpha);
    void AnimateAlpha(engine::UIWidget* label, float duration, float alpha);
    void AnimateColor(engine::UIWidget* widget, float duration, const engine::Vec4& colour);
    void AnimateColor(const std::shared_ptr<engine::Material>& material, float duration, const engine::Vec4& colour);
    void AnimateEffectColor(engine::UIWidget* sprite, const engine::Vec4& from, const engine::Vec4& to, float speed,
                            bool instant);
    void MoveObject(engine::GameObject* object, float duration, const engine::Vec3& target);
    void ScaleObject(engine::GameObject* object, float duration, const engine::Vec3& target);
    void RotateObject(engine::GameObject* object, float duration, const engine::Vec3& angles);
    void AnimateScreenFlash(engine::UIWidget* sprite);
    engine::Routine CountUpCoins(int amount, CelebrationPopupLabelTemplate* label);
    engine::Routine BoxIdleAnim(engine::GameObject* prize);
    engine::Routine CharacterIdleAnim();
    void AnimateStripes();
    void InitEffect();
    void ToggleSuperChestEffect(CelebrationRewardOrigin origin);
    bool ShouldWaitForInput();

    static constexpr float kPi = 3.141593f;
    /// The eases of the move, scale and rotation tweens.
    static float MoveEase(float t);
    static float ScaleEase(float t);
    static float RotateEase(float t);

private:
    engine::Routine ShowReward(int index);
    void FinishOpening();
    void CloseOut(const CelebrationReward& reward);
    void DestroyObject(engine::GameObject*& object);
    /// Starts a tween on a target, ending the one it had.
    void StartTween(const void* target, engine::Routine routine);
    bool PointerReleasedThisFrame();
    /// The prize texts and prompts stand under the popups' camera.
    engine::Transform* OverlayParent();
    std::map<const void*, engine::RoutineHandle> tweens_;
    engine::RoutineHandle stripesRoutine_;
    bool continueTapped_ = false;
    /// Every reward paid by this popup: one the pending list failed to let go is never paid again.
    std::set<std::int64_t> paidUids_;
};

}  // namespace game
