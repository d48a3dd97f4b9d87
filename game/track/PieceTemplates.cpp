/*
 * Turns a table of piece types into finished track piece objects. Each row is expanded into a
 * plain layout of boxes, groups, hints and path locations, and that layout is then built as scene
 * objects with a path and a track component on the root. Registration stores one builder per row
 * under a path made from its type name, and the final build step registers everything before it
 * instantiates the parked copies. The material lists and the table are created on first use and
 * shared afterwards. Parts refer to materials by index and table rows are found by type number, so
 * the order of both is part of the contract.
 */
#include "game/track/PieceTemplates.h"

#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/profile/Layers.h"
#include "game/run/Tutorial.h"
#include "game/track/CheckPoint.h"
#include "game/track/FlagObject.h"
#include "game/track/MovingTrain.h"
#include "game/track/PiecePalette.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"
#include "game/track/TrackPieceData.h"

namespace game {

namespace pieces {

// Rows are picked by the numeric value of the environment and columns by role, so a new
// environment or role has to be added at the matching position here as well.
const std::array<engine::Vec4, kRoles>& Palette(EnvType env) {
    // The road is light and plain, the walls and props darker and apart from it; obstacles wear colours
    // that no scenery of their environment has (red barriers with white stripes, bright trains), so they
    // stand out against road and sky in every environment.
    static const std::array<std::array<engine::Vec4, kRoles>, 4> kPalette{{
        // Mine: packed earth, timber, lamps; dark teal trains.
        {{{0.58f, 0.47f, 0.36f, 1}, {0.52f, 0.42f, 0.32f, 1}, {0.34f, 0.31f, 0.30f, 1}, {0.50f, 0.34f, 0.18f, 1},
          {0.65f, 0.55f, 0.20f, 1}, {0.98f, 0.80f, 0.22f, 1}, {0.86f, 0.12f, 0.10f, 1}, {0.97f, 0.97f, 0.93f, 1},
          {0.22f, 0.20f, 0.22f, 1}, {0.10f, 0.55f, 0.55f, 1}, {0.97f, 0.85f, 0.25f, 1}, {0.62f, 0.64f, 0.66f, 1},
          {0.93f, 0.78f, 0.30f, 1}}},
        // Rock: sandstone, boulders, red cliffs; yellow trains.
        {{{0.84f, 0.68f, 0.50f, 1}, {0.78f, 0.62f, 0.45f, 1}, {0.55f, 0.42f, 0.33f, 1}, {0.58f, 0.54f, 0.50f, 1},
          {0.70f, 0.38f, 0.22f, 1}, {0.95f, 0.55f, 0.15f, 1}, {0.80f, 0.08f, 0.12f, 1}, {0.98f, 0.98f, 0.95f, 1},
          {0.36f, 0.20f, 0.16f, 1}, {0.96f, 0.78f, 0.10f, 1}, {0.15f, 0.20f, 0.45f, 1}, {0.58f, 0.58f, 0.60f, 1},
          {0.95f, 0.85f, 0.45f, 1}}},
        // Forest: a sandy path between hedges and trees; blue trains.
        {{{0.76f, 0.66f, 0.48f, 1}, {0.70f, 0.60f, 0.43f, 1}, {0.16f, 0.40f, 0.15f, 1}, {0.40f, 0.26f, 0.14f, 1},
          {0.20f, 0.56f, 0.22f, 1}, {0.95f, 0.90f, 0.30f, 1}, {0.88f, 0.12f, 0.10f, 1}, {0.98f, 0.98f, 0.95f, 1},
          {0.28f, 0.28f, 0.32f, 1}, {0.14f, 0.34f, 0.82f, 1}, {0.97f, 0.90f, 0.30f, 1}, {0.60f, 0.62f, 0.66f, 1},
          {0.93f, 0.80f, 0.32f, 1}}},
        // Snow: snow, ice walls, mounds, ice pillars; red trains.
        {{{0.90f, 0.93f, 0.97f, 1}, {0.82f, 0.87f, 0.94f, 1}, {0.55f, 0.70f, 0.88f, 1}, {0.97f, 0.97f, 1.00f, 1},
          {0.50f, 0.80f, 0.95f, 1}, {0.30f, 0.60f, 0.95f, 1}, {0.90f, 0.22f, 0.05f, 1}, {0.15f, 0.15f, 0.20f, 1},
          {0.18f, 0.30f, 0.55f, 1}, {0.82f, 0.12f, 0.14f, 1}, {0.98f, 0.98f, 0.98f, 1}, {0.40f, 0.42f, 0.48f, 1},
          {0.85f, 0.65f, 0.25f, 1}}},
    }};
    // The unsigned cast turns a negative value into a huge index, so one range test catches both
    // ends; whatever lies outside the table gets row 2, the forest colours.
    const auto i = static_cast<std::size_t>(env);
    return kPalette[i < kPalette.size() ? i : 2];
}

// The order here is the order in which these materials are appended after the environment ones, so
// moving an entry changes which material a part's index selects. The shader name also decides how
// the far version is coloured: "Lit" entries blend into the haze, others are dimmed.
const std::array<ObjectLook, kObjectRoles>& ObjectLooks() {
    static const std::array<ObjectLook, kObjectRoles> kLooks{{
        {"CoinFace", "Lit", {1.00f, 0.80f, 0.10f, 1}},
        {"CoinRim", "Lit", {0.78f, 0.48f, 0.04f, 1}},
        {"CoinGlow", "Particles/Additive", {0.95f, 0.75f, 0.25f, 0.9f}},
        {"Metal", "Lit", {0.46f, 0.48f, 0.52f, 1}},
        {"LampGlow", "Unlit", {1.00f, 0.55f, 0.12f, 1}},
        {"Soot", "Lit", {0.22f, 0.20f, 0.20f, 1}},
    }};
    return kLooks;
}

}  // namespace pieces

namespace {

using engine::Vec3;
using S = PieceTemplates::Shape;
using E = EnvType;
using P = PieceType;

using namespace pieces;

constexpr float kGroundThickness = 4;
// The lanes end at 45 from the middle, so a strip 7 wide lies between the road and the inner face
// of the wall, which fills 52 to 58.
constexpr float kWallInner = 52;
constexpr float kWallWidth = 6;
constexpr float kWallHeight = 20;
constexpr float kStraightLength = 160;
// The approach road runs from 0 to 235, the corner square from 235 to 325, and the exit from 45 to
// 80 sideways. Together with the exit length this gives a square piece a length of 280 + 80 = 360.
constexpr float kSquareCorner = 280;  // distance of a square corner from the piece start
constexpr float kSquareAnnounce = 20;  // where the segment announcing the corner begins
constexpr float kSquareExit = 80;      // length of the road after the corner
constexpr float kSlopeHeight = 30;
constexpr float kTransitionLength = 240;
constexpr float kIntroLength = 240;
constexpr float kLandingLength = 240;
constexpr float kTutorialLength = 2000;
constexpr float kFallTop = -6;  // fall volumes lie below the road, so only a runner leaving it meets them
/// How far a fall volume reaches down and away from the road: a runner who leaves it at full speed still
/// falls into it.
constexpr float kFallDepth = 300;
constexpr float kFallReach = 600;

const engine::Vec4 kHaze{0.74f, 0.82f, 0.90f, 1.0f};

/// Where boxes of the road overlap (the seams of a curve, the start of a fork) their tops share a plane:
/// the middle lane is drawn this much lower than the outer ones, and a fork's second branch lower still
/// than the first, so the surface that shows is always the same one. Small against a lane, large against
/// the depth buffer's step at the far end of the view.
constexpr float kMiddleLaneSink = 0.12f;
// Larger than the middle lane's sink, so a fork has four distinct heights: 0 and 0.12 for the
// first branch, 0.3 and 0.42 for the second. A value equal to the middle lane's sink would put the
// first branch's middle lane level with the second branch's outer lanes.
constexpr float kBranchSink = 0.3f;

// Lane 1 gets the alternate ground colour and the extra sink; lanes 0 and 2 keep only the sink
// passed in. The centre is that of the box, so callers place it half a thickness below the surface
// they want.
PieceTemplates::Part GroundBox(E env, int lane, Vec3 center, Vec3 size, float yaw = 0, float pitch = 0, float sink = 0) {
    PieceTemplates::Part p = Box("Ground", Mat(env, lane == 1 ? GroundAlt : Ground), center, size, yaw, pitch);
    p.tag = "Ground";
    p.collider = true;
    p.sink = sink + (lane == 1 ? kMiddleLaneSink : 0.0f);
    return p;
}

// A trigger without a renderer (material -1). The tag tells the kinds of fall apart, so callers
// choose it by where the volume lies.
PieceTemplates::Part FallVolume(const char* tag, Vec3 center, Vec3 size) {
    PieceTemplates::Part p{"fall", -1, center, size, Vec3(0.0f), tag, true, true, 8, engine::PrimitiveType::Cube};
    // The layer number comes from the layer table at run time; 8 stands in when the table holds a
    // negative number for it.
    p.layer = Layers::Instance().HIT >= 0 ? Layers::Instance().HIT : 8;
    return p;
}

// Road along +z from z0 to z1: ground per lane, walls on the sides that ask for them, props outside.
void AddRoad(PieceTemplates::Layout& l, E env, float z0, float z1, bool leftWall = true, bool rightWall = true,
             bool props = true) {
    const float len = z1 - z0, mid = (z0 + z1) * 0.5f;
    // Lane centres are at x = -30, 0 and 30 and each box is 30 wide, so the road covers -45 to 45.
    // Centring the boxes at half their thickness below zero puts their tops at y = 0, the height
    // the path locations use.
    for (int lane = 0; lane < 3; ++lane)
        l.parts.push_back(GroundBox(env, lane, {(lane - 1) * PieceTemplates::kLaneSpacing, -kGroundThickness / 2, mid},
                                    {PieceTemplates::kLaneSpacing, kGroundThickness, len}));
    for (int side : {-1, 1}) {
        if ((side < 0 && !leftWall) || (side > 0 && !rightWall)) continue;
        l.parts.push_back(Box("Wall", Mat(env, Wall), {side * (kWallInner + kWallWidth / 2), kWallHeight / 2, mid},
                              {kWallWidth, kWallHeight, len}));
    }
    if (!props) return;
    // The first prop stands 40 in and the next ones 80 apart, with the end excluded: a straight of
    // 160 gets props at 40 and 120, and the next piece carries on at the same spacing. Road
    // lengths that are not a multiple of 80 break that rhythm across the seam.
    for (float z = z0 + 40; z < z1; z += 80) {
        for (int side : {-1, 1}) {
            switch (env) {
                case E::Forest:
                    l.parts.push_back(Box("Trunk", Mat(env, PropA), {side * 70.0f, 12, z}, {4, 24, 4}));
                    l.parts.push_back(Box("Crown", Mat(env, PropB), {side * 70.0f, 32, z}, {18, 18, 18}));
                    break;
                case E::Mine:
                    l.parts.push_back(Box("Post", Mat(env, PropA), {side * 60.0f, 38, z}, {5, 76, 5}));
                    break;
                case E::Rock:
                    l.parts.push_back(Box("Boulder", Mat(env, PropA), {side * 78.0f, 7, z}, {22, 14, 20}, 20.0f * side));
                    l.parts.push_back(Box("Cliff", Mat(env, PropB), {side * 100.0f, 30, z}, {20, 60, 70}));
                    break;
                case E::Snow:
                    l.parts.push_back(Box("Mound", Mat(env, PropA), {side * 74.0f, 4, z}, {26, 8, 26}));
                    l.parts.push_back(Box("IcePillar", Mat(env, PropB), {side * 74.0f, 18, z}, {6, 28, 6}));
                    break;
                case E::None: break;
            }
        }
        // One beam spans both posts of the pair: it is 126 wide and centred at the posts' top, 76,
        // while the posts' outer faces are at 62.5 on each side.
        if (env == E::Mine) l.parts.push_back(Box("Beam", Mat(env, PropA), {0, 76, z}, {126, 5, 5}));
    }
}

// Point at angle theta (radians) and lateral offset o (to the right of the heading) on a 90-degree curve
// turning to `dir` (-1 left, +1 right) from the origin.
Vec3 ArcPoint(int dir, float theta, float o, float z0 = 0) {
    // The centre of the turn is at x = dir * 100, so an offset towards the inside shortens the
    // radius. For a right turn and offset 30 the radius is 70: the point starts at (30, 0) and
    // ends after 90 degrees at x = 100, z = 70, still on the right of the new heading.
    const float r = PieceTemplates::kCurveRadius - static_cast<float>(dir) * o;
    return {static_cast<float>(dir) * (PieceTemplates::kCurveRadius - r * std::cos(theta)), 0, z0 + r * std::sin(theta)};
}

// Approximates the quarter circle with six straight boxes per lane, each 15 degrees wide and
// turned to the heading at its middle angle (7.5, 22.5 and so on). The walls can be left out
// separately so that two arcs can share a start.
void AddArc(PieceTemplates::Layout& l, E env, int dir, bool innerWall, bool outerWall, float sink = 0) {
    constexpr int kSteps = 6;
    const float step = std::numbers::pi_v<float> / 2 / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        const float tm = (static_cast<float>(i) + 0.5f) * step;
        const float yaw = static_cast<float>(dir) * tm * 180.0f / std::numbers::pi_v<float>;
        for (int lane = 0; lane < 3; ++lane) {
            const float o = (lane - 1) * PieceTemplates::kLaneSpacing;
            const float r = PieceTemplates::kCurveRadius - static_cast<float>(dir) * o;
            // The length is taken at the lane's outer edge, where neighbouring boxes would gape
            // first; on the inner edge they overlap. In the middle lane this is 2 * 115 *
            // sin(7.5°) + 1, about 31. The extra unit covers the small gap left because the boxes
            // are flat and not curved.
            const float chord = 2 * (r + PieceTemplates::kLaneSpacing / 2) * std::sin(step / 2) + 1.0f;
            Vec3 c = ArcPoint(dir, tm, o);
            c.y = -kGroundThickness / 2;
            l.parts.push_back(GroundBox(env, lane, c, {PieceTemplates::kLaneSpacing, kGroundThickness, chord}, yaw, 0, sink));
        }
        for (int side : {-1, 1}) {
            // The inside of the turn is the side it turns to: the left wall for dir -1, the right
            // wall for dir +1.
            const bool inner = side == dir;
            if ((inner && !innerWall) || (!inner && !outerWall)) continue;
            const float o = static_cast<float>(side) * (kWallInner + kWallWidth / 2);
            const float r = PieceTemplates::kCurveRadius - static_cast<float>(dir) * o;
            Vec3 c = ArcPoint(dir, tm, o);
            c.y = kWallHeight / 2;
            l.parts.push_back(
                Box("Wall", Mat(env, Wall), c, {kWallWidth, kWallHeight, 2 * r * std::sin(step / 2) + 1.0f}, yaw));
        }
    }
}

// Seven locations at every 15 degrees, the joints between the ground boxes. The last has a yaw of
// 90 or -90, which is the heading for the piece that follows. The summed chords come to about
// 156.6, slightly less than the true arc of 157.1.
std::vector<PieceTemplates::Location> ArcPath(int dir) {
    std::vector<PieceTemplates::Location> path;
    for (int deg = 0; deg <= 90; deg += 15) {
        const float t = static_cast<float>(deg) * std::numbers::pi_v<float> / 180.0f;
        path.push_back({ArcPoint(dir, t, 0), static_cast<float>(dir * deg)});
    }
    return path;
}

void AddMarker(PieceTemplates::Layout& l, E env, float z, const char* name) {
    l.parts.push_back(Box(name, Mat(env, Marker), {0, 72, z}, {116, 6, 6}));
    for (int side : {-1, 1}) l.parts.push_back(Box(name, Mat(env, Marker), {side * 58.0f, 36, z}, {6, 72, 6}));
}

// The locations must be given in travel order, since the piece length is later summed from one to
// the next.
std::vector<PieceTemplates::Location> StraightPath(std::initializer_list<float> zs) {
    std::vector<PieceTemplates::Location> path;
    for (float z : zs) path.push_back({{0, 0, z}, 0});
    return path;
}

// Builds all three square shapes: one open side makes a turn, two make a junction. The two flags
// choose the walls, the exits, the fall volumes and the route, so they have to agree with what the
// runner may do at the corner.
void AddSquare(PieceTemplates::Layout& l, E env, bool left, bool right) {
    const float c = kSquareCorner, h = PieceTemplates::kRoadHalfWidth;
    // The approach keeps a wall only on a side without an exit, so a junction's approach has none
    // at all. It stops at 235, where the corner square begins.
    AddRoad(l, env, 0, c - h, !left, !right);
    // The corner: one square of ground where the three lanes of both roads meet.
    l.parts.push_back(GroundBox(env, 1, {0, -kGroundThickness / 2, c}, {2 * h, kGroundThickness, 2 * h}));
    for (int side : {-1, 1}) {
        const bool exit = (side < 0 && left) || (side > 0 && right);
        // A side without an exit has no wall at the corner square, so a fall volume from x = 45 to
        // 645 waits there below the road. It is 10 longer than the square at each end.
        if (!exit) {
            l.parts.push_back(FallVolume("FallSide", {side * (h + kFallReach / 2), kFallTop - kFallDepth / 2, c},
                                         {kFallReach, kFallDepth, 2 * h + 20}));
            continue;
        }
        for (int lane = 0; lane < 3; ++lane) {
            const float o = (lane - 1) * PieceTemplates::kLaneSpacing;
            // The sign of z keeps lane numbers running left to right for the new heading. On a
            // right exit lane 2 lies at 280 - 30 = 250, on a left exit at 280 + 30 = 310.
            l.parts.push_back(GroundBox(env, lane, {side * (h + (kSquareExit - h) / 2), -kGroundThickness / 2, c - side * o},
                                        {kSquareExit - h, kGroundThickness, PieceTemplates::kLaneSpacing}));
        }
        for (int w : {-1, 1})
            l.parts.push_back(Box("Wall", Mat(env, Wall),
                                  {side * (h + (kSquareExit - h) / 2), kWallHeight / 2, c + w * (kWallInner + kWallWidth / 2)},
                                  {kSquareExit - h, kWallHeight, kWallWidth}));
    }
    // Beyond the corner there is no road in any of the square shapes, so this volume is added
    // whatever the exits are. It covers z from 325 to 925 for a runner who misses the turn.
    l.parts.push_back(FallVolume("FallCliff", {0, kFallTop - kFallDepth / 2, c + h + kFallReach / 2},
                                 {2 * h + 20, kFallDepth, kFallReach}));
    // The main route goes left whenever a left exit exists; a junction's right exit is only the
    // alternate. The location at 20 splits off the stretch announcing the corner, and both routes
    // share their first three locations.
    l.path = {{{0, 0, 0}, 0}, {{0, 0, kSquareAnnounce}, 0}, {{0, 0, c}, 0}, {{(left ? -1.0f : 1.0f) * kSquareExit, 0, c}, left ? -90.0f : 90.0f}};
    if (left && right) l.alternatePath = {l.path[0], l.path[1], l.path[2], {{kSquareExit, 0, c}, 90.0f}};
    l.length = c + kSquareExit;
}

}  // namespace

