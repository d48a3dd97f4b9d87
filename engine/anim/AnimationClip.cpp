/*
 * Builds a clip from keyed curves and timed events, then turns a time into local transform values.
 * The editing calls find or create a track by path, change its curves and recompute the length.
 * Sampling runs the other way: each track's path is resolved to a transform, whose current pose is
 * handed in so that components without a curve come back unchanged. Both directions share the
 * `present` bits, which decide whether a curve counts at all.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// The enum's value is both the slot in `curves` and the bit number in `present`, so its order must
// match the masks used on `present`.
constexpr int Index(AnimatedProperty p) { return static_cast<int>(p); }

// The memo must belong to this same track: its segment slots are tied to the track's curves by
// property.
float ValueOr(const AnimationClip::Track& t, AnimatedProperty p, float time, float current,
              AnimationClip::TrackMemo* memo) {
    if (!t.Has(p)) return current;
    const AnimationCurve& curve = t.curves[Index(p)];
    return memo ? curve.Evaluate(time, memo->segments[Index(p)]) : curve.Evaluate(time);
}
}  // namespace

Vec3 AnimationClip::Track::Position(float time, const Vec3& c, TrackMemo* m) const {
    return {ValueOr(*this, AnimatedProperty::PositionX, time, c.x, m),
            ValueOr(*this, AnimatedProperty::PositionY, time, c.y, m),
            ValueOr(*this, AnimatedProperty::PositionZ, time, c.z, m)};
}

Vec3 AnimationClip::Track::Scale(float time, const Vec3& c, TrackMemo* m) const {
    return {ValueOr(*this, AnimatedProperty::ScaleX, time, c.x, m), ValueOr(*this, AnimatedProperty::ScaleY, time, c.y, m),
            ValueOr(*this, AnimatedProperty::ScaleZ, time, c.z, m)};
}

Quat AnimationClip::Track::Rotation(float time, const Quat& c, TrackMemo* memo) const {
    // Bits 3 to 6 are the quaternion components. One of them is enough to ignore the Euler curves
    // of the track.
    if (present & 0x78u) {
        Quat q(ValueOr(*this, AnimatedProperty::RotationW, time, c.w, memo),
               ValueOr(*this, AnimatedProperty::RotationX, time, c.x, memo),
               ValueOr(*this, AnimatedProperty::RotationY, time, c.y, memo),
               ValueOr(*this, AnimatedProperty::RotationZ, time, c.z, memo));
        // Components are interpolated separately, so the result is generally not of unit length.
        // Halfway between opposite values it can shrink to nearly zero, where dividing would give
        // garbage; the current rotation is kept instead.
        const float len = glm::length(q);
        return len > 1e-6f ? q / len : c;
    }
    // All three angles keyed (the usual case): the current pose's angles would go unused, and reading them
    // back from the rotation costs three arc tangents.
    constexpr std::uint16_t kEuler = 0x380u;
    // With only some angles keyed, the others must come from the current rotation.
    const Vec3 e = (present & kEuler) == kEuler ? Vec3(0.0f) : Transform::EulerFromQuat(c);
    const Vec3 degrees(ValueOr(*this, AnimatedProperty::EulerX, time, e.x, memo),
                       ValueOr(*this, AnimatedProperty::EulerY, time, e.y, memo),
                       ValueOr(*this, AnimatedProperty::EulerZ, time, e.z, memo));
    if (!memo) return Transform::QuatFromEuler(degrees);
    // Held joints and settled poses repeat their angles frame after frame. Compared as bits: -0 and +0 are
    // equal numbers but turn into different signs.
    if (memo->set && std::memcmp(&memo->degrees, &degrees, sizeof degrees) == 0) return memo->rotation;
    memo->degrees = degrees;
    memo->rotation = Transform::QuatFromEuler(degrees);
    memo->set = true;
    return memo->rotation;
}

AnimationClip::AnimationClip(std::string clipName) : name(std::move(clipName)) {}

// An explicit length wins even when it is shorter than the keys; sampling then stops there.
float AnimationClip::length() const { return explicitLength_ > 0 ? explicitLength_ : length_; }

void AnimationClip::SetLength(float seconds) { explicitLength_ = seconds > 0 ? seconds : 0; }

// Adds an empty track when the path is new. The reference lasts only until another track is added,
// as the vector may reallocate.
AnimationClip::Track& AnimationClip::TrackFor(std::string_view path) {
    for (Track& t : tracks_)
        if (t.path == path) return t;
    tracks_.push_back(Track{std::string(path), {}, 0});
    return tracks_.back();
}

// A curve without keys still sets its bit, so it drives the property to 0 instead of leaving the
// current value.
void AnimationClip::SetCurve(std::string_view path, AnimatedProperty property, AnimationCurve curve) {
    Track& t = TrackFor(path);
    t.curves[Index(property)] = std::move(curve);
    t.present |= static_cast<std::uint16_t>(1u << Index(property));
    UpdateLength();
}

// A refused key leaves the earlier one in place. The length is left to the callers, which update
// it once after all components.
void AnimationClip::Key(Track& t, AnimatedProperty p, float time, float value) {
    t.curves[Index(p)].AddKey(time, value);
    t.present |= static_cast<std::uint16_t>(1u << Index(p));
}

void AnimationClip::AddPositionKey(std::string_view path, float time, const Vec3& v) {
    Track& t = TrackFor(path);
    Key(t, AnimatedProperty::PositionX, time, v.x);
    Key(t, AnimatedProperty::PositionY, time, v.y);
    Key(t, AnimatedProperty::PositionZ, time, v.z);
    UpdateLength();
}

// A quaternion and its negation are the same rotation, but interpolating between opposite signs
// takes the long way round. The new key is therefore matched to what the curves already give at
// its time: with only w = 1 keyed, adding w = -1 stores w = 1.
void AnimationClip::AddRotationKey(std::string_view path, float time, const Quat& rotation) {
    Track& t = TrackFor(path);
    Quat q = glm::normalize(rotation);
    if (t.Has(AnimatedProperty::RotationW)) {
        // Must be read before the new components are keyed, or it would partly compare the key
        // with itself.
        const Quat near = t.Rotation(time, q);
        if (glm::dot(near, q) < 0.0f) q = -q;
    }
    Key(t, AnimatedProperty::RotationX, time, q.x);
    Key(t, AnimatedProperty::RotationY, time, q.y);
    Key(t, AnimatedProperty::RotationZ, time, q.z);
    Key(t, AnimatedProperty::RotationW, time, q.w);
    UpdateLength();
}

// Angles are interpolated as plain numbers, not by the shortest turn: from 350 to 10 the halfway
// value is 180.
void AnimationClip::AddEulerKey(std::string_view path, float time, const Vec3& degrees) {
    Track& t = TrackFor(path);
    Key(t, AnimatedProperty::EulerX, time, degrees.x);
    Key(t, AnimatedProperty::EulerY, time, degrees.y);
    Key(t, AnimatedProperty::EulerZ, time, degrees.z);
    UpdateLength();
}

void AnimationClip::AddScaleKey(std::string_view path, float time, const Vec3& v) {
    Track& t = TrackFor(path);
    Key(t, AnimatedProperty::ScaleX, time, v.x);
    Key(t, AnimatedProperty::ScaleY, time, v.y);
    Key(t, AnimatedProperty::ScaleZ, time, v.z);
    UpdateLength();
}

void AnimationClip::ClearCurves() {
    tracks_.clear();
    UpdateLength();
}

// Keeping the events sorted lets `UpdateLength` take the last one as the latest.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    UpdateLength();
}

void AnimationClip::ClearEvents() {
    events_.clear();
    UpdateLength();
}

// Starting from 0 keeps the length from going negative when all times are. Keys are sorted, so
// each curve's last key is its latest; the count is checked first because an empty curve has no
// last key.
void AnimationClip::UpdateLength() {
    float end = 0;
    for (const Track& t : tracks_)
        for (int i = 0; i < static_cast<int>(t.curves.size()); ++i)
            if (((t.present >> i) & 1u) && t.curves[i].length() > 0)
                end = std::max(end, t.curves[i].keys().back().time);
    if (!events_.empty()) end = std::max(end, events_.back().time);
    length_ = end;
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    const float t = std::clamp(time, 0.0f, length());
    for (const Track& track : tracks_) {
        Transform* target = track.path.empty() ? &root.transform() : root.transform().Find(track.path);
        if (!target) continue;
        // No memo is passed, so sampling here leaves no state behind and costs a key search per
        // curve.
        if (track.HasPosition()) target->SetLocalPosition(track.Position(t, target->localPosition()));
        if (track.HasRotation()) target->SetLocalRotation(track.Rotation(t, target->localRotation()));
        if (track.HasScale()) target->SetLocalScale(track.Scale(t, target->localScale()));
    }
}

}  // namespace engine
