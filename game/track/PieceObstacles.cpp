// The contents of the piece templates: the obstacle layouts and their coins, among which the randomizer
// pass chooses at each lay, their checkpoints and the tutorial's hints.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Tramcar.h"
#include "game/profile/Layers.h"
#include "game/track/CartGap.h"
#include "game/track/MovingTrain.h"
#include "game/track/PieceContents.h"
#include "game/track/PieceSpawnPoints.h"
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
constexpr float kRoofTop = kTrainH + kRoofThickness;
constexpr float kRampLength = 70;
constexpr float kStraightLength = 160;

int HitLayer() { return Layers::Instance().HIT >= 0 ? Layers::Instance().HIT : 8; }
float LaneX(int lane) { return static_cast<float>(lane - 1) * kLane; }

/// A visible part with a collider.
Part Solid(std::string name, int material, Vec3 center, Vec3 size, std::string tag, int layer, bool trigger = false,
           float pitch = 0) {
    return {std::move(name), material, center, size, Vec3(pitch, 0, 0), std::move(tag), true, trigger, layer,
            engine::PrimitiveType::Cube};
}

/// Parts at lateral offset `x` within their group.
void AddJumpBarrier(std::vector<Part>& parts, E env, float x) {
    parts.push_back(Solid("Barrier", Mat(env, Barrier), {x, 5, 0}, {kWidth, 10, 4}, "HitOne", HitLayer()));
    parts.push_back(Box("Stripe", Mat(env, Stripe), {x, 6.5f, 0}, {kWidth + 0.4f, 2.5f, 4.4f}));
    parts.push_back(Volume("JumpBarrierZone", "JumpBarrier", {x, 30, 0}, {kWidth, 60, 12}, true, 0));
}

void AddRollBar(std::vector<Part>& parts, E env, float x) {
    // Clear of a rolling runner (25 high), in the way of a running or jumping one.
    parts.push_back(Solid("Bar", Mat(env, Barrier), {x, 38, 0}, {kWidth + 4, 12, 4}, "HitThree", HitLayer()));
    parts.push_back(Box("Stripe", Mat(env, Stripe), {x, 38, 0}, {kWidth + 4.4f, 3, 4.4f}));
    parts.push_back(Volume("RollBarrierZone", "RollBarrier", {x, 15, 0}, {kWidth, 30, 14}, true, 0));
}

/// Across all three lanes.
Group JumpBarriers(E env, float z) {
    Group g = Obstacle("JumpBarrier", {0, 0, z});
    for (int lane = 0; lane < 3; ++lane) AddJumpBarrier(g.parts, env, LaneX(lane));
    return g;
}

/// In one lane, the group standing on it (so that a mirror or lane selector moves it).
Group JumpBarrierIn(E env, float z, int lane) {
    Group g = Obstacle("JumpBarrier", {LaneX(lane), 0, z});
    AddJumpBarrier(g.parts, env, 0);
    return g;
}

/// Across all three lanes; the middle one is left out while a mine cart is on the track.
Group RollBars(E env, float z) {
    Group g = Obstacle("RollBar", {0, 0, z});
    for (int lane : {0, 2}) AddRollBar(g.parts, env, LaneX(lane));
    Group middle = Holder("MiddleBar", {LaneX(1), 0, 0});
    AddRollBar(middle.parts, env, 0);
    g.children.push_back(std::move(middle));
    for (float x : {LaneX(0) - 16, LaneX(2) + 16}) g.parts.push_back(Box("Post", Mat(env, Blocker), {x, 22, 0}, {3, 44, 3}));
    g.dress = [](engine::GameObject& o) {
        if (engine::Transform* middle = o.transform().Find("MiddleBar"))
            o.AddComponent<CartGap>().gap = &middle->gameObject();
    };
    return g;
}

Group RollBarIn(E env, float z, int lane) {
    Group g = Obstacle("RollBar", {LaneX(lane), 0, z});
    AddRollBar(g.parts, env, 0);
    for (float x : {-16.0f, 16.0f}) g.parts.push_back(Box("Post", Mat(env, Blocker), {x, 22, 0}, {3, 44, 3}));
    return g;
}

