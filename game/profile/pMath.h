#pragma once

namespace game {

/// Shaping functions of one variable.
class pMath {
public:
    /// 0 at x <= 0 and x >= 1, rising smoothly to 1 at x = 0.5 (smooth step of 1 - 2|x - 0.5|).
    static float Bell(float x);
    /// Maps x from [xFrom, xTo] onto [yFrom, yTo], clamped to the ends. With xFrom == xTo it is a step:
    /// yTo from xTo on, yFrom below it.
    static float Lerp(float xFrom, float xTo, float x, float yFrom, float yTo);
    /// Square wave of period 1: 1 on the upper half of each period, 0 on the lower half.
    static float Square(float x);
};

}  // namespace game
