#include "game/track/Randomizer.h"

#include "engine/scene/GameObject.h"

namespace game {

void Randomizer::InitializeRandomizer() {
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
}

}  // namespace game
