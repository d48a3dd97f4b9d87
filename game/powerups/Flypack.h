#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Transform.h"
#include "game/powerups/PropType.h"
#include "game/run/CharacterState.h"

namespace game {

/// The jetpack state (also the turbo head start's flight).
class Flypack final : public CharacterState {
public:
    static Flypack* Instance();

    bool headStart = false;
    PropType powerType = PropType::flypack;
    bool isActive = false;

    /// A flight starts (true for a headstart flight).
    static engine::Event<void(bool)> OnStart;
    static engine::Event<void()> OnStop;
    static engine::Event<void()> OnDeactivateTurboHeadstart;
    static engine::Event<void()> OnHidTurboHeadstartButtons;

    void Awake() override;
    void OnDestroy() override;
    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }
    /// Lets go of the coins laid in the air for the flight.
    void ReleaseCoins() {}
    /// Called by the track when a landing piece is laid; places the headstart pickups over it (only in a
    /// headstart flight; the pickups come with the power-ups, so nothing is placed yet).
    void PlacePickups(engine::Transform& /*landingPiece*/) {}

private:
    static Flypack* instance;
};

}  // namespace game
