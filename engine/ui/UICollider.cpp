/*
 * Keeps the shared list of enabled colliders and works out the rectangle and depth each one is hit
 * at. A collider is in the list from OnEnable to OnDisable, as a raw pointer that the list does
 * not own. Rectangle and depth come from the widget on the same object when there is one; without
 * it, the stored rectangle and the widgets below are used.
 */
#include "engine/ui/UICollider.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {
std::vector<UICollider*>& Registry() {
    static std::vector<UICollider*> all;
    return all;
}
}  // namespace

const std::vector<UICollider*>& UICollider::All() { return Registry(); }

void UICollider::OnEnable() { Registry().push_back(this); }

void UICollider::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void UICollider::ResizeToWidget() {
    // A widget on the object itself wins: a local rectangle of (-50, -20, 150, 20) gives centre
    // (50, 0) and size (200, 40).
    if (const UIWidget* w = GetComponent<UIWidget>()) {
        const Vec4 r = w->localRect();
        center = {(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f};
        size = {r.z - r.x, r.w - r.y};
        return;
    }
    std::vector<UIWidget*> below;
    gameObject().GetComponentsInChildren<UIWidget>(below, true);
    if (below.empty()) return;
    // World corners are brought into this object's space, so the box also fits children that are
    // moved, turned or scaled.
    const Mat4 toLocal = transform().worldToLocalMatrix();
    Vec2 lo(1e30f), hi(-1e30f);
    for (const UIWidget* w : below)
        for (const Vec3& c : w->worldCorners()) {
            const Vec2 p = Vec2(toLocal * Vec4(c, 1));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    center = (lo + hi) * 0.5f;
    size = hi - lo;
}

Vec4 UICollider::rect() const {
    Vec2 c = center, s = size;
    // The widget is read on each call, so a resized widget needs no ResizeToWidget; the stored
    // center and size then play no part.
    if (autoResize) {
        if (const UIWidget* w = GetComponent<UIWidget>()) {
            const Vec4 r = w->localRect();
            c = {(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f};
            s = {r.z - r.x, r.w - r.y};
        }
    }
    return {c.x - s.x * 0.5f, c.y - s.y * 0.5f, c.x + s.x * 0.5f, c.y + s.y * 0.5f};
}

void UICollider::RaycastDepth(int& panelDepth, int& widgetDepth) const {
    const UIPanel* p = gameObject().GetComponentInParent<UIPanel>();
    panelDepth = p ? p->depth() : 0;
    if (const UIWidget* w = GetComponent<UIWidget>()) {
        widgetDepth = w->depth();
        return;
    }
    std::vector<UIWidget*> below;
    gameObject().GetComponentsInChildren<UIWidget>(below);
    int lowest = INT_MAX;
    for (const UIWidget* w : below) lowest = std::min(lowest, w->depth());
    widgetDepth = below.empty() ? 0 : lowest;
}

}  // namespace engine
