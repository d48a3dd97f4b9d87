#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class Character;
class CharacterModel;
class Game;

/// The runner's effects: stumble stars at the head, the shield bubble and its burst, the double-score and
/// coin-magnet glows, and the weather (snow, rain, lightning) that travels with the runner. Every effect
/// starts hidden; the run, the power-ups and the sky switch them.
class CharacterRenderingEffects final : public engine::Component {
public:
    /// A weather effect: a particle system (or a plain object when it has none) kept a set distance
    /// ahead of the runner at the height it was made at. A record with neither is inert.
    struct WeatherParticle {
        engine::ParticleSystem* ps = nullptr;
        engine::GameObject* go = nullptr;
        float zOffset = 0;
        bool _active = false;
        engine::Transform* curTrans = nullptr;
        engine::Vec3 _originalPosition{0.0f};
        engine::Quat _originalRotate{1, 0, 0, 0};
        engine::MinMaxCurve _originalEmissionRate;

        void Init();
        void Activate();
        void Deactivate();
    };

    // ---- effect roots set on the effects template ----
    engine::ParticleSystem* stumble = nullptr;
    /// The shield bubble; its parent object is what gets mounted on the model.
    engine::Transform* shield = nullptr;
    engine::Transform* shieldCrash = nullptr;
    engine::Transform* doubleScore = nullptr;
    engine::Transform* magent = nullptr;
    WeatherParticle _snow, _rain, _lightning;

    // ---- filled at set-up ----
    std::vector<engine::ParticleSystem*> doubleScoreParticles, magentParticles, shieldParticles, shieldCrashParticles;

    /// The weather records take their places.
    void Awake() override;
    /// Mounts the effects on the model's joints and hides them.
    void Initialize(CharacterModel& characterModel);
    /// The weather follows the runner (after the frame's moves).
    void LateUpdate() override;

    void PlayStumble();
    void DisPlayStumble();
    void PlayShield();
    /// Stops the shield bubble and hides it (the burst is left to end by itself).
    void DisplayShield();
    void PlayShieldCrash();
    void PlayDoubleScore(bool active);
    void PlayMagent(bool active);
    /// Turns off the shield, stumble and double-score displays.
    void Reset();
    void DeactiveateWeather();

private:
    void Follow(WeatherParticle& w);
    Character* character_ = nullptr;
    Game* game_ = nullptr;
    engine::Connection menuConnection_;
};

}  // namespace game
