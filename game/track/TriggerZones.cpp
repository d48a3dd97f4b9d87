/*
 * Starts an object's animations when the runner enters one of its trigger zones. In both
 * components, Awake subscribes to the TrackObject's activation events and to the zones. Activation
 * then rewinds the clips and places the zones to suit clip length and delay, entry plays the clip
 * at a speed taken from the game, and deactivation stops it. AnimationAndEventTrigger can go on to
 * a randomly drawn second clip through a routine, while EvnetOrAnimationTrigger plays one clip per
 * pair.
 */
#include "game/track/TriggerZones.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/run/Game.h"
#include "game/run/OnTriggerObject.h"
#include "game/track/TrackObject.h"

namespace game {

namespace {

constexpr const char* kRunnerTag = "Player";

float ClipLength(const engine::Animation& anim, const std::string& clip) {
    const auto c = anim.GetClip(clip);
    return c ? c->length() : 0.0f;
}

/// Moves the zone's volume to `z` ahead of (or behind) its object, on the side it lay.
void PlaceZone(OnTriggerObject* zone, const Game* game, float seconds, float delay) {
    if (!zone) return;
    engine::Vec3 p = zone->transform().localPosition();
    // The new distance is worked out from the z the zone has now, so each activation starts from
    // the previous placement; x and y stay as they are.
    p.z = trigger_zone::Distance(game, p.z, seconds, delay);
    zone->transform().SetLocalPosition(p);
}

}  // namespace

// ---- AnimationAndEventTrigger ----

void AnimationAndEventTrigger::Awake() {
    game_ = gameObject().scene().FindObjectOfType<Game>(true);
    trackObject = &TrackObject::On(gameObject());
    trackObject->OnActivate.AddForever([this] { OnActivate(); });
    trackObject->OnDeactivate.AddForever([this] { OnDeactivate(); });
    for (TriggerPair& pair : pairs) {
        pair.parent = this;
        if (!pair.triggerObject) continue;
        // The handler holds a reference to the element itself, so `pairs` must not grow, shrink or
        // be reordered after this.
        zones_ += pair.triggerObject->OnEnter.Add([this, &pair](engine::Collider& c) { OnEnterZone(pair, c); });
    }
}

void AnimationAndEventTrigger::OnActivate() {
    if (pairs.empty()) return;
    for (TriggerPair& pair : pairs) {
        const std::string& clip = pair.defaultAnimation.animClip;
        if (!anim || !anim->GetClip(clip)) continue;
        trigger_zone::Rewind(*anim, clip);
        pair.defaultAnimation.ResetFrameEvents(*anim->GetClip(clip), true);
        // The time allowed for covers the default clip and the first follow-up, whichever one is
        // drawn later: 1 s and 2 s place the zone for 3 s.
        const float followUp = pair.animations.empty() ? 0.0f : ClipLength(*anim, pair.animations.front().animClip);
        PlaceZone(pair.triggerObject, game_, ClipLength(*anim, clip) + followUp, pair.defaultAnimation.delay);
    }
    if (idleAnimate && anim) anim->Play(defaultAnim);
}

void AnimationAndEventTrigger::OnEnterZone(TriggerPair& pair, engine::Collider& other) {
    if (!other.gameObject().CompareTag(kRunnerTag)) return;
    if (events) pair.defaultAnimation.Register(*events);
    const float n = trigger_zone::NormalizedSpeed(game_);
    if (anim && anim->GetClip(pair.defaultAnimation.animClip)) {
        anim->Play(pair.defaultAnimation.animClip);
        if (engine::AnimationState* s = anim->GetState(pair.defaultAnimation.animClip)) s->speed = n;
    }
    if (!pair.animations.empty()) StartRoutine(FollowUp(pair), "FollowUp");
}

engine::Routine AnimationAndEventTrigger::FollowUp(TriggerPair& pair) {
    const engine::AnimationState* playing = anim ? anim->GetState(pair.defaultAnimation.animClip) : nullptr;
    // Playback time is the length divided by the speed: a 2 s clip at speed 1.6 is waited for 1.25
    // s. With no state or a speed of 0 the wait is skipped, and only the single frame below
    // passes.
    float t = playing && playing->speed > 0 ? playing->length() / playing->speed : 0.0f;
    while (t > 0) {
        t -= engine::Time::deltaTime();
        co_await engine::WaitNextFrame{};
    }
    co_await engine::WaitNextFrame{};
    pair.defaultAnimation.UnRegister();
    TriggerClip& next =
        pair.animations[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<int>(pair.animations.size())))];
    if (events) next.Register(*events);
    if (!anim) co_return;
    if (const auto clip = anim->GetClip(next.animClip)) {
        next.ResetFrameEvents(*clip, true);
        anim->Play(next.animClip);
        if (engine::AnimationState* s = anim->GetState(next.animClip)) s->speed = trigger_zone::NormalizedSpeed(game_);
    }
}

void AnimationAndEventTrigger::OnDeactivate() {
    if (pairs.empty()) return;
    // A follow-up still waiting would otherwise start its clip after the stop below.
    StopAllRoutines();
    if (anim) anim->Stop();
    if (events) events->Clear();
}

// ---- EvnetOrAnimationTrigger ----

void EvnetOrAnimationTrigger::Awake() {
    game_ = gameObject().scene().FindObjectOfType<Game>(true);
    trackObject = &TrackObject::On(gameObject());
    trackObject->OnActivate.AddForever([this] { OnActivate(); });
    trackObject->OnDeactivate.AddForever([this] { OnDeactivate(); });
    for (TriggerPair& pair : pairs) {
        // A pair without an animation of its own takes one found among the children, so several
        // pairs may share it.
        if (!pair.anim) pair.anim = GetComponentInChildren<engine::Animation>(true);
        if (pair.triggerObject)
            zones_ += pair.triggerObject->OnEnter.Add([this, &pair](engine::Collider& c) { OnEnterZone(pair, c); });
        // For the object's life.
        if (pair.events) pair.Register(*pair.events);
    }
}

void EvnetOrAnimationTrigger::OnActivate() {
    for (TriggerPair& pair : pairs) {
        if (!pair.anim || !pair.anim->GetClip(pair.animClip)) continue;
        trigger_zone::Rewind(*pair.anim, pair.animClip);
        PlaceZone(pair.triggerObject, game_, ClipLength(*pair.anim, pair.animClip), pair.delay);
        // The clip stays without frame events until the runner enters, when OnEnterZone sets them
        // up just before playing.
        pair.anim->GetClip(pair.animClip)->ClearEvents();
    }
}

void EvnetOrAnimationTrigger::OnEnterZone(TriggerPair& pair, engine::Collider& other) {
    if (!other.gameObject().CompareTag(kRunnerTag) || !pair.anim) return;
    const auto clip = pair.anim->GetClip(pair.animClip);
    if (!clip) return;
    pair.ResetFrameEvents(*clip, false);
    pair.anim->Play(pair.animClip);
    // Clip lengths per second: n.
    if (engine::AnimationState* s = pair.anim->GetState(pair.animClip))
        s->speed = trigger_zone::NormalizedSpeed(game_) * s->length();
}

void EvnetOrAnimationTrigger::OnDeactivate() {
    for (TriggerPair& pair : pairs)
        if (pair.anim) pair.anim->Stop();
}

}  // namespace game
