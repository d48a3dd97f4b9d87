#pragma once
#include <vector>

#include "engine/scene/Transform.h"

namespace game {

/// Uniform Catmull-Rom spline through control points; `Interp` runs from pts[1] (t = 0) to pts[m-2] (t = 1).
class CRSpline {
public:
    explicit CRSpline(std::vector<engine::Vec3> points) : pts(std::move(points)) {}

    std::vector<engine::Vec3> pts;

    /// The point at t in [0, 1]; needs at least 4 control points (fewer answer the first or zero).
    engine::Vec3 Interp(float t) const;
};

}  // namespace game