// The position of a row must equal the number of its type, because lookups index the list
// directly. Types 0-3 are the intros, 4-35 four environments of eight shapes, 36-47 the
// transitions, 48 the tutorial and 49-56 the jetpack pairs. Adding a row in the middle shifts
// every later type.
const std::vector<PieceTemplates::Row>& PieceTemplates::Rows() {
    static const std::vector<Row> kRows = [] {
        std::vector<Row> s{
            {P::ZForesetFlatIntro, S::Intro, E::Forest, E::Forest, 0, 1},
            {P::ZMineFlatIntro, S::Intro, E::Mine, E::Mine, 0, 1},
            {P::ZRockFlatIntro, S::Intro, E::Rock, E::Rock, 0, 1},
            {P::ZSnowFlatIntro, S::Intro, E::Snow, E::Snow, 0, 1},
        };
        // Straight, turn left, turn right, junction, square left, square right, square junction, slope.
        const std::array<E, 4> kBlocks{E::Forest, E::Mine, E::Rock, E::Snow};
        // This list, the turns and the copies are read with the same k and must stay in step with
        // each other and with the type numbers.
        const std::array<S, 8> kShapes{S::Straight, S::Curve, S::Curve, S::Junction,
                                       S::SquareTurn, S::SquareTurn, S::SquareJunction, S::Slope};
        const std::array<int, 8> kTurn{0, -1, 1, 0, -1, 1, 0, 0};
        const std::array<int, 8> kCopies{22, 3, 3, 3, 3, 3, 3, 6};
        for (std::size_t b = 0; b < 4; ++b)
            for (std::size_t k = 0; k < 8; ++k)
                s.push_back({static_cast<P>(4 + 8 * b + k), kShapes[k], kBlocks[b], kBlocks[b], kTurn[k], kCopies[k]});
        // Each pair is written as from, to, and its place in the list fixes its type: the first,
        // forest to mine, is type 36.
        const std::array<std::pair<E, E>, 12> kTransitions{{{E::Forest, E::Mine}, {E::Forest, E::Rock}, {E::Forest, E::Snow},
                                                             {E::Mine, E::Forest}, {E::Mine, E::Rock}, {E::Mine, E::Snow},
                                                             {E::Rock, E::Mine}, {E::Rock, E::Forest}, {E::Rock, E::Snow},
                                                             {E::Snow, E::Forest}, {E::Snow, E::Mine}, {E::Snow, E::Rock}}};
        // The pair is swapped on the way into the row: the environment led into goes to `env`, the
        // one left behind to `fromEnv`.
        for (std::size_t i = 0; i < kTransitions.size(); ++i)
            s.push_back({static_cast<P>(36 + i), S::Transition, kTransitions[i].second, kTransitions[i].first, 0, 2});
        s.push_back({P::Tutorial, S::Tutorial, E::Forest, E::Forest, 0, 1});
        // This order differs from the block order above because it follows the type numbers: snow
        // has 49 and 50, rock 51 and 52, mine 53 and 54, forest 55 and 56.
        const std::array<E, 4> kJet{E::Snow, E::Rock, E::Mine, E::Forest};
        for (std::size_t i = 0; i < 4; ++i) {
            s.push_back({static_cast<P>(49 + 2 * i), S::Jetpack, kJet[i], kJet[i], 0, 20});
            s.push_back({static_cast<P>(50 + 2 * i), S::JetpackLanding, kJet[i], kJet[i], 0, 2});
        }
        return s;
    }();
    return kRows;
}

