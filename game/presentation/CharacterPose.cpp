/*
 * Turns keyed poses into animation clips with one curve per joint axis. MakeClip reads the same
 * component out of each pose in key order, lets Smooth compute the tangents and stores the curve
 * under the joint's path. Mirrored and Lowered return changed copies, so one authored pose can
 * serve both sides or several heights.
 */
#include "game/presentation/CharacterPose.h"

#include <array>
#include <vector>

namespace game::figure {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vec3;

// Reflection across the plane x = 0 keeps turns about x and reverses those about y and z: a left
// arm lifted with z = -30 becomes a right arm lifted with z = 30.
Vec3 MirrorRotation(const Vec3& e) { return {e.x, -e.y, -e.z}; }

/// A curve through the values with Catmull-Rom slopes; a loop takes its end slopes across the join.
AnimationCurve Smooth(const std::vector<float>& times, const std::vector<float>& values, bool loop) {
    const std::size_t n = times.size();
    std::vector<Keyframe> keys(n);
    for (std::size_t i = 0; i < n; ++i) keys[i] = {times[i], values[i], 0, 0};
    // A single key has no neighbour to take a slope from and keeps zero tangents.
    if (n < 2) return AnimationCurve(keys);
    auto slope = [&](std::size_t a, std::size_t b, float span) { return (values[b] - values[a]) / span; };
    for (std::size_t i = 0; i < n; ++i) {
        float m;
        if (i > 0 && i + 1 < n) {
            m = slope(i - 1, i + 1, times[i + 1] - times[i - 1]);
        } else if (loop && n > 2) {
            // The last key repeats the first: the neighbours across the join are keys 1 and n - 2.
            const float span = (times[1] - times[0]) + (times[n - 1] - times[n - 2]);
            // For times 0, 0.2, 0.4, 0.6 and values 0, 3, -3, 0 the span is 0.4 and both end keys
            // get (3 + 3) / 0.4 = 15, so the motion has no kink at the join.
            m = (values[1] - values[n - 2]) / span;
        } else {
            m = 0;  // a once clip eases into and out of its end poses
        }
        keys[i].inTangent = keys[i].outTangent = m;
    }
    return AnimationCurve(keys);
}

struct Channel {
    const char* path;
    Vec3 Pose::*member;
};

// Every entry yields three Euler curves in MakeClip; a joint not listed, such as bone::Jetpack,
// gets none.
constexpr std::array<Channel, 16> kRotations{{{bone::Hips, &Pose::hipsRot},
                                             {bone::Spine, &Pose::spine},
                                             {bone::Chest, &Pose::chest},
                                             {bone::Head, &Pose::head},
                                             {bone::ArmL, &Pose::armL},
                                             {bone::ForearmL, &Pose::foreL},
                                             {bone::HandL, &Pose::handL},
                                             {bone::ArmR, &Pose::armR},
                                             {bone::ForearmR, &Pose::foreR},
                                             {bone::HandR, &Pose::handR},
                                             {bone::LegL, &Pose::legL},
                                             {bone::ShinL, &Pose::shinL},
                                             {bone::FootL, &Pose::footL},
                                             {bone::LegR, &Pose::legR},
                                             {bone::ShinR, &Pose::shinR},
                                             {bone::FootR, &Pose::footR}}};

}  // namespace

Pose Pose::Mirrored() const {
    Pose m = *this;
    m.hips.x = -hips.x;
    m.hipsRot = MirrorRotation(hipsRot);
    m.spine = MirrorRotation(spine);
    m.chest = MirrorRotation(chest);
    m.head = MirrorRotation(head);
    // Limbs are read from this pose and written to the copy, so exchanging the sides needs no
    // temporary.
    m.armL = MirrorRotation(armR);
    m.foreL = MirrorRotation(foreR);
    m.handL = MirrorRotation(handR);
    m.armR = MirrorRotation(armL);
    m.foreR = MirrorRotation(foreL);
    m.handR = MirrorRotation(handL);
    m.legL = MirrorRotation(legR);
    m.shinL = MirrorRotation(shinR);
    m.footL = MirrorRotation(footR);
    m.legR = MirrorRotation(legL);
    m.shinR = MirrorRotation(shinL);
    m.footR = MirrorRotation(footL);
    return m;
}

// A positive delta moves the hips down: 3 takes the default height of 21 to 18.
Pose Pose::Lowered(float delta) const {
    Pose p = *this;
    p.hips.y -= delta;
    return p;
}

// Key times must increase, since the slopes divide by time differences and the last time becomes
// the clip length. For a loop the last pose must repeat the first.
std::shared_ptr<engine::AnimationClip> MakeClip(std::string name, engine::WrapMode wrap, std::initializer_list<Key> keys) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name));
    clip->wrapMode = wrap;
    const bool loop = wrap == engine::WrapMode::Loop;
    std::vector<float> times;
    for (const Key& k : keys) times.push_back(k.time);
    std::vector<float> values(times.size());
    auto channel = [&](const char* path, AnimatedProperty property, auto read) {
        std::size_t i = 0;
        for (const Key& k : keys) values[i++] = read(k.pose);
        clip->SetCurve(path, property, Smooth(times, values, loop));
    };
    // Adding the axis to PositionX, and to EulerX below, relies on the enum listing X, Y and Z
    // consecutively.
    for (int axis = 0; axis < 3; ++axis)
        channel(bone::Hips, static_cast<AnimatedProperty>(static_cast<int>(AnimatedProperty::PositionX) + axis),
                [axis](const Pose& p) { return p.hips[axis]; });
    for (const Channel& c : kRotations) {
        for (int axis = 0; axis < 3; ++axis)
            channel(c.path, static_cast<AnimatedProperty>(static_cast<int>(AnimatedProperty::EulerX) + axis),
                    [&c, axis](const Pose& p) { return (p.*(c.member))[axis]; });
    }
    if (!times.empty()) clip->SetLength(times.back());
    return clip;
}

}  // namespace game::figure
