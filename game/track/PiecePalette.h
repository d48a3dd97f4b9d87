#pragma once
// The colours and part makers the piece templates share (PieceTemplates.cpp, PieceObstacles.cpp).
#include <array>
#include <string>

#include "game/track/EnvType.h"
#include "game/track/PieceTemplates.h"

namespace game::pieces {

/// Palette roles of an environment; a part's material is env × kRoles + role.
enum Role {
    Ground, GroundAlt, Wall, PropA, PropB, Marker,
    Barrier, Stripe, Blocker, TrainBody, TrainBand, TrainRoof, Hay,
    kRoles
};

inline constexpr std::array<const char*, kRoles> kRoleNames{"Ground",  "GroundAlt", "Wall",     "PropA",     "PropB",
                                                             "Marker",  "Barrier",   "Stripe",   "Blocker",   "TrainBody",
                                                             "TrainBand", "TrainRoof", "Hay"};

/// Colours by `EnvType` order (Mine 0, Rock 1, Forest 2, Snow 3) and role.
const std::array<engine::Vec4, kRoles>& Palette(EnvType env);

inline int Mat(EnvType env, Role role) { return static_cast<int>(env) * kRoles + role; }

/// The objects the pieces carry in every environment (coins, gears, lamps), listed after the
/// environments' materials.
enum ObjectRole { CoinFace, CoinRim, CoinGlow, Metal, LampGlow, Soot, kObjectRoles };

/// A material of an object: its name, shader and colour.
struct ObjectLook {
    const char* name;
    const char* shader;
    engine::Vec4 colour;
};

/// The coins are a warm saturated gold with a darker rim and a soft halo, apart from every road colour
/// (sand, earth, snow); lamps glow unlit.
const std::array<ObjectLook, kObjectRoles>& ObjectLooks();

inline int ObjectMat(ObjectRole role) { return 4 * kRoles + role; }

/// Scenery: drawn, never solid.
inline PieceTemplates::Part Box(std::string name, int material, engine::Vec3 center, engine::Vec3 size, float yaw = 0,
                                float pitch = 0) {
    return {std::move(name), material, center, size, engine::Vec3(pitch, yaw, 0), "Untagged", false, false, 0,
            engine::PrimitiveType::Cube};
}

/// A collider without a renderer.
inline PieceTemplates::Part Volume(std::string name, std::string tag, engine::Vec3 center, engine::Vec3 size,
                                   bool trigger, int layer, float pitch = 0) {
    return {std::move(name), -1,    center, size, engine::Vec3(pitch, 0, 0), std::move(tag), true, trigger, layer,
            engine::PrimitiveType::Cube};
}

}  // namespace game::pieces
