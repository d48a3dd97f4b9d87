#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class CharacterModel;

/// The runner's effects: stumble stars, shield bubble and burst, double-score and coin-magnet glows.
/// Every effect starts hidden; the run and the power-ups switch them.
class CharacterRenderingEffects final : public engine::Component {
public:
    // ---- effect roots set on the effects template ----
    engine::Transform* stumble = nullptr;
    /// The shield bubble; its parent object is what gets mounted on the model.
    engine::Transform* shield = nullptr;
    engine::Transform* shieldCrash = nullptr;
    engine::Transform* doubleScore = nullptr;
    engine::Transform* magent = nullptr;

    /// Mounts the effects on the model's bones and hides them.
    void Initialize(CharacterModel& characterModel);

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

private:
    void Show(engine::Transform* root, bool on);
    /// The particle hook: plays or stops and clears the particle systems under root once the engine has
    /// particles; until then an effect is only its object being shown or hidden.
    void Particles(engine::Transform* /*root*/, bool /*play*/) {}
};

}  // namespace game
