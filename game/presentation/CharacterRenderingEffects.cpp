/*
 * Mounts the runner's effects on the model's joints, hides them, switches them on request, and
 * moves snow and rain along with the runner. Awake records the weather's starting pose and
 * emission rate; Initialize then looks up the runner, gathers the particle systems under each
 * effect root and mounts the roots, so those roots must be set before it runs. LateUpdate places
 * the weather anew, and does nothing until Initialize has found a runner. Showing an effect
 * activates its object before playing its systems; hiding stops and clears the systems before the
 * object goes inactive.
 */
#include "game/presentation/CharacterRenderingEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/CharacterModel.h"
#include "game/run/Character.h"
#include "game/run/Game.h"

namespace game {

namespace {

// The local pose is written after the reparenting, so it is relative to the bone. Scale is left
// alone; a caller that needs one sets it afterwards, as Initialize does for the shield.
void Mount(engine::Transform* effect, engine::Transform* bone, const engine::Vec3& position) {
    if (!effect || !bone) return;
    effect->SetParent(bone, false);
    effect->SetLocalPosition(position);
    effect->SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

// A null root gives an empty list, so playing or stopping an effect that was not set loops over
// nothing.
std::vector<engine::ParticleSystem*> Systems(engine::Transform* root) {
    std::vector<engine::ParticleSystem*> out;
    if (root) root->gameObject().GetComponentsInChildren(out, true);
    return out;
}

void Show(engine::Transform* root, bool on) {
    if (root) root->gameObject().SetActive(on);
}

void PlayAll(const std::vector<engine::ParticleSystem*>& systems) {
    for (engine::ParticleSystem* p : systems) p->Play(false);
}

void StopAndClear(const std::vector<engine::ParticleSystem*>& systems) {
    for (engine::ParticleSystem* p : systems) {
        p->Stop(false);
        p->Clear(false);
    }
}

}  // namespace

// ---- weather ----

void CharacterRenderingEffects::WeatherParticle::Init() {
    _active = false;
    // The particle system wins when both are set. With neither, curTrans stays null, and Follow
    // returns on that.
    curTrans = ps ? &ps->transform() : go ? &go->transform() : nullptr;
    if (!curTrans) return;
    // Taken before Follow first overwrites the pose. A second Init after the runner has turned
    // would record the turned rotation as the original.
    _originalPosition = curTrans->position();
    _originalRotate = curTrans->rotation();
    if (ps) {
        // Follow sets the live rate to zero in a cave, so the value to go back to is kept here.
        _originalEmissionRate = ps->emission.rateOverTime;
        ps->gameObject().SetActive(false);
    } else {
        go->SetActive(false);
    }
}

void CharacterRenderingEffects::WeatherParticle::Activate() {
    if (ps) {
        ps->gameObject().SetActive(true);
        ps->Play();
    } else if (go) {
        go->SetActive(true);
    } else {
        return;
    }
    _active = true;
}

// The emission rate is not restored here. If the weather ends inside a cave the rate stays at zero
// until Follow next runs on an active record outside one.
void CharacterRenderingEffects::WeatherParticle::Deactivate() {
    if (!ps && !go) return;
    _active = false;
    if (ps) {
        ps->Stop();
        ps->Clear();
        ps->gameObject().SetActive(false);
    } else {
        go->SetActive(false);
    }
}

void CharacterRenderingEffects::Awake() {
    _snow.Init();
    _rain.Init();
}

void CharacterRenderingEffects::Follow(WeatherParticle& w) {
    if (!w.curTrans || !character_) return;
    // With the runner at (20, 5, 100), forward (0, 0, 1), zOffset 30 and a recorded height of 60,
    // the weather lands at (20, 60, 130): a jump does not lift it.
    const engine::Vec3 at = character_->CurrentPosition() + character_->transform().forward() * w.zOffset;
    w.curTrans->SetPosition({at.x, w._originalPosition.y, at.z});
    w.curTrans->SetRotation(character_->transform().rotation() * w._originalRotate);
    // The pose above is updated even while the effect is off, so it is already in place when
    // Activate shows it.
    if (!w._active) return;
    // In a cave nothing falls from the sky: emission stops, the particles already out fall on.
    if (character_->IsInsideCave()) {
        if (w.ps) {
            if (!(w.ps->emission.rateOverTime == engine::MinMaxCurve(0.0f))) w.ps->emission.rateOverTime = 0.0f;
        } else if (w.go) {
            w.go->SetActive(false);
        }
        return;
    }
    if (w.ps) {
        if (!(w.ps->emission.rateOverTime == w._originalEmissionRate)) w.ps->emission.rateOverTime = w._originalEmissionRate;
    } else if (w.go) {
        w.go->SetActive(true);
    }
}

void CharacterRenderingEffects::LateUpdate() {
    Follow(_snow);
    Follow(_rain);
}

void CharacterRenderingEffects::DeactiveateWeather() {
    _snow.Deactivate();
    _rain.Deactivate();
    _lightning.Deactivate();
}

// ---- the runner's effects ----

void CharacterRenderingEffects::Initialize(CharacterModel& characterModel) {
    game_ = Game::Instance();
    if (game_) menuConnection_ = game_->OnStageMenuSequence.Add([this] { DeactiveateWeather(); });
    character_ = Character::Instance();
    if (stumble && characterModel.headJoint) {
        Mount(&stumble->transform(), characterModel.headJoint, {-2, 0, 0});
        // Mount has just reset the rotation, so this turn must come after it.
        stumble->transform().SetLocalEulerAngles({0, 90, 0});
        stumble->gameObject().SetActive(false);
    }
    doubleScoreParticles = Systems(doubleScore);
    Mount(doubleScore, characterModel.avtar, {0, 0, 0});
    Show(doubleScore, false);
    magentParticles = Systems(magent);
    Mount(magent, characterModel.spineTransform, {0, 0, 0});
    Show(magent, false);
    shieldParticles = Systems(shield);
    shieldCrashParticles = Systems(shieldCrash);
    // The holder is mounted rather than the bubble, so the bubble keeps its own pose inside the
    // holder, and showing or hiding it leaves the holder's active state alone.
    if (shield && shield->parent() && characterModel.shield) {
        engine::Transform* holder = shield->parent();
        Mount(holder, characterModel.shield, {0, 0, 0});
        holder->SetLocalScale({1, 1, 1});
    }
    Show(shield, false);
    Show(shieldCrash, false);
}

void CharacterRenderingEffects::PlayStumble() {
    if (!stumble) return;
    stumble->gameObject().SetActive(true);
    stumble->Play();
}

void CharacterRenderingEffects::DisPlayStumble() {
    if (!stumble) return;
    stumble->Stop();
    stumble->Clear();
    stumble->gameObject().SetActive(false);
}

void CharacterRenderingEffects::PlayShield() {
    Show(shield, true);
    PlayAll(shieldParticles);
}

void CharacterRenderingEffects::DisplayShield() {
    StopAndClear(shieldParticles);
    Show(shield, false);
}

void CharacterRenderingEffects::PlayShieldCrash() {
    Show(shieldCrash, true);
    PlayAll(shieldCrashParticles);
}

void CharacterRenderingEffects::PlayDoubleScore(bool active) {
    if (active) {
        Show(doubleScore, true);
        PlayAll(doubleScoreParticles);
    } else {
        StopAndClear(doubleScoreParticles);
        Show(doubleScore, false);
    }
}

void CharacterRenderingEffects::PlayMagent(bool active) {
    if (active) {
        Show(magent, true);
        PlayAll(magentParticles);
    } else {
        StopAndClear(magentParticles);
        Show(magent, false);
    }
}

void CharacterRenderingEffects::Reset() {
    DisplayShield();
    DisPlayStumble();
    PlayDoubleScore(false);
}

}  // namespace game
