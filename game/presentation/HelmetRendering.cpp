/*
 * Turns a board's clip pairs into lists of clip names in the runner's animation table, and
 * registers the clips themselves on the two players. Initialize picks one ability list, then walks
 * a table of categories; for each, GetNamesAddAnimationClips chooses the pairs, adds the clips
 * through AddClipsToAnimationComp and hands back the names. The caller's addedClipsList is the
 * shared state that keeps a runner clip from being registered again by a later category or a later
 * board that passes the same list.
 */
#include "game/presentation/HelmetRendering.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {

bool Has(const std::vector<Helmet::HelmAbility>& abilities, Helmet::HelmAbility a) {
    return std::find(abilities.begin(), abilities.end(), a) != abilities.end();
}

}  // namespace

void HelmetRendering::AddClipsToAnimationComp(engine::Animation& animation, const Clip& clip,
                                              std::vector<std::string>* addedClipsList) {
    if (!clip) return;
    // Clips count as the same when their names match, so a second clip object under a recorded
    // name is not added. Without a list there is no such check.
    if (addedClipsList) {
        if (std::find(addedClipsList->begin(), addedClipsList->end(), clip->name) != addedClipsList->end()) return;
        addedClipsList->push_back(clip->name);
    }
    animation.AddClip(clip, clip->name);
}

bool HelmetRendering::GetNamesAddAnimationClips(const Pairs& abilityPairs, const Pairs& pairs,
                                                engine::Animation& avatarAnimation, engine::Animation* helmetAnimation,
                                                std::vector<std::string>& addedClipsList,
                                                std::vector<std::string>& names) {
    // An ability's pairs replace the others as a whole and are never merged: one ability pair
    // against three board pairs yields one name.
    const Pairs& used = abilityPairs.empty() ? pairs : abilityPairs;
    names.clear();
    for (const AnimationPair& p : used) {
        if (!p.characterAnimationClip) {
            engine::Log::Error("character cannot be null.");
            return false;
        }
        AddClipsToAnimationComp(avatarAnimation, p.characterAnimationClip, &addedClipsList);
        if (helmetAnimation && p.elseAnimationClip) AddClipsToAnimationComp(*helmetAnimation, p.elseAnimationClip, nullptr);
        // The name goes in even when the clip was registered earlier, so the list keeps one entry
        // per pair, in pair order.
        names.push_back(p.characterAnimationClip->name);
    }
    return true;
}

const HelmetRendering::AbilityAnimationList* HelmetRendering::ChooseAbilityList(
    const std::vector<Helmet::HelmAbility>& abilities) const {
    // The result points into abilityAnimationLists, so it holds only while that vector is
    // unchanged. With two or more lists their order matters: for a prioritised list of an ability
    // the board has, followed by a None list, the None list is returned. A single list is judged
    // by its ability alone, whatever its priority.
    const AbilityAnimationList* chosen = nullptr;
    if (abilityAnimationLists.size() >= 2) {
        // The walk keeps the last list it picks: a prioritised list of one of the board's abilities, or a
        // list for no ability.
        for (const AbilityAnimationList& l : abilityAnimationLists)
            if ((l.priority && Has(abilities, l.ability)) || l.ability == Helmet::HelmAbility::None) chosen = &l;
    } else if (abilityAnimationLists.size() == 1 && Has(abilities, abilityAnimationLists.front().ability)) {
        chosen = &abilityAnimationLists.front();
    }
    return chosen;
}

void HelmetRendering::Initialize(engine::Animation& avatarAnimation, engine::Animation* helmetAnimation,
                                 const AbilityAnimationList& fallback, std::vector<std::string>& addedClipsList,
                                 const std::vector<Helmet::HelmAbility>& abilities, CharacterRendering::Animations& table) {
    if (clips.jumpAnimations.size() != clips.hangtimeAnimations.size())
        engine::Log::Error("Lists of helmet jumps and helmet hangtime animations does not have the same length",
                           &gameObject());
    // Stands in when no list is chosen: its empty arrays send every category on to the board's own
    // pairs or the fallback's.
    static const AbilityAnimationList kEmpty;
    const AbilityAnimationList* chosen = ChooseAbilityList(abilities);
    const AbilityAnimationList& ability = chosen ? *chosen : kEmpty;
    struct Category {
        Pairs ClipSet::*pairs;
        CharacterRendering::Animations::List* list;
    };
    // Receives the grind landing names, which end with this call; the category is still walked so
    // that its clips reach the players.
    std::vector<std::string> grindLand;
    const Category categories[] = {
        {&ClipSet::runAnimations, &table.RUN},           {&ClipSet::landAnimations, &table.LAND},
        {&ClipSet::jumpAnimations, &table.JUMP},         {&ClipSet::hangtimeAnimations, &table.HANGTIME},
        {&ClipSet::rollAnimations, &table.ROLL},         {&ClipSet::dodgeLeftAnimations, &table.DODGE_LEFT},
        {&ClipSet::dodgeRightAnimations, &table.DODGE_RIGHT}, {&ClipSet::grindAnimations, &table.GRIND},
        {&ClipSet::grindLandAnimations, &grindLand},     {&ClipSet::getOnHelmAnimations, &table.GET_ON_BOARD},
    };
    std::vector<std::string> names;
    for (const Category& c : categories) {
        const Pairs& own = clips.*(c.pairs);
        const Pairs& pairs = own.empty() ? fallback.*(c.pairs) : own;
        // Leaving here keeps the categories already written to the table, while the later ones and
        // the default clip stay as they were before the call.
        if (!GetNamesAddAnimationClips(ability.*(c.pairs), pairs, avatarAnimation, helmetAnimation, addedClipsList, names))
            return;
        *c.list = names;
    }
    if (helmetAnimation && defaultHelmetAnimation) helmetAnimation->AddClip(defaultHelmetAnimation, defaultHelmetAnimation->name);
    if (defaultHelmetAnimation) table.DEFAULT_HELMET_ANIMATION = defaultHelmetAnimation->name;
}

}  // namespace game