const PieceTemplates::Row* PieceTemplates::FindRow(PieceType type) {
    const std::vector<Row>& rows = Rows();
    // A negative type becomes a huge unsigned number, so it gives null just like one past the end.
    // Callers have to test for null.
    const auto i = static_cast<std::size_t>(type);
    return i < rows.size() ? &rows[i] : nullptr;
}

// Works on plain data and creates no scene objects. The shape comes first, then the length, then
// the contents, and last the gates that depend on the hints.
PieceTemplates::Layout PieceTemplates::BuildLayout(const Row& row) {
    Layout l;
    const E env = row.env;
    switch (row.shape) {
        case S::Straight:
            AddRoad(l, env, 0, kStraightLength);
            l.path = StraightPath({0, kStraightLength});
            break;
        case S::Curve:
            AddArc(l, env, row.turn, true, true);
            l.path = ArcPath(row.turn);
            break;
        case S::Junction: {
            // A fork: the main route curves left, the alternate one right; straight on there is no road.
            AddArc(l, env, -1, true, false);
            AddArc(l, env, 1, true, false, kBranchSink);
            // On the centre line the outer edges of the branches part at about z = 105. This
            // volume fills the gap beyond from 115 to 185, with its top at the common fall height
            // of -6.
            l.parts.push_back(FallVolume("FallCliff", {0, kFallTop - 20, 150}, {40, 40, 70}));
            l.path = ArcPath(-1);
            l.alternatePath = ArcPath(1);
            break;
        }
        case S::SquareTurn: AddSquare(l, env, row.turn < 0, row.turn > 0); break;
        case S::SquareJunction: AddSquare(l, env, true, true); break;
        case S::Slope: {
            // Up, across and down again: a slope never changes the height of the chain.
            const float h = kSlopeHeight;
            // Pairs of distance and height for a level entry, a rise, a flat crest, a descent and
            // a level exit. Both ends are at height 0, so the next piece joins without a step.
            const std::array<std::pair<float, float>, 6> pts{{{0, 0}, {20, 0}, {70, h}, {130, h}, {180, 0}, {200, 0}}};
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                const auto [z0, y0] = pts[i];
                const auto [z1, y1] = pts[i + 1];
                const float dz = z1 - z0, dy = y1 - y0, len = std::sqrt(dz * dz + dy * dy);
                // Rising sections get a negative pitch and falling ones a positive one. The rise
                // of 30 over 50 gives a length of about 58.3 and a pitch of about -31 degrees.
                const float pitch = -std::atan2(dy, dz) * 180.0f / std::numbers::pi_v<float>;
                for (int lane = 0; lane < 3; ++lane)
                    l.parts.push_back(GroundBox(env, lane, {(lane - 1) * kLaneSpacing, (y0 + y1) / 2 - kGroundThickness / 2, (z0 + z1) / 2},
                                                {kLaneSpacing, kGroundThickness, len + 0.5f}, 0, pitch));
            }
            // One upright box per side runs the whole 200 and does not follow the slope; being 30
            // taller, it still stands 20 above the crest.
            for (int side : {-1, 1})
                l.parts.push_back(Box("Wall", Mat(env, Wall), {side * (kWallInner + kWallWidth / 2), (kWallHeight + h) / 2, 100},
                                      {kWallWidth, kWallHeight + h, 200}));
            for (auto [z, y] : pts) l.path.push_back({{0, y, z}, 0});
            // Zero leaves the length to the sum over the path below, so it is measured along the
            // surface: 20 + 58.3 + 60 + 58.3 + 20, about 216.6, and not the 200 covered along z.
            l.length = 0;
            break;
        }
        case S::Transition: {
            // The old environment keeps the first 60 of 240 and the new one takes the rest. The
            // gate stands exactly on the seam and hides the change of colours.
            const float change = kTransitionLength / 4;
            AddRoad(l, row.fromEnv, 0, change);
            AddRoad(l, env, change, kTransitionLength);
            AddMarker(l, env, change, "EnvGate");
            l.path = StraightPath({0, 60, 120, 180, kTransitionLength});
            break;
        }
        case S::Intro:
            AddRoad(l, env, 0, kIntroLength);
            AddMarker(l, env, 20, "StartGate");
            l.path = StraightPath({0, kIntroLength});
            break;
        case S::Tutorial:
            AddRoad(l, env, 0, kTutorialLength);
            l.path = StraightPath({0, kTutorialLength});
            break;
        case S::Jetpack:
            AddRoad(l, env, 0, kJetpackLength, true, true, false);
            l.path = StraightPath({0, kJetpackLength});
            break;
        case S::JetpackLanding:
            AddRoad(l, env, 0, kLandingLength);
            AddMarker(l, env, kLandingLength / 2, "LandingGate");
            l.path = StraightPath({0, kLandingLength});
            break;
    }
    // Shapes that set their own length, the square ones, skip this. For the others the length is
    // the sum of straight distances along the main path; the alternate path does not count.
    if (l.length <= 0)
        for (std::size_t i = 1; i < l.path.size(); ++i) l.length += glm::distance(l.path[i - 1].position, l.path[i].position);
    // Runs after the path and length are complete, so the contents can be placed against them, and
    // before the loop below, which reads the hints.
    AddObstacles(l, row);
    for (const Hint& h : l.hints)
        if (h.endTutorial) AddMarker(l, env, h.z, "FinishGate");
    return l;
}

