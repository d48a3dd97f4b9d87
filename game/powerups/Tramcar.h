#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/powerups/CharacterAttachment.h"
#include "game/presentation/AudioClipInfo.h"

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Character;

/// The mine-cart ride, a worn power-up started and ended by the cart triggers on the track: the runner is
/// steered to the middle lane (input ignored meanwhile), runs up to the cart, climbs in and rides it until
/// the next cart trigger (or a jetpack, or the menu, which end it quietly). One cart object serves the
/// whole game; it waits at the last cart trigger that came alive while no ride runs.
class Tramcar final : public engine::Component, public CharacterAttachment {
public:
    /// The scene's ride, found on first use; none when the scene has none.
    static Tramcar* Instance();

    /// The ride is on (from its first step to its exit).
    static bool IsActive() { return active; }
    static inline bool active = false;
    /// A ride is on, or the cart waits at a cart trigger on the track.
    static bool OnTrack();
    /// Hides the cart (the menu, the end of a run).
    static void SetTramcarDeActive();
    /// The runner reaches the cart: the listener answers how many seconds the cart waits before the
    /// runner is in it (0 or less: no wait).
    static inline engine::Event<float(engine::GameObject*)> OnEnterTramcar;
    /// The ride ends with its effects.
    static inline engine::Event<void()> OnExitTramcar;

    AudioClipInfo exitClip;
    /// Steering to the middle lane, running up to the cart and the boarding wait together last at most
    /// this long: then the runner boards wherever the cart is, and input comes back.
    float approachTimeout = 3;
    /// The one cart.
    engine::Transform* currentTramcar = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Puts the cart at `spot`, turned a quarter about the vertical, and shows it.
    void SetTramcarActive(engine::Transform& spot);

    engine::Routine Begin() override;
    void Reset() override;
    const char* LogName() const override { return "mine cart"; }

private:
    void Exit(Character* runner);
    static Tramcar* instance_;
    /// The ride has switched the player's input off on the way to the cart.
    bool holdsInput_ = false;
};

/// A cart trigger on the track: the first one touched starts a ride, the next one touched ends it. When
/// its piece comes alive it places the cart (unless a ride runs) and moves its trigger back by a jump's
/// length at the speed of the moment, so that the runner has the room to climb in.
class TramcarPickup final : public engine::Component {
public:
    engine::BoxCollider* trigger = nullptr;
    bool canPickup = false;

    void Awake() override;
    void OnDestroy() override;
    void NotifyTake();

private:
    void OnActivate();
    engine::ConnectionSet connections_;
};

}  // namespace game
