/*
 * Chains random idle clips through a routine that `Update` steps. Starting registers the clips and
 * takes the first step at once, so a clip can begin within the call; each pass then waits out the
 * clip's length. Stopping only lowers the flag and the timer: the routine itself removes the clips
 * and disables the component.
 */
#include "game/ui/TopMenuAnimations.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "game/presentation/CharacterRendering.h"

namespace game {

void TopMenuAnimations::StartPlayIdleRummagesAnimation() {
    SetEnabled(true);
    if (!Self)
        if (CharacterRendering* rendering = CharacterRendering::Instance()) Self = rendering->characterAnimation;
    selectClip = nullptr;
    isPlay = true;
    if (Self)
        for (auto it = idelRummages.rbegin(); it != idelRummages.rend(); ++it)
            if (*it) Self->AddClip(*it, (*it)->name);
    animationRoutine_ = Sequence();
    hasRoutine_ = true;
    animationRoutine_.Step();
}

void TopMenuAnimations::StopPlayIdleRummagesAnimation() {
    isPlay = false;
    // Ends the wait at the next step even in mid clip; with the flag alone the clip would play out
    // first.
    animationTime = 0;
}

void TopMenuAnimations::Clear() {
    if (!Self) return;
    for (auto it = idelRummages.rbegin(); it != idelRummages.rend(); ++it)
        if (*it) Self->RemoveClip(**it);
}

void TopMenuAnimations::Update() {
    if (hasRoutine_) animationRoutine_.Step();
}

engine::Routine TopMenuAnimations::Sequence() {
    possibleClip.clear();
    while (isPlay) {
        // With clips A, B and C and B just played, the list becomes A and C.
        possibleClip.clear();
        for (const Clip& c : idelRummages)
            if (c && Compare(c)) possibleClip.push_back(c);
        // With fewer than two clips the second pick has nothing new to play: the one clip plays again.
        if (possibleClip.empty() && selectClip) possibleClip.push_back(selectClip);
        if (possibleClip.empty()) {
            // Without this yield an empty list would keep the loop spinning and never return
            // control.
            co_yield 0;
            continue;
        }
        selectClip = possibleClip[static_cast<std::size_t>(random_.Range(0, static_cast<int>(possibleClip.size())))];
        for (std::size_t i = 0; i < idelRummages.size(); ++i)
            if (idelRummages[i] == selectClip) selectIndex = static_cast<int>(i);
        if (Self) {
            // Rewound first: a clip picked again starts from its beginning.
            Self->Stop(selectClip->name);
            Self->Play(selectClip->name);
        }
        animationTime = selectClip->length();
        while (animationTime > 0) {
            co_yield 0;
            animationTime -= engine::Time::deltaTime();
        }
    }
    co_yield 0;
    selectClip = nullptr;
    Clear();
    hasRoutine_ = false;
    SetEnabled(false);
}

}  // namespace game
