/*
 * Answers geometric queries on world-space solids: bounds, nearest point, containment, ray hits,
 * contact, overlap and sweeps. `ContactOf` is the hub: it finds the nearest points of two cores
 * through the segment-segment or segment-box helper, then takes the radii off their distance.
 * `Overlaps` reads the sign of that gap, except for two boxes, which get a separating-axis test.
 * `Sweep` calls `ContactOf` again and again while it advances along the motion. No state is kept
 * between calls.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-12f;

// Returns the fraction along a-b nearest to `p`, clamped to the ends. A segment without length,
// such as a sphere's core, answers 0 instead of dividing by zero.
float ClosestOnSegment(const Vec3& a, const Vec3& b, const Vec3& p) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 <= kTiny) return 0.0f;
    return std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Closest points of segments p1-q1 and p2-q2.
void ClosestSegmentSegment(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, Vec3& c1, Vec3& c2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        s = t = 0.0f;
    } else if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // `denom` is a * e times the squared sine of the angle between the segments, so it
            // vanishes when they are parallel. Any s is then an equally good start and 0 is taken.
            // Scaling the threshold by a * e keeps the test independent of the segments' lengths.
            s = denom > kTiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t has to be clamped to an end of the second segment, the earlier s no longer
            // belongs to it. It is solved again as the point of the first segment nearest to that
            // end.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Segment a + s * e (s in [0, 1]) against the box [-h, h], in the box's frame. The squared distance of
// a point to the box is a convex piecewise quadratic in s whose pieces end where the point crosses a
// face plane; each piece is minimised in closed form.
void ClosestSegmentBox(const Vec3& a, const Vec3& e, const Vec3& h, float& bestS, Vec3& boxPoint) {
    // Eight slots suffice: the two ends, plus at most two face crossings on each of three axes.
    float breaks[8];
    int n = 0;
    breaks[n++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(e[i]) <= kTiny) continue;
        for (float bound : {-h[i], h[i]}) {
            const float s = (bound - a[i]) / e[i];
            if (s > 0.0f && s < 1.0f) breaks[n++] = s;
        }
    }
    breaks[n++] = 1.0f;
    // At most eight values: an insertion sort (std::sort's unrolled threshold trips -Warray-bounds here).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
    float best = INFINITY;
    bestS = 0.0f;
    for (int k = 0; k + 1 < n; ++k) {
        const float s0 = breaks[k], s1 = breaks[k + 1];
        // No face plane is crossed inside a piece, so its midpoint tells which faces the whole
        // piece lies beyond. Only those axes add to the squared distance qa * s^2 + qb * s +
        // constant, whose minimum is at -qb / (2 * qa). With a = (-3, 2, 0), e = (6, 0, 0) and h =
        // (1, 1, 1), the first piece is [0, 1/3]: qa = 36, qb = -24, so s = 1/3 and the box point
        // is (-1, 1, 0).
        const float mid = 0.5f * (s0 + s1);
        float qa = 0.0f, qb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float p = a[i] + mid * e[i];
            float bound;
            if (p < -h[i])
                bound = -h[i];
            else if (p > h[i])
                bound = h[i];
            else
                continue;
            const float c = a[i] - bound;
            qa += e[i] * e[i];
            qb += 2.0f * c * e[i];
        }
        // With qa near zero the distance is constant over the piece, so its start is as good as
        // any other point.
        float s = qa > kTiny ? std::clamp(-qb / (2.0f * qa), s0, s1) : s0;
        const Vec3 p = a + e * s;
        const Vec3 d = p - glm::clamp(p, -h, h);
        const float dist2 = glm::dot(d, d);
        if (dist2 < best) {
            best = dist2;
            bestS = s;
        }
    }
    boxPoint = glm::clamp(a + e * bestS, -h, h);
}

// Falls back to +Y when `preferred` is too short to give a direction, so callers get a unit vector
// even for coincident centres.
Vec3 AnyNormal(const Vec3& preferred) {
    const float len = glm::length(preferred);
    return len > 1e-9f ? preferred / len : Vec3(0, 1, 0);
}

// Relies on `d` having unit length, which makes the quadratic's leading coefficient 1. From 5
// units in front of a sphere of radius 1, b = -5 and cc = 24, so disc = 1 and t = 4. An origin
// inside the sphere gives t = 0.
bool RaySphere(const Vec3& o, const Vec3& d, const Vec3& c, float r, float& t) {
    const Vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

}  // namespace

WorldShape WorldShape::Sphere(const Vec3& centre, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.a = s.b = centre;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Capsule(const Vec3& a, const Vec3& b, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Box(const Vec3& centre, const glm::mat3& axes, const Vec3& half) {
    WorldShape s;
    s.kind = Kind::Box;
    s.a = s.b = centre;
    s.axes = axes;
    s.half = half;
    return s;
}

Bounds WorldShape::Aabb() const {
    if (kind == Kind::Box) {
        Vec3 ext(0.0f);
        // The reach along a world axis is the sum of what the three half axes project onto it. A
        // box with half extents of 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along
        // x.
        for (int j = 0; j < 3; ++j) ext += glm::abs(axes[j]) * half[j];
        return {a - ext, a + ext};
    }
    return {glm::min(a, b) - Vec3(radius), glm::max(a, b) + Vec3(radius)};
}

Vec3 WorldShape::ClosestPoint(const Vec3& p) const {
    if (kind == Kind::Box) {
        // The axes are orthonormal, so the transpose is the inverse and takes `p` into the box's
        // frame, where clamping finds the nearest point.
        const Vec3 local = glm::transpose(axes) * (p - a);
        return a + axes * glm::clamp(local, -half, half);
    }
    const Vec3 core = a + (b - a) * ClosestOnSegment(a, b, p);
    const Vec3 d = p - core;
    const float len = glm::length(d);
    // A point lying on the core has len = 0 and leaves through the first branch, before the
    // division.
    return len <= radius ? p : core + d * (radius / len);
}

bool WorldShape::ContainsStrictly(const Vec3& p) const {
    if (kind == Kind::Box) {
        const Vec3 local = glm::abs(glm::transpose(axes) * (p - a));
        return local.x < half.x && local.y < half.y && local.z < half.z;
    }
    const Vec3 core = a + (b - a) * ClosestOnSegment(a, b, p);
    const Vec3 d = p - core;
    return glm::dot(d, d) < radius * radius;
}

bool WorldShape::Raycast(const Vec3& o, const Vec3& d, float maxDistance, float& t, Vec3& normal) const {
    if (ContainsStrictly(o)) return false;
    if (kind == Kind::Box) {
        const glm::mat3 inv = glm::transpose(axes);
        const Vec3 lo = inv * (o - a), ld = inv * d;
        // Slab test: `tmin` gathers the latest entry and `tmax` the earliest exit over the three
        // axes. The ray meets the box only while entry does not come after exit.
        float tmin = 0.0f, tmax = maxDistance;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to a slab never crosses its planes, so it either misses outright or
            // is not limited by this axis.
            if (std::abs(ld[i]) < 1e-12f) {
                if (lo[i] < -half[i] || lo[i] > half[i]) return false;
                continue;
            }
            float t1 = (-half[i] - lo[i]) / ld[i], t2 = (half[i] - lo[i]) / ld[i];
            if (t1 > t2) std::swap(t1, t2);
            // The first entry may equal 0, so a ray starting on a face and heading inwards hits at
            // once. Later axes must enter strictly later, so a tie at an edge keeps the lower
            // axis.
            if (axis < 0 ? t1 >= tmin : t1 > tmin) {
                tmin = t1;
                axis = i;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        // Every entry lies behind the origin, as when the ray starts on a face and heads outwards.
        if (axis < 0) return false;
        t = tmin;
        normal = axes[axis] * (ld[axis] > 0.0f ? -1.0f : 1.0f);
        return true;
    }
    // A capsule is the union of two spheres and a cylinder. As the origin is not strictly inside,
    // the earliest entry into any of them is the first crossing of the whole surface.
    float best = INFINITY;
    Vec3 bestNormal(0.0f);
    float ts;
    if (RaySphere(o, d, a, radius, ts) && ts < best) {
        best = ts;
        bestNormal = (o + d * ts - a) / radius;
    }
    if (kind == Kind::Capsule) {
        if (RaySphere(o, d, b, radius, ts) && ts < best) {
            best = ts;
            bestNormal = (o + d * ts - b) / radius;
        }
        const Vec3 axis = b - a;
        const float len = glm::length(axis);
        if (len > 1e-9f) {
            const Vec3 u = axis / len;
            const Vec3 m = o - a;
            // Removing the part along the axis leaves a ray against a circle in the plane across
            // it. A ray along the axis has qa near zero and is left to the caps.
            const Vec3 mp = m - u * glm::dot(m, u), dp = d - u * glm::dot(d, u);
            const float qa = glm::dot(dp, dp), qb = 2.0f * glm::dot(mp, dp), qc = glm::dot(mp, mp) - radius * radius;
            const float disc = qb * qb - 4.0f * qa * qc;
            if (qa > 1e-12f && disc >= 0.0f) {
                const float tc = (-qb - std::sqrt(disc)) / (2.0f * qa);
                const float along = glm::dot(m + d * tc, u);
                // Hits beyond either end lie on the infinite cylinder but not on the capsule; the
                // cap spheres cover those ends.
                if (tc >= 0.0f && along >= 0.0f && along <= len && tc < best) {
                    best = tc;
                    bestNormal = (mp + dp * tc) / radius;
                }
            }
        }
    }
    if (best > maxDistance) return false;
    t = best;
    normal = glm::normalize(bestNormal);
    return true;
}

ShapeContact ContactOf(const WorldShape& seg, const Vec3& offset, const WorldShape& other) {
    ShapeContact c;
    const Vec3 a = seg.a + offset, b = seg.b + offset;
    if (other.kind != WorldShape::Kind::Box) {
        Vec3 c1, c2;
        ClosestSegmentSegment(a, b, other.a, other.b, c1, c2);
        const Vec3 d = c1 - c2;
        const float len = glm::length(d);
        // Crossing cores have no direction between their nearest points, so the line between their
        // midpoints stands in.
        c.normal = len > 1e-9f ? d / len : AnyNormal((a + b) * 0.5f - (other.a + other.b) * 0.5f);
        c.gap = len - seg.radius - other.radius;
        c.point = c2 + c.normal * other.radius;
        return c;
    }
    const glm::mat3 inv = glm::transpose(other.axes);
    const Vec3 la = inv * (a - other.a), lb = inv * (b - other.a);
    float s;
    Vec3 q;
    ClosestSegmentBox(la, lb - la, other.half, s, q);
    const Vec3 p = la + (lb - la) * s;
    const Vec3 d = p - q;
    const float len = glm::length(d);
    if (len > 1e-7f) {
        c.normal = other.axes * (d / len);
        c.gap = len - seg.radius;
        c.point = other.a + other.axes * q;
        return c;
    }
    // The core reaches into the box: leave through the face that needs the shortest push.
    float bestDepth = INFINITY;
    int bestAxis = 1;
    float bestSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float lo = std::min(la[i], lb[i]), hi = std::max(la[i], lb[i]);
        // To leave through the positive face the segment's lowest end must clear it, and through
        // the negative face its highest end. With a half extent of 1 and a segment spanning 0.5 to
        // 2, up = 0.5 and down = 3, so the push is 0.5 towards the positive side.
        const float up = other.half[i] - lo, down = hi + other.half[i];
        if (up < bestDepth) {
            bestDepth = up;
            bestAxis = i;
            bestSign = 1.0f;
        }
        if (down < bestDepth) {
            bestDepth = down;
            bestAxis = i;
            bestSign = -1.0f;
        }
    }
    c.normal = other.axes[bestAxis] * bestSign;
    c.gap = -bestDepth - seg.radius;
    Vec3 onFace = glm::clamp(p, -other.half, other.half);
    onFace[bestAxis] = other.half[bestAxis] * bestSign;
    c.point = other.a + other.axes * onFace;
    return c;
}

namespace {
// Looks for a separating axis among 15 candidates: three face normals of each box and the nine
// cross products of their edges. One axis on which the projections stay apart settles the answer.
bool BoxesOverlap(const WorldShape& x, const WorldShape& y) {
    constexpr float eps = 1e-6f;
    glm::mat3 r, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(x.axes[i], y.axes[j]);
            // Parallel edges have a cross product near zero, where both sides of the later test
            // are rounding noise. The small addition keeps such an axis from being taken as a
            // separating one.
            absR[i][j] = std::abs(r[i][j]) + eps;
        }
    const Vec3 tw = y.a - x.a;
    const Vec3 t(glm::dot(tw, x.axes[0]), glm::dot(tw, x.axes[1]), glm::dot(tw, x.axes[2]));
    const Vec3& ea = x.half;
    const Vec3& eb = y.half;
    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i], rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) >= ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j], rb = eb[j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) >= ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) >= ra + rb) return false;
        }
    }
    return true;
}
}  // namespace

bool Overlaps(const WorldShape& x, const WorldShape& y) {
    using K = WorldShape::Kind;
    if (x.kind == K::Box && y.kind == K::Box) return BoxesOverlap(x, y);
    // The box has to be the second argument of `ContactOf`; swapping turns the normal round, but
    // only the gap is read.
    if (x.kind == K::Box) return ContactOf(y, Vec3(0.0f), x).gap < 0.0f;
    return ContactOf(x, Vec3(0.0f), y).gap < 0.0f;
}

bool Sweep(const WorldShape& seg, const Vec3& offset, float inflate, const Vec3& motion, const WorldShape& other,
           float& t, ShapeContact& contact) {
    const float length = glm::length(motion);
    if (length <= 1e-9f) return false;
    const Vec3 at = seg.a + offset;
    const float magnitude = 1.0f + std::max({std::abs(at.x), std::abs(at.y), std::abs(at.z)});
    // Contact is accepted within 5% of `inflate`, with a floor that grows with the coordinates,
    // because float spacing does too. With `inflate` 0 and a largest coordinate of 99, the
    // tolerance is 0.0002.
    const float tolerance = std::max(0.05f * inflate, 2e-6f * magnitude);
    // The gap is convex in t, so a Newton step from the left never passes its first zero, and once the
    // gap stops shrinking it never shrinks again.
    t = 0.0f;
    for (int i = 0; i < 40; ++i) {
        contact = ContactOf(seg, offset + motion * t, other);
        const float gap = contact.gap - inflate;
        const float rate = glm::dot(motion, contact.normal);
        if (gap <= tolerance) {
            // A shape already touching is stopped only if it moves inwards by more than a
            // thousandth of the motion's length, so sliding along a surface is not blocked.
            if (t == 0.0f && rate > -1e-3f * length) return false;
            return true;
        }
        // The gap is no longer shrinking, so by convexity it will not close later. Returning here
        // also keeps the division below away from zero.
        if (rate >= -1e-7f * length) return false;
        // A gap of 2 with a head-on motion of length 4 has rate -4, so t advances by 0.5.
        t += gap / -rate;
        if (t > 1.0f) return false;
    }
    // When the steps run out, the last measured contact still counts under a looser limit.
    return contact.gap - inflate <= std::max(inflate, tolerance);
}

}  // namespace engine
