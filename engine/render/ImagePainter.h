#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Draws smooth-edged shapes into a picture, for art made at start-up (icons, buttons). Coordinates are
/// pixels from the picture's top-left corner, y down; colours are RGBA in [0, 1] and blend over what is
/// there ("source over").
class ImagePainter {
public:
    explicit ImagePainter(Image& image) : image_(image) {}

    void Clear(const Vec4& colour = Vec4(0.0f));
    void FillCircle(Vec2 centre, float radius, const Vec4& colour);
    /// A ring between the two radii.
    void FillRing(Vec2 centre, float outerRadius, float innerRadius, const Vec4& colour);
    /// A rectangle with rounded corners (radius 0: square corners).
    void FillRoundedRect(Vec2 min, Vec2 max, float radius, const Vec4& colour);
    /// The same with a vertical gradient from `top` to `bottom`.
    void FillRoundedRectGradient(Vec2 min, Vec2 max, float radius, const Vec4& top, const Vec4& bottom);
    /// Any simple polygon (even-odd rule), edges smoothed by supersampling.
    void FillPolygon(const std::vector<Vec2>& points, const Vec4& colour);
    /// A thick line with round ends.
    void StrokeLine(Vec2 from, Vec2 to, float width, const Vec4& colour);

private:
    /// Pixels [x0, x1] x [y0, y1] that lie in the picture (empty when x0 > x1 or y0 > y1).
    struct Span {
        int x0, x1, y0, y1;
    };
    Span Clip(int x0, int x1, int y0, int y1) const;
    std::uint8_t* Pixel(int x, int y);
    Image& image_;
};

}  // namespace engine
