#pragma once
// The models of the rides, built from primitives: one board per hoverboard type, the mine cart with its
// clip set, and the super shoes' glow on the runner's feet.
#include <string>
#include <string_view>

#include "game/progression/Helmets.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::rides {

/// The template path of a board type's model ("Boards/<type>").
std::string BoardTemplate(Helmets::HelmType type);
inline constexpr std::string_view kCartTemplate = "Rides/Tramcar";
/// Registers the board and cart templates (idempotent; again after the templates are cleared).
void RegisterTemplates();
/// Puts the super shoes' glow on the feet of the runner's model (once) and shows or hides it.
void ShowSuperShoes(engine::Transform* model, bool on);

}  // namespace game::rides
