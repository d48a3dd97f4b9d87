/*
 * Checks keyframe curves from two sides: the value they give at a time, and how their keys are
 * added, moved and smoothed. Keys stay sorted by time with no two at the same time, and evaluation
 * relies on that order to find the segment around a time. The tangents of the two keys then shape
 * the value between them. Edits report the key's resulting index, or -1 when refused, because
 * sorting may shift it.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurveTest, EvaluatesHermiteBetweenKeysAndClampsOutside) {
    AnimationCurve flat;
    flat.AddKey(0, 0);
    flat.AddKey(1, 1);
    AnimationCurve linear({Keyframe{0, 0, 1, 1}, Keyframe{1, 1, 1, 1}});
    AnimationCurve shifted;  // keys away from 0 and with a span other than 1
    shifted.AddKey(2, 10);
    shifted.AddKey(6, 30);

    struct Case {
        const AnimationCurve* curve;
        float t, want;
    };
    for (const Case& c : {Case{&flat, 0.5f, 0.5f}, Case{&flat, 0.25f, 0.15625f}, Case{&flat, 0.75f, 0.84375f},
                          Case{&flat, 0, 0}, Case{&flat, 1, 1}, Case{&flat, -5, 0}, Case{&flat, 9, 1},
                          Case{&linear, 0.25f, 0.25f}, Case{&linear, 0.8f, 0.8f}, Case{&shifted, 3, 10 + 20 * 0.15625f},
                          Case{&shifted, 0, 10}, Case{&shifted, 100, 30}})
        EXPECT_NEAR(c.curve->Evaluate(c.t), c.want, 1e-5f) << "t=" << c.t;
}

// A remembered segment only spares the search: times that move on, go back, jump over keys, land on keys or
// fall outside the curve, and hints that are stale or out of range, all give the value of a plain evaluation.
TEST(AnimationCurveTest, ARememberedSegmentGivesTheSameValuesWhereverTheTimeGoes) {
    AnimationCurve curve;
    for (float t : {0.0f, 0.3f, 0.5f, 1.2f, 2.0f}) curve.AddKey(t, t * t - 1.0f);
    for (int i = 0; i < curve.length(); ++i) curve.SmoothTangents(i, 0);
    // This has to follow the smoothing loop, which would overwrite the infinite tangent. The key's
    // time stays 0.5, so it keeps index 2.
    curve.MoveKey(2, Keyframe{0.5f, 3.0f, 2.0f, std::numeric_limits<float>::infinity()});  // a stepped segment
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> times = {0.1f, 0.2f, 0.35f, 0.5f, 0.7f, 1.9f, 0.31f, 0.0f, -1.0f, 1.2f,
                                      0.29f, 3.0f, 2.0f, 0.6f, nan, 1.3f, 0.05f, 1.99f, 0.3f};
    // Five keys make segments 0 to 3. Hint 4 names the last key, which has no segment after it,
    // and 17 and -2 lie outside altogether.
    for (int start : {0, 3, 4, 17, -2}) {
        // Declared outside the inner loop, so each time starts from the hint the previous one
        // left, including the one left by NaN.
        int segment = start;
        for (float t : times) {
            const float plain = curve.Evaluate(t);
            const float hinted = curve.Evaluate(t, segment);
            // The comparison is exact, since a hint may not change even the last bit. NaN never
            // equals itself and needs its own test.
            EXPECT_TRUE(plain == hinted || (std::isnan(plain) && std::isnan(hinted)))
                << "t=" << t << " from hint " << start << ": " << plain << " vs " << hinted;
        }
    }
    AnimationCurve empty;
    int segment = 5;
    EXPECT_EQ(empty.Evaluate(1.0f, segment), 0);
}

TEST(AnimationCurveTest, EmptySingleAndSteppedCurves) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(3), 0);

    AnimationCurve single;
    single.AddKey(2, 7);
    EXPECT_EQ(single.Evaluate(-1), 7);
    EXPECT_EQ(single.Evaluate(5), 7);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent holds the left key's value over the whole segment: still 1 at 0.99, and
    // 3 only once the next key is reached.
    AnimationCurve stepped({Keyframe{0, 1, 0, inf}, Keyframe{1, 3, 0, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1);
    EXPECT_EQ(stepped.Evaluate(1), 3);
}

TEST(AnimationCurveTest, AddKeySortsAndRefusesATakenTime) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(2, 20), 0);
    // The key at time 0 goes in front and pushes the one at time 2 to index 1, so indices from
    // earlier calls go stale.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 10), 1);
    EXPECT_EQ(c.AddKey(1, 99), -1);
    // NaN has no place in a sorted order, so it is refused just like a duplicate time.
    EXPECT_EQ(c.AddKey(std::numeric_limits<float>::quiet_NaN(), 5), -1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[1].value, 10);
    EXPECT_EQ(c[0].inTangent, 0);
    EXPECT_EQ(c[0].outTangent, 0);
    EXPECT_EQ(c[2].time, 2);
}

TEST(AnimationCurveTest, MoveKeyReordersAndKeepsTheOldTimeOnACollision) {
    AnimationCurve c({Keyframe{0, 0}, Keyframe{1, 10}, Keyframe{2, 20}});
    // Time 3 lies past both other keys, so the order becomes 1, 2, 3 and the moved key ends at
    // index 2.
    EXPECT_EQ(c.MoveKey(0, Keyframe{3, 30}), 2);
    EXPECT_EQ(c[0].time, 1);
    EXPECT_EQ(c[2].value, 30);

    // key 0 (time 1) onto time 2, which is taken: the value changes, the time stays 1
    EXPECT_EQ(c.MoveKey(0, Keyframe{2, 15}), 0);
    EXPECT_EQ(c[0].time, 1);
    EXPECT_EQ(c[0].value, 15);
    EXPECT_EQ(c.length(), 3);

    EXPECT_EQ(c.MoveKey(7, Keyframe{9, 9}), -1);
    EXPECT_EQ(c.length(), 3);
}

TEST(AnimationCurveTest, SmoothTangentsBlendsTheNeighbouringSlopes) {
    struct Case {
        int index;
        float weight, want;
    };
    // slopes: 1 from key 0 to key 1, -3 from key 1 to key 2 (span 0.5)
    for (const Case& c : {Case{1, 0, -1}, Case{1, 1, 1}, Case{1, -1, -3}, Case{0, 0, 1}, Case{2, 0, -3}}) {
        AnimationCurve curve({Keyframe{0, 0}, Keyframe{1, 1}, Keyframe{1.5f, -0.5f}});
        curve.SmoothTangents(c.index, c.weight);
        EXPECT_FLOAT_EQ(curve[c.index].inTangent, c.want) << c.index << " " << c.weight;
        EXPECT_FLOAT_EQ(curve[c.index].outTangent, c.want) << c.index << " " << c.weight;
    }
    // A lone key has no slope to take, so its tangents stay as they were.
    AnimationCurve one({Keyframe{0, 5, 2, 2}});
    one.SmoothTangents(0, 0);
    EXPECT_EQ(one[0].outTangent, 2);
}

}  // namespace
