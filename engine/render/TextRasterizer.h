#pragma once
#include <string_view>

#include "engine/render/Image.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Turns text into white pictures with the text's coverage in alpha (DejaVu Sans, loaded on first use).
/// Works without a window. When the font cannot be opened, rasterising fails and measuring estimates.
class TextRasterizer {
public:
    static constexpr const char* fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// Answers false (leaving `out` empty) for empty text or without the font.
    static bool Rasterize(std::string_view text, int pixelSize, Image& out);
    static Vec2 Measure(std::string_view text, int pixelSize);
    static bool available();
};

}  // namespace engine
