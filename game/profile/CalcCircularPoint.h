#pragma once
#include "engine/scene/Transform.h"

namespace game {

/// Evenly spaced points on a circle around the origin, in the plane across one axis.
class CalcCircularPoint {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    explicit CalcCircularPoint(int count, Axis axis = Axis::Z, float radius = 1.0f);

    /// Offset from the centre of point `index` (angle index × 2π / count, from the first in-plane axis
    /// toward the second): X gives (0, r cos, r sin), Y gives (r cos, 0, r sin), Z gives (r cos, r sin, 0).
    /// Zero with no points or an unknown axis.
    engine::Vec3 CalcCenterOffset(int index) const;

    /// Number of points on the circle.
    int _copyCount;
    float _radius = 1.0f;
    Axis _axis = Axis::Z;
};

}  // namespace game
