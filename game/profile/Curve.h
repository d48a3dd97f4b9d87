#pragma once
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Transform.h"

namespace game {

/// A key-framed path in three dimensions: one scalar curve per axis, each holding its first and last value
/// outside its keys.
class Curve {
public:
    /// Adds the key (flat tangents) to each axis and widens `min`/`max` to include `t`. An axis that
    /// already has a key at `t` keeps its old one.
    void AddKey(float t, const engine::Vec3& value);
    /// As above with explicit tangents per axis.
    void AddKey(float t, const engine::Vec3& value, const engine::Vec3& inTangent, const engine::Vec3& outTangent);
    /// Replaces key `index` of each axis (flat tangents); `min`/`max` are not changed.
    void MoveKey(int index, float t, const engine::Vec3& value);
    void MoveKey(int index, float t, const engine::Vec3& value, const engine::Vec3& inTangent,
                 const engine::Vec3& outTangent);
    /// Smooths the tangents of key `index` of each axis (see `engine::AnimationCurve::SmoothTangents`).
    void SmoothTangents(int index, float weight);
    engine::Vec3 Evaluate(float t) const;
    /// Editor aid only: this build has no editor drawing layer, so nothing is drawn.
    void DrawGizmos(const engine::Vec4& colour) const;

    engine::AnimationCurve curveX;
    engine::AnimationCurve curveY;
    engine::AnimationCurve curveZ;
    /// Smallest key time added (+infinity before the first key).
    float min = std::numeric_limits<float>::infinity();
    /// Largest key time added (-infinity before the first key).
    float max = -std::numeric_limits<float>::infinity();
};

}  // namespace game
