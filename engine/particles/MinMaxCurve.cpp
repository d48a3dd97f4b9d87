/*
 * Computes, scales and compares a value that has four forms, chosen by `mode`. Each constructor
 * sets the mode and the fields it needs, leaving the others at their defaults. `Evaluate` and
 * equality look only at the fields of the current mode, whereas `Scaled` treats all forms alike.
 */
#include "engine/particles/MinMaxCurve.h"

#include <utility>

namespace engine {
namespace {
// Exact comparison without tolerance: the smallest change to a key's time, value or tangents makes
// the curves differ.
bool SameKeys(const AnimationCurve& a, const AnimationCurve& b) {
    if (a.length() != b.length()) return false;
    for (int i = 0; i < a.length(); ++i) {
        const Keyframe &x = a[i], &y = b[i];
        if (x.time != y.time || x.value != y.value || x.inTangent != y.inTangent || x.outTangent != y.outTangent)
            return false;
    }
    return true;
}
// `t` is not clamped: from 2 to 6, 0.5 gives 4 and 1.5 gives 8.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

MinMaxCurve::MinMaxCurve(float c) : constant(c) {}

MinMaxCurve::MinMaxCurve(float min, float max)
    : mode(MinMaxCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve c)
    : mode(MinMaxCurveMode::Curve), curveMultiplier(multiplier), curve(std::move(c)) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
    : mode(MinMaxCurveMode::TwoCurves),
      curveMultiplier(multiplier),
      curveMin(std::move(min)),
      curveMax(std::move(max)) {}

// Draws nothing itself: the caller supplies the random number as `lerp`, so the same arguments
// give the same value.
float MinMaxCurve::Evaluate(float time, float lerp) const {
    switch (mode) {
        case MinMaxCurveMode::Constant:
            return constant;
        case MinMaxCurveMode::TwoConstants:
            return Lerp(constantMin, constantMax, lerp);
        case MinMaxCurveMode::Curve:
            return curve.Evaluate(time) * curveMultiplier;
        case MinMaxCurveMode::TwoCurves:
            // The multiplier applies after blending: curve values 2 and 4 with `lerp` 0.25 and
            // multiplier 10 give 2.5 × 10 = 25.
            return Lerp(curveMin.Evaluate(time), curveMax.Evaluate(time), lerp) * curveMultiplier;
    }
    // Reached only if `mode` holds a value outside the enumeration.
    return 0.0f;
}

// Scales the fields of every mode, so the result stays right if its mode is switched later. The
// keys stay untouched because the multiplier already carries the factor for both curve forms.
MinMaxCurve MinMaxCurve::Scaled(float factor) const {
    MinMaxCurve out = *this;
    out.constant *= factor;
    out.constantMin *= factor;
    out.constantMax *= factor;
    out.curveMultiplier *= factor;
    return out;
}

// Compares form, not outcome: a constant 3 differs from two constants 3 and 3, though both
// evaluate to 3. Leftover values in unused fields are ignored.
bool MinMaxCurve::operator==(const MinMaxCurve& o) const {
    if (mode != o.mode) return false;
    switch (mode) {
        case MinMaxCurveMode::Constant:
            return constant == o.constant;
        case MinMaxCurveMode::TwoConstants:
            return constantMin == o.constantMin && constantMax == o.constantMax;
        case MinMaxCurveMode::Curve:
            return curveMultiplier == o.curveMultiplier && SameKeys(curve, o.curve);
        case MinMaxCurveMode::TwoCurves:
            return curveMultiplier == o.curveMultiplier && SameKeys(curveMin, o.curveMin) &&
                   SameKeys(curveMax, o.curveMax);
    }
    return false;
}

}  // namespace engine
