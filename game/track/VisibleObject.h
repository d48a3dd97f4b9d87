#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Sits beside a renderer and tells whether any camera sees it (the pickup spin follows it).
class VisibleObject final : public engine::Component {
public:
    /// Raised with true when the renderer becomes visible to a camera, with false when it stops being.
    engine::Event<void(bool)> OnVisibleChange;

    bool isVisible() const { return visible_; }

    void OnBecameVisible() override { Change(true); }
    void OnBecameInvisible() override { Change(false); }

private:
    void Change(bool visible) {
        visible_ = visible;
        if (!OnVisibleChange.Empty()) OnVisibleChange.Raise(visible);
    }
    bool visible_ = false;
};

}  // namespace game
