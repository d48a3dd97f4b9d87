/*
 * Maps a requested state to a clip name and cross-fades to it, using isInAnimation_ as a lock:
 * SetState closes it for a one-shot clip and the WaitForClip routine opens it again after the
 * clip's length.
 */
#include "game/presentation/AnimationCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"

namespace game {

void AnimationCtrl::Start() {
    animation_ = GetComponent<engine::Animation>();
    // The names are copied here, so changing them after Start has no effect.
    state2clip_ = {{AniState::enter, enterName},
                   {AniState::quit, quitName},
                   {AniState::selected, selectName},
                   {AniState::idle, idleName}};
}

void AnimationCtrl::SetState(AniState newState) {
    if (!gameObject().activeInHierarchy() || !enabled() || isInAnimation_) return;
    // Recorded before the clip lookup, so a state without a clip still counts as taken.
    state_ = newState;
    auto it = state2clip_.find(newState);
    if (it == state2clip_.end() || it->second.empty() || !animation_) return;
    engine::AnimationState* s = animation_->GetState(it->second);
    if (!s) return;
    animation_->CrossFade(it->second);
    const engine::WrapMode mode = s->EffectiveWrapMode();
    // A repeating clip has no end to wait for and must not close the lock.
    if (mode == engine::WrapMode::Loop || mode == engine::WrapMode::PingPong) return;
    isInAnimation_ = true;
    StartRoutine(WaitForClip(s->length()), "WaitForClip");
}

engine::Routine AnimationCtrl::WaitForClip(float seconds) {
    co_await engine::WaitSeconds{seconds};
    isInAnimation_ = false;
}

}  // namespace game
