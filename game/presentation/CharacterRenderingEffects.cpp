#include "game/presentation/CharacterRenderingEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/presentation/CharacterModel.h"

namespace game {

namespace {

void Mount(engine::Transform* effect, engine::Transform* bone, const engine::Vec3& position) {
    if (!effect || !bone) return;
    effect->SetParent(bone, false);
    effect->SetLocalPosition(position);
    effect->SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

}  // namespace

void CharacterRenderingEffects::Initialize(CharacterModel& characterModel) {
    if (stumble && characterModel.headJoint) {
        Mount(stumble, characterModel.headJoint, {-2, 0, 0});
        stumble->SetLocalEulerAngles({0, 90, 0});
    }
    Mount(doubleScore, characterModel.avtar, {0, 0, 0});
    Mount(magent, characterModel.spineTransform, {0, 0, 0});
    if (shield && shield->parent() && characterModel.shield) {
        engine::Transform* holder = shield->parent();
        Mount(holder, characterModel.shield, {0, 0, 0});
        holder->SetLocalScale({1, 1, 1});
    }
    for (engine::Transform* root : {stumble, doubleScore, magent, shield, shieldCrash}) Show(root, false);
}

void CharacterRenderingEffects::Show(engine::Transform* root, bool on) {
    if (root) root->gameObject().SetActive(on);
}

void CharacterRenderingEffects::PlayStumble() {
    Show(stumble, true);
    Particles(stumble, true);
}

void CharacterRenderingEffects::DisPlayStumble() {
    Particles(stumble, false);
    Show(stumble, false);
}

void CharacterRenderingEffects::PlayShield() {
    Show(shield, true);
    Particles(shield, true);
}

void CharacterRenderingEffects::DisplayShield() {
    Particles(shield, false);
    Show(shield, false);
}

void CharacterRenderingEffects::PlayShieldCrash() {
    Show(shieldCrash, true);
    Particles(shieldCrash, true);
}

void CharacterRenderingEffects::PlayDoubleScore(bool active) {
    if (active) {
        Show(doubleScore, true);
        Particles(doubleScore, true);
    } else {
        Particles(doubleScore, false);
        Show(doubleScore, false);
    }
}

void CharacterRenderingEffects::PlayMagent(bool active) {
    if (active) {
        Show(magent, true);
        Particles(magent, true);
    } else {
        Particles(magent, false);
        Show(magent, false);
    }
}

void CharacterRenderingEffects::Reset() {
    DisplayShield();
    DisPlayStumble();
    PlayDoubleScore(false);
}

}  // namespace game
