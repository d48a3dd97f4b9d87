#pragma once
#include <memory>

namespace engine {
class GameObject;
class Mesh;
class Transform;
}  // namespace engine

namespace game {

/// The object templates of the small track objects that pools hand out: the coin.
///
/// A coin ("coin", on the "Pickup" layer): a trigger sphere around its visual, its `Coin` pickup and its
/// `PickupRotate`; its first child, the pivot, carries the spinning gold disc (a rim and an embossed face,
/// seen by a `VisibleObject`); beside it, behind the disc as the camera sees it, a soft additive halo
/// (`Glow`). It is made with the track's fading materials: far ahead it wears those and turns opaque as
/// the camera nears.
class TrackObjectTemplates {
public:
    static constexpr const char* kCoin = "Track/Coin";
    /// Centre of a coin's visual above the point it is placed at, and its radius.
    static constexpr float kCoinHeight = 8;
    static constexpr float kCoinRadius = 6;

    /// Registers the templates (again after `engine::Templates::Clear`).
    static void RegisterAll();
    /// Builds one coin under `parent`.
    static engine::GameObject& BuildCoin(engine::Transform* parent);
    /// The disc: sub-mesh 0 the embossed faces, sub-mesh 1 the rim and the edges; it faces along z.
    static const std::shared_ptr<engine::Mesh>& CoinMesh();
};

}  // namespace game
