#pragma once
// The moving parts of the boards' abilities: the glider board's wings and the thruster board's flames.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/powerups/Helmet.h"

namespace engine {
class Animation;
class AnimationClip;
class AnimationState;
class ParticleSystem;
class RenderComponent;
class Transform;
}  // namespace engine

namespace game {

class Character;
class HelmetModelPreviewFactory;

/// On a glider board's model: the wings open when the runner starts to fall and close on landing; in
/// the hoverboard menu they follow the preview's open and close requests.
class GliderAnimation final : public engine::Component {
public:
    engine::Animation* _animation = nullptr;
    Character* _character = nullptr;
    std::shared_ptr<engine::AnimationClip> _closeClip;
    std::shared_ptr<engine::AnimationClip> _openClip;
    HelmetModelPreviewFactory* _factory = nullptr;
    bool _open = false;
    engine::AnimationState* _closeState = nullptr;
    engine::AnimationState* _openState = nullptr;

    /// Takes the runner and the two clips' states; the wings rest folded (the close clip held at its end).
    void Start() override { Prepare(); }
    void OnDestroy() override;

    /// The run's hooks: the runner's fall start and landing, the board's start.
    void AddEvents();
    /// The menu's hooks: the preview's open and close requests.
    void AddEvents(HelmetModelPreviewFactory* factory);
    void RemoveEventHandling();
    void HandleOnHangtime();
    void HandleOnLanding(engine::Transform& runner);
    void HandleOnClose();
    void HandleOnSwitchToHelmet(engine::GameObject* board, const std::vector<Helmet::HelmAbility>& abilities);
    void HandleOnOpenMenu();
    void HandleOnCloseMenu();

private:
    void Prepare();
    void Play(const std::shared_ptr<engine::AnimationClip>& clip);
    bool prepared_ = false;
    engine::Connection hangtime_, landing_, switched_, menuOpen_, menuClose_;
};

/// On a thruster board's model: the flames and the particle trail of a super or double jump.
class helmetThruster final : public engine::Component {
public:
    enum class JumpStyle { Super = 0, Double = 1 };

    std::vector<engine::RenderComponent*> _renderes;
    std::shared_ptr<engine::AnimationClip> _clip;
    engine::ParticleSystem* _particles = nullptr;
    float thrusterPlayTime = 0.6f;
    JumpStyle _jumpStyle = JumpStyle::Super;
    Character* _character = nullptr;
    Helmet* _helmet = nullptr;
    std::vector<engine::AnimationState*> _states;
    float offset = 0;

    JumpStyle jumpStyle() const { return _jumpStyle; }
    void Initialize();
    void PlayDoubleJumpThruster();
    void OnDestroy() override;

private:
    bool detached_ = false;
};

}  // namespace game
