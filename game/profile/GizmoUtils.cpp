#include "game/profile/GizmoUtils.h"

namespace game {

const void* GizmoUtils::m = nullptr;

void GizmoUtils::DrawArrow(const engine::Vec3& /*start*/, const engine::Vec3& /*end*/) {}

void GizmoUtils::DrawArrow(const engine::Vec3& /*start*/, const engine::Vec3& /*end*/, float /*arrowSize*/) {}

}  // namespace game
