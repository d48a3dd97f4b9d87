/*
 * Gives each coin or power-up the runner takes its sound and flash, and works out the pitch of the
 * coin sound. A coin follows one of two pitch schemes, chosen by how far its height is from
 * `lastY`: a level row reads `compressCurve` through `flyCount`, while a change of height walks
 * along `slendro` through `coinStairway`. Each scheme clears the other's counter. The pitch has to
 * be in `CoinPickup` before the clip is played, and `lastTime` is written last because both
 * schemes still need the previous coin's time.
 */
#include "game/powerups/PickupParticles.h"

#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/IPickup.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/myTween.h"

namespace game {

namespace {

constexpr float kQuickSuccession = 0.02f;

/// Height steps that restart the ladder: those of the jetpack and the spring jump's coin rows.
bool RestartsLadder(float dy) {
    // The bounds are exclusive and narrow: a step of 10 restarts the ladder, while one of 9.9
    // falls between the windows and climbs it.
    constexpr std::array<std::pair<float, float>, 4> kWindows{
        {{8.795f, 8.805f}, {9.95f, 10.05f}, {28.95f, 29.05f}, {34.95f, 35.05f}}};
    for (const auto& [lo, hi] : kWindows)
        if (dy > lo && dy < hi) return true;
    return false;
}

// A name already registered keeps its clip, so a second component waking up registers nothing.
void EnsureClip(const char* name, const engine::SynthRecipe& recipe) {
    if (!engine::ClipLibrary::Contains(name)) engine::ClipLibrary::Register(name, recipe);
}

}  // namespace

std::shared_ptr<engine::Material> PickupParticles::FlashMaterial() {
    constexpr const char* kShader = "Flash/Additive";
    // The shader is defined on the first call only; later calls find it and just make another
    // material.
    if (!engine::Shader::Find(kShader)) {
        engine::ShaderDesc d;
        d.name = kShader;
        d.lighting = engine::ShaderLighting::Unlit;
        d.blend = engine::BlendMode::Additive;
        d.cullBackFaces = false;
        d.colorProperty = "_MainColor";
        d.defaultTexture = engine::Texture::SoftDot();
        engine::Shader::Define(d);
    }
    return std::make_shared<engine::Material>(kShader, "PickupFlash");
}

void PickupParticles::Awake() {
    // A short bright chime for coins, a rising sweep for power-ups.
    if (CoinPickup.Clip.empty()) {
        CoinPickup.Clip = "coinPickup";
        EnsureClip("coinPickup", engine::SynthRecipe::Chime(1568.0f, 0.25f));
    }
    if (PowerUpPickup.Clip.empty()) {
        PowerUpPickup.Clip = "powerupPickup";
        EnsureClip("powerupPickup", engine::SynthRecipe::Sweep(520.0f, 1560.0f, 0.35f, engine::Waveform::Triangle));
    }
}

void PickupParticles::Start() {
    flypack = Flypack::Instance();
    flypackStop_ = Flypack::OnStop.Add([this] { OnFlypackStop(); });
}

// The subscribed lambda holds `this`, so it must be gone before the component is.
void PickupParticles::OnDestroy() { flypackStop_.Reset(); }

void PickupParticles::PickedupCoin(const IPickup& pickup) {
    ++coinPickups_;
    const float y = pickup.transform().position().y;
    const float dy = std::abs(y - lastY);
    const float now = engine::Time::time();
    if (dy < 0.1f) {
        coinStairway = 0;
        // The count is read before it is updated, so the pitch reflects the coins before this one:
        // a count of 24 reads the curve at 0.5, and a curve value of 1 there doubles the pitch.
        const float p = std::exp2(compressCurve.Evaluate(static_cast<float>(flyCount) / 48.0f));
        CoinPickup.maxPitch = CoinPickup.minPitch = p;
        lastY = y;
        flyCount = now - lastTime > kQuickSuccession ? 0 : flyCount + 1;
    } else {
        int note;
        if (RestartsLadder(dy)) {
            coinStairway = 0;
            flyCount = 0;
            note = slendro[0];
        } else {
            flyCount = 0;
            // The index stops at the last step, so a long climb repeats note 28 instead of running
            // off the array.
            if (coinStairway < static_cast<int>(slendro.size()) - 1) ++coinStairway;
            note = slendro[static_cast<std::size_t>(coinStairway)];
        }
        // Twelve semitones double the pitch and the half brings note 12 back to normal: 12 gives
        // 1.0, 24 gives 2.0, 28 about 2.52.
        CoinPickup.maxPitch = CoinPickup.minPitch = 0.5f * std::exp2(static_cast<float>(note) / 12.0f);
        // A coin right after the previous one keeps the old reference height.
        if (now - lastTime > kQuickSuccession) lastY = y;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(CoinPickup);
    PlayFlash(coinEffect);
    lastTime = now;
}

void PickupParticles::PickedupPowerUp() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(PowerUpPickup);
    PlayFlash(powerupEffect);
}

void PickupParticles::PickedupDefaultPowerUp() { PlayFlash(powerupEffect); }

void PickupParticles::PlayFlash(const EffectDetails& details) {
    if (details.target && gameObject().activeInHierarchy()) StartRoutine(Flash(details), "Flash");
}

// `details` must outlive the routine, since the scale curve is read through a pointer until the
// tween ends; the callers pass the component's own members.
engine::Routine PickupParticles::Flash(const EffectDetails& details) {
    struct Flashing {
        engine::Transform* target;
        engine::RenderComponent* renderer;
        std::shared_ptr<engine::Material> material;
        const engine::AnimationCurve* scale;
    };
    Flashing f{details.target, nullptr, nullptr, &details.scaleCurve};
    f.target->Rotate({0, 0, engine::Random::RangeFloat(0.0f, 360.0f)});
    f.renderer = f.target->gameObject().GetComponent<engine::RenderComponent>();
    if (f.renderer) f.material = f.renderer->sharedMaterial();
    // The tween reaches the flash through this frame, which outlives it: a one-pointer callback is
    // stored in place, so a pickup's flash asks nothing of the heap. Named, not a temporary of the
    // await: the compiler mishandles the lifetime of temporaries with destructors there.
    myTween::Callback step = [&f](float t) {
        if (f.renderer) f.renderer->SetEnabled(true);
        // Under additive blending black adds nothing, so the fade to black makes the spot vanish
        // while alpha stays 1.
        if (f.material) f.material->SetColor("_MainColor", glm::mix(engine::Vec4(1), engine::Vec4(0, 0, 0, 1), t));
        f.target->SetLocalScale(engine::Vec3(1) * f.scale->Evaluate(t));
    };
    engine::Routine tween = myTween::To(details.duration, std::move(step));
    co_await std::move(tween);
    if (f.renderer) f.renderer->SetEnabled(false);
}

}  // namespace game
