#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/Transform.h"

namespace game {

/// A colour of four 8-bit channels (each 0 unless given): the catalogues' theme colours and the menus'
/// palette.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
    engine::Vec4 ToVec4() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    /// The nearest 8-bit colour (channels clamped to [0, 1]).
    static Color32 FromVec4(const engine::Vec4& c) {
        auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
    }
};

}  // namespace game
