/*
 * Sets up the runner's model and clip players and turns run events into clip changes on them.
 * Initialize creates the model first, then loads clips onto its player, then creates the effects
 * and subscribes the handlers. An event shown through Show is looked up as a row of steps;
 * StartStep draws a name from the animations table and hands it to the clip operations, which
 * drive the runner's player and, during a cart ride, the cart's. The operations test for a missing
 * player, so without a model they do nothing to the runner.
 */
#include "game/presentation/CharacterRendering.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/powerups/Tramcar.h"
#include "game/powerups/TramcarRendering.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/presentation/HelmetRendering.h"
#include "game/profile/Utils.h"

namespace game {

CharacterRendering* CharacterRendering::instance_ = nullptr;

namespace {
// Fallbacks that Get returns for entries without a table field. They are shared const objects, so
// a caller may read but not modify what it gets for IntroRun or None.
const CharacterRendering::Animations::List kIntroRun{"introRun"};
const CharacterRendering::Animations::List kNoList;
}  // namespace

const CharacterRendering::Animations::List& CharacterRendering::Animations::Get(ClipList list) const {
    return const_cast<Animations*>(this)->Get(list);
}

CharacterRendering::Animations::List& CharacterRendering::Animations::Get(ClipList list) {
    switch (list) {
        case ClipList::RUN: return RUN;
        case ClipList::LAND: return LAND;
        case ClipList::JUMP: return JUMP;
        case ClipList::HANGTIME: return HANGTIME;
        case ClipList::ROLL: return ROLL;
        case ClipList::DODGE_LEFT: return DODGE_LEFT;
        case ClipList::DODGE_RIGHT: return DODGE_RIGHT;
        case ClipList::TURN_LEFT: return TURN_LEFT;
        case ClipList::TURN_RIGHT: return TURN_RIGHT;
        case ClipList::LEAN_LEFT: return LEAN_LEFT;
        case ClipList::LEAN_RIGHT: return LEAN_RIGHT;
        case ClipList::TURBO_HEADSTART: return TURBO_HEADSTART;
        case ClipList::HIT_TWO: return HIT_TWO;
        case ClipList::HIT_THREE: return HIT_THREE;
        case ClipList::HIT_ONE: return HIT_ONE;
        case ClipList::FALL: return FALL;
        case ClipList::FALLINTOWATER: return FALLINTOWATER;
        case ClipList::FALLINTOMINE: return FALLINTOMINE;
        case ClipList::FIRE: return FIRE;
        case ClipList::HIT_MOVING: return HIT_MOVING;
        case ClipList::LEAN_LEFTBACK: return LEAN_LEFTBACK;
        case ClipList::LEAN_RIGHTBACK: return LEAN_RIGHTBACK;
        case ClipList::RUN_HUA: return RUN_HUA;
        case ClipList::RUN_PH: return RUN_PH;
        case ClipList::RUN_SIDE_Left: return RUN_SIDE_Left;
        case ClipList::RUN_SIDE_Right: return RUN_SIDE_Right;
        case ClipList::GRIND: return GRIND;
        case ClipList::GET_ON_BOARD: return GET_ON_BOARD;
        case ClipList::GET_ON_CAR: return GET_ON_CAR;
        case ClipList::GET_OUT_CAR: return GET_OUT_CAR;
        case ClipList::STUMBLE: return STUMBLE;
        case ClipList::IntroRun: return const_cast<List&>(kIntroRun);
        case ClipList::None: break;
    }
    return const_cast<List&>(kNoList);
}

std::string CharacterRendering::Animations::GetRandomAnimationName(const List& names, engine::Random& random) {
    if (names.empty()) return {};
    // A list of one needs no draw: the sequence of draws then depends only on real choices.
    if (names.size() == 1) return names.front();
    return names[static_cast<std::size_t>(random.Range(0, static_cast<int>(names.size())))];
}

std::pair<std::string, std::string> CharacterRendering::Animations::GetRandomHoverJumps(const List& helmetJump,
                                                                                        const List& helmetHangtime,
                                                                                        engine::Random& random) {
    // With 3 jumps and 2 hang-times the warning is logged and the index is bounded by 2, so the
    // third jump is left out.
    if (helmetJump.size() != helmetHangtime.size())
        engine::Log::Warning("helmetJump.Length (" + std::to_string(helmetJump.size()) + ") != (" +
                             std::to_string(helmetHangtime.size()) + ") helmetHangtime.Length");
    const std::size_t n = std::min(helmetJump.size(), helmetHangtime.size());
    if (n == 0) return {};
    const auto i = n == 1 ? 0 : static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
    return {helmetJump[i], helmetHangtime[i]};
}

CharacterRendering::CharacterRendering() = default;
CharacterRendering::~CharacterRendering() = default;

CharacterRendering* CharacterRendering::Instance() {
    if (!instance_) instance_ = Utils::FindObject<CharacterRendering>();
    return instance_;
}

void CharacterRendering::Start() {
    // Needs Initialize to have run, as the model is unset before it. Without a subscriber the
    // mount is not looked up, and a model without a mount raises nothing.
    if (!CharacterModelInitialized.Empty() && characterModel_)
        if (engine::Transform* mount = characterModel_->BoneHelmet()) CharacterModelInitialized.Raise(&mount->gameObject());
}

void CharacterRendering::OnDestroy() {
    connections_.Clear();
    // Another component may have become the instance in the meantime, and its pointer must survive
    // this one's end.
    if (instance_ == this) instance_ = nullptr;
}

void CharacterRendering::Initialize() {
    if (initialized_) return;
    // Set before the work starts, so a set-up that finds no model is not tried again by a later
    // call.
    initialized_ = true;
    instance_ = this;
    engine::Transform* parent = NewPar ? NewPar : &transform();
    if (characterModelTemplate.empty()) {
        // No template named: the scene already carries the model under the carrier.
        characterModel_ = parent->gameObject().GetComponentInChildren<game::CharacterModel>(true);
    } else if (engine::GameObject* model = engine::Templates::Instantiate(characterModelTemplate, parent)) {
        model->transform().SetLocalPosition({0, 0, 0});
        characterModel_ = model->GetComponentInChildren<game::CharacterModel>(true);
    }
    if (!characterModel_) {
        engine::Log::Error(
            "CharacterRendering: the model template '" + characterModelTemplate + "' has no CharacterModel.",
            &gameObject());
    } else {
        characterAnimation = characterModel_->GetAnimation();
        wingAnimation = characterModel_->wingAnimation;
    }

    // Starts from the default names, then replaces five lists with the scene's clips. An empty
    // scene list leaves its entry empty, and Random then returns an empty name; the other entries
    // keep their defaults here. The model's player must be known by now, because InitializeClips
    // adds the clips to it.
    animations = Animations{};
    animations.STUMBLE = InitializeClips(defaultAnimations.stumble);
    animations.FALL = InitializeClips(defaultAnimations.fall);
    animations.FALLINTOWATER = InitializeClips(defaultAnimations.fallIntoWater);
    animations.FALLINTOMINE = InitializeClips(defaultAnimations.fallInMine);
    animations.FIRE = InitializeClips(defaultAnimations.fire);
    // The returned names go into no table list; the call is made to get the clips onto the player.
    InitializeClips(extraClips);

    if (engine::GameObject* fx = engine::Templates::Instantiate(characterRenderingEffectsTemplate, &transform()))
        effects_ = fx->GetComponentInChildren<game::CharacterRenderingEffects>(true);
    if (effects_ && characterModel_) effects_->Initialize(*characterModel_);
    Subscribe();
}

float CharacterRendering::rollDuration() const {
    // The first ROLL name stands for the whole list, and "roll" is asked for only when that list
    // is empty. A missing player or clip leads to the fixed value.
    if (characterAnimation)
        if (auto clip = characterAnimation->GetClip(animations.ROLL.empty() ? "roll" : animations.ROLL.front()))
            return clip->length();
    return 0.6f;
}

// Clips are told apart by name. For clips a, a, b the result holds three names, so a random pick
// gives a two times in three, while the player receives two clips. A different clip under a known
// name is not added, and null entries are skipped.
std::vector<std::string> CharacterRendering::InitializeClips(const Clips& clips) {
    std::vector<std::string> names;
    for (const Clip& clip : clips) {
        if (!clip) continue;
        names.push_back(clip->name);
        if (std::find(addedAnimClipsNames.begin(), addedAnimClipsNames.end(), clip->name) != addedAnimClipsNames.end())
            continue;
        if (characterAnimation) characterAnimation->AddClip(clip, clip->name);
        addedAnimClipsNames.push_back(clip->name);
    }
    return names;
}

std::string CharacterRendering::Random(ClipList list) {
    return Animations::GetRandomAnimationName(animations.Get(list), random_);
}

// ---- clip operations ----

namespace {
// These two clips run on the runner alone; the cart keeps what it is playing.
bool MirroredToCart(const std::string& name) { return name != "Left_gravity_Car" && name != "right_gravity_Car"; }
}  // namespace

// Both are tested, so a player pointer kept after a ride gets no clips while no cart is active.
bool CharacterRendering::CartBound() const { return Tramcar::IsActive() && tramcarAnimation; }

// The cart gets the same name if its player has that clip, else its default, so a clip missing on
// the cart does not change what the runner shows. The next three operations follow the same
// pattern.
void CharacterRendering::CrossFade(const std::string& clipName, float time) {
    if (characterAnimation) characterAnimation->CrossFade(clipName, time);
    if (CartBound() && MirroredToCart(clipName)) tramcarAnimation->CrossFade(GetTramcarAnimationName(clipName), time);
}

void CharacterRendering::CrossFadeQueued(const std::string& clipName, float time) {
    if (characterAnimation) characterAnimation->CrossFadeQueued(clipName, time);
    if (CartBound() && MirroredToCart(clipName))
        tramcarAnimation->CrossFadeQueued(GetTramcarAnimationName(clipName), time);
}

void CharacterRendering::Play(const std::string& clipName) {
    if (characterAnimation) characterAnimation->Play(clipName);
    if (CartBound() && MirroredToCart(clipName)) tramcarAnimation->Play(GetTramcarAnimationName(clipName));
}

void CharacterRendering::PlayQueued(const std::string& clipName) {
    if (characterAnimation) characterAnimation->PlayQueued(clipName);
    if (CartBound() && MirroredToCart(clipName)) tramcarAnimation->PlayQueued(GetTramcarAnimationName(clipName));
}

void CharacterRendering::Stop() {
    if (characterAnimation) characterAnimation->Stop();
    if (CartBound()) tramcarAnimation->Stop();
}

void CharacterRendering::StopByName(const std::string& clipName) {
    if (characterAnimation) characterAnimation->Stop(clipName);
    if (CartBound()) tramcarAnimation->Stop(clipName);
}

// Speed is set on the clip's state, so a clip the player does not hold is skipped. For a cart
// without that clip the speed goes to its default clip.
void CharacterRendering::SetSpeed(const std::string& clipName, float speed) {
    if (characterAnimation)
        if (engine::AnimationState* s = characterAnimation->GetState(clipName)) s->speed = speed;
    if (CartBound())
        if (engine::AnimationState* s = tramcarAnimation->GetState(GetTramcarAnimationName(clipName))) s->speed = speed;
}

std::string CharacterRendering::GetHelmetAnimationName(const std::string& animationName) const {
    return helmetAnimation && helmetAnimation->GetState(animationName) ? animationName
                                                                       : animations.DEFAULT_HELMET_ANIMATION;
}

std::string CharacterRendering::GetTramcarAnimationName(const std::string& animationName) const {
    return tramcarAnimation && tramcarAnimation->GetState(animationName) ? animationName
                                                                         : animations.DEFAULT_TRAMCAR_ANIMATION;
}

// Draws one name and uses it for every player, so runner, cart and board show the same pick where
// they have it. A negative step fade stands for the event's: -1 with an event fade of 0.2 gives
// 0.2, whereas 0 stays 0. Play takes no fade.
void CharacterRendering::StartStep(const ClipStep& step, bool queued, float eventFade, bool mirrorBoard) {
    if (step.list == ClipList::None) return;
    const std::string name = Random(step.list);
    const float fade = step.fade < 0 ? eventFade : step.fade;
    if (step.op == ClipOp::Play) {
        if (queued)
            PlayQueued(name);
        else
            Play(name);
    } else if (queued) {
        CrossFadeQueued(name, fade);
    } else {
        CrossFade(name, fade);
    }
    // The board needs its own calls because the clip operations reach just the runner and the
    // cart. It cross-fades even for a Play step.
    if (!mirrorBoard || !helmetAnimation) return;
    if (queued)
        helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(name), fade);
    else
        helmetAnimation->CrossFade(GetHelmetAnimationName(name), fade);
}

void CharacterRendering::Show(RunEvent event, float eventFade) {
    const RunEventClip& row = ClipsOf(event);
    // The order matters: the second step is queued behind the clip the first one starts. Each step
    // draws its own name, and a None step leaves the players as they are.
    StartStep(row.now, false, eventFade, false);
    StartStep(row.then, true, eventFade, false);
}

}  // namespace game
