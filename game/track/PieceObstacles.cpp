// The obstacle layouts of the piece templates, their checkpoints and the tutorial's hints.
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "game/profile/Layers.h"
#include "game/track/MovingTrain.h"
#include "game/track/PiecePalette.h"
#include "game/track/PieceTemplates.h"

namespace game {
namespace {

using engine::Vec3;
using S = PieceTemplates::Shape;
using E = EnvType;
using Group = PieceTemplates::Group;
using Part = PieceTemplates::Part;
using namespace pieces;

constexpr float kLane = PieceTemplates::kLaneSpacing;
constexpr float kWidth = 26;  // an obstacle's width in its lane
constexpr float kTrainH = PieceTemplates::kTrainHeight;
constexpr float kRoofThickness = 3;
constexpr float kRampLength = 70;

int HitLayer() { return Layers::Instance().HIT >= 0 ? Layers::Instance().HIT : 8; }
float LaneX(int lane) { return static_cast<float>(lane - 1) * kLane; }

/// A visible part with a collider.
Part Solid(std::string name, int material, Vec3 center, Vec3 size, std::string tag, int layer, bool trigger = false,
           float pitch = 0) {
    return {std::move(name), material, center, size, Vec3(pitch, 0, 0), std::move(tag), true, trigger, layer};
}

Group JumpBarrier(E env, float z, std::initializer_list<int> lanes) {
    Group g{"JumpBarrier", {0, 0, z}, {}, 0, {}};
    for (int lane : lanes) {
        const float x = LaneX(lane);
        g.parts.push_back(Solid("Barrier", Mat(env, Barrier), {x, 5, 0}, {kWidth, 10, 4}, "HitOne", HitLayer()));
        g.parts.push_back(Box("Stripe", Mat(env, Stripe), {x, 6.5f, 0}, {kWidth + 0.4f, 2.5f, 4.4f}));
        g.parts.push_back(Volume("JumpBarrierZone", "JumpBarrier", {x, 30, 0}, {kWidth, 60, 12}, true, 0));
    }
    return g;
}

Group RollBar(E env, float z, std::initializer_list<int> lanes) {
    Group g{"RollBar", {0, 0, z}, {}, 0, {}};
    int lo = 2, hi = 0;
    for (int lane : lanes) {
        const float x = LaneX(lane);
        // Clear of a rolling runner (25 high), in the way of a running or jumping one.
        g.parts.push_back(Solid("Bar", Mat(env, Barrier), {x, 38, 0}, {kWidth + 4, 12, 4}, "HitThree", HitLayer()));
        g.parts.push_back(Box("Stripe", Mat(env, Stripe), {x, 38, 0}, {kWidth + 4.4f, 3, 4.4f}));
        g.parts.push_back(Volume("RollBarrierZone", "RollBarrier", {x, 15, 0}, {kWidth, 30, 14}, true, 0));
        lo = std::min(lo, lane);
        hi = std::max(hi, lane);
    }
    for (float x : {LaneX(lo) - 16, LaneX(hi) + 16})
        g.parts.push_back(Box("Post", Mat(env, Blocker), {x, 22, 0}, {3, 44, 3}));
    return g;
}

Group Blockers(E env, float z, std::initializer_list<int> lanes) {
    Group g{"Blocker", {0, 0, z}, {}, 0, {}};
    for (int lane : lanes) {
        const float x = LaneX(lane);
        g.parts.push_back(Solid("Wall", Mat(env, Blocker), {x, 35, 0}, {kWidth, 70, 10}, "HitReal", HitLayer()));
        g.parts.push_back(Box("Cap", Mat(env, Barrier), {x, 66, 0}, {kWidth + 0.4f, 4, 10.4f}));
    }
    return g;
}

/// The carriages of a train from its front (local z 0) back.
void AddCarriages(std::vector<Part>& parts, E env, float x, int carriages) {
    constexpr float c = MovingTrain::kCarriageLength;
    for (int i = 0; i < carriages; ++i) {
        const float mid = (static_cast<float>(i) + 0.5f) * c;
        parts.push_back(Box("Carriage", Mat(env, TrainBody), {x, kTrainH / 2, mid}, {kWidth - 1, kTrainH - 1, c - 2}));
        parts.push_back(Box("Band", Mat(env, TrainBand), {x, 22, mid}, {kWidth - 0.6f, 4, c - 1.6f}));
        parts.push_back(Box("Roof", Mat(env, TrainRoof), {x, kTrainH + 1, mid}, {kWidth - 2, kRoofThickness, c - 2}));
    }
    // The front's lamps.
    parts.push_back(Box("Front", Mat(env, Stripe), {x, 8, -0.4f}, {kWidth - 6, 4, 1}));
}

Group StandingTrain(E env, float z, int lane, int carriages, bool ramp) {
    Group g{"Train", {0, 0, z}, {}, 0, {}};
    const float x = LaneX(lane), length = static_cast<float>(carriages) * MovingTrain::kCarriageLength;
    AddCarriages(g.parts, env, x, carriages);
    g.parts.push_back(Volume("TrainBody", "HitTrain", {x, kTrainH / 2, length / 2}, {kWidth, kTrainH, length}, false,
                             HitLayer()));
    g.parts.push_back(Volume("TrainFront", "HitTwo", {x, kTrainH / 2, -0.5f}, {kWidth, kTrainH, 1}, false, HitLayer()));
    // The roof is walked on: the default layer, a little above the body.
    const float roofTop = kTrainH + kRoofThickness;
    g.parts.push_back(Volume("TrainRoof", "TrainRoof", {x, kTrainH + kRoofThickness / 2, length / 2},
                             {kWidth, kRoofThickness, length}, false, 0));
    if (ramp) {
        const float len = std::sqrt(kRampLength * kRampLength + roofTop * roofTop);
        const float pitch = -std::atan2(roofTop, kRampLength) * 180.0f / std::numbers::pi_v<float>;
        g.parts.push_back(Solid("Ramp", Mat(env, TrainRoof), {x, roofTop / 2 - 1.5f, -kRampLength / 2},
                                {kWidth, 3, len + 1}, "Ramp", 0, false, pitch));
    }
    return g;
}

Group MovingTrainAt(E env, float z, int lane, int carriages) {
    Group g{"MovingTrain", {LaneX(lane), 0, z}, {}, carriages, {}};
    AddCarriages(g.train, env, 0, carriages);
    return g;
}

Group HayBales(E env, float z, std::initializer_list<int> lanes) {
    Group g{"Hay", {0, 0, z}, {}, 0, {}};
    for (int lane : lanes)
        g.parts.push_back(Solid("Hay", Mat(env, Hay), {LaneX(lane), 5, 0}, {kWidth - 2, 10, 12}, "Stumble", HitLayer(),
                                true));
    return g;
}

/// A stretch under a low roof where the runner cannot jump (tag "Underpass") or a mine tunnel ("Cave").
Group Covered(E env, float z0, float z1, const char* tag) {
    Group g{tag, {0, 0, 0}, {}, 0, {}};
    const float mid = (z0 + z1) / 2, len = z1 - z0;
    g.parts.push_back(Box("Roof", Mat(env, Wall), {0, 62, mid}, {2 * PieceTemplates::kRoadHalfWidth + 14, 6, len}));
    for (int side : {-1, 1})
        g.parts.push_back(Box("Side", Mat(env, Wall), {side * 52.0f, 31, mid}, {6, 62, len}));
    g.parts.push_back(Volume(std::string(tag) + "Zone", tag, {0, 30, mid}, {2 * PieceTemplates::kRoadHalfWidth, 60, len},
                             true, 0));
    return g;
}

void AddTutorial(PieceTemplates::Layout& l, E env) {
    using Hint = PieceTemplates::Hint;
    l.checkpoints = {{30}, {470}, {910}, {1350}, {1820}};
    l.hints = {Hint{80, "Swipe up to jump over barriers", true, 0},
               Hint{520, "Swipe down to roll under bars", true, 180},
               Hint{960, "Tilt left or right to change lanes", false, 0, true},
               Hint{1400, "Run up the ramp onto the train", true, 0},
               Hint{1900, "Well done! Now keep running", false, 0, false, true, true}};
    l.groups.push_back(JumpBarrier(env, 400, {0, 1, 2}));
    l.groups.push_back(RollBar(env, 840, {0, 1, 2}));
    l.groups.push_back(Blockers(env, 1280, {1, 2}));
    l.groups.push_back(StandingTrain(env, 1720, 1, 2, true));
    l.groups.push_back(Blockers(env, 1740, {0, 2}));
}

void AddStraight(PieceTemplates::Layout& l, E env, int variant) {
    switch (variant) {
        case 0:
            if (env == E::Mine) l.groups.push_back(Covered(env, 30, 150, "Cave"));
            if (env == E::Rock) l.groups.push_back(Covered(env, 60, 130, "Underpass"));
            break;
        // Each layout keeps to the piece's first two thirds, so that the obstacles of two pieces in a row
        // leave room to react between them.
        case 1: l.groups.push_back(JumpBarrier(env, 80, {0, 1, 2})); break;
        case 2: l.groups.push_back(RollBar(env, 80, {0, 1, 2})); break;
        case 3:
            l.groups.push_back(StandingTrain(env, 40, 0, 2, false));
            l.groups.push_back(StandingTrain(env, 40, 2, 2, false));
            break;
        case 4: l.groups.push_back(StandingTrain(env, 70, 1, 2, true)); break;
        case 5:
            // The train meets the runner from about 20 to 60 past its anchor.
            l.groups.push_back(MovingTrainAt(env, 40, 0, 3));
            l.groups.push_back(JumpBarrier(env, 70, {2}));
            break;
        case 6: l.groups.push_back(Blockers(env, 70, {1, 2})); break;
        default:
            l.groups.push_back(HayBales(env, 60, {1}));
            l.groups.push_back(RollBar(env, 70, {0}));
            l.groups.push_back(Blockers(env, 70, {2}));
            break;
    }
}

}  // namespace

int PieceTemplates::Variants(const Row& row) {
    switch (row.shape) {
        case S::Straight: return 8;
        case S::SquareTurn:
        case S::SquareJunction: return 3;
        case S::Transition: return 2;
        default: return 1;
    }
}

void PieceTemplates::AddObstacles(Layout& l, const Row& row, int variant) {
    const int v = variant % Variants(row);
    const E env = row.env;
    if (row.shape == S::Tutorial) {
        AddTutorial(l, env);
        return;
    }
    // Every piece can take the runner back after a revive: near its start, in the middle lane.
    l.checkpoints = {{10}};
    switch (row.shape) {
        case S::Straight: AddStraight(l, env, v); break;
        case S::SquareTurn:
        case S::SquareJunction:
            // On the run-up to the corner, well before it is announced.
            if (v == 1) l.groups.push_back(JumpBarrier(env, 110, {0, 1, 2}));
            if (v == 2) l.groups.push_back(RollBar(env, 110, {0, 1, 2}));
            break;
        case S::Transition:
            if (v == 1) l.groups.push_back(JumpBarrier(env, 190, {0, 1, 2}));
            break;
        default: break;
    }
}

}  // namespace game
