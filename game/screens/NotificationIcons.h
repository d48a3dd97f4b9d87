#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

/// A screen's badge sprites, by badge number.
class NotificationIcons final : public engine::Component {
public:
    std::vector<engine::GameObject*> iconSprs;
    /// Shows or hides badge id (nothing for a number without a sprite).
    void Notify(int id, bool enable);
};

}  // namespace game
