#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class UIPanel;

/// Scrolls a clipping panel's content by dragging: the panel's object moves and its clip offset moves
/// the other way. Released, the content keeps moving with its momentum and slows down; with
/// `MomentumAndSpring` (and `restrictWithinPanel`) it then springs back inside the clip region.
/// Children take drags for it through `UIDragScrollView`.
class UIScrollView final : public Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    float momentumAmount = 35;
    bool restrictWithinPanel = true;
    Event<void()> onDragFinished;

    void Update() override;

    void Press(bool pressed);
    /// A drag of the pointer by this many screen pixels.
    void Drag(Vec2 pixelDelta);
    /// Moves the content by this many UI units (the panel's space).
    void MoveRelative(const Vec3& offset);
    /// Brings the content back inside the clip region (springing unless `instant`); answers whether it
    /// had to move.
    bool RestrictWithinBounds(bool instant);
    /// Puts the start of the content (top, left) at the start of the clip region.
    void ResetPosition();
    /// The bounds of the widgets below, in the panel's space: x min, y min, x max, y max.
    Vec4 bounds() const;
    UIPanel* panel() const;
    Vec3 currentMomentum() const { return momentum_; }
    /// Stops the content's coasting at once.
    void ClearMomentum() { momentum_ = Vec3(0.0f); }
    bool isDragging() const { return pressed_; }

private:
    Vec3 ConstrainOffset(bool alignStart) const;
    Vec3 momentum_{0.0f};
    bool pressed_ = false;
};

/// Passes the pointer's presses and drags on its object to the scroll view (the nearest above, unless
/// set).
class UIDragScrollView final : public Component, public UIEventReceiver {
public:
    UIScrollView* scrollView = nullptr;
    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 delta) override;

private:
    UIScrollView* Target();
};

}  // namespace engine
