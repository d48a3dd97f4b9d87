/*
 * Draws one child index uniformly, appends that child to the caller's list and deactivates its
 * siblings; without children it draws nothing and leaves the list unchanged.
 */
#include "game/track/RandomizerOne.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace game {

void RandomizerOne::PerformRandomizer(std::vector<engine::GameObject*>& objects) {
    const auto& children = transform().children();
    const int keep = children.empty() ? 0 : engine::Random::RangeInt(0, static_cast<int>(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (static_cast<int>(i) == keep)
            objects.push_back(&children[i]->gameObject());
        else
            children[i]->gameObject().SetActive(false);
    }
}

}  // namespace game
