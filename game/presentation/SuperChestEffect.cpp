/*
 * Runs a chest's particles and glow from one start and stop switch. Particles react at once, while
 * the glow only receives a target flag that Update follows frame by frame. The first Update
 * prepares the glow materials and their base colours, which share an index.
 */
#include "game/presentation/SuperChestEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {
constexpr float kPi = 3.141593f;
constexpr const char* kTint = "_TintColor";
}  // namespace

void SuperChestEffect::FirstFrame() {
    if (prepared_) return;
    prepared_ = true;
    for (engine::ParticleSystem* p : particleSystems)
        if (p) p->playOnAwake = false;
    _glowMaterials.clear();
    _glowBaseColors.clear();
    for (engine::RenderComponent* r : glowRenderers) {
        // Skipped renderers add to neither list, which keeps materials and base colours paired.
        if (!r || !r->sharedMaterial()) continue;
        // Each glow mesh fades on a material of its own.
        auto own = std::make_shared<engine::Material>(*r->sharedMaterial());
        r->SetSharedMaterial(own);
        _glowMaterials.push_back(own);
        _glowBaseColors.push_back(own->GetColor(kTint));
    }
    // Shows the current factor at once; at 0 the tint is fully dark before any fade.
    ApplyGlowAniFactor();
}

void SuperChestEffect::StartEffect() {
    // A repeated start must not replay particles that are already running.
    if (isRendering_) return;
    _glowShouldBeOn = true;
    isRendering_ = true;
    for (engine::ParticleSystem* p : particleSystems)
        if (p) p->Play();
}

void SuperChestEffect::StopEffect() {
    _glowShouldBeOn = false;
    isRendering_ = false;
    for (engine::ParticleSystem* p : particleSystems)
        if (p) p->Stop();
}

void SuperChestEffect::FastForwardEffect(int seconds) {
    for (engine::ParticleSystem* p : particleSystems)
        if (p) p->Simulate(static_cast<float>(seconds), true, true);
}

void SuperChestEffect::SetVisible(bool visible) { gameObject().SetActive(visible); }

// Eases the linear factor with a cosine: 0 gives 0, 0.25 gives about 0.15, 0.5 gives 0.5 and 1
// gives 1. Scaling the stored base colour, not the current one, keeps repeated calls from
// compounding.
void SuperChestEffect::ApplyGlowAniFactor() {
    const float s = 0.5f + 0.5f * std::cos(kPi * _glowAniFactor + kPi);
    for (std::size_t i = 0; i < _glowMaterials.size(); ++i) _glowMaterials[i]->SetColor(kTint, _glowBaseColors[i] * s);
}

void SuperChestEffect::Update() {
    FirstFrame();
    const float step = 0.5f * engine::Time::deltaTime();
    // A stop during the fade in turns back from the factor reached, without a jump. The clamps
    // make the ends exact, so later frames return early.
    if (_glowShouldBeOn && _glowAniFactor < 1)
        _glowAniFactor = std::min(1.0f, _glowAniFactor + step);
    else if (!_glowShouldBeOn && _glowAniFactor > 0)
        _glowAniFactor = std::max(0.0f, _glowAniFactor - step);
    else
        return;
    ApplyGlowAniFactor();
}

}  // namespace game