// Registration and instantiation both build their key here, so the two cannot drift apart.
std::string PieceTemplates::PathOf(PieceType type) { return "Track/Pieces/" + std::string(PieceTypeName(type)); }

namespace {

// The list holds all roles of mine, then rock, forest and snow, then the object looks; role r of
// rock is therefore at kRoles + r, and the objects start at 4 * kRoles. The normal and the far
// list come from this same loop, so one index means the same surface in both.
std::vector<std::shared_ptr<engine::Material>> MakeMaterials(bool fading) {
    std::vector<std::shared_ptr<engine::Material>> out;
    for (E env : {E::Mine, E::Rock, E::Forest, E::Snow})
        for (int role = 0; role < kRoles; ++role) {
            std::string name = std::string(EnvTypeName(env)) + kRoleNames[static_cast<std::size_t>(role)];
            engine::Vec4 colour = Palette(env)[static_cast<std::size_t>(role)];
            std::shared_ptr<engine::Material> m;
            if (fading) {
                // The far look of a part: its colour washed towards the haze of the distance.
                m = std::make_shared<engine::Material>("Lit", name + "_fadeout");
                // Keeps 55 percent of the colour and takes 45 percent of the haze: a channel of
                // 0.58 against a haze of 0.74 becomes about 0.65. Alpha is 1 on both sides and
                // stays 1.
                colour = glm::mix(colour, kHaze, 0.45f);
            } else {
                m = std::make_shared<engine::Material>("Lit", name);
            }
            m->SetColor(colour);
            out.push_back(std::move(m));
        }
    for (const ObjectLook& look : ObjectLooks()) {
        const bool lit = std::string_view(look.shader) == "Lit";
        auto m = std::make_shared<engine::Material>(look.shader, fading ? std::string(look.name) + "_fadeout" : look.name);
        engine::Vec4 colour = look.colour;
        // Far off, lit objects wash into the haze as the pieces do; glowing ones only dim.
        if (fading) colour = lit ? glm::mix(colour, kHaze, 0.45f) : colour * engine::Vec4(0.7f, 0.7f, 0.7f, 1);
        m->SetColor(colour);
        out.push_back(std::move(m));
    }
    return out;
}

// Creates one child per location, numbered from 0, and appends its transform to `out` in path
// order. An empty path, as on pieces without a fork, adds nothing.
engine::Transform& AddLocations(engine::Scene& scene, engine::Transform& holder, const char* prefix,
                                const std::vector<PieceTemplates::Location>& path,
                                std::vector<engine::Transform*>& out) {
    int i = 0;
    for (const PieceTemplates::Location& loc : path) {
        engine::GameObject& o = scene.CreateObject(std::string(prefix) + std::to_string(i++), &holder);
        o.transform().SetLocalPosition(loc.position);
        o.transform().SetLocalEulerAngles({0, loc.yaw, 0});
        out.push_back(&o.transform());
    }
    return holder;
}

}  // namespace

