#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Fonts {
    bool tried = false, ok = false;
    std::map<int, TTF_Font*> bySize;
    ~Fonts() {
        for (auto& [size, f] : bySize) TTF_CloseFont(f);
        if (ok) TTF_Quit();
    }
    TTF_Font* Get(int size) {
        if (!tried) {
            tried = true;
            ok = TTF_Init() == 0;
            if (!ok) Log::Error(std::string("Text: TTF_Init failed: ") + TTF_GetError());
        }
        if (!ok) return nullptr;
        size = std::clamp(size, 4, 512);
        auto it = bySize.find(size);
        if (it != bySize.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(TextRasterizer::fontPath, size);
        if (!f) Log::Error(std::string("Text: cannot open ") + TextRasterizer::fontPath + ": " + TTF_GetError());
        bySize[size] = f;
        return f;
    }
};
Fonts& F() {
    static Fonts f;
    return f;
}

}  // namespace

bool TextRasterizer::available() { return F().Get(16) != nullptr; }

bool TextRasterizer::Rasterize(std::string_view text, int pixelSize, Image& out) {
    out = Image();
    TTF_Font* font = F().Get(pixelSize);
    if (!font || text.empty()) return false;
    const std::string s(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return false;
    out = Image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

Vec2 TextRasterizer::Measure(std::string_view text, int pixelSize) {
    if (text.empty()) return Vec2(0.0f);
    TTF_Font* font = F().Get(pixelSize);
    if (!font)
        return {0.55f * static_cast<float>(pixelSize) * static_cast<float>(text.size()), static_cast<float>(pixelSize)};
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace engine
