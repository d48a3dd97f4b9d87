/*
 * Builds each pack icon by painting one coin or gem several times at fixed places. AddStoreSprites
 * picks the pack number, Pile turns it into a count and places, and CoinAt or GemAt paints a
 * single piece.
 */
#include "game/ui/UISpriteArtStore.h"

#include <string>

#include "engine/render/Image.h"
#include "engine/render/ImagePainter.h"

namespace game {
namespace {

using engine::Image;
using engine::ImagePainter;
using engine::Vec2;
using engine::Vec4;

Vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

void CoinAt(ImagePainter& p, Vec2 c, float r) {
    // The dark disc sits 2 off centre, so only a sliver of it shows beside the next one.
    p.FillCircle(c + Vec2(0, -2), r, Rgb(150, 96, 8));
    p.FillCircle(c, r, Rgb(214, 150, 20));
    p.FillCircle(c, r * 0.8f, Rgb(255, 204, 40));
    p.FillRoundedRect(c + Vec2(-r * 0.18f, -r * 0.45f), c + Vec2(r * 0.12f, r * 0.45f), r * 0.12f, Rgb(255, 232, 120));
}

void GemAt(ImagePainter& p, Vec2 c, float s) {
    // Corners are given as fractions of s, so one outline serves any size: with s 22, 0.5 becomes
    // 11.
    auto at = [&](float x, float y) { return c + Vec2(x * s, y * s); };
    p.FillPolygon({at(-0.56f, 0.56f), at(0.56f, 0.56f), at(0.94f, 0.19f), at(0, -0.88f), at(-0.94f, 0.19f)}, Rgb(20, 90, 140));
    p.FillPolygon({at(-0.5f, 0.47f), at(0.5f, 0.47f), at(0.78f, 0.19f), at(0, -0.72f), at(-0.78f, 0.19f)}, Rgb(70, 200, 250));
    p.FillPolygon({at(-0.5f, 0.47f), at(0.5f, 0.47f), at(0.78f, 0.19f), at(-0.78f, 0.19f)}, Rgb(160, 235, 255));
}

/// A pile of n pieces on a 96 x 96 picture (y counts up from the bottom).
Image Pile(int n, bool gems) {
    Image img(96, 96);
    ImagePainter p(img);
    static const Vec2 places[] = {{48, 44}, {30, 34}, {66, 34}, {48, 62}, {22, 58}, {74, 58}};
    // Pack numbers start at 0 for coins and 1 for gems, so both kinds run from 2 to 5 pieces.
    const int count = gems ? n + 1 : n + 2;
    // Counts down so that the middle piece, place 0, is painted last and lies on top.
    for (int i = count - 1; i >= 0; --i) {
        const Vec2 c = places[i % 6];
        if (gems)
            GemAt(p, c, 22);
        else
            CoinAt(p, c, 20);
    }
    return img;
}

}  // namespace

void AddStoreSprites(engine::UIAtlas::Builder& b) {
    b.Add("jinbi", Pile(0, false));
    for (int i = 1; i <= 3; ++i) b.Add("jinbi" + std::to_string(i), Pile(i, false));
    for (int i = 1; i <= 4; ++i) b.Add("diamond" + std::to_string(i), Pile(i, true));
}

}  // namespace game
