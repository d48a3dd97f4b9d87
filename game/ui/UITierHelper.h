#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "game/powerups/PropType.h"

namespace engine {
class UIAtlas;
}

namespace game {

/// The tier pips of an upgrade row: one "up1" pip per tier above the first, and an "up2" pip over each
/// tier reached.
class UITierHelper final : public engine::Component {
public:
    std::shared_ptr<engine::UIAtlas> usedAtlas;

    void SetupTiers(PropType type);
    /// Builds the pips again for the stored type; answers whether the last tier is reached.
    bool ResetTiers();
    PropType type() const { return type_; }

    /// Pixels between pips.
    static constexpr float pipSpacing = 41;

private:
    PropType type_ = PropType::_notset;
};

}  // namespace game
