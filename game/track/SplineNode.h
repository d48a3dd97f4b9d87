#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

/// One node of an authored cubic Bezier path: a point with a forward and a backward handle in its own
/// local space. Nodes linked forward (`next`) and backward (`last`) make a piecewise cubic curve; the
/// segment after a node runs from it, through its forward handle and the next node's backward handle, to
/// the next node. The running game's track paths do not use these; they serve authoring.
class SplineNode final : public engine::Component {
public:
    SplineNode* next = nullptr;
    SplineNode* last = nullptr;
    /// Kept with the node; nothing reads it.
    SplineNode* side = nullptr;
    engine::Vec3 cpNext{3, 0, 0};
    engine::Vec3 cpLast{-3, 0, 0};
    bool LockControlPoints = true;
    bool LockNormalization = true;
    static constexpr int CURVE_RESOLUTION = 25;

    /// Neighbours linked to a destroyed node read it as none.
    void OnDestroy() override;

    /// The node's world position.
    engine::Vec3 Pos() const;
    /// The forward handle in world space.
    engine::Vec3 NextPos() const;
    /// The backward handle in world space.
    engine::Vec3 LastPos() const;

    /// The cubic Bezier from p1 (t = 0) to p2 (t = 1) with the control points c1 and c2.
    static engine::Vec3 Bezier(const engine::Vec3& p1, const engine::Vec3& c1, const engine::Vec3& c2,
                               const engine::Vec3& p2, float t);
    static float Bezier(float a, float b, float c, float d, float t);
    /// The derivative of that curve with respect to t.
    static engine::Vec3 BezierTangent(const engine::Vec3& p1, const engine::Vec3& c1, const engine::Vec3& c2,
                                      const engine::Vec3& p2, float t);
    static float BezierTangent(float a, float b, float c, float d, float t);
    /// The segment from `node1` to `node2`, whether or not they are linked.
    static engine::Vec3 Bezier(const SplineNode& node1, const SplineNode& node2, float t);
    static engine::Vec3 BezierTangent(const SplineNode& node1, const SplineNode& node2, float t);

    /// The segment to `next` in world space; without a `next`, the node's own position.
    engine::Vec3 Bezier(float t) const;
    /// Its derivative; without a `next` there is no curve, so no direction: zero.
    engine::Vec3 BezierTangent(float t) const;
    /// The same segment in this node's local space (so its start is the origin); without a `next`, the
    /// node's own position there: the origin.
    engine::Vec3 LocalBezier(float t) const;

    /// Links `node1` forward to `node2` and `node2` back to `node1`.
    static void Connect(SplineNode& node1, SplineNode& node2);
    void Connect(SplineNode& nxt) { Connect(*this, nxt); }

    /// Makes a node three units on from this one, along the forward handle's direction taken as a world
    /// direction, with this node's rotation, parent and handles, linked after this node.
    SplineNode& CreateNew();

    /// With a `next`: the forward handle keeps its direction and gets the length distance to `next` / pi.
    void NormalizeFront();
    /// With a `last`: the same for the backward handle and the distance to `last`.
    void NormalizeBack();
    /// The forward handle turns opposite the backward one, keeping its length.
    void FrontMatchBack();
    /// The backward handle turns opposite the forward one, keeping its length.
    void BackMatchFront();
};

}  // namespace game
