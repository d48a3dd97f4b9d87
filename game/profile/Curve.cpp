/*
 * Keeps a three-dimensional path as three scalar curves, sending the x, y and z part of a key and
 * its tangents to the matching axis. The short overloads supply zero tangents and hand on to the
 * full ones. Evaluate samples the three curves at one time and joins the results.
 */
#include "game/profile/Curve.h"

#include <algorithm>

namespace game {

void Curve::AddKey(float t, const engine::Vec3& value) { AddKey(t, value, engine::Vec3(0.0f), engine::Vec3(0.0f)); }

void Curve::AddKey(float t, const engine::Vec3& value, const engine::Vec3& inTangent,
                   const engine::Vec3& outTangent) {
    // The shared time makes the three curves take or skip a key together, which keeps `index` in
    // step across them.
    curveX.AddKey({t, value.x, inTangent.x, outTangent.x});
    curveY.AddKey({t, value.y, inTangent.y, outTangent.y});
    curveZ.AddKey({t, value.z, inTangent.z, outTangent.z});
    min = std::min(min, t);
    max = std::max(max, t);
}

void Curve::MoveKey(int index, float t, const engine::Vec3& value) {
    MoveKey(index, t, value, engine::Vec3(0.0f), engine::Vec3(0.0f));
}

void Curve::MoveKey(int index, float t, const engine::Vec3& value, const engine::Vec3& inTangent,
                    const engine::Vec3& outTangent) {
    curveX.MoveKey(index, {t, value.x, inTangent.x, outTangent.x});
    curveY.MoveKey(index, {t, value.y, inTangent.y, outTangent.y});
    curveZ.MoveKey(index, {t, value.z, inTangent.z, outTangent.z});
}

void Curve::SmoothTangents(int index, float weight) {
    curveX.SmoothTangents(index, weight);
    curveY.SmoothTangents(index, weight);
    curveZ.SmoothTangents(index, weight);
}

engine::Vec3 Curve::Evaluate(float t) const { return {curveX.Evaluate(t), curveY.Evaluate(t), curveZ.Evaluate(t)}; }

void Curve::DrawGizmos(const engine::Vec4& /*colour*/) const {}

}  // namespace game
