/*
 * Turns lines of coloured text runs into an RGBA image with SDL_ttf. `RasterizeLines` measures all
 * runs first, since the image size and the alignment depend on the widest line, then renders each
 * run in white and has `Blit` tint it into place. Fonts come from a shared cache that opens them
 * on demand. When no font can be opened, rasterizing returns false, while the measuring methods
 * fall back on estimates so that layout still gets sizes.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Failures are remembered as well: initialization is tried once, and a font that cannot be opened
// is stored as null, so its error is logged once per size and face. The path is read only when an
// entry is first made; changing it later does not affect sizes already cached.
struct Fonts {
    bool tried = false, ok = false;
    std::map<std::pair<int, int>, TTF_Font*> bySize;
    // Fonts are closed before `TTF_Quit`, as they need the library still initialized.
    ~Fonts() {
        for (auto& [key, f] : bySize)
            if (f) TTF_CloseFont(f);
        if (ok) TTF_Quit();
    }
    TTF_Font* Get(int size, FontFace face = FontFace::Regular) {
        if (!tried) {
            tried = true;
            ok = TTF_Init() == 0;
            if (!ok) Log::Error(std::string("Text: TTF_Init failed: ") + TTF_GetError());
        }
        if (!ok) return nullptr;
        // Clamping comes before the key is made, so sizes 1 and 3 share the entry for 4.
        size = std::clamp(size, 4, 512);
        const auto key = std::make_pair(size, static_cast<int>(face));
        auto it = bySize.find(key);
        if (it != bySize.end()) return it->second;
        const char* path = face == FontFace::Bold ? TextRasterizer::boldFontPath : TextRasterizer::fontPath;
        TTF_Font* f = TTF_OpenFont(path, size);
        if (!f) Log::Error(std::string("Text: cannot open ") + path + ": " + TTF_GetError());
        bySize[key] = f;
        return f;
    }
};
Fonts& F() {
    static Fonts f;
    return f;
}

/// Copies a rendered run into `out` at (x, y), tinting its white glyphs with the run's colour.
void Blit(SDL_Surface* rendered, const std::array<std::uint8_t, 3>& rgb, int x, int y, Image& out) {
    // On a little-endian machine this format lies in memory as R, G, B, A, which is what the byte
    // offsets below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const int oy = y + row;
        if (oy < 0 || oy >= out.height) continue;
        // Rows are stepped by `pitch`, in bytes, because a surface's rows may be padded beyond `w
        // * 4`.
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        for (int col = 0; col < rgba->w; ++col) {
            const int ox = x + col;
            if (ox < 0 || ox >= out.width) continue;
            const std::uint8_t a = src[col * 4 + 3];
            if (a == 0) continue;
            std::uint8_t* d = &out.pixels[(static_cast<std::size_t>(oy) * static_cast<std::size_t>(out.width) +
                                           static_cast<std::size_t>(ox)) * 4];
            // Overlapping glyph edges of neighbouring runs keep the stronger coverage.
            if (a < d[3]) continue;
            // The product is worked out as an int, so it does not overflow a byte: white 255 with
            // a run colour of 128 gives 255 * 128 / 255 = 128. Colour is not multiplied by
            // coverage, which goes into alpha alone.
            for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>(src[col * 4 + k] * rgb[static_cast<std::size_t>(k)] / 255);
            d[3] = a;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

bool TextRasterizer::available() { return F().Get(16) != nullptr; }

bool TextRasterizer::Rasterize(std::string_view text, int pixelSize, Image& out) {
    // Cleared before any check, so a failed call leaves an empty image, not the previous one.
    out = Image();
    if (text.empty()) return false;
    return RasterizeLines({TextLine{TextRun{std::string(text)}}}, pixelSize, FontFace::Regular, TextAlign::Left, 0, out);
}

Vec2 TextRasterizer::Measure(std::string_view text, int pixelSize, FontFace face) {
    if (text.empty()) return Vec2(0.0f);
    TTF_Font* font = F().Get(pixelSize, face);
    // The estimate counts bytes, not characters: 4 bytes at size 20 give 0.55 * 20 * 4 = 44 wide
    // and 20 high.
    if (!font)
        return {0.55f * static_cast<float>(pixelSize) * static_cast<float>(text.size()), static_cast<float>(pixelSize)};
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

int TextRasterizer::LineHeight(int pixelSize, FontFace face) {
    TTF_Font* font = F().Get(pixelSize, face);
    return font ? TTF_FontLineSkip(font) : static_cast<int>(static_cast<float>(pixelSize) * 1.17f);
}

bool TextRasterizer::RasterizeLines(const std::vector<TextLine>& lines, int pixelSize, FontFace face, TextAlign align,
                                    int lineGap, Image& out) {
    out = Image();
    TTF_Font* font = F().Get(pixelSize, face);
    if (!font || lines.empty()) return false;
    std::vector<int> widths;
    int widest = 0;
    bool anything = false;
    for (const TextLine& line : lines) {
        int w = 0;
        for (const TextRun& r : line) {
            if (r.text.empty()) continue;
            int rw = 0, rh = 0;
            TTF_SizeUTF8(font, r.text.c_str(), &rw, &rh);
            w += rw;
            anything = true;
        }
        // Empty lines get a width of 0, which keeps `widths` in step with `lines`; they still take
        // up a line's height.
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    if (!anything || widest <= 0) return false;
    const int lineHeight = TTF_FontLineSkip(font);
    const int count = static_cast<int>(lines.size());
    // The gap goes between lines only: 3 lines of height 20 with a gap of 4 need 3 * 20 + 2 * 4 =
    // 68 rows, starting at 0, 24 and 48.
    out = Image(widest, count * lineHeight + (count - 1) * lineGap);
    for (int i = 0; i < count; ++i) {
        const int free = widest - widths[static_cast<std::size_t>(i)];
        int x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? free / 2 : free;
        const int y = i * (lineHeight + lineGap);
        for (const TextRun& r : lines[static_cast<std::size_t>(i)]) {
            if (r.text.empty()) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, r.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) continue;
            Blit(s, r.rgb, x, y, out);
            // The next run starts where this surface ends, so the width is read before the surface
            // is freed.
            x += s->w;
            SDL_FreeSurface(s);
        }
    }
    return true;
}

}  // namespace engine
