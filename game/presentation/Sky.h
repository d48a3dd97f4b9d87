#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/track/EnvType.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace game {

class CameraCulling;
class Character;
class CharacterRenderingEffects;
class TrackPiece;

/// The sky dome around the runner: each environment has its look (the dome's texture, tint colour and
/// tint strength, and the global shader values "_AMultiplier" and "_Distort"), and an environment change
/// blends from the old look to the new. It can also start the runner's rain and snow.
class Sky final : public engine::Component {
public:
    /// One environment's look, built anew at every transition.
    struct EnvWheather {
        enum class WheatherType { Rain, RainAndLightning, Snow, Sunlight };
        WheatherType wheatherType = WheatherType::Sunlight;
        std::shared_ptr<engine::Texture> texture;
        float tintValue = 0;
        engine::Vec4 tintColor{1.0f};
        float aMultiplier = 1;
        engine::Vec4 distort{0.0f};
        bool willRain = false;
        bool willSnow = false;
    };

    // ---- scene values ----
    Character* target = nullptr;
    std::shared_ptr<engine::Texture> normalTexture, snowTexture;
    engine::Vec4 forestColor{1.0f}, mineColor{1.0f}, rockColor{1.0f}, snowColor{1.0f};
    float normalAmultiplier = 1, mineAmultiplier = 1, rockAmultiplier = 1;
    float rainAMultiplier = 0.8f, snowAmultiplier = 1.2f;
    engine::Vec4 forestDistort{0.0005f, 0.0003f, 0, 0}, mineDistort{0.0005f, 0.0003f, 0, 0},
        rockDistort{0.0005f, 0.0003f, 0, 0}, snowDistort{0.0005f, 0.0003f, 0, 0};
    float distortDuration = 2;
    float textureChangeDuration = 2;
    /// The dome's material (the dome renderer's when not set).
    std::shared_ptr<engine::Material> mat;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// The dome follows the runner after the frame's moves.
    void LateUpdate() override;
    void OnDestroy() override;

    /// Back to no weather: at the start of a run and in the top menu (a running texture flash goes on).
    void Init();
    void SetMatOriginalColor();
    void SetMatOriginalTintValue();
    void StartRain();
    void StartSnow();
    void StopRain();
    void StopSnow();
    void SetMatColor(const engine::Vec4& colour);
    void SetMatTintValue(float value);
    float GetMatTintValue() const;
    void AddMatTintValue(float time);
    void FadeAMultiplier(float duration);
    void ShaderGlobalSet();
    void OnDestory();

    /// The look of an environment as a transition builds it.
    EnvWheather WeatherOf(EnvType env) const;
    /// Makes the look current: at once with no current look, blended otherwise.
    void SetNewWheather(const EnvWheather& weather);
    /// The look now current (none after `Init`).
    const EnvWheather* currentWheather() const { return hasWeather_ ? &currentWheather_ : nullptr; }
    bool isFading() const { return fadingTineValue_ || fadingInThenOutTineValue_ || fadingAMultiplier_ || isLerping_; }

    void OnChangeOnTrackPiece(TrackPiece* oldPiece, TrackPiece* newPiece);
    void OnEvnsetChange(TrackPiece* piece, int segment);
    void Transition(EnvType env);

    int rainCount = 0;
    int snowCount = 0;

private:
    void ChangeTexture(const std::shared_ptr<engine::Texture>& texture, bool flash);
    void StartTintFade(float duration);

    engine::Vec3 originalPos_{0.0f};
    engine::Vec4 originalColor_{1.0f};
    float originalTintValue_ = 0;
    CharacterRenderingEffects* effects_ = nullptr;
    CameraCulling* cameraCulling_ = nullptr;
    bool hasWeather_ = false;
    EnvWheather currentWheather_;
    // Tint fade and texture flash share their progress and duration.
    bool fadingTineValue_ = false, fadingInThenOutTineValue_ = false;
    float duration_ = 0.5f, startValue_ = 0, factor_ = 0;
    bool fadingAMultiplier_ = false;
    float aMultiplierDuration_ = 1, aMultiplierCurrentValue_ = 1, aMultiplierFactor_ = 0;
    bool isLerping_ = false;
    float distortFactor_ = 1;
    engine::Vec4 distortStartValue_{0.0f}, distortCurrentValue_{0.0f};
    int currentRainRandom_ = 0, currentSnowRandom_ = 0;
    engine::ConnectionSet connections_;
};

}  // namespace game
