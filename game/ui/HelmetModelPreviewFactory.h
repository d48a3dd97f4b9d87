#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// The hoverboard preview builder of the menus. A glider board's animation reports to it when the
/// previewed wings open and close.
class HelmetModelPreviewFactory final : public engine::Component {
public:
    engine::Event<void()> OnOpenGlider;
    engine::Event<void()> OnCloseGlider;
};

}  // namespace game
