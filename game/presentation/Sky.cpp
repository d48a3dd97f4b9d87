/*
 * Blends the sky dome from one environment's look to the next as the run crosses the track. Track
 * events raise an environment's envTransition, whose subscriber calls Transition; that builds a
 * look with WeatherOf and hands it to SetNewWheather. With no current look the values are written
 * at once; otherwise flags are set, and Update moves the tint, brightness multiplier and
 * distortion a step per frame towards currentWheather_. Awake must settle the material before
 * Start reads its original colour and tint.
 */
#include "game/presentation/Sky.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/presentation/CameraCulling.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"

namespace game {

namespace {

constexpr const char* kTex = "_MainTex";
constexpr const char* kColor = "_Color";
constexpr const char* kTint = "_TintValue";
constexpr const char* kAMultiplier = "_AMultiplier";
constexpr const char* kDistort = "_Distort";

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
engine::Vec4 Lerp(const engine::Vec4& a, const engine::Vec4& b, float t) { return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f)); }

}  // namespace

void Sky::Awake() {
    target = Character::Instance();
    if (!mat)
        if (auto* r = GetComponent<engine::RenderComponent>()) mat = r->sharedMaterial();
    originalPos_ = transform().position();
    cameraCulling_ = gameObject().scene().FindObjectOfType<CameraCulling>();
    if (target)
        connections_ += target->OnChangeOnTrackPiece.Add(
            [this](TrackPiece* oldPiece, TrackPiece* newPiece) { OnChangeOnTrackPiece(oldPiece, newPiece); });
    connections_ += TrackPiece::onEnvSetChange.Add([this](TrackPiece* piece, int segment) { OnEvnsetChange(piece, segment); });
}

void Sky::Start() {
    if (CharacterRendering* rendering = CharacterRendering::Instance()) effects_ = rendering->CharacterRenderingEffects();
    if (mat) {
        if (mat->HasProperty(kColor)) originalColor_ = mat->GetColor(kColor);
        if (mat->HasProperty(kTint)) originalTintValue_ = mat->GetFloat(kTint);
    }
    for (EnvType env : {EnvType::Forest, EnvType::Mine, EnvType::Rock, EnvType::Snow})
        if (EnvData* data = TrackDatas::FindEnvData(env)) connections_ += data->envTransition.Add([this, env] { Transition(env); });
}

// The subscribed lambdas hold this, and one of the events is static, so they must not outlive the
// component.
void Sky::OnDestroy() { connections_.Clear(); }

void Sky::OnChangeOnTrackPiece(TrackPiece* oldPiece, TrackPiece* newPiece) {
    // Only the step from no piece to a first piece counts, which gives a run its opening look;
    // later environment changes arrive through OnEvnsetChange.
    if (oldPiece || !newPiece) return;
    if (EnvData* data = TrackDatas::FindEnvData(newPiece->envType)) data->envTransition.Raise();
}

void Sky::OnEvnsetChange(TrackPiece* piece, int) {
    if (!piece) return;
    if (EnvData* data = TrackDatas::FindEnvData(piece->envType)) data->envTransition.Raise();
}

void Sky::Init() {
    rainCount = snowCount = 0;
    currentRainRandom_ = currentSnowRandom_ = 0;
    transform().SetPosition(originalPos_);
    // Clearing this makes the next SetNewWheather write its look directly instead of blending.
    // Init itself leaves the material and the global shader values as they are.
    hasWeather_ = false;
    fadingTineValue_ = false;
    fadingAMultiplier_ = false;
    isLerping_ = false;
}

// Fields a case leaves alone keep the EnvWheather defaults: tintValue is 0 for all but Forest, and
// willRain and willSnow stay false throughout, so a blended transition to any of these looks stops
// rain and snow.
Sky::EnvWheather Sky::WeatherOf(EnvType env) const {
    EnvWheather w;
    // Mine and Rock have no picture of their own and keep the one on show: after Snow, Rock still
    // uses snowTexture, while straight after Init it uses normalTexture.
    const std::shared_ptr<engine::Texture> kept =
        hasWeather_ && currentWheather_.texture ? currentWheather_.texture : normalTexture;
    switch (env) {
        case EnvType::Forest:
            w.texture = normalTexture;
            w.tintColor = forestColor;
            w.tintValue = 1;
            w.aMultiplier = 1;
            w.distort = forestDistort;
            break;
        case EnvType::Mine:
            w.texture = kept;
            w.tintColor = mineColor;
            w.aMultiplier = mineAmultiplier;
            w.distort = mineDistort;
            break;
        case EnvType::Rock:
            w.texture = kept;
            w.tintColor = rockColor;
            w.aMultiplier = rockAmultiplier;
            w.distort = rockDistort;
            break;
        case EnvType::Snow:
        case EnvType::None:
            w.texture = snowTexture;
            w.tintColor = snowColor;
            w.aMultiplier = normalAmultiplier;
            w.distort = snowDistort;
            break;
    }
    return w;
}