Group BlockerIn(E env, float z, int lane) {
    Group g = Obstacle("Blocker", {LaneX(lane), 0, z});
    g.parts.push_back(Solid("Wall", Mat(env, Blocker), {0, 35, 0}, {kWidth, 70, 10}, "HitReal", HitLayer()));
    g.parts.push_back(Box("Cap", Mat(env, Barrier), {0, 66, 0}, {kWidth + 0.4f, 4, 10.4f}));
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

/// A standing train in `lane` whose front is at `z`.
Group StandingTrain(E env, float z, int lane, int carriages, bool ramp) {
    Group g = Obstacle("Train", {LaneX(lane), 0, z});
    const float length = static_cast<float>(carriages) * MovingTrain::kCarriageLength;
    AddCarriages(g.parts, env, 0, carriages);
    g.parts.push_back(Volume("TrainBody", "HitTrain", {0, kTrainH / 2, length / 2}, {kWidth, kTrainH, length}, false,
                             HitLayer()));
    g.parts.push_back(Volume("TrainFront", "HitTwo", {0, kTrainH / 2, -0.5f}, {kWidth, kTrainH, 1}, false, HitLayer()));
    // The roof is walked on: the default layer, a little above the body.
    g.parts.push_back(Volume("TrainRoof", "TrainRoof", {0, kTrainH + kRoofThickness / 2, length / 2},
                             {kWidth, kRoofThickness, length}, false, 0));
    if (ramp) {
        const float len = std::sqrt(kRampLength * kRampLength + kRoofTop * kRoofTop);
        const float pitch = -std::atan2(kRoofTop, kRampLength) * 180.0f / std::numbers::pi_v<float>;
        g.parts.push_back(Solid("Ramp", Mat(env, TrainRoof), {0, kRoofTop / 2 - 1.5f, -kRampLength / 2},
                                {kWidth, 3, len + 1}, "Ramp", 0, false, pitch));
    }
    return g;
}

Group MovingTrainAt(E env, float z, int lane, int carriages) {
    Group g = Obstacle("MovingTrain", {LaneX(lane), 0, z}, carriages);
    AddCarriages(g.train, env, 0, carriages);
    return g;
}

Group HayIn(E env, float z, int lane) {
    Group g = Obstacle("Hay", {LaneX(lane), 0, z});
    g.parts.push_back(Solid("Hay", Mat(env, Hay), {0, 5, 0}, {kWidth - 2, 10, 12}, "Stumble", HitLayer(), true));
    return g;
}

/// A stretch under a low roof where the runner cannot jump (tag "Underpass") or a mine tunnel ("Cave").
Group Covered(E env, float z0, float z1, const char* tag) {
    Group g = Obstacle(tag, {0, 0, 0});
    const float mid = (z0 + z1) / 2, len = z1 - z0;
    g.parts.push_back(Box("Roof", Mat(env, Wall), {0, 62, mid}, {2 * PieceTemplates::kRoadHalfWidth + 14, 6, len}));
    for (int side : {-1, 1}) g.parts.push_back(Box("Side", Mat(env, Wall), {side * 52.0f, 31, mid}, {6, 62, len}));
    g.parts.push_back(Volume(std::string(tag) + "Zone", tag, {0, 30, mid}, {2 * PieceTemplates::kRoadHalfWidth, 60, len},
                             true, 0));
    return g;
}

/// A line of coins in the lane the draw gives.
Group CoinsInSomeLane(float z, float length) { return InLane(CoinLine({0, 0, z}, length)); }

/// A jump arc of coins over an obstacle at `z` in the lane the draw gives, spanning the middle of the jump
/// so that it stays near the piece.
Group ArcInSomeLane(float z, float begin = 0.3f, float end = 0.7f) { return InLane(CoinArc({0, 0, z}, 0.5f, begin, end)); }

void AddTutorial(PieceTemplates::Layout& l, E env) {
    using Hint = PieceTemplates::Hint;
    l.checkpoints = {{30}, {470}, {910}, {1350}, {1820}};
    // The phone's gestures, and on the keyboard its keys as well.
    l.hints = {Hint{80, "Swipe up to jump over barriers", "Swipe up or press Up (W) to jump over barriers", true, 0},
               Hint{520, "Swipe down to roll under bars", "Swipe down or press Down (S) to roll under bars", true, 180},
               Hint{960, "Tilt left or right to change lanes", "Tilt, or hold A or D, to change lanes", false, 0, true},
               Hint{1400, "Run up the ramp onto the train", "", true, 0},
               Hint{1900, "Well done! Now keep running", "", false, 0, false, true, true}};
    l.groups.push_back(JumpBarriers(env, 400));
    l.groups.push_back(RollBars(env, 840));
    l.groups.push_back(BlockerIn(env, 1280, 1));
    l.groups.push_back(BlockerIn(env, 1280, 2));
    l.groups.push_back(StandingTrain(env, 1720, 1, 2, true));
    l.groups.push_back(BlockerIn(env, 1740, 0));
    l.groups.push_back(BlockerIn(env, 1740, 2));
}

/// A mine cart on its rails in the middle lane: its trigger starts a ride there, or ends the ride under
/// way. Nothing stands in the way; coins follow the rails past the cart.
Group CartStop(E env) {
    Group rails = Holder("CartRails", Vec3(0.0f));
    for (float side : {-5.0f, 5.0f}) rails.parts.push_back(Box("Rail", ObjectMat(Metal), {side, 0.6f, 80}, {1.2f, 1.2f, 160}));
    for (float z = 8; z < 160; z += 16) rails.parts.push_back(Box("Sleeper", Mat(env, PropA), {0, 0.3f, z}, {16, 0.6f, 3}));
    Group stop = Holder("CartStop", {0, 0, 100});
    stop.dress = [](engine::GameObject& o) {
        // A default-layer trigger across the road, so that the rules take it for no obstacle; the cart
        // sets its depth when the piece comes alive.
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetCenter({0, 20, 0});
        box.SetSize({2 * PieceTemplates::kRoadHalfWidth, 40, 16});
        o.AddComponent<TramcarPickup>().trigger = &box;
    };
    return Holder("Cart", Vec3(0.0f), {std::move(rails), std::move(stop), CoinLine({0, 0, 115}, 40)});
}

/// The layouts of a straight. Each keeps its obstacles to the piece's first two thirds, so that those of
/// two pieces in a row leave room to react between them, and lays its coins where the runner passes.
Group StraightLayouts(E env) {
    std::vector<Group> a;
    // The open road is where the rides' pickups stand: nothing in the way of the runner going for one.
    a.push_back(Holder("Open", Vec3(0.0f), {CoinsInSomeLane(20, 130), RideSpot(90)}));
    a.push_back(Holder("Jump", Vec3(0.0f), {JumpBarriers(env, 80), ArcInSomeLane(80)}));
    a.push_back(Holder("Roll", Vec3(0.0f), {RollBars(env, 80), CoinsInSomeLane(40, 90)}));
    a.push_back(Holder("TwoTrains", Vec3(0.0f),
                       {StandingTrain(env, 40, 0, 2, false), StandingTrain(env, 40, 2, 2, false), CoinLine({0, 0, 10}, 140)}));
    {
        // Up the ramp and along the roof, wherever the train stands.
        Group train = StandingTrain(env, 70, 1, 2, true);
        for (float back : {55.0f, 35.0f, 15.0f})
            train.children.push_back(CoinSpot({0, kRoofTop * (kRampLength - back) / kRampLength, -back}));
        train.children.push_back(CoinLine({0, kRoofTop, 8}, 45));
        a.push_back(Holder("Ramp", Vec3(0.0f), {InLane(std::move(train))}));
    }
    // The train meets the runner from about 20 to 60 past its anchor; coins come down the free lane.
    a.push_back(Holder("MovingTrain", Vec3(0.0f),
                       {Mirrored("Sides", {MovingTrainAt(env, 40, 0, 3), JumpBarrierIn(env, 70, 2)}),
                        CoinLine({0, 0, 0}, 40)}));
    // Walls either side: pieces in a row (or a fork's branch, which puts the runner in a side lane) must
    // never ask for a change across two lanes between walls, so every wall across two lanes leaves the
    // middle one free.
    a.push_back(Holder("Blockers", Vec3(0.0f),
                       {BlockerIn(env, 70, 0), BlockerIn(env, 70, 2), CoinLine({0, 0, 20}, 130)}));
    // The coins and the revive follow the mirror.
    a.push_back(Holder("Mixed", Vec3(0.0f),
                       {Mirrored("Sides", {HayIn(env, 60, 1), RollBarIn(env, 70, 0), BlockerIn(env, 70, 2),
                                           CoinLine({LaneX(0), 0, 30}, 75), CheckPointAt(30, 0)})}));
    {
        // A covered stretch with the right lane walled off inside: the coins and the revive take the left.
        // It ends well before the piece does, so that a jump barrier next leaves room to take off.
        Group covered = Covered(env, 20, 100, env == E::Mine ? "Cave" : "Underpass");
        MarkTunnel(covered, 20, 100, 0);
        a.push_back(Holder("Tunnel", Vec3(0.0f),
                           {std::move(covered), BlockerIn(env, 70, 2), CoinLine({LaneX(0), 0, 10}, 130)}));
    }
    if (env != E::Mine) return OneOf("Layouts", std::move(a));
    // A mine cart now and then: rarely enough that the ride it starts lasts until a cart well ahead (a cart
    // trigger close behind the first would end the ride before the runner is in).
    std::vector<int> targets;
    for (int i = 0; i < static_cast<int>(a.size()); ++i) targets.insert(targets.end(), 3, i);
    targets.push_back(static_cast<int>(a.size()));
    a.push_back(CartStop(env));
    return OneOfTargets("Layouts", std::move(a), std::move(targets));
}

/// Coins along a curve's path: one row per lane, the middle one twice as likely.
Group CurveCoins(const PieceTemplates::Layout& l) {
    std::vector<Group> rows;
    for (int lane = 0; lane < 3; ++lane) {
        Group row = Holder("CoinRow", Vec3(0.0f));
        for (std::size_t i = 1; i + 1 < l.path.size(); ++i) {
            const float yaw = l.path[i].yaw * std::numbers::pi_v<float> / 180.0f;
            const Vec3 right(std::cos(yaw), 0, -std::sin(yaw));
            row.children.push_back(CoinSpot(l.path[i].position + right * LaneX(lane)));
        }
        rows.push_back(std::move(row));
    }
    return OneOfTargets("CurveCoins", std::move(rows), {0, 1, 1, 2});
}

/// The path's height at distance z along a straight-ahead path (a slope).
float PathHeight(const PieceTemplates::Layout& l, float z) {
    for (std::size_t i = 0; i + 1 < l.path.size(); ++i) {
        const Vec3 a = l.path[i].position, b = l.path[i + 1].position;
        if (z >= a.z && z <= b.z) return b.z > a.z ? a.y + (b.y - a.y) * (z - a.z) / (b.z - a.z) : a.y;
    }
    return l.path.empty() ? 0.0f : l.path.back().position.y;
}

Group SlopeCoins(const PieceTemplates::Layout& l) {
    Group row = Holder("SlopeCoins", Vec3(0.0f));
    const float end = l.path.empty() ? 0.0f : l.path.back().position.z;
    for (float z = 10; z < end - 5; z += 15) row.children.push_back(CoinSpot({0, PathHeight(l, z), z}));
    return InLane(std::move(row));
}

}  // namespace

