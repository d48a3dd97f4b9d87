#pragma once
#include <memory>
#include <string_view>

#include "engine/scene/Transform.h"
#include "game/powerups/PropType.h"

namespace engine {
class Material;
class GameObject;
class Mesh;
class Transform;
}  // namespace engine

namespace game {

/// The objects of the pickups the power-up spawn points offer, built from primitives: each stands on the
/// "Pickup" layer with a trigger sphere (off until laid), its pickup, a visual at runner height and a soft
/// halo behind it in its kind's colour.
///  - shield: a blue bubble with a pale core;
///  - coin magnet: a red horseshoe with silver tips;
///  - double score: a violet disc with a raised "x2";
///  - sprint: green chevrons pointing down the road;
///  - gem: a turquoise diamond;
///  - mystery box: a wooden crate with a "?";
///  - letter: the daily word's letter in gold (its mesh follows the letter due);
///  - jetpack: two silver tanks with red caps;
///  - spring pad: an orange plate on a coil, lying on the road;
///  - super shoes: a pair of green sneakers with white soles;
///  - super mystery box: the mystery box's crate in violet with a gold band.
class PickupTemplates {
public:
    /// What tells a kind apart: its object's name and its two colours.
    struct Kind {
        const char* name;
        engine::Vec4 colour;
        engine::Vec4 accent;
    };

    /// Height of a pickup's visual above the point it stands on, and its trigger's radius.
    static constexpr float kHeight = 12;
    static constexpr float kRadius = 9;

    /// Builds the pickup object of a kind under `parent` (none for a kind without a pickup here).
    static engine::GameObject* Build(PropType kind, engine::Transform* parent);
    /// The super mystery box's pickup object.
    static engine::GameObject* BuildSuperChest(engine::Transform* parent);
    /// Text raised into blocks from the bold face, about 1 unit tall, centred, facing along z (a block
    /// without the font).
    static std::shared_ptr<engine::Mesh> TextMesh(std::string_view text);
    /// The gold glow behind the mystery boxes: the scene's asset set-up tunes it, and each box's halo
    /// takes the scene's copy of it.
    static std::shared_ptr<engine::Material> GoldGlow();

private:
    static engine::GameObject* Build(PropType kind, const Kind& look, engine::Transform* parent, bool superChest = false);
};

}  // namespace game
