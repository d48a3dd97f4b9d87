#include "game/presentation/CharacterRendering.h"

#include "engine/anim/AnimationClip.h"

#include "engine/anim/Animation.h"

#include "game/run/Character.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/profile/Utils.h"

namespace game {

CharacterRendering* CharacterRendering::instance_ = nullptr;

std::string CharacterRendering::Animations::GetRandomAnimationName(const List& names) {
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<int>(names.size())))];
}

CharacterRendering* CharacterRendering::Instance() {
    if (!instance_) instance_ = Utils::FindObject<CharacterRendering>();
    return instance_;
}

void CharacterRendering::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void CharacterRendering::Initialize() {
    engine::Transform* parent = NewPar ? NewPar : &transform();
    if (characterModelTemplate.empty()) {
        // No template named: the scene already carries the model under the carrier.
        characterModel_ = parent->gameObject().GetComponentInChildren<game::CharacterModel>(true);
    } else if (engine::GameObject* model = engine::Templates::Instantiate(characterModelTemplate, parent)) {
        model->transform().SetLocalPosition({0, 0, 0});
        characterModel_ = model->GetComponentInChildren<game::CharacterModel>(true);
    }
    if (!characterModel_)
        engine::Log::Error(
            "CharacterRendering: the model template '" + characterModelTemplate + "' has no CharacterModel.",
            &gameObject());
    else
        characterAnimation = characterModel_->characterAnimation;

    animations = Animations{};

    if (engine::GameObject* fx = engine::Templates::Instantiate(characterRenderingEffectsTemplate, &transform()))
        effects_ = fx->GetComponentInChildren<game::CharacterRenderingEffects>(true);
    if (effects_ && characterModel_) effects_->Initialize(*characterModel_);

    if (Character* runner = Character::Instance())
        rollConnection_ = runner->OnRoll.Add([this] {
            StopRoutine("EndRollAfterClip");
            StartRoutine(EndRollAfterClip(), "EndRollAfterClip");
        });
}

engine::Routine CharacterRendering::EndRollAfterClip() {
    float length = rollDuration;
    if (characterAnimation)
        if (auto clip = characterAnimation->GetClip("roll")) length = clip->length();
    co_await engine::WaitSeconds{length};
    if (Character* runner = Character::Instance())
        if (runner->IsRolling) runner->EndRoll();
}

void CharacterRendering::ChangeToSingleChain(bool isChain) {
    if (isChain) {
        CrossFade(Animations::GetRandomAnimationName(animations.RUN_PH));
        CrossFadeQueued(Animations::GetRandomAnimationName(animations.RUN));
    } else {
        CrossFade(Animations::GetRandomAnimationName(animations.RUN));
    }
}

void CharacterRendering::SetSprintParticleRate(float rate) { sprintParticleRate = rate; }

void CharacterRendering::CrossFade(const std::string& clipName, float time) { ToClipPlayer(clipName, time, false); }

void CharacterRendering::CrossFadeQueued(const std::string& clipName, float time) {
    ToClipPlayer(clipName, time, true);
}

void CharacterRendering::ToClipPlayer(const std::string& clipName, float, bool queued) {
    if (queued) {
        queuedClip_ = clipName;
    } else {
        currentClip_ = clipName;
        queuedClip_.clear();
    }
}

}  // namespace game
