/*
 * Animates two board extras. The glider wings open when the runner hangs in the air and fold on
 * landing, and a preview factory can open and close them in the menu as well. The thruster shows
 * its renderers and blows a particle trail for a fixed time at a double jump. Both work through
 * event connections or timed routines, and the wings' clip states are set up on first use.
 */
#include "game/powerups/GliderAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/profile/myTween.h"
#include "game/run/Character.h"
#include "game/ui/HelmetModelPreviewFactory.h"

namespace game {

// ---- glider wings ----

void GliderAnimation::Prepare() {
    // The flag is set before anything is looked up, so the setup runs once even when no animation
    // is found; later steps therefore test their pointers.
    if (prepared_) return;
    prepared_ = true;
    if (!_character) _character = Character::Instance();
    if (!_animation) _animation = GetComponent<engine::Animation>();
    if (!_animation) return;
    if (_closeClip) {
        _closeState = _animation->GetState(_closeClip->name);
        if (!_closeState) _closeState = _animation->AddClip(_closeClip, _closeClip->name);
        // At rest the wings are folded: the close clip held at its end.
        _closeState->weight = 1;
        _closeState->SetNormalizedTime(1);
        _closeState->speed = 0;
        _closeState->enabled = true;
    }
    if (_openClip) {
        _openState = _animation->GetState(_openClip->name);
        if (!_openState) _openState = _animation->AddClip(_openClip, _openClip->name);
    }
}

void GliderAnimation::Play(const std::shared_ptr<engine::AnimationClip>& clip) {
    Prepare();
    if (_animation && clip) _animation->Play(clip->name);
}

void GliderAnimation::AddEvents() {
    Prepare();
    // Prepare looks for the runner only on its first call, which may have come before the runner
    // existed.
    if (!_character) _character = Character::Instance();
    if (_character) {
        hangtime_ = _character->OnHangtime.Add([this] { HandleOnHangtime(); });
        landing_ = _character->OnLanding.Add([this](engine::Transform& t) { HandleOnLanding(t); });
    }
    switched_ = Helmet::Instance()->OnSwitchToHelmet.Add(
        [this](engine::GameObject* board, std::vector<Helmet::HelmAbility> abilities) { HandleOnSwitchToHelmet(board, abilities); });
}

void GliderAnimation::AddEvents(HelmetModelPreviewFactory* factory) {
    _factory = factory;
    if (!factory) return;
    menuOpen_ = factory->OnOpenGlider.Add([this] { HandleOnOpenMenu(); });
    menuClose_ = factory->OnCloseGlider.Add([this] { HandleOnCloseMenu(); });
}

// Drops only the runner's two events; the board switch and the menu stay connected until
// OnDestroy.
void GliderAnimation::RemoveEventHandling() {
    hangtime_.Reset();
    landing_.Reset();
}

void GliderAnimation::HandleOnHangtime() {
    // Wings that are already open are left alone, so a repeated event does not restart the clip.
    if (_open || (_character && _character->IsGrounded.Value())) return;
    _open = true;
    Play(_openClip);
}

void GliderAnimation::HandleOnLanding(engine::Transform&) { HandleOnClose(); }

void GliderAnimation::HandleOnClose() {
    Prepare();
    if (!_open) return;
    // Prepare froze the close clip at speed 0 to hold the folded pose; without this it would not
    // move.
    if (_closeState) _closeState->speed = 1;
    Play(_closeClip);
    _open = false;
}

// A board taken in mid-air may have missed the hangtime event, so its wings open at once. On the
// ground, or without a runner, nothing happens.
void GliderAnimation::HandleOnSwitchToHelmet(engine::GameObject*, const std::vector<Helmet::HelmAbility>&) {
    if (_character && !_character->IsGrounded.Value()) HandleOnHangtime();
}

void GliderAnimation::HandleOnOpenMenu() {
    Prepare();
    if (_openState) _openState->SetNormalizedTime(0);
    // The close clip has held the folded pose at full weight since Prepare and would otherwise
    // blend into the opening.
    if (_closeState) {
        _closeState->weight = 0;
        _closeState->SetNormalizedTime(0);
    }
    Play(_openClip);
}

void GliderAnimation::HandleOnCloseMenu() {
    Prepare();
    // Undoes what opening the menu did: full weight again, from the start and at normal speed.
    if (_closeState) {
        _closeState->speed = 1;
        _closeState->SetNormalizedTime(0);
        _closeState->weight = 1;
    }
    Play(_closeClip);
    _open = false;
}

void GliderAnimation::OnDestroy() {
    RemoveEventHandling();
    menuOpen_.Reset();
    menuClose_.Reset();
    switched_.Reset();
}

// ---- thruster ----

void helmetThruster::Initialize() {
    _helmet = Helmet::Instance();
    // Emptied first, so that a second call does not list the states twice.
    _states.clear();
    for (engine::RenderComponent* r : _renderes) {
        if (!r) continue;
        if (auto* clips = r->gameObject().GetComponent<engine::Animation>(); clips && _clip) {
            engine::AnimationState* s = clips->GetState(_clip->name);
            if (!s) s = clips->AddClip(_clip, _clip->name);
            s->weight = 1;
            s->enabled = true;
            _states.push_back(s);
        }
        // The flames stay hidden until a double jump shows them.
        r->SetEnabled(false);
    }
    _character = Character::Instance();
    if (_particles && !detached_) {
        // The trail stays in the world where it was blown.
        _particles->transform().SetParent(nullptr, true);
        detached_ = true;
    }
}

// Does nothing unless a board is active. The flames and the trail are independent, and either may
// be missing.
void helmetThruster::PlayDoubleJumpThruster() {
    if (!_helmet || !_helmet->isActive) return;
    if (!_renderes.empty()) {
        for (engine::RenderComponent* r : _renderes)
            if (r) r->SetEnabled(true);
        for (engine::AnimationState* s : _states) {
            s->weight = 1;
            s->enabled = true;
        }
        StartRoutine(myTween::To(thrusterPlayTime, [this](float t) {
            // The routine sets the clip's position itself, so the clip always lasts exactly
            // thrusterPlayTime; the last step, at 1, hides the flames again.
            for (engine::AnimationState* s : _states) s->SetNormalizedTime(t);
            if (t >= 1)
                for (engine::RenderComponent* r : _renderes)
                    if (r) r->SetEnabled(false);
        }));
    }
    if (_particles) {
        _particles->transform().SetLocalEulerAngles({270, 0, 0});
        _particles->transform().SetPosition(transform().position());
        offset = 0;
        StartRoutine(myTween::To(thrusterPlayTime, [this](float) {
            // The trail falls behind by 20 units per second: half a second after the jump it is 10
            // units behind this object in z, while x and y stay where the jump began.
            offset += engine::Time::deltaTime() * 20;
            const engine::Vec3 p = _particles->transform().position();
            _particles->transform().SetPosition({p.x, p.y, transform().position().z - offset});
        }));
        _particles->Play();
    }
}

void helmetThruster::OnDestroy() {
    // Once detached, the trail no longer goes down with this object and has to be destroyed by
    // hand; one still attached is left to its parent.
    if (_particles && detached_) _particles->gameObject().scene().Destroy(_particles->gameObject());
    _particles = nullptr;
}

}  // namespace game
