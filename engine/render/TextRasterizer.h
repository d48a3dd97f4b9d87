#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Transform.h"

namespace engine {

/// The two faces the interface writes in: a plain one and a bold display one.
enum class FontFace { Regular, Bold };
enum class TextAlign { Left, Center, Right };

/// A piece of one line in one colour.
struct TextRun {
    std::string text;
    std::array<std::uint8_t, 3> rgb{255, 255, 255};
};
using TextLine = std::vector<TextRun>;

/// Turns text into pictures with the text's coverage in alpha (DejaVu Sans and DejaVu Sans Bold, loaded
/// on first use). Works without a window. When a font cannot be opened, rasterising fails and measuring
/// estimates.
class TextRasterizer {
public:
    static constexpr const char* fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    /// One white line; answers false (leaving `out` empty) for empty text or without the font.
    static bool Rasterize(std::string_view text, int pixelSize, Image& out);
    static Vec2 Measure(std::string_view text, int pixelSize, FontFace face = FontFace::Regular);
    /// The distance from one line's top to the next one's.
    static int LineHeight(int pixelSize, FontFace face = FontFace::Regular);
    /// Lines of coloured runs, each line aligned inside the widest, `lineGap` extra pixels between lines.
    /// The picture is as wide as the widest line and as high as the lines; false without the font or
    /// with nothing to write.
    static bool RasterizeLines(const std::vector<TextLine>& lines, int pixelSize, FontFace face, TextAlign align,
                               int lineGap, Image& out);
    static bool available();
};

}  // namespace engine
