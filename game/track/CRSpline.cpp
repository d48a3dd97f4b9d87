/*
 * Evaluates the curve by picking four neighbouring points for `t` and blending them with a cubic.
 */
#include "game/track/CRSpline.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Vec3 CRSpline::Interp(float t) const {
    if (pts.size() < 4) return pts.empty() ? engine::Vec3(0.0f) : pts.front();
    const int sections = static_cast<int>(pts.size()) - 3;
    // With 6 points there are 3 sections: t = 0.5 gives section 1 and u = 0.5. The clamp keeps t =
    // 1 in section 2 with u = 1, so `pts[k + 3]` stays in range.
    const int i = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(sections))), 0, sections - 1);
    const float u = t * static_cast<float>(sections) - static_cast<float>(i);
    const auto k = static_cast<std::size_t>(i);
    const engine::Vec3& a = pts[k];
    const engine::Vec3& b = pts[k + 1];
    const engine::Vec3& c = pts[k + 2];
    const engine::Vec3& d = pts[k + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                   (-a + c) * u + 2.0f * b);
}

}  // namespace game
