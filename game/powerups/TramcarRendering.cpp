/*
 * Readies two clip players for the ride under one set of pairs. On waking, the cart's player gets
 * the second clip of each pair; Initialize later gives the runner's player the first clips and
 * writes their names into the caller's table, so a name read from there has its clip in place.
 * SetLeanAnimationClip looks its states up in the runner's player, so it changes nothing for clips
 * that Initialize has not added yet.
 */
#include "game/powerups/TramcarRendering.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/HelmetRendering.h"

namespace game {

void TramcarRendering::Awake() {
    // A player set beforehand is kept. With none on the object either, the cart stays without
    // clips, but Initialize still works because it touches the runner's player alone.
    if (!tramcarAnimation) tramcarAnimation = GetComponent<engine::Animation>();
    if (!tramcarAnimation) return;
    for (const Pairs* list :
         {&runAnimations, &landAnimations, &jumpAnimations, &hangtimeAnimations, &rollAnimations, &dodgeLeftAnimations,
          &dodgeRightAnimations, &getOnCarAnimations, &hitMidAnimations, &hitLowAnimations, &hitUpperAnimations,
          &hitMovingAnimations, &leanLeftAnimations, &leanRightAnimations, &stumbleDeathAnimations,
          &leanLeftBackAnimations, &leanRightBackAnimations})
        for (const AnimationPair& p : *list)
            if (p.elseAnimationClip) tramcarAnimation->AddClip(p.elseAnimationClip, p.elseAnimationClip->name);
    // A state is found by its clip's name, so this pass has to follow the adding above. The two
    // lean-back lists are not in it: their cart states stay as AddClip made them.
    for (const Pairs* list : {&leanLeftAnimations, &leanRightAnimations})
        for (const AnimationPair& p : *list)
            if (p.elseAnimationClip)
                if (engine::AnimationState* s = tramcarAnimation->GetState(p.elseAnimationClip->name)) {
                    s->layer = 3;
                    s->weight = 0;
                    s->enabled = false;
                }
}

// Adds the runner clips and returns their names in pair order. A pair without a runner clip is
// logged and left out, so positions can shift: of three pairs with the second incomplete, two
// names come back and the third pair's name sits at index 1.
std::vector<std::string> TramcarRendering::Names(const Pairs& pairs, engine::Animation& characterAnimation,
                                                 std::vector<std::string>* addedClipsList) const {
    std::vector<std::string> names;
    for (const AnimationPair& p : pairs) {
        if (!p.characterAnimationClip) {
            engine::Log::Error("character cannot be null.", &gameObject());
            continue;
        }
        HelmetRendering::AddClipsToAnimationComp(characterAnimation, p.characterAnimationClip, addedClipsList);
        names.push_back(p.characterAnimationClip->name);
    }
    return names;
}

void TramcarRendering::Initialize(engine::Animation& characterAnimation, std::vector<std::string>* addedClipsList,
                                  CharacterRendering::Animations& table) {
    // Each assignment replaces the whole list, so an empty pair list empties its table entry
    // instead of keeping earlier names.
    table.RUN = Names(runAnimations, characterAnimation, addedClipsList);
    table.LAND = Names(landAnimations, characterAnimation, addedClipsList);
    table.JUMP = Names(jumpAnimations, characterAnimation, addedClipsList);
    table.HANGTIME = Names(hangtimeAnimations, characterAnimation, addedClipsList);
    table.ROLL = Names(rollAnimations, characterAnimation, addedClipsList);
    table.DODGE_LEFT = Names(dodgeLeftAnimations, characterAnimation, addedClipsList);
    table.DODGE_RIGHT = Names(dodgeRightAnimations, characterAnimation, addedClipsList);
    table.GET_ON_CAR = Names(getOnCarAnimations, characterAnimation, addedClipsList);
    // The numbers run against the order of the calls: middle hits fill HIT_THREE, low ones
    // HIT_TWO, upper ones HIT_ONE.
    table.HIT_THREE = Names(hitMidAnimations, characterAnimation, addedClipsList);
    table.HIT_TWO = Names(hitLowAnimations, characterAnimation, addedClipsList);
    table.HIT_ONE = Names(hitUpperAnimations, characterAnimation, addedClipsList);
    table.HIT_MOVING = Names(hitMovingAnimations, characterAnimation, addedClipsList);
    table.LEAN_LEFT = Names(leanLeftAnimations, characterAnimation, addedClipsList);
    table.LEAN_RIGHT = Names(leanRightAnimations, characterAnimation, addedClipsList);
    table.LEAN_LEFTBACK = Names(leanLeftBackAnimations, characterAnimation, addedClipsList);
    table.LEAN_RIGHTBACK = Names(leanRightBackAnimations, characterAnimation, addedClipsList);
    // Called for its side effect: the clips must be in the runner's player, but the table receives
    // no names for them here.
    Names(stumbleDeathAnimations, characterAnimation, addedClipsList);
    // Without a default clip the table keeps the name it already had.
    if (defaultAnimation) {
        HelmetRendering::AddClipsToAnimationComp(characterAnimation, defaultAnimation, addedClipsList);
        table.DEFAULT_TRAMCAR_ANIMATION = defaultAnimation->name;
    }
}

void TramcarRendering::SetLeanAnimationClip(engine::Animation& characterAnimation, bool enable) {
    auto set = [&](const Pairs& pairs, int layer) {
        for (const AnimationPair& p : pairs) {
            if (!p.characterAnimationClip) continue;
            engine::AnimationState* s = characterAnimation.GetState(p.characterAnimationClip->name);
            if (!s) continue;
            s->layer = layer;
            s->enabled = enable;
            // Zero in both directions: switching off drops a half-blended lean at once, and
            // switching on shows nothing until a weight is given.
            s->weight = 0;
            s->speed = 0.3f;
        }
    };
    set(leanLeftAnimations, 3);
    set(leanRightAnimations, 3);
    set(leanLeftBackAnimations, 5);
    set(leanRightBackAnimations, 5);
}

}  // namespace game
