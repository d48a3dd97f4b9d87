#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "game/powerups/PropType.h"
#include "game/run/CharacterState.h"

namespace game {

struct ActiveProp;

/// The sprint state (also the mega headstart's run): the runner races along the ground at a raised speed
/// with its movement capsule off (obstacles are passed through), changes lanes by leaning, jumps and rolls,
/// and follows the corners by itself; a cool-down eases the speed back to the level speed, then the running
/// state takes over.
class Sprint final : public CharacterState {
public:
    static Sprint* Instance();

    // ---- settings ----
    /// The speed ramp at the start, in seconds (also added to a headstart's duration).
    float fovTransition = 1;
    float coldDown = 2;
    float speedup = 2;
    float characterChangeTrackLength = 60;
    bool headStart = false;
    PropType powerType = PropType::sprint;
    float FOV = 10;

    // ---- run-time ----
    bool isActive = false;
    /// True during the cool-down at the sprint's end.
    bool inColding = false;
    std::shared_ptr<ActiveProp> Powerup;
    bool IsAvtive() const { return isActive; }

    engine::Event<void()> OnSprintStart;
    engine::Event<void()> OnSprintEnd;

    void Awake() override;
    void OnDestroy() override;
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;

    /// Hold time of the sprint under way (the ramp included) and its target speed.
    float duration() const { return duration_; }
    float targetSpeed() const { return targetSpeed_; }

private:
    float duration_ = 0;
    float targetSpeed_ = 0;
    static Sprint* instance;
};

}  // namespace game