void Sky::Transition(EnvType env) { SetNewWheather(WeatherOf(env)); }

void Sky::SetNewWheather(const EnvWheather& w) {
    Game* game = Game::Instance();
    const bool inRun = game && game->IsInGame.Value();
    if (!hasWeather_) {
        currentWheather_ = w;
        hasWeather_ = true;
        if (mat) {
            if (mat->HasProperty(kTex)) mat->SetTexture(kTex, w.texture);
            if (mat->HasProperty(kColor)) mat->SetColor(kColor, w.tintColor);
            if (mat->HasProperty(kTint)) mat->SetFloat(kTint, w.tintValue);
        }
        engine::Shader::SetGlobalVector(kDistort, w.distort);
        engine::Shader::SetGlobalFloat(kAMultiplier, w.aMultiplier);
        // Recording both values here gives the first later blend its starting point.
        distortCurrentValue_ = w.distort;
        aMultiplierCurrentValue_ = w.aMultiplier;
        if (inRun && w.willRain) StartRain();
        if (inRun && w.willSnow) StartSnow();
        return;
    }
    const EnvWheather old = currentWheather_;
    // The new look is current before the blends below read their targets from it.
    currentWheather_ = w;
    // At tint 0 the dome shows the picture, so the swap is hidden in a flash; at tint 1 it shows
    // only the tint gradient and the picture can change unseen.
    if (w.texture != old.texture) ChangeTexture(w.texture, old.tintValue == 0);
    // The colour is not blended: from Forest to Mine it switches in this frame, while the tint
    // strength runs from 1 to 0 over half a second.
    if (w.tintColor != old.tintColor && mat && mat->HasProperty(kColor)) mat->SetColor(kColor, w.tintColor);
    if (w.tintValue != old.tintValue) StartTintFade(0.5f);
    if (w.aMultiplier != old.aMultiplier) FadeAMultiplier(1.0f);
    if (w.willRain)
        StartRain();
    else
        StopRain();
    if (w.willSnow)
        StartSnow();
    else
        StopSnow();
    if (w.distort != old.distort) ShaderGlobalSet();
}

void Sky::ChangeTexture(const std::shared_ptr<engine::Texture>& texture, bool flash) {
    if (!flash) {
        if (mat && mat->HasProperty(kTex)) mat->SetTexture(kTex, texture);
        return;
    }
    // The dome brightens to its tint colour, changes picture there and fades back.
    if (fadingTineValue_) {
        // The flash reuses factor_ and duration_, so a running tint fade is ended first, and the
        // tint goes to 0 because the flash rises from there.
        fadingTineValue_ = false;
        if (mat && mat->HasProperty(kTint)) mat->SetFloat(kTint, 0);
    }
    Game* game = Game::Instance();
    const float speed = game ? game->NormalizedGameSpeed() : 1.0f;
    // A faster run shortens the flash: 2 seconds at speed 2 become 1. A speed of zero or less
    // counts as 1, which avoids dividing by it.
    duration_ = textureChangeDuration / (speed > 0 ? speed : 1.0f);
    startValue_ = 0;
    factor_ = 0;
    fadingInThenOutTineValue_ = true;
}

void Sky::StartTintFade(float duration) {
    duration_ = duration;
    // Starting from the tint the material has now lets a fade begin midway through another without
    // a jump.
    startValue_ = GetMatTintValue();
    factor_ = 0;
    fadingTineValue_ = true;
}

void Sky::FadeAMultiplier(float duration) {
    aMultiplierDuration_ = duration;
    aMultiplierFactor_ = 0;
    fadingAMultiplier_ = true;
}

void Sky::ShaderGlobalSet() {
    distortStartValue_ = distortCurrentValue_;
    distortFactor_ = 0;
    isLerping_ = true;
}

