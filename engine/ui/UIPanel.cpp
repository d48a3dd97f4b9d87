/*
 * Turns the widgets of a panel into triangles in screen pixels, cut to the clip region, and
 * appends them to the batch of the caller. Enabled panels stand in one shared registry, from which
 * the drawing order is sorted on request. Widgets join and leave through `Add` and `Remove`, and
 * the setters merely mark the cached picture as outdated. The work happens in `Emit`, which either
 * replays the cached triangles or has `Rebuild` make them again from the sorted widgets.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

std::vector<UIPanel*>& Registry() {
    static std::vector<UIPanel*> all;
    return all;
}
// Grows with each enabling, so a panel that is disabled and enabled again draws after the others
// of its depth.
std::uint64_t nextOrder = 1;

struct PixelVertex {
    Vec2 p, uv;
    Vec4 c;
};

PixelVertex Lerp(const PixelVertex& a, const PixelVertex& b, float t) {
    return {a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t, a.c + (b.c - a.c) * t};
}

/// Cuts a polygon with the half-plane where coordinate `axis` is on the kept side of `edge`.
void ClipAgainst(std::vector<PixelVertex>& poly, int axis, float edge, bool keepAbove, std::vector<PixelVertex>& tmp) {
    // Walks the edges of the polygon: corners on the kept side stay, and an edge that crosses the
    // line adds the crossing point. `tmp` is only scratch space, passed in so that its memory is
    // reused between cuts.
    tmp.clear();
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PixelVertex& a = poly[i];
        const PixelVertex& b = poly[(i + 1) % n];
        const float da = keepAbove ? a.p[axis] - edge : edge - a.p[axis];
        const float db = keepAbove ? b.p[axis] - edge : edge - b.p[axis];
        if (da >= 0) tmp.push_back(a);
        // The two distances lie on different sides here, so the divisor can't be zero. With `edge`
        // 10, keeping above, and an edge from 4 to 14: da = -6, db = 4, t = 0.6, which gives 10.
        if ((da >= 0) != (db >= 0)) tmp.push_back(Lerp(a, b, da / (da - db)));
    }
    poly.swap(tmp);
}

}  // namespace

const std::vector<UIPanel*>& UIPanel::All() { return Registry(); }

std::vector<UIPanel*> UIPanel::InDrawingOrder(std::uint32_t layerMask) {
    std::vector<UIPanel*> out;
    for (UIPanel* p : Registry())
        if ((layerMask >> (p->gameObject().layer() & 31)) & 1u) out.push_back(p);
    // No two enabled panels share an `order_`, so the result is fully determined although
    // `std::sort` isn't stable.
    std::sort(out.begin(), out.end(), [](const UIPanel* a, const UIPanel* b) {
        return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->order_ < b->order_;
    });
    return out;
}

void UIPanel::OnEnable() {
    order_ = nextOrder++;
    Registry().push_back(this);
    cacheValid_ = false;
    // Widgets below that drew in a panel further up now belong here.
    std::vector<UIWidget*> below;
    gameObject().GetComponentsInChildren<UIWidget>(below);
    for (UIWidget* w : below)
        if (w->live_ && w->panel() != this) w->AttachToPanel();
}

// The widget list is kept, so the panel has its widgets again when it is enabled later.
void UIPanel::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void UIPanel::OnDestroy() {
    OnDisable();
    const std::vector<UIWidget*> mine = widgets_;
    // The widgets point back at their panel; clearing this keeps them from using it after it is
    // gone.
    for (UIWidget* w : mine) w->panel_ = nullptr;
    widgets_.clear();
}

void UIPanel::Add(UIWidget& w) {
    widgets_.push_back(&w);
    OrderChanged();
}

// Taking a widget out leaves the rest in order, so no new sort is needed, only a new picture.
void UIPanel::Remove(UIWidget& w) {
    widgets_.erase(std::remove(widgets_.begin(), widgets_.end(), &w), widgets_.end());
    cacheValid_ = false;
}

void UIPanel::SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    cacheValid_ = false;
}

void UIPanel::SetAlpha(float a) {
    if (a == alpha_) return;
    alpha_ = a;
    cacheValid_ = false;
}

// Multiplies up the chain of panels: 0.5 inside 0.5 gives 0.25. A change further up doesn't touch
// this panel's `cacheValid_`; `Emit` notices it by comparing the product with `cachedAlpha_`.
float UIPanel::finalAlpha() const {
    const UIPanel* parent = parentPanel();
    return alpha_ * (parent ? parent->finalAlpha() : 1.0f);
}

UIPanel* UIPanel::parentPanel() const {
    // The search begins at the parent, otherwise the panel would find itself.
    Transform* up = transform().parent();
    return up ? up->gameObject().GetComponentInParent<UIPanel>() : nullptr;
}

void UIPanel::SetClipping(UIClipping c) {
    clipping_ = c;
    cacheValid_ = false;
}

void UIPanel::SetBaseClipRegion(const Vec4& r) {
    if (r == baseClipRegion_) return;
    baseClipRegion_ = r;
    cacheValid_ = false;
}

void UIPanel::SetClipOffset(const Vec2& o) {
    if (o == clipOffset_) return;
    clipOffset_ = o;
    cacheValid_ = false;
}

void UIPanel::SetWidgetsAreStatic(bool s) {
    static_ = s;
    cacheValid_ = false;
}

Vec4 UIPanel::clipRect() const {
    // A region of (0, 0, 200, 100) with an offset of (0, -30) gives (-100, -80, 100, 20).
    const Vec2 c = Vec2(baseClipRegion_.x, baseClipRegion_.y) + clipOffset_;
    const Vec2 h = Vec2(baseClipRegion_.z, baseClipRegion_.w) * 0.5f;
    return {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
}

bool UIPanel::IsVisible(const Vec3& world) const {
    if (!hasClipping()) return true;
    const Vec3 local = transform().InverseTransformPoint(world);
    const Vec4 r = clipRect();
    return local.x >= r.x && local.x <= r.z && local.y >= r.y && local.y <= r.w;
}

const std::vector<UIWidget*>& UIPanel::widgets() {
    // Sorting waits until the list is asked for, so adding many widgets costs one sort. Whatever
    // changes a widget's depth has to go through `OrderChanged`, or the old order stays.
    if (orderDirty_) {
        orderDirty_ = false;
        std::stable_sort(widgets_.begin(), widgets_.end(), [](const UIWidget* a, const UIWidget* b) {
            return a->depth() != b->depth() ? a->depth() < b->depth() : a->order() < b->order();
        });
    }
    return widgets_;
}

Vec4 UIPanel::PixelClip(const Mat4& toPixels, const Vec4& screen) const {
    if (!hasClipping()) return screen;
    const Vec4 r = clipRect();
    const Mat4 m = toPixels * transform().localToWorldMatrix();
    // Starts inside out, so the first corner sets both ends. For a rotated panel the result is the
    // upright box around its four corners, not the rotated region itself.
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec2& c : {Vec2(r.x, r.y), Vec2(r.z, r.y), Vec2(r.z, r.w), Vec2(r.x, r.w)}) {
        const Vec4 p = m * Vec4(c, 0, 1);
        const Vec2 q = Vec2(p) / (p.w != 0 ? p.w : 1.0f);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    // Outside the viewport a minimum can end up above its maximum; `Rebuild` takes that as nothing
    // to draw.
    return {std::max(lo.x, screen.x), std::max(lo.y, screen.y), std::min(hi.x, screen.z), std::min(hi.y, screen.w)};
}

void UIPanel::Emit(const Mat4& toPixels, const Vec4& screenClip, QuadBatch& out) {
    const float alpha = finalAlpha();
    if (alpha < 0.001f) {
        reused_ = false;
        drawn_ = 0;
        return;
    }
    // `cacheValid_` covers changes reported to this panel; camera movement, viewport and the alpha
    // of outer panels aren't reported and are compared here. A panel that isn't static is rebuilt
    // each time.
    reused_ = static_ && cacheValid_ && toPixels == cachedToPixels_ && alpha == cachedAlpha_ && screenClip == cachedClip_;
    if (!reused_) Rebuild(toPixels, screenClip, alpha);
    for (const QuadBatch::Run& r : cache_.runs())
        out.AddTriangles(r.texture, r.alphaOnly, cache_.vertices().data() + r.first, r.count);
}

void UIPanel::Rebuild(const Mat4& toPixels, const Vec4& screenClip, float alpha) {
    cache_.Clear();
    // Set before the widgets are prepared: a change reported during the build clears it again and
    // leads to another build. It also holds for the early return below, where the empty picture is
    // the valid result.
    cacheValid_ = true;
    cachedToPixels_ = toPixels;
    cachedAlpha_ = alpha;
    cachedClip_ = screenClip;
    drawn_ = 0;
    const Vec4 clip = PixelClip(toPixels, screenClip);
    if (clip.z <= clip.x || clip.w <= clip.y) return;
    std::vector<PixelVertex> poly, tmp;
    std::vector<QuadVertex> tri;
    for (UIWidget* w : widgets()) {
        if (w->alpha() * alpha < 0.001f) continue;
        // Must come before `Geometry`, since a label, for one, makes its picture only when it is
        // drawn.
        w->PrepareDraw();
        const std::vector<UIDrawPart>& parts = w->Geometry();
        const Mat4 m = toPixels * w->transform().localToWorldMatrix();
        bool any = false;
        for (const UIDrawPart& part : parts) {
            // Only whole triangles count: of 8 vertices the first 6 are used.
            const std::size_t n = part.vertices.size() - part.vertices.size() % 3;
            if (n == 0) continue;
            tri.clear();
            Vec2 lo(1e30f), hi(-1e30f);
            for (std::size_t i = 0; i < n; ++i) {
                const UIVertex& v = part.vertices[i];
                const Vec4 p = m * Vec4(v.position, 0, 1);
                const Vec2 q = Vec2(p) / (p.w != 0 ? p.w : 1.0f);
                lo = glm::min(lo, q);
                hi = glm::max(hi, q);
                // Only the panel's alpha is multiplied in here; the vertex colour is otherwise
                // taken as the widget delivers it.
                tri.push_back({q, v.uv, Vec4(Vec3(v.colour), v.colour.a * alpha)});
            }
            // Decided on the box around the whole part; one that merely touches the clip edge
            // counts as outside.
            if (hi.x <= clip.x || lo.x >= clip.z || hi.y <= clip.y || lo.y >= clip.w) continue;
            any = true;
            if (lo.x >= clip.x && hi.x <= clip.z && lo.y >= clip.y && hi.y <= clip.w) {
                cache_.AddTriangles(part.texture, part.alphaOnly, tri.data(), tri.size());
                continue;
            }
            // Partly outside the clip region: cut each triangle and fan the rest.
            for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
                poly.clear();
                for (std::size_t k = 0; k < 3; ++k) poly.push_back({tri[i + k].position, tri[i + k].uv, tri[i + k].colour});
                ClipAgainst(poly, 0, clip.x, true, tmp);
                ClipAgainst(poly, 0, clip.z, false, tmp);
                ClipAgainst(poly, 1, clip.y, true, tmp);
                ClipAgainst(poly, 1, clip.w, false, tmp);
                // Each of the four cuts can add a corner, so a triangle may become a polygon of up
                // to seven. It stays convex, so a fan from corner 0 covers it: five corners give
                // three triangles, fewer than three give none.
                for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
                    const QuadVertex fan[3] = {{poly[0].p, poly[0].uv, poly[0].c},
                                               {poly[k].p, poly[k].uv, poly[k].c},
                                               {poly[k + 1].p, poly[k + 1].uv, poly[k + 1].c}};
                    cache_.AddTriangles(part.texture, part.alphaOnly, fan, 3);
                }
            }
        }
        if (any) ++drawn_;
    }
}

}  // namespace engine
