/*
 * Holds back automatic play, then lets a routine started on each enable play the clip after a
 * wait; without a clip player it does nothing.
 */
#include "game/presentation/NewAnimatonActive.h"

#include "engine/anim/Animation.h"

namespace game {

void NewAnimatonActive::Awake() {
    if (!anim) anim = GetComponent<engine::Animation>();
    if (anim) anim->playAutomatically = false;
}

void NewAnimatonActive::OnEnable() { StartRoutine(PlayLater(), "PlayLater"); }

engine::Routine NewAnimatonActive::PlayLater() {
    co_await engine::WaitSeconds{0.3f};
    if (!anim) co_return;
    anim->playAutomatically = true;
    anim->Play();
}

}  // namespace game
