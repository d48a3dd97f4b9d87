/*
 * Switches a screen's badge objects by index, ignoring negative numbers, numbers past the end and
 * empty slots.
 */
#include "game/screens/NotificationIcons.h"

#include "engine/scene/GameObject.h"

namespace game {

void NotificationIcons::Notify(int id, bool enable) {
    if (id < 0 || static_cast<std::size_t>(id) >= iconSprs.size() || !iconSprs[static_cast<std::size_t>(id)]) return;
    iconSprs[static_cast<std::size_t>(id)]->SetActive(enable);
}

}  // namespace game
