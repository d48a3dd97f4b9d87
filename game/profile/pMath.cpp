#include "game/profile/pMath.h"

#include <algorithm>
#include <cmath>

namespace game {

float pMath::Bell(float x) {
    const float t = std::clamp(1.0f - 2.0f * std::abs(x - 0.5f), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float pMath::Lerp(float xFrom, float xTo, float x, float yFrom, float yTo) {
    // An empty range would divide by zero and hand NaN to whatever is being positioned.
    if (xTo == xFrom) return x >= xTo ? yTo : yFrom;
    const float t = std::clamp((x - xFrom) / (xTo - xFrom), 0.0f, 1.0f);
    return yFrom + (yTo - yFrom) * t;
}

float pMath::Square(float x) { return x - std::floor(x) >= 0.5f ? 1.0f : 0.0f; }

}  // namespace game
