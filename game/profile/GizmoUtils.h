#pragma once
#include "engine/scene/Transform.h"

namespace game {

/// Editor drawing aids. This build has no editor drawing layer, so they draw nothing.
class GizmoUtils {
public:
    static void DrawArrow(const engine::Vec3& start, const engine::Vec3& end);
    static void DrawArrow(const engine::Vec3& start, const engine::Vec3& end, float arrowSize);

    /// Arrow-head mesh handle; nothing sets it (the engine has no mesh type to point at).
    static const void* m;
};

}  // namespace game
