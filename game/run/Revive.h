#pragma once
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace game {

class Character;
class Game;
class Track;

/// Carries out a revive: clears the obstacles ahead and puts the runner back into the run.
class Revive final : public engine::Component {
public:
    static Revive* Instance();

    float WaitForParticlesDelay = 0.144f;
    float RemoveObstaclesDistance = 250;
    Character* character = nullptr;
    Game* game = nullptr;
    Track* track = nullptr;

    engine::Event<void()> OnRevive;
    engine::Event<void()> OnSwitchToRunning;

    void Awake() override;
    void OnDestroy() override;

    /// Runs the revive on this component's scheduler.
    void SendRevive();
    /// Runs the refusal of the revive offer on this component's scheduler.
    void SendSkipRevive();
    /// Revives carried out since the process started.
    static int RevivesCarriedOut() { return revives_; }

private:
    engine::Routine ReviveNow();
    static Revive* instance;
    static inline int revives_ = 0;
};

}  // namespace game
