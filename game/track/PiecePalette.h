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

/// Scenery: drawn, never solid.
inline PieceTemplates::Part Box(std::string name, int material, engine::Vec3 center, engine::Vec3 size, float yaw = 0,
                                float pitch = 0) {
    return {std::move(name), material, center, size, engine::Vec3(pitch, yaw, 0), "Untagged", false, false, 0};
}

/// A collider without a renderer.
inline PieceTemplates::Part Volume(std::string name, std::string tag, engine::Vec3 center, engine::Vec3 size,
                                   bool trigger, int layer, float pitch = 0) {
    return {std::move(name), -1, center, size, engine::Vec3(pitch, 0, 0), std::move(tag), true, trigger, layer};
}

}  // namespace game::pieces
