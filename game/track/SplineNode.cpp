#include "game/track/SplineNode.h"

#include <glm/geometric.hpp>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

using engine::Vec3;

namespace {

/// The unit vector along `v`; a vector too short to have a direction gives zero rather than NaN, so a
/// handle pulled onto its node stays there.
Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0.0f);
}

/// The cubic through p1 and p2 with handles c1 and c2, in its expanded form, and its derivative: one body
/// for points and for single numbers.
template <class T>
T Cubic(const T& p1, const T& c1, const T& c2, const T& p2, float t) {
    return p1 + t * (3.0f * c1 - 3.0f * p1) + t * t * (3.0f * p1 - 6.0f * c1 + 3.0f * c2) +
           t * t * t * (3.0f * c1 - 3.0f * c2 + p2 - p1);
}

template <class T>
T CubicTangent(const T& p1, const T& c1, const T& c2, const T& p2, float t) {
    return 3.0f * (c1 - p1) + t * (6.0f * p1 - 12.0f * c1 + 6.0f * c2) + t * t * (9.0f * c1 - 9.0f * c2 + 3.0f * p2 - 3.0f * p1);
}

}  // namespace

void SplineNode::OnDestroy() {
    if (next && next->last == this) next->last = nullptr;
    if (last && last->next == this) last->next = nullptr;
    next = last = nullptr;
}

Vec3 SplineNode::Pos() const { return transform().position(); }
Vec3 SplineNode::NextPos() const { return transform().TransformPoint(cpNext); }
Vec3 SplineNode::LastPos() const { return transform().TransformPoint(cpLast); }

Vec3 SplineNode::Bezier(const Vec3& p1, const Vec3& c1, const Vec3& c2, const Vec3& p2, float t) {
    return Cubic(p1, c1, c2, p2, t);
}

float SplineNode::Bezier(float a, float b, float c, float d, float t) { return Cubic(a, b, c, d, t); }

Vec3 SplineNode::BezierTangent(const Vec3& p1, const Vec3& c1, const Vec3& c2, const Vec3& p2, float t) {
    return CubicTangent(p1, c1, c2, p2, t);
}

float SplineNode::BezierTangent(float a, float b, float c, float d, float t) { return CubicTangent(a, b, c, d, t); }

Vec3 SplineNode::Bezier(const SplineNode& node1, const SplineNode& node2, float t) {
    return Bezier(node1.Pos(), node1.NextPos(), node2.LastPos(), node2.Pos(), t);
}

Vec3 SplineNode::BezierTangent(const SplineNode& node1, const SplineNode& node2, float t) {
    return BezierTangent(node1.Pos(), node1.NextPos(), node2.LastPos(), node2.Pos(), t);
}

Vec3 SplineNode::Bezier(float t) const { return next ? Bezier(*this, *next, t) : Pos(); }

Vec3 SplineNode::BezierTangent(float t) const { return next ? BezierTangent(*this, *next, t) : Vec3(0.0f); }

Vec3 SplineNode::LocalBezier(float t) const {
    if (!next) return Vec3(0.0f);
    // The next node's handle and position are brought into this node's space: the curve is then the
    // world segment seen from this node.
    const engine::Transform& self = transform();
    return Bezier(Vec3(0.0f), cpNext, self.InverseTransformPoint(next->LastPos()), self.InverseTransformPoint(next->Pos()),
                  t);
}

void SplineNode::Connect(SplineNode& node1, SplineNode& node2) {
    node1.next = &node2;
    node2.last = &node1;
}

SplineNode& SplineNode::CreateNew() {
    const engine::Transform& self = transform();
    engine::GameObject& o = gameObject().scene().CreateObject("SplineNode", self.parent());
    // The handle's local direction is used as a world direction here, as the authoring tool always did.
    o.transform().SetPositionAndRotation(Pos() + Normalized(cpNext) * 3.0f, self.rotation());
    SplineNode& node = o.AddComponent<SplineNode>();
    Connect(node);
    node.cpNext = cpNext;
    node.cpLast = cpLast;
    return node;
}

void SplineNode::NormalizeFront() {
    if (next) cpNext = Normalized(cpNext) * glm::length(next->Pos() - Pos()) / std::numbers::pi_v<float>;
}

void SplineNode::NormalizeBack() {
    if (last) cpLast = Normalized(cpLast) * glm::length(last->Pos() - Pos()) / std::numbers::pi_v<float>;
}

void SplineNode::FrontMatchBack() { cpNext = -Normalized(cpLast) * glm::length(cpNext); }

void SplineNode::BackMatchFront() { cpLast = -Normalized(cpNext) * glm::length(cpLast); }

}  // namespace game
