#pragma once
#include "engine/anim/AnimationCurve.h"

namespace engine {

/// Which parts of a `MinMaxCurve` give its value.
enum class MinMaxCurveMode { Constant, TwoConstants, Curve, TwoCurves };

/// A value that may vary over a particle system's cycle and between draws: a constant, a random value
/// between two constants, a curve times a multiplier, or a random value between two curves times the
/// multiplier. A value type: read, change and write back as a whole.
class MinMaxCurve {
public:
    /// A constant (implicit, so a plain number can be assigned).
    MinMaxCurve(float constant = 0.0f);
    /// A random value between two constants.
    MinMaxCurve(float min, float max);
    /// A curve scaled by a multiplier.
    MinMaxCurve(float multiplier, AnimationCurve curve);
    /// A random value between two curves, scaled by a multiplier.
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max);

    MinMaxCurveMode mode = MinMaxCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f, constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    AnimationCurve curve;
    AnimationCurve curveMin, curveMax;

    /// The value at `time` (the system's cycle position, 0 to 1) for the draw `lerp` (0: the lower
    /// bound, 1: the upper; ignored by the single modes).
    float Evaluate(float time, float lerp = 0.5f) const;
    /// The same shape with every value times `factor` (constants, or the curve multiplier).
    MinMaxCurve Scaled(float factor) const;

    /// Equal when the modes match and so do the parts that the mode uses.
    bool operator==(const MinMaxCurve& other) const;
};

}  // namespace engine
