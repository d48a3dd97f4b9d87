/*
 * Turns a point's index into an angle and places it on the circle across the chosen axis.
 */
#include "game/profile/CalcCircularPoint.h"

#include <cmath>
#include <numbers>

namespace game {

CalcCircularPoint::CalcCircularPoint(int count, Axis axis, float radius)
    : _copyCount(count), _radius(radius), _axis(axis) {}

engine::Vec3 CalcCircularPoint::CalcCenterOffset(int index) const {
    // No points: the angle would be a division by zero.
    if (_copyCount <= 0) return engine::Vec3(0.0f);
    // With 4 points, radius 2 and axis Z, index 1 gives about (0, 2, 0); index 4 lands on point 0
    // again.
    const double a = index * 2.0 * std::numbers::pi / _copyCount;
    const float c = _radius * static_cast<float>(std::cos(a));
    const float s = _radius * static_cast<float>(std::sin(a));
    switch (_axis) {
        case Axis::X: return {0.0f, c, s};
        case Axis::Y: return {c, 0.0f, s};
        case Axis::Z: return {c, s, 0.0f};
    }
    return engine::Vec3(0.0f);
}

}  // namespace game