void PieceTemplates::AddObstacles(Layout& l, const Row& row) {
    const E env = row.env;
    if (row.shape == S::Tutorial) {
        AddTutorial(l, env);
        return;
    }
    // Every piece can take the runner back after a revive: near its start, in the middle lane.
    l.checkpoints = {{10}};
    switch (row.shape) {
        case S::Straight:
            l.groups.push_back(StraightLayouts(env));
            l.groups.push_back(Dressing(env, kStraightLength));
            // In the middle lane past the layouts' obstacles, which keep to the first two thirds and leave
            // the middle free there.
            l.groups.push_back(PowerupSpot({0, 0, 140}));
            break;
        case S::SquareTurn:
        case S::SquareJunction:
            // On the run-up to the corner, well before it is announced.
            l.groups.push_back(OneOf("Layouts", {Holder("Open", Vec3(0.0f), {CoinsInSomeLane(20, 180)}),
                                                 Holder("Jump", Vec3(0.0f), {JumpBarriers(env, 110), ArcInSomeLane(110)}),
                                                 Holder("Roll", Vec3(0.0f), {RollBars(env, 110), CoinsInSomeLane(70, 90)})}));
            break;
        case S::Curve: l.groups.push_back(CurveCoins(l)); break;
        case S::Slope: l.groups.push_back(SlopeCoins(l)); break;
        case S::Transition:
            // The arc keeps short of the end, where the next environment's piece begins.
            l.groups.push_back(OneOf("Layouts", {Holder("Open", Vec3(0.0f), {CoinLine({0, 0, 20}, 150)}),
                                                 Holder("Jump", Vec3(0.0f), {JumpBarriers(env, 190), ArcInSomeLane(190, 0.3f, 0.6f)})}));
            break;
        case S::JetpackLanding: l.groups.push_back(CoinsInSomeLane(40, 160)); break;
        default: break;
    }
}

}  // namespace game