// Built at the first call and kept for the rest of the run, so all pieces share the same material
// objects and a colour changed on one shows on every piece using it.
const std::vector<std::shared_ptr<engine::Material>>& PieceTemplates::OpaqueMaterials() {
    static const std::vector<std::shared_ptr<engine::Material>> kOpaque = MakeMaterials(false);
    return kOpaque;
}

const std::vector<std::shared_ptr<engine::Material>>& PieceTemplates::FadeMaterials() {
    static const std::vector<std::shared_ptr<engine::Material>> kFade = MakeMaterials(true);
    return kFade;
}

namespace {

// The volume is as wide as the three lanes, so changing lanes does not avoid it. Its text display
// is switched on only when there is text, which lets a hint carry just an arrow, a tip or the end
// of the tutorial.
void MakeHint(engine::Scene& scene, const PieceTemplates::Hint& h, engine::Transform& root) {
    engine::GameObject& o = scene.CreateObject("TutorialHint", &root);
    o.transform().SetLocalPosition({0, 30, h.z});
    o.transform().SetLocalScale({2 * PieceTemplates::kRoadHalfWidth, 60, 8});
    o.AddComponent<engine::BoxCollider>().SetTrigger(true);
    Tutorial& t = o.AddComponent<Tutorial>();
    t.displayText = !h.text.empty();
    t.text = h.text;
    t.keysText = h.keysText;
    t.displayMesh = h.arrow;
    t.meshDir = h.arrowTurn;
    t.isGravity = h.leanTip;
    t.allowHelmet = h.allowHelmet;
    t.endTutorial = h.endTutorial;
}

}  // namespace

