#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/track/AnimationEvents.h"

namespace engine {
class Animation;
class Collider;
}  // namespace engine

namespace game {

class Game;
class OnTriggerObject;
class TrackObject;

// Objects that play a clip as the runner approaches (a barrier that swings down, a cart that rolls out):
// each zone is a trigger volume ahead of the object, moved every time the object is laid so that the clip,
// played at a rate scaled by the game's speed, ends `delay` before the runner arrives. Sound, camera shake
// and particles fire at chosen frames of the clip through the object's `AnimationEvents`.

/// A default clip per zone, then one follow-up clip drawn at random; an optional idle clip while laid.
class AnimationAndEventTrigger final : public engine::Component {
public:
    using AnimationWithEvents = TriggerClip;
    struct TriggerPair {
        OnTriggerObject* triggerObject = nullptr;
        AnimationWithEvents defaultAnimation;
        std::vector<AnimationWithEvents> animations;
        AnimationAndEventTrigger* parent = nullptr;
    };

    AnimationEvents* events = nullptr;
    engine::Animation* anim = nullptr;
    bool idleAnimate = false;
    std::string defaultAnim;
    std::vector<TriggerPair> pairs;
    TrackObject* trackObject = nullptr;

    void Awake() override;
    void OnActivate();
    void OnDeactivate();
    /// The runner (a collider tagged "Player") entered the zone of `pair`.
    void OnEnterZone(TriggerPair& pair, engine::Collider& other);

private:
    engine::Routine FollowUp(TriggerPair& pair);
    Game* game_ = nullptr;
    engine::ConnectionSet zones_;
};

/// One clip per zone.
class EvnetOrAnimationTrigger final : public engine::Component {
public:
    struct TriggerPair : TriggerClip {
        OnTriggerObject* triggerObject = nullptr;
        AnimationEvents* events = nullptr;
        /// The first clip player on or below the trigger's object when not set.
        engine::Animation* anim = nullptr;
    };

    std::vector<TriggerPair> pairs;
    TrackObject* trackObject = nullptr;

    void Awake() override;
    void OnActivate();
    void OnDeactivate();
    void OnEnterZone(TriggerPair& pair, engine::Collider& other);

private:
    Game* game_ = nullptr;
    engine::ConnectionSet zones_;
};

}  // namespace game
