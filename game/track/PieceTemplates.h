#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/track/EnvType.h"
#include "game/track/PieceType.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

class Track;

/// The object templates of the track pieces, one per `PieceType` (0-56), built from box primitives with
/// an environment's colours: ground per lane (solid, tagged "Ground"), side walls, fall volumes ("fall",
/// tagged "FallCliff" past a square corner or a fork, "FallSide" outside a square corner) on the "Hit"
/// layer, environment props, and the authored path (`TrackPieceData`) whose locations carry the yaw the
/// next piece is laid with. Geometry comes from one table row per type (shape, environment, copies).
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
    /// A box of the piece: centre, size and rotation (Euler degrees) in the piece's local space.
    struct Part {
        std::string name;
        int material;  ///< index into the environment's palette; -1: no renderer
        engine::Vec3 center;
        engine::Vec3 size;
        engine::Vec3 euler;
        std::string tag;
        bool collider;
        bool trigger;
        int layer;
    };
    /// An authored path location: local position and yaw (degrees).
    struct Location {
        engine::Vec3 position;
        float yaw;
    };
    /// The geometry and path of one type.
    struct Layout {
        std::vector<Part> parts;
        std::vector<Location> path;
        std::vector<Location> alternatePath;
        std::vector<float> checkpoints;  ///< distances from the start (middle lane)
        float length = 0;
    };

    /// Lane spacing the pieces are built for, and their half width.
    static constexpr float kLaneSpacing = 30;
    static constexpr float kRoadHalfWidth = 45;
    /// Radius of the curves and junction branches (on the middle lane).
    static constexpr float kCurveRadius = 100;
    /// Length of a jetpack stretch piece: exactly the length the track counts per queued jetpack piece.
    static constexpr float kJetpackLength = 180;

    /// The table: one row per type 0-56, in type order.
    static const std::vector<Row>& Rows();
    static const Row* FindRow(PieceType type);
    /// The geometry of a row.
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
    /// The opaque materials of every environment, and their fading partners (names + "_fadeout").
    static const std::vector<std::shared_ptr<engine::Material>>& OpaqueMaterials();
    static const std::vector<std::shared_ptr<engine::Material>>& FadeMaterials();
};

}  // namespace game
