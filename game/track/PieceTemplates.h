#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Primitives.h"
#include "engine/scene/Transform.h"
#include "game/track/EnvType.h"
#include "game/track/PieceType.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

class Track;

/// The object templates of the track pieces, one per `PieceType` (0-56), built from primitives with an
/// environment's colours: ground per lane (solid, tagged "Ground"), side walls, fall volumes ("fall",
/// tagged "FallCliff" past a square corner or a fork, "FallSide" outside a square corner) on the "Hit"
/// layer, environment props, the obstacles, coins, checkpoints and (on the tutorial) hint volumes, and the
/// authored path (`TrackPieceData`) whose locations carry the yaw the next piece is laid with. Geometry
/// comes from one table row per type (shape, environment, copies); the contents of a type are groups that
/// the track's randomizer pass chooses among each time a piece is laid (PieceObstacles.cpp,
/// PieceContents.cpp): one layout of obstacles and coins among several, a lane for a group, a mirrored
/// arrangement, and the roadside dressing of the stretch of world the piece lies in.
///
/// Obstacles, with the names, tags and layers the collision rules read (solid on "Hit" unless noted):
///  - jump barrier: a low bar, tag "HitOne", with a default-layer trigger tagged "JumpBarrier";
///  - roll bar: a bar overhead, tag "HitThree", with a default-layer trigger tagged "RollBarrier";
///  - blocker: a wall to change lanes round, tag "HitReal" (a scenery crash);
///  - standing train: a body tagged "HitTrain", a front face tagged "HitTwo", a roof (default layer,
///    tagged "TrainRoof") to run on, sometimes a ramp up to it (default layer, tagged "Ramp");
///  - moving train: a `MovingTrain` anchor whose collider (tag "HitMovingTrain") stands for the train
///    where it meets the runner, with the visible train as its child;
///  - hay: a trigger tagged "Stumble" (the first one stumbles, a second within 5 s kills);
///  - underpass and cave volumes: triggers tagged "Underpass" (no jumping inside) and "Cave".
/// Each obstacle group carries a `FlagObject`, so clearing the road ahead hides it. Coins come from the
/// "Coin" pool through lines, single places and jump arcs, some of them moving towards the runner.
class PieceTemplates {
public:
    /// What a row of the table describes.
    enum class Shape { Straight, Curve, SquareTurn, SquareJunction, Junction, Slope, Transition, Intro, Tutorial,
                       Jetpack, JetpackLanding };
    struct Row {
        PieceType type;
        Shape shape;
        EnvType env;      ///< the look (for a transition: the environment it leads into)
        EnvType fromEnv;  ///< a transition's first half; otherwise `env`
        int turn;         ///< -1 left, +1 right, 0 none
        int copies;       ///< objects made for the scene
    };
    /// A box of the piece (or another primitive): centre, size and rotation (Euler degrees) in its
    /// parent's space.
    struct Part {
        std::string name;
        int material;  ///< index into the materials (`pieces::Mat`, `pieces::ObjectMat`); -1: no renderer
        engine::Vec3 center;
        engine::Vec3 size;
        engine::Vec3 euler;
        std::string tag;
        bool collider;
        bool trigger;
        int layer;
        engine::PrimitiveType mesh = engine::PrimitiveType::Cube;
        /// How far the drawn box lies below its collider, along the box's up: road surfaces that
        /// overlap lie in one plane, and each of them is drawn a little lower than the one that should
        /// show, so they never fight over the same depth. The runner stands on the collider.
        float sink = 0;
    };
    /// An authored path location: local position and yaw (degrees).
    struct Location {
        engine::Vec3 position;
        float yaw;
    };
    /// A checkpoint: distance from the start and lane (0-2).
    struct Spot {
        float z;
        int lane = 1;
    };
    /// An object of the piece's contents with its parts and child objects, at a place in its parent.
    struct Group {
        std::string name;
        engine::Vec3 position{0.0f};
        std::vector<Part> parts;
        /// More than 0: the group is a moving train's anchor with this many carriages; `train` holds the
        /// parts of the visible train, its child.
        int movingTrainCarriages = 0;
        std::vector<Part> train;
        /// An obstacle: hidden as a whole when the road ahead is cleared (`FlagObject`).
        bool obstacle = true;
        std::vector<Group> children;
        /// Checkpoint candidates on this object (their lanes follow a lane selector or mirror above it).
        std::vector<Spot> checkpoints;
        /// Gives the object its behaviour once it and its children exist (randomizers, lane selectors,
        /// mirrors, coin layouts, activators); none for plain parts.
        std::function<void(engine::GameObject&)> dress;
    };
    /// A tutorial hint volume across the road: what it teaches when the runner leaves it.
    struct Hint {
        float z;
        std::string text;
        std::string keysText;  ///< the prompt naming the keys, for a player on the keyboard
        bool arrow = false;
        float arrowTurn = 0;  ///< degrees about the screen's forward axis
        bool leanTip = false;
        bool allowHelmet = false;
        bool endTutorial = false;
    };
    /// The geometry and path of one type.
    struct Layout {
        std::vector<Part> parts;
        std::vector<Group> groups;
        std::vector<Hint> hints;
        std::vector<Location> path;
        std::vector<Location> alternatePath;
        std::vector<Spot> checkpoints;
        float length = 0;
    };

    /// Lane spacing the pieces are built for, and their half width.
    static constexpr float kLaneSpacing = 30;
    static constexpr float kRoadHalfWidth = 45;
    /// Radius of the curves and junction branches (on the middle lane).
    static constexpr float kCurveRadius = 100;
    /// Length of a jetpack stretch piece: exactly the length the track counts per queued jetpack piece.
    static constexpr float kJetpackLength = 180;
    /// A train's width and height (its roof on top).
    static constexpr float kTrainWidth = 26;
    static constexpr float kTrainHeight = 33;

    /// The table: one row per type 0-56, in type order.
    static const std::vector<Row>& Rows();
    static const Row* FindRow(PieceType type);
    /// The geometry and contents of a row.
    static Layout BuildLayout(const Row& row);
    /// The template path of a type ("Track/Pieces/<type name>").
    static std::string PathOf(PieceType type);
    /// Registers every template (again after `engine::Templates::Clear`).
    static void RegisterAll();
    /// Registers the templates and instantiates each type's copies, parked, under the track; gives the
    /// track its opaque and fading materials.
    static void Build(Track& track);
    /// Builds one piece object of a row under `parent`.
    static engine::GameObject& BuildPiece(const Row& row, engine::Transform* parent);
    /// Adds the contents (obstacles, coins, dressing), checkpoints and hints of a row (PieceObstacles.cpp).
    static void AddObstacles(Layout& layout, const Row& row);
    /// Builds a group's object (with its children) under `parent` (PieceContents.cpp).
    static engine::GameObject& MakeGroup(const Group& group, engine::Transform& parent);
    /// Builds parts under `parent`: their renderers and colliders.
    static void MakeParts(const std::vector<Part>& parts, engine::Transform& parent);
    /// The opaque materials of every environment, and their fading partners (names + "_fadeout").
    static const std::vector<std::shared_ptr<engine::Material>>& OpaqueMaterials();
    static const std::vector<std::shared_ptr<engine::Material>>& FadeMaterials();
};

}  // namespace game
