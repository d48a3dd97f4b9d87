#pragma once
#include <vector>

namespace engine {

/// One key of a curve: the value at a time and the slopes on either side of it (value units per second).
/// A slope that is not finite makes the segment on that side stepped: it holds the earlier key's value.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A keyed scalar curve with cubic Hermite segments between keys. Before the first key it holds the first
/// value and after the last key the last value; an empty curve answers 0. Keys are kept sorted by time
/// and no two share a time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; a later key whose time is already taken is dropped.
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    /// Adds a key with flat tangents; answers its index, or -1 (nothing added) when a key has that time
    /// or the time is not a number.
    int AddKey(float time, float value);
    /// Adds a key as given; answers its index, or -1 as for the form above.
    int AddKey(const Keyframe& key);
    /// Replaces key `index` with `key` and answers its new index. When another key already has the new
    /// time, the replaced key's old time is kept (the value and tangents still change). -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    /// Removes key `index`; a bad index changes nothing.
    void RemoveKey(int index);
    /// Gives key `index` one slope on both sides from the slopes to its neighbours: weight 0 averages them,
    /// 1 takes only the slope from the previous key, -1 only the slope to the next one. An end key takes
    /// the slope to its one neighbour. Does nothing with fewer than two keys or a bad index.
    void SmoothTangents(int index, float weight);

    float Evaluate(float time) const;
    /// The same value; `segment` remembers which keys the time last fell between, so that a time moving on
    /// through the curve finds them without a search. Start it at 0; any value only costs a search.
    float Evaluate(float time, int& segment) const;

    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    int Insert(const Keyframe& key);
    /// The curve between neighbouring keys a and b at a time from a's up to b's.
    static float Between(const Keyframe& a, const Keyframe& b, float time);
    std::vector<Keyframe> keys_;
};

}  // namespace engine
