/*
 * Holds a widget's rectangle, colour and depth, and caches its triangles until a change. Enabling
 * attaches it to a panel, and disabling or destroying detaches it. Changes to look or size go
 * through `MarkAsChanged`, which also tells the panel; `Geometry` then calls `OnFill` once and
 * keeps the result.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"

namespace engine {
namespace {
std::uint64_t nextOrder = 1;
}

Vec2 UIWidget::PivotOffset(UIPivot p) {
    switch (p) {
        case UIPivot::TopLeft: return {0, 1};
        case UIPivot::Top: return {0.5f, 1};
        case UIPivot::TopRight: return {1, 1};
        case UIPivot::Left: return {0, 0.5f};
        case UIPivot::Center: return {0.5f, 0.5f};
        case UIPivot::Right: return {1, 0.5f};
        case UIPivot::BottomLeft: return {0, 0};
        case UIPivot::Bottom: return {0.5f, 0};
        case UIPivot::BottomRight: return {1, 0};
    }
    return {0.5f, 0.5f};
}

void UIWidget::OnEnable() {
    // Taken anew at each enabling, so a widget enabled again comes after its equals in depth.
    order_ = nextOrder++;
    live_ = true;
    AttachToPanel();
}

void UIWidget::OnDisable() {
    live_ = false;
    DetachFromPanel();
}

void UIWidget::OnDestroy() {
    live_ = false;
    DetachFromPanel();
}

void UIWidget::AttachToPanel() {
    // Panels that are inactive or disabled are passed over in favour of their parent panels.
    UIPanel* p = gameObject().GetComponentInParent<UIPanel>();
    while (p && !p->isActiveAndEnabled()) p = p->parentPanel();
    if (p == panel_) return;
    // Must come before `panel_` changes, since it removes the widget from the old panel.
    DetachFromPanel();
    panel_ = p;
    if (panel_) panel_->Add(*this);
}

void UIWidget::DetachFromPanel() {
    // Clearing the pointer makes a second call, as from `OnDisable` and then `OnDestroy`, do
    // nothing.
    if (panel_) panel_->Remove(*this);
    panel_ = nullptr;
}

void UIWidget::MarkAsChanged() {
    changed_ = true;
    if (panel_) panel_->WidgetChanged();
}

void UIWidget::SetColor(const Vec4& c) {
    if (c == color_) return;
    color_ = c;
    MarkAsChanged();
}

void UIWidget::SetAlpha(float a) { SetColor(Vec4(Vec3(color_), a)); }

float UIWidget::finalAlpha() const { return color_.a * (panel_ ? panel_->finalAlpha() : 1.0f); }

void UIWidget::SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    // Depth affects sorting and not the triangles, so the geometry stays valid.
    if (panel_) panel_->OrderChanged();
}

void UIWidget::SetDimensions(int w, int h) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    MarkAsChanged();
}

void UIWidget::SetPivot(UIPivot p) {
    if (p == pivot_) return;
    pivot_ = p;
    MarkAsChanged();
}

Vec4 UIWidget::localRect() const {
    const Vec2 o = pivotOffset();
    // A 100 x 40 widget with a top left pivot, offset (0, 1), spans x 0 to 100 and y -40 to 0.
    const float x0 = -o.x * static_cast<float>(width_), y0 = -o.y * static_cast<float>(height_);
    return {x0, y0, x0 + static_cast<float>(width_), y0 + static_cast<float>(height_)};
}

std::array<Vec3, 4> UIWidget::worldCorners() const {
    const Vec4 r = localRect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.w, 0}), t.TransformPoint({r.z, r.w, 0}),
            t.TransformPoint({r.z, r.y, 0})};
}

const std::vector<UIDrawPart>& UIWidget::Geometry() {
    if (changed_) {
        // Cleared before the fill, so a change marked during `OnFill` leads to another rebuild at
        // the next call.
        changed_ = false;
        geometry_.clear();
        OnFill(geometry_);
    }
    return geometry_;
}

void UIWidget::AddRect(UIDrawPart& part, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Vec4& c) {
    const UIVertex a{{min.x, min.y}, {uvMin.x, uvMin.y}, c}, b{{max.x, min.y}, {uvMax.x, uvMin.y}, c},
        d{{max.x, max.y}, {uvMax.x, uvMax.y}, c}, e{{min.x, max.y}, {uvMin.x, uvMax.y}, c};
    // Two triangles share the diagonal from the minimum to the maximum corner; vertices are
    // repeated because parts have no indices.
    part.vertices.insert(part.vertices.end(), {a, b, d, a, d, e});
}

}  // namespace engine
