/*
 * Turns a named atlas sprite into textured triangles for the widget. The setters return early when
 * nothing changes and otherwise mark the geometry, which makes the base class call `OnFill` at the
 * next rebuild. `OnFill` converts the sprite's pixel rectangle to texture coordinates, opens one
 * draw part and fills it according to the type: a plain rectangle, a grid of up to nine cells, a
 * cut rectangle or a fan of triangles. The sprite is looked up by name on each use, so no pointer
 * to its data is kept.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/UIAtlas.h"

namespace engine {
namespace {

// Maps a point of the rectangle to the matching texture coordinate, so that a partial fill crops
// the picture instead of squeezing it. On an axis without extent the share is 0, which avoids
// dividing by zero and gives the lower coordinate.
Vec2 Along(const Vec4& rect, const Vec4& uv, Vec2 p) {
    const float tx = rect.z > rect.x ? (p.x - rect.x) / (rect.z - rect.x) : 0;
    const float ty = rect.w > rect.y ? (p.y - rect.y) / (rect.w - rect.y) : 0;
    return {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty};
}

/// Where a ray from the rectangle's centre at this angle (radians, 0 = right, counter-clockwise)
/// leaves it.
Vec2 Edge(const Vec4& rect, float angle) {
    const Vec2 c((rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f);
    const Vec2 h((rect.z - rect.x) * 0.5f, (rect.w - rect.y) * 0.5f);
    const Vec2 d(std::cos(angle), std::sin(angle));
    // Distance along the ray to the vertical sides; the nearer of the two distances is where it
    // leaves. For a 100 x 50 rectangle at angle 0, tx is 50 and ty the huge stand-by value for a
    // ray parallel to that side, so the point lies 50 right of the centre.
    const float tx = std::abs(d.x) > 1e-6f ? h.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? h.y / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

}  // namespace

void UISprite::SetAtlas(std::shared_ptr<UIAtlas> a) {
    if (a == atlas_) return;
    atlas_ = std::move(a);
    MarkAsChanged();
}

void UISprite::SetSpriteName(std::string n) {
    if (n == spriteName_) return;
    spriteName_ = std::move(n);
    MarkAsChanged();
}

void UISprite::SetType(UISpriteType t) {
    if (t == type_) return;
    type_ = t;
    MarkAsChanged();
}

void UISprite::SetFillDirection(UIFillDirection d) {
    if (d == fillDirection_) return;
    fillDirection_ = d;
    MarkAsChanged();
}

void UISprite::SetFillAmount(float a) {
    // Clamped before the comparison, so setting 1.5 on a full sprite counts as no change.
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    MarkAsChanged();
}

void UISprite::SetInvert(bool i) {
    if (i == invert_) return;
    invert_ = i;
    MarkAsChanged();
}

const UISpriteData* UISprite::sprite() const { return atlas_ ? atlas_->GetSprite(spriteName_) : nullptr; }

void UISprite::MakePixelPerfect() {
    const UISpriteData* s = sprite();
    if (!s) return;
    // Rounds to the nearest unit: 33 pixels at a pixel size of 0.5 give 16.5, so 17.
    SetDimensions(static_cast<int>(std::lround(static_cast<float>(s->width) * atlas_->pixelSize)),
                  static_cast<int>(std::lround(static_cast<float>(s->height) * atlas_->pixelSize)));
}

void UISprite::OnFill(std::vector<UIDrawPart>& parts) {
    const UISpriteData* s = sprite();
    if (!s || !atlas_->texture) return;
    // In a texture 256 high, a sprite at row 0 with height 64 gets v from 0.75 to 1.
    const float tw = static_cast<float>(atlas_->texture->width()), th = static_cast<float>(atlas_->texture->height());
    // Texture coordinates run from the bottom left; atlas rows from the top.
    const Vec4 uv(static_cast<float>(s->x) / tw, 1.0f - static_cast<float>(s->y + s->height) / th,
                  static_cast<float>(s->x + s->width) / tw, 1.0f - static_cast<float>(s->y) / th);
    Vec4 rect = localRect();
    UIDrawPart& part = parts.emplace_back();
    part.texture = atlas_->texture.get();
    const Vec4 colour = drawColor();
    if (type_ == UISpriteType::Sliced) {
        FillSliced(part, *s, rect, uv);
        return;
    }
    if (type_ == UISpriteType::Filled) {
        // Almost nothing to show: the part added above stays without vertices.
        if (fillAmount_ <= 0.001f) return;
        if (fillDirection_ == UIFillDirection::Radial360) {
            FillRadial(part, rect, uv);
            return;
        }
        // With x from -50 to 50 and a fill of 0.25, the cut keeps -50 to -25, or 25 to 50 when
        // inverted.
        Vec4 cut = rect;
        if (fillDirection_ == UIFillDirection::Horizontal) {
            const float w = (rect.z - rect.x) * fillAmount_;
            if (invert_) cut.x = rect.z - w;
            else cut.z = rect.x + w;
        } else {
            const float h = (rect.w - rect.y) * fillAmount_;
            if (invert_) cut.y = rect.w - h;
            else cut.w = rect.y + h;
        }
        AddRect(part, {cut.x, cut.y}, {cut.z, cut.w}, Along(rect, uv, {cut.x, cut.y}), Along(rect, uv, {cut.z, cut.w}), colour);
        return;
    }
    AddRect(part, {rect.x, rect.y}, {rect.z, rect.w}, {uv.x, uv.y}, {uv.z, uv.w}, colour);
}

void UISprite::FillSliced(UIDrawPart& part, const UISpriteData& s, const Vec4& rect, const Vec4& uv) {
    const float ps = atlas_->pixelSize;
    float l = static_cast<float>(s.borderLeft) * ps, r = static_cast<float>(s.borderRight) * ps;
    float b = static_cast<float>(s.borderBottom) * ps, t = static_cast<float>(s.borderTop) * ps;
    // A widget smaller than its borders squeezes them.
    const float w = rect.z - rect.x, h = rect.w - rect.y;
    if (l + r > w && l + r > 0) {
        // Both borders shrink by the same factor and then meet: 30 + 30 in a width of 40 become 20
        // + 20.
        const float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > h && b + t > 0) {
        const float k = h / (b + t);
        b *= k;
        t *= k;
    }
    const float tw = uv.z - uv.x, th = uv.w - uv.y;
    // Texture borders come from the unsqueezed pixel sizes, so a squeezed border still shows its
    // whole picture. The `max` guards against a sprite of size 0.
    const float ul = tw * static_cast<float>(s.borderLeft) / static_cast<float>(std::max(s.width, 1));
    const float ur = tw * static_cast<float>(s.borderRight) / static_cast<float>(std::max(s.width, 1));
    const float vb = th * static_cast<float>(s.borderBottom) / static_cast<float>(std::max(s.height, 1));
    const float vt = th * static_cast<float>(s.borderTop) / static_cast<float>(std::max(s.height, 1));
    const float xs[4] = {rect.x, rect.x + l, rect.z - r, rect.z};
    const float ys[4] = {rect.y, rect.y + b, rect.w - t, rect.w};
    const float us[4] = {uv.x, uv.x + ul, uv.z - ur, uv.z};
    const float vs[4] = {uv.y, uv.y + vb, uv.w - vt, uv.w};
    const Vec4 colour = drawColor();
    // Cells without width or height are skipped, such as the left column of a sprite with no left
    // border.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                AddRect(part, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, colour);
}

void UISprite::FillRadial(UIDrawPart& part, const Vec4& rect, const Vec4& uv) {
    constexpr float pi = 3.14159265358979f;
    const Vec2 centre((rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f);
    const float start = pi * 0.5f;  // the top
    // Angles grow counter-clockwise, so a clockwise sweep is negative: a fill of 0.25 runs from
    // the top by -pi/2 and ends at the right.
    const float sweep = 2 * pi * fillAmount_ * (invert_ ? 1.0f : -1.0f);  // clockwise unless inverted
    // The corners inside the sweep must be points of the outline, or the fill would cut across them.
    std::vector<float> angles{start};
    const float cornerAngles[4] = {std::atan2(rect.w - centre.y, rect.z - centre.x), std::atan2(rect.w - centre.y, rect.x - centre.x),
                                   std::atan2(rect.y - centre.y, rect.x - centre.x), std::atan2(rect.y - centre.y, rect.z - centre.x)};
    // Each corner is measured from the start in the direction of the sweep. On a square with a
    // sweep of -pi/2, the top right corner is at -pi/4 and is kept; the top left, at pi/4, wraps
    // to -7pi/4 and is dropped.
    for (float a : cornerAngles) {
        float rel = a - start;
        if (sweep < 0) {
            while (rel > 0) rel -= 2 * pi;
            if (rel > sweep) angles.push_back(start + rel);
        } else {
            while (rel < 0) rel += 2 * pi;
            if (rel < sweep) angles.push_back(start + rel);
        }
    }
    angles.push_back(start + sweep);
    // Corners were found in a fixed order, but the fan needs them in sweep order. The start and
    // the end keep their places.
    std::sort(angles.begin() + 1, angles.end() - 1,
              [sweep](float a, float b) { return sweep < 0 ? a > b : a < b; });
    const Vec4 colour = drawColor();
    const UIVertex mid{centre, Along(rect, uv, centre), colour};
    // Neighbouring outline points form a triangle with the centre: a quarter of a square has three
    // points, hence two triangles.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vec2 a = Edge(rect, angles[i]), b = Edge(rect, angles[i + 1]);
        part.vertices.push_back(mid);
        part.vertices.push_back({a, Along(rect, uv, a), colour});
        part.vertices.push_back({b, Along(rect, uv, b), colour});
    }
}

}  // namespace engine
