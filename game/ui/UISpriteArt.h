#pragma once
#include <memory>

namespace engine {
class UIAtlas;
}

namespace game {

/// The menus' sprites, drawn when first asked for (once per run of the program) at twice their size:
/// button and panel shapes that slice, the coin (a gold disc), the key, the gem, the trophy, the tier
/// pips and the icons (play, back, close, video, gift, star, pause).
class UISpriteArt {
public:
    static const std::shared_ptr<engine::UIAtlas>& Menu();
};

}  // namespace game
