#pragma once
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
    void Blend(int x, int y, const Vec4& colour, float coverage);
    Image& image_;
};

}  // namespace engine
