/*
 * Keeps keys strictly rising in time and interpolates between them. Keys enter through `Insert`,
 * which guards that order; both `Evaluate` forms rely on it to find the pair around a time and
 * hand that pair to `Between`, so they differ only in how they search.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Two keys closer than this would make a segment slope meaningless.
constexpr float minSpan = 1e-4f;

// Expects a before b. The floor limits steepness: a rise of 1 over 0.00001 s gives 10000, not
// 100000.
float Slope(const Keyframe& a, const Keyframe& b) { return (b.value - a.value) / std::max(b.time - a.time, minSpan); }
}  // namespace

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
    for (const Keyframe& k : keys) Insert(k);
}

int AnimationCurve::AddKey(float time, float value) { return Insert(Keyframe{time, value, 0, 0}); }

int AnimationCurve::AddKey(const Keyframe& key) { return Insert(key); }

int AnimationCurve::Insert(const Keyframe& key) {
    if (std::isnan(key.time)) return -1;  // would break the ordering every lookup relies on
    // Finds the first key not earlier than the new one, the only place where an equal time can
    // stand.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto added = keys_.insert(at, key);  // may reallocate: take begin() only afterwards
    return static_cast<int>(added - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    const Keyframe old = keys_[static_cast<std::size_t>(index)];
    // Erased first so that the key's own time does not count as taken and the answered index is
    // final: with keys at 0, 1 and 2, moving key 0 to 1.5 answers 1.
    keys_.erase(keys_.begin() + index);
    int at = Insert(key);
    if (at < 0) {
        Keyframe kept = key;
        kept.time = old.time;
        // Cannot be refused, since the erase has just freed the old time.
        at = Insert(kept);
    }
    return at;
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    const int n = length();
    if (n < 2 || index < 0 || index >= n) return;
    const auto i = static_cast<std::size_t>(index);
    float m;
    if (index == 0) {
        m = Slope(keys_[0], keys_[1]);
    } else if (index == n - 1) {
        m = Slope(keys_[i - 1], keys_[i]);
    } else {
        const float before = Slope(keys_[i - 1], keys_[i]);
        const float after = Slope(keys_[i], keys_[i + 1]);
        // With slopes 2 before and 4 after, weight 0 gives 3 and weight 0.5 gives 2.5.
        m = 0.5f * (1.0f + weight) * before + 0.5f * (1.0f - weight) * after;
    }
    // Overwrites slopes that were not finite too, so a stepped side becomes a smooth one.
    keys_[i].inTangent = m;
    keys_[i].outTangent = m;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN lands here too
    if (time >= keys_.back().time) return keys_.back().value;
    // The two checks above leave a time strictly inside the keys, so there is a key on both sides.
    // A time equal to a key's starts that key's segment.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return Between(*(next - 1), *next, time);
}

float AnimationCurve::Evaluate(float time, int& segment) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN lands here too
    if (time >= keys_.back().time) return keys_.back().value;
    // Key times rise strictly, so one pair of keys holds the time: the remembered one, often the next.
    const auto within = [&](std::size_t i) {
        return i + 1 < keys_.size() && keys_[i].time <= time && time < keys_[i + 1].time;
    };
    // The remembered segment may be negative or stale after edits; `within` checks it against the
    // present keys before use.
    auto i = static_cast<std::size_t>(std::max(segment, 0));
    if (!within(i)) {
        if (within(i + 1)) {
            ++i;
        } else {
            const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                               [](float t, const Keyframe& k) { return t < k.time; });
            i = static_cast<std::size_t>(next - keys_.begin()) - 1;
        }
        segment = static_cast<int>(i);
    }
    return Between(keys_[i], keys_[i + 1], time);
}

float AnimationCurve::Between(const Keyframe& a, const Keyframe& b, float time) {
    // This comes before the arithmetic, which would turn infinite slopes into NaN or infinity.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Slopes are per second while t runs from 0 to 1, hence the factor `span`. From 0 to 10 with
    // flat slopes, t = 0.25 gives 1.5625 and t = 0.5 gives 5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
