/*
 * Scrolls by moving the panel's transform and shifting its clip region the opposite way. `Press`
 * and `Drag` come from the pointer and build up momentum, which `Update` uses up after release.
 * `ConstrainOffset` tells how far the content is from a permitted position; the other methods use
 * it to slow a drag, stop the momentum, spring back or jump to the start. `UIDragScrollView`
 * passes the pointer events of its object on to a scroll view.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprings.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {
/// How fast the momentum dies away once released (per second).
constexpr float dampening = 9;
constexpr float springStrength = 13;
}  // namespace

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

Vec4 UIScrollView::bounds() const {
    std::vector<UIWidget*> widgets;
    gameObject().GetComponentsInChildren<UIWidget>(widgets);
    // Corners are measured in the scroll view's own space, the one `clipRect` uses, so
    // `ConstrainOffset` can compare the two.
    const Mat4 toLocal = transform().worldToLocalMatrix();
    Vec2 lo(1e30f), hi(-1e30f);
    for (const UIWidget* w : widgets)
        for (const Vec3& c : w->worldCorners()) {
            const Vec2 p = Vec2(toLocal * Vec4(c, 1));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    if (widgets.empty()) return Vec4(0.0f);
    return {lo.x, lo.y, hi.x, hi.y};
}

void UIScrollView::MoveRelative(const Vec3& offset) {
    transform().SetLocalPosition(transform().localPosition() + offset);
    // Keeps the visible window in place while the content moves: 30 units up for the transform is
    // 30 down for the clip offset.
    if (UIPanel* p = panel()) p->SetClipOffset(p->clipOffset() - Vec2(offset));
}

void UIScrollView::Press(bool pressed) {
    pressed_ = pressed;
    if (pressed) {
        momentum_ = Vec3(0.0f);
        // A spring still running would pull against the pointer.
        if (SpringPanel* s = GetComponent<SpringPanel>()) s->SetEnabled(false);
        return;
    }
    // Only for a release at rest; with momentum left, `Update` brings the content back once it
    // runs out or passes the end.
    if (dragEffect == DragEffect::MomentumAndSpring && restrictWithinPanel && glm::length(momentum_) < 0.01f)
        RestrictWithinBounds(false);
    onDragFinished.Raise();
}

void UIScrollView::Drag(Vec2 pixelDelta) {
    const UIRoot* root = gameObject().GetComponentInParent<UIRoot>();
    if (!root) root = UIRoot::First();
    const float unitsPerPixel = root ? root->pixelSizeAdjustment() : 1.0f;
    Vec3 offset(pixelDelta * unitsPerPixel, 0);
    if (movement == Movement::Horizontal) offset.y = 0;
    if (movement == Movement::Vertical) offset.x = 0;
    if (dragEffect == DragEffect::MomentumAndSpring && restrictWithinPanel) {
        // Dragged past the end, the content follows at half the pointer's pace.
        const Vec3 over = ConstrainOffset(false);
        // `over` points back to the permitted range, so opposite signs mean that the drag leads
        // further out.
        if ((over.x != 0 && over.x * offset.x < 0) || (over.y != 0 && over.y * offset.y < 0)) offset *= 0.5f;
    }
    MoveRelative(offset);
    // The lower limit avoids a division by zero and huge speeds on very short frames.
    const float dt = std::max(Time::unscaledDeltaTime(), 1.0f / 240.0f);
    if (dragEffect != DragEffect::None)
        momentum_ = momentum_ * 0.5f + offset / dt * (0.5f * momentumAmount / 35.0f);
}

void UIScrollView::Update() {
    if (pressed_ || dragEffect == DragEffect::None) return;
    const float dt = Time::unscaledDeltaTime();
    if (glm::length(momentum_) > 0.01f) {
        MoveRelative(momentum_ * dt);
        // The exponential makes the decay independent of the frame rate: after 0.1 s about 41% is
        // left, however many frames that took.
        momentum_ *= std::exp(-dampening * dt);
        if (restrictWithinPanel && ConstrainOffset(false) != Vec3(0.0f)) {
            momentum_ = Vec3(0.0f);
            if (dragEffect == DragEffect::MomentumAndSpring) RestrictWithinBounds(false);
        }
        if (glm::length(momentum_) <= 0.01f) {
            momentum_ = Vec3(0.0f);
            if (dragEffect == DragEffect::MomentumAndSpring && restrictWithinPanel) RestrictWithinBounds(false);
        }
    }
}

Vec3 UIScrollView::ConstrainOffset(bool alignStart) const {
    const UIPanel* p = panel();
    if (!p || !p->hasClipping()) return Vec3(0.0f);
    const Vec4 view = p->clipRect(), content = bounds();
    Vec3 off(0.0f);
    if (movement != Movement::Vertical) {
        const float cw = content.z - content.x, vw = view.z - view.x;
        // Content that fits is held at the left edge. Otherwise only a gap is closed: with a view
        // from 0 to 100 and content from -150 to 50, the offset is 50.
        if (alignStart || cw <= vw) off.x = view.x - content.x;
        else if (content.x > view.x) off.x = view.x - content.x;
        else if (content.z < view.z) off.x = view.z - content.z;
    }
    if (movement != Movement::Horizontal) {
        const float ch = content.w - content.y, vh = view.w - view.y;
        // Vertically the start is the top, which is the larger y, so the upper edges are lined up
        // first.
        if (alignStart || ch <= vh) off.y = view.w - content.w;
        else if (content.w < view.w) off.y = view.w - content.w;
        else if (content.y > view.y) off.y = view.y - content.y;
    }
    // Rounding leftovers count as in place, otherwise they would start another spring.
    if (std::abs(off.x) < 0.01f) off.x = 0;
    if (std::abs(off.y) < 0.01f) off.y = 0;
    return off;
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    const Vec3 off = ConstrainOffset(false);
    if (off == Vec3(0.0f)) return false;
    if (instant) MoveRelative(off);
    else SpringPanel::Begin(gameObject(), transform().localPosition() + off, springStrength);
    return true;
}

void UIScrollView::ResetPosition() {
    momentum_ = Vec3(0.0f);
    if (SpringPanel* s = GetComponent<SpringPanel>()) s->SetEnabled(false);
    const Vec3 off = ConstrainOffset(true);
    if (off != Vec3(0.0f)) MoveRelative(off);
}

UIScrollView* UIDragScrollView::Target() {
    // Looked up once and then kept, so moving the object under another scroll view doesn't change
    // the target.
    if (!scrollView) scrollView = gameObject().GetComponentInParent<UIScrollView>();
    return scrollView;
}

void UIDragScrollView::OnPress(bool isPressed) {
    if (UIScrollView* s = Target(); s && enabled()) s->Press(isPressed);
}

void UIDragScrollView::OnDrag(Vec2 delta) {
    if (UIScrollView* s = Target(); s && enabled()) s->Drag(delta);
}

}  // namespace engine
