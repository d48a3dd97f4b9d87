#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/powerups/PropType.h"

namespace engine {
class GameObject;
class UILabel;
class UIPanel;
}  // namespace engine

namespace game {

/// The prize text of the celebration popup: a big line and a line below it.
class CelebrationPopupLabelTemplate final : public engine::Component {
public:
    engine::UILabel* bigLabel = nullptr;
    engine::UILabel* subLabel = nullptr;
    engine::GameObject* normalStateGO = nullptr;

    /// The big line's alpha; written clamped to [0, 1] (the line below keeps its own).
    float Alpha() const;
    void SetAlpha(float alpha);

    void OnEnable() override;
    /// Its panel stacks one above the popup's background.
    void Init(int backgroundDepth);
    void SetupCoins(int amount);
    void SetupKeys(int amount);
    void SetupPowerup(PropType powerup, int amount);
    void SetupCharacter(const std::string& name);
    void UpdateCoins(int amount);

    static std::string _GetCoinsLabel(int amount);
    static std::string _GetKeysLabel(int amount);
    static std::string _GetPowerupLabel(PropType powerup, int amount);

private:
    void Set(const std::string& big, const std::string& sub);
};

/// The new-high-score display: a title and the profile's best score, fading in.
class NewHighScoreHandler final : public engine::Component {
public:
    engine::UILabel* _Title = nullptr;
    engine::UILabel* _highScoreLbl = nullptr;

    void Start() override;
    engine::Routine SetUI();
};

}  // namespace game