engine::GameObject& PieceTemplates::BuildPiece(const Row& row, engine::Transform* parent) {
    engine::Scene& scene = engine::Scene::Current();
    // Fields are set before the piece wakes: it registers and reads its path at creation.
    engine::SceneBatch batch(scene);
    // The layout is made anew for every object, so copies of one type share no layout data.
    const Layout layout = BuildLayout(row);
    engine::GameObject& root = scene.CreateObject(std::string(PieceTypeName(row.type)), parent);
    MakeParts(layout.parts, root.transform());
    for (const Group& g : layout.groups) MakeGroup(g, root.transform());
    for (const Hint& h : layout.hints) MakeHint(scene, h, root.transform());
    engine::GameObject& holder = scene.CreateObject("PathLocations", &root.transform());
    // The path data is filled completely before the track piece component is added, and both get
    // their length from the same layout value, so they agree.
    TrackPieceData& data = root.AddComponent<TrackPieceData>();
    AddLocations(scene, holder.transform(), "loc", layout.path, data.PathLocations);
    AddLocations(scene, holder.transform(), "alt", layout.alternatePath, data.Alternate_PathLocations);
    data.EstimateLength = layout.length;
    TrackPiece& piece = root.AddComponent<TrackPiece>();
    piece.pieceType = row.type;
    piece.zSize = layout.length;
    piece.isTutorial = row.shape == S::Tutorial;
    for (const Spot& spot : layout.checkpoints) {
        // The order of the two values is turned round here: a spot stores distance first, while
        // the checkpoint entries take the lane first. Lane 2 at distance 80 becomes {2, 80} on the
        // piece and an object at x = 30, z = 80.
        piece.CheckPoints.push_back({spot.lane, spot.z});
        engine::GameObject& cp = scene.CreateObject("CheckPoint", &root.transform());
        cp.transform().SetLocalPosition({(spot.lane - 1) * kLaneSpacing, 0, spot.z});
        cp.AddComponent<CheckPoint>().points.push_back({spot.lane, spot.z});
    }
    return root;
}

void PieceTemplates::RegisterAll() {
    // The builder captures its row by value, so it carries its own copy of the row and does not
    // depend on the loop variable.
    for (const Row& row : Rows())
        engine::Templates::Register(PathOf(row.type),
                                    [row](engine::Transform* parent) -> engine::GameObject& { return BuildPiece(row, parent); });
}

void PieceTemplates::Build(Track& track) {
    // Has to come first, since the instantiation below finds the templates by the paths registered
    // here.
    RegisterAll();
    track.TrackMaterials = OpaqueMaterials();
    track.TrackFadeMaterials = FadeMaterials();
    float x = 0;
    for (const Row& row : Rows())
        for (int i = 0; i < row.copies; ++i) {
            engine::GameObject* piece = engine::Templates::Instantiate(PathOf(row.type), &track.transform());
            // A template that gives no object is skipped without moving x on, so the parked row
            // has no gap.
            if (!piece) continue;
            // Parked side by side far below the road until the chain needs them.
            piece->transform().SetPosition({x, -10000.0f, 0});
            x += 400;
        }
}

}  // namespace game