void Sky::Update() {
    // All four blends wait on this test, the two global ones included, so the material's shader
    // must have "_TintValue" for any of them to advance.
    if (!mat || !mat->HasProperty(kTint)) return;
    const float dt = engine::Time::deltaTime();
    if (fadingTineValue_) {
        // Progress reaches 1 in one frame; the next writes the exact target and clears the flag.
        if (factor_ >= 1) {
            mat->SetFloat(kTint, currentWheather_.tintValue);
            fadingTineValue_ = false;
        } else {
            factor_ += dt / duration_;
            mat->SetFloat(kTint, Lerp(startValue_, currentWheather_.tintValue, factor_));
        }
    }
    if (fadingInThenOutTineValue_) {
        // At full tint the picture is hidden, so it is swapped here. StartTintFade then reads the
        // tint just written, 1, as its start, which is why that write comes first.
        if (factor_ >= 1) {
            mat->SetFloat(kTint, 1);
            if (mat->HasProperty(kTex)) mat->SetTexture(kTex, currentWheather_.texture);
            fadingInThenOutTineValue_ = false;
            StartTintFade(duration_ * 0.5f);
        } else {
            // The rise takes half of duration_ and the fade back the other half: with 2 seconds,
            // one second each.
            factor_ += 2 * dt / duration_;
            mat->SetFloat(kTint, Lerp(startValue_, 1, factor_));
        }
    }
    if (fadingAMultiplier_) {
        if (aMultiplierFactor_ >= 1) {
            engine::Shader::SetGlobalFloat(kAMultiplier, currentWheather_.aMultiplier);
            aMultiplierCurrentValue_ = currentWheather_.aMultiplier;
            fadingAMultiplier_ = false;
        } else {
            aMultiplierFactor_ += dt / aMultiplierDuration_;
            // Each step starts from the present value, so the approach is faster than linear. From
            // 1 towards 0.9, with dt 0.1 and a duration of 1, the first step gives 0.99 and the
            // second 0.972.
            aMultiplierCurrentValue_ = Lerp(aMultiplierCurrentValue_, currentWheather_.aMultiplier, aMultiplierFactor_);
            engine::Shader::SetGlobalFloat(kAMultiplier, aMultiplierCurrentValue_);
        }
    }
    if (isLerping_) {
        if (distortFactor_ < 1) {
            distortFactor_ += dt / distortDuration;
            distortCurrentValue_ = Lerp(distortStartValue_, currentWheather_.distort, distortFactor_);
            engine::Shader::SetGlobalVector(kDistort, distortCurrentValue_);
        } else {
            engine::Shader::SetGlobalVector(kDistort, currentWheather_.distort);
            distortCurrentValue_ = currentWheather_.distort;
            isLerping_ = false;
        }
    }
}

void Sky::LateUpdate() {
    if (target) transform().SetPosition(target->CurrentPosition());
}

void Sky::SetMatOriginalColor() {
    if (mat && mat->HasProperty(kColor)) mat->SetColor(kColor, originalColor_);
}

void Sky::SetMatOriginalTintValue() {
    if (mat && mat->HasProperty(kTint)) mat->SetFloat(kTint, originalTintValue_);
}

void Sky::SetMatColor(const engine::Vec4& colour) {
    if (mat && mat->HasProperty(kColor)) mat->SetColor(kColor, colour);
}

void Sky::SetMatTintValue(float value) {
    if (mat && mat->HasProperty(kTint)) mat->SetFloat(kTint, value);
}

float Sky::GetMatTintValue() const { return mat && mat->HasProperty(kTint) ? mat->GetFloat(kTint) : 0.0f; }

void Sky::AddMatTintValue(float time) {
    // The step is a share of duration_, the length last set by a tint fade or flash: a time of 0.1
    // with a duration of 0.5 adds 0.2.
    if (mat && mat->HasProperty(kTint) && duration_ > 0) mat->SetFloat(kTint, mat->GetFloat(kTint) + time / duration_);
}

void Sky::StartRain() {
    if (effects_) effects_->_rain.Activate();
}

void Sky::StartSnow() {
    if (effects_) effects_->_snow.Activate();
}

void Sky::StopRain() {
    if (effects_) effects_->_rain.Deactivate();
}

void Sky::StopSnow() {
    if (effects_) effects_->_snow.Deactivate();
}

// Unlike OnDestroy, this leaves the subscriptions in place. The blends stop where they are, so the
// material and the global values keep what was last written.
void Sky::OnDestory() {
    StopRain();
    StopSnow();
    StopAllRoutines();
    fadingTineValue_ = fadingInThenOutTineValue_ = fadingAMultiplier_ = isLerping_ = false;
}

}  // namespace game
