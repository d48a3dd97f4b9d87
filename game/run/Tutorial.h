#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class Character;
class Game;
class Helmet;
class Track;

/// A trigger volume on the tutorial piece. When the runner leaves it, it shows a hint (a slide-in
/// message, the arrow under the camera, the lean tip), allows or forbids the hoverboard, fills the
/// double-skill charge, or ends the tutorial for good.
class Tutorial final : public engine::Component {
public:
    // ---- scene values ----
    bool displayText = false;
    std::string text;
    /// The prompt for a player on the keyboard, naming the keys too (none: `text` serves both).
    std::string keysText;
    bool displayMesh = false;
    /// The arrow's turn about the screen's forward axis, degrees.
    float meshDir = 0;
    /// Duration of the arrow's movement.
    float time = 1;
    bool allowHelmet = false;
    bool endTutorial = false;
    /// Fills the double-skill charge and ends the tutorial.
    bool isSkill = false;
    float tutorialSkillTime = 0;
    /// Shows the lean tip.
    bool isGravity = false;

    engine::GameObject* _mesh = nullptr;
    Character* character = nullptr;
    Game* game = nullptr;
    Helmet* helmet = nullptr;
    Track* track = nullptr;
    bool hasInited = false;

    /// The child "Arrow" of the main camera, found on first use.
    engine::GameObject* Mesh();

    void Start() override;
    /// Switches itself off once the tutorial is completed.
    void Update() override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Ends the tutorial: the track leaves the tutorial, the profile records it as completed.
    void EndTutorial();

private:
    engine::Routine ShowMesh();
};

}  // namespace game
