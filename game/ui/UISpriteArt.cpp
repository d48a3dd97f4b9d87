/*
 * Paints the menu's sprites in code and packs them into one atlas, which Menu builds on its first
 * call and then shares. Each small function draws one picture in pixel coordinates with y growing
 * downwards, laying later shapes over earlier ones, so the order of the fills matters. Many shapes
 * are plain white so that a tint can colour them. Build ties the pictures to the names by which
 * sprites ask for them, so renaming an entry means changing its users too.
 */
#include "game/ui/UISpriteArt.h"

#include <cmath>
#include <vector>

#include "engine/render/ImagePainter.h"
#include "engine/ui/UIAtlas.h"
#include "game/ui/UISpriteArtRun.h"
#include "game/ui/UISpriteArtShops.h"
#include "game/ui/UISpriteArtStore.h"

namespace game {
namespace {

using engine::Image;
using engine::ImagePainter;
using engine::Vec2;
using engine::Vec4;

constexpr float pi = 3.14159265f;

// Colour channels are given as 0 to 255 and scaled to 0 to 1, while alpha is already 0 to 1: 255,
// 204, 40 becomes 1.0, 0.8 and about 0.16.
Vec4 Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

Image Blank(int w, int h) { return Image(w, h); }

Image Plain(int size) {
    Image img = Blank(size, size);
    ImagePainter(img).Clear(Vec4(1.0f));
    return img;
}

/// A rounded white shape with a soft darker lip at the bottom, tinted by the button's colour.
Image ButtonShape() {
    Image img = Blank(96, 96);
    ImagePainter p(img);
    // The grey shape reaches down to 94 and the white one over it stops at 88, which leaves the 6
    // pixel lip.
    p.FillRoundedRect({2, 4}, {94, 94}, 30, Vec4(0.62f, 0.62f, 0.62f, 1));
    p.FillRoundedRect({2, 2}, {94, 88}, 30, Vec4(1.0f));
    return img;
}

// A white gloss over the upper half, fading from 0.55 to 0.05 alpha. Its size and borders equal
// those of the button, so the two stretch alike.
Image ButtonOverlay() {
    Image img = Blank(96, 96);
    ImagePainter p(img);
    p.FillRoundedRectGradient({8, 6}, {88, 46}, 22, Vec4(1, 1, 1, 0.55f), Vec4(1, 1, 1, 0.05f));
    return img;
}

Image Shadow() {
    Image img = Blank(96, 96);
    ImagePainter p(img);
    // Eight faint layers, each 1.5 pixels further in, overlap towards the middle and give a soft
    // edge. The radius shrinks with the inset, from 34 to 23.5 at the last layer, which keeps the
    // corners concentric and the radius positive.
    for (int i = 0; i < 8; ++i) {
        const float inset = static_cast<float>(i) * 1.5f;
        p.FillRoundedRect({inset, inset}, {96 - inset, 96 - inset}, 34 - inset, Vec4(0, 0, 0, 0.045f));
    }
    return img;
}

Image Panel() {
    Image img = Blank(96, 96);
    ImagePainter p(img);
    // The grey square shows only as a 5 pixel rim around the white one.
    p.FillRoundedRect({0, 0}, {96, 96}, 32, Vec4(0.80f, 0.80f, 0.82f, 1));
    p.FillRoundedRect({5, 5}, {91, 91}, 28, Vec4(1.0f));
    return img;
}

Image Circle() {
    Image img = Blank(64, 64);
    ImagePainter(img).FillCircle({32, 32}, 31, Vec4(1.0f));
    return img;
}

Image Coin() {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    // The darkest disc sits 2 pixels lower than the face, so it shows as a thicker edge at the
    // bottom.
    p.FillCircle({32, 33}, 30, Rgb(150, 96, 8));
    p.FillCircle({32, 31}, 30, Rgb(214, 150, 20));
    p.FillCircle({32, 31}, 24, Rgb(255, 204, 40));
    p.FillRing({32, 31}, 24, 21, Rgb(236, 172, 26));
    // The embossed mark: a raised bar with a bright edge.
    p.FillRoundedRect({27, 17}, {37, 45}, 5, Rgb(222, 158, 22));
    // Narrower and 1 pixel shorter than the bar beneath, so the darker colour remains along its
    // right and lower sides.
    p.FillRoundedRect({27, 17}, {34, 44}, 4, Rgb(255, 232, 120));
    p.FillCircle({22, 20}, 5, Vec4(1, 1, 1, 0.55f));
    return img;
}

// Draws the key at an offset, widened by grow on its outer sides. The ring's hole shrinks as its
// rim grows: 2.5 turns radii 15 and 7 into 17.5 and 4.5. The teeth keep their top at 34, hidden
// inside the shaft, which reaches at least 36.
void KeyShape(ImagePainter& p, Vec2 o, const Vec4& c, float grow) {
    p.FillRing(o + Vec2(18, 32), 15 + grow, 7 - grow, c);
    p.FillRoundedRect(o + Vec2(30 - grow, 28 - grow), o + Vec2(60 + grow, 36 + grow), 2, c);
    p.FillRoundedRect(o + Vec2(44 - grow, 34), o + Vec2(50 + grow, 46 + grow), 1, c);
    p.FillRoundedRect(o + Vec2(53 - grow, 34), o + Vec2(59 + grow, 43 + grow), 1, c);
}

Image Key() {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    // The widened dark key goes first, so the normal one on top leaves a 2.5 pixel outline.
    KeyShape(p, {0, 0}, Rgb(24, 70, 130), 2.5f);
    KeyShape(p, {0, 0}, Rgb(90, 200, 255), 0);
    p.FillCircle({13, 26}, 3.5f, Vec4(1, 1, 1, 0.6f));
    return img;
}

Image Gem() {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    const std::vector<Vec2> outline{{14, 14}, {50, 14}, {62, 26}, {32, 60}, {2, 26}};
    p.FillPolygon(outline, Rgb(20, 90, 140));
    // The body is laid inside the dark outline, then the light upper band and the darker middle
    // facet go over it.
    p.FillPolygon({{16, 17}, {48, 17}, {57, 26}, {32, 55}, {7, 26}}, Rgb(70, 200, 250));
    p.FillPolygon({{16, 17}, {48, 17}, {57, 26}, {7, 26}}, Rgb(160, 235, 255));
    p.FillPolygon({{22, 26}, {42, 26}, {32, 55}}, Rgb(40, 160, 230));
    return img;
}

Image Trophy(Vec4 gold = Rgb(255, 196, 36), Vec4 dark = Rgb(190, 130, 10)) {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    // The handles are full rings; the cup painted next covers their inner parts.
    p.FillRing({14, 20}, 10, 6, dark);
    p.FillRing({50, 20}, 10, 6, dark);
    p.FillPolygon({{12, 6}, {52, 6}, {48, 28}, {40, 38}, {24, 38}, {16, 28}}, gold);
    p.FillRoundedRect({28, 36}, {36, 50}, 1, dark);
    p.FillRoundedRect({18, 50}, {46, 58}, 2, gold);
    p.FillRoundedRect({20, 10}, {26, 28}, 3, Vec4(1, 1, 1, 0.5f));
    return img;
}

/// A medal on a ribbon, in the tier's metal.
Image Medal(Vec4 metal, Vec4 dark) {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    // Both ribbon strips end at 28 to 30, below the disc's top edge at 22, so the disc must be
    // drawn after them to hide the ends.
    p.FillPolygon({{18, 2}, {30, 2}, {36, 28}, {26, 30}}, Rgb(200, 50, 60));
    p.FillPolygon({{46, 2}, {34, 2}, {28, 28}, {38, 30}}, Rgb(40, 90, 190));
    p.FillCircle({32, 42}, 20, dark);
    p.FillCircle({32, 41}, 17, metal);
    p.FillRing({32, 41}, 13, 11, dark);
    p.FillCircle({25, 34}, 4, Vec4(1, 1, 1, 0.55f));
    return img;
}

/// A plain flag on its pole, for a player whose country is not known.
Image NoFlag() {
    Image img = Blank(64, 48);
    ImagePainter p(img);
    p.FillRoundedRect({6, 2}, {10, 46}, 1, Rgb(90, 96, 120));
    p.FillRoundedRect({10, 4}, {60, 32}, 3, Rgb(226, 232, 246));
    // Covers the flag's lower half with a darker shade, starting at 18 of its 4 to 32 span.
    p.FillRoundedRect({10, 18}, {60, 32}, 3, Rgb(196, 204, 222));
    return img;
}

/// A cog wheel.
Image Gear() {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    // Eight round teeth sit 45 degrees apart on the ring's outer edge; i = 2 lands at (32, 55).
    // With radius 7 they reach 30 from the centre and stay inside the 64 pixel image.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * pi / 4;
        const Vec2 c(32 + std::cos(a) * 23, 32 + std::sin(a) * 23);
        p.FillCircle(c, 7, Vec4(1.0f));
    }
    p.FillRing({32, 32}, 23, 9, Vec4(1.0f));
    return img;
}

Image Play() {
    Image img = Blank(64, 64);
    ImagePainter(img).FillPolygon({{16, 8}, {58, 32}, {16, 56}}, Vec4(1.0f));
    return img;
}

Image Back() {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    // One concave outline that starts at the left tip and runs clockwise through the head and
    // shaft.
    p.FillPolygon({{6, 32}, {30, 8}, {30, 22}, {58, 22}, {58, 42}, {30, 42}, {30, 56}}, Vec4(1.0f));
    return img;
}

Image Close() {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    p.StrokeLine({14, 14}, {50, 50}, 10, Vec4(1.0f));
    p.StrokeLine({50, 14}, {14, 50}, 10, Vec4(1.0f));
    return img;
}

Image Video() {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    p.FillRoundedRect({4, 16}, {44, 48}, 7, Vec4(1.0f));
    // The lens starts at 42, inside the body that ends at 44, so no gap shows between them.
    p.FillPolygon({{42, 32}, {60, 18}, {60, 46}}, Vec4(1.0f));
    p.FillPolygon({{18, 24}, {32, 32}, {18, 40}}, Rgb(40, 40, 40));
    return img;
}

Image Gift() {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    const Vec4 box = Rgb(230, 60, 80), ribbon = Rgb(255, 214, 60);
    p.FillRoundedRect({8, 26}, {56, 58}, 4, box);
    p.FillRoundedRect({4, 18}, {60, 28}, 3, Rgb(250, 90, 110));
    // The ribbon follows the box and lid because it crosses both; the two bows overlap the lid's
    // top edge.
    p.FillRoundedRect({28, 18}, {36, 58}, 1, ribbon);
    p.FillRing({24, 13}, 8, 4, ribbon);
    p.FillRing({40, 13}, 8, 4, ribbon);
    return img;
}

Image Star() {
    Image img = Blank(64, 64);
    std::vector<Vec2> pts;
    // Ten points, 36 degrees apart, alternate between the tips at radius 30 and the notches at
    // 12.5, starting straight up at (32, 4). The centre lies at 34 because the lower tips reach
    // only about 24 below it.
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 30.0f : 12.5f;
        const float a = -pi / 2 + static_cast<float>(i) * pi / 5;
        pts.push_back({32 + r * std::cos(a), 34 + r * std::sin(a)});
    }
    ImagePainter(img).FillPolygon(pts, Vec4(1.0f));
    return img;
}

Image Pause() {
    Image img = Blank(64, 64);
    ImagePainter p(img);
    p.FillRoundedRect({14, 10}, {26, 54}, 3, Vec4(1.0f));
    p.FillRoundedRect({38, 10}, {50, 54}, 3, Vec4(1.0f));
    return img;
}

Image Pip(bool filled) {
    Image img = Blank(72, 40);
    ImagePainter p(img);
    p.FillRoundedRect({2, 2}, {70, 38}, 10, Rgb(90, 90, 96));
    // The two states differ only in the inner colour, so swapping "up1" for "up2" does not move
    // anything.
    p.FillRoundedRect({6, 6}, {66, 34}, 7, filled ? Rgb(120, 206, 60) : Rgb(200, 200, 206));
    return img;
}

Image Badge() {
    Image img = Blank(48, 48);
    ImagePainter p(img);
    p.FillCircle({24, 24}, 22, Vec4(1.0f));
    p.FillCircle({24, 24}, 17, Rgb(230, 40, 40));
    return img;
}

std::shared_ptr<engine::UIAtlas> Build() {
    engine::UIAtlas::Builder b;
    b.Add("white", Plain(8), 2, 2, 2, 2);
    // The borders cover the rounded corners, so stretching leaves them intact: an inset of 2 plus
    // a radius of 30 fits within 34. A larger radius in the drawing needs larger borders here.
    b.Add("button", ButtonShape(), 34, 34, 34, 34);
    b.Add("button_overlay", ButtonOverlay(), 34, 34, 34, 34);
    b.Add("button_shadow", Shadow(), 36, 36, 36, 36);
    b.Add("panel", Panel(), 36, 36, 36, 36);
    b.Add("circle", Circle());
    b.Add("coin", Coin());
    b.Add("key", Key());
    b.Add("gem", Gem());
    b.Add("trophy", Trophy());
    b.Add("icon_gold", Medal(Rgb(255, 204, 40), Rgb(190, 130, 10)));
    b.Add("icon_silver", Medal(Rgb(220, 226, 236), Rgb(130, 140, 160)));
    b.Add("icon_bronze", Medal(Rgb(222, 146, 84), Rgb(150, 86, 40)));
    b.Add("NOTSET@2x", NoFlag());
    b.Add("gear", Gear());
    b.Add("play", Play());
    b.Add("back", Back());
    b.Add("close", Close());
    b.Add("video", Video());
    b.Add("gift", Gift());
    b.Add("star", Star());
    b.Add("pause", Pause());
    b.Add("up1", Pip(false));
    b.Add("up2", Pip(true));
    b.Add("badge", Badge());
    // The names the task-set notice and the HUD's skills use for the same pictures.
    b.Add("QRX_Icon_Coin", Coin());
    // NewKeyAmount asks for this name, so a key reward shows the gem picture and not the one under
    // "key".
    b.Add("diamond", Gem());
    b.Add("A_coins", Coin());
    b.Add("A_gemsa", Gem());
    b.Add("A_hgan", Trophy());
    // The achievement cups by grade: bronze, silver, gold.
    b.Add("A_t", Trophy(Rgb(214, 140, 80), Rgb(150, 86, 40)));
    b.Add("A_y", Trophy(Rgb(214, 220, 232), Rgb(130, 140, 160)));
    b.Add("A_j", Trophy());
    // These add to the same builder, so they have to run before the atlas is built.
    AddRunSprites(b);
    AddStoreSprites(b);
    AddShopSprites(b);
    return b.Build("Menu", 0.5f);
}

}  // namespace

const std::shared_ptr<engine::UIAtlas>& UISpriteArt::Menu() {
    // A function-local static is initialised once, even with concurrent first calls, so the
    // painting cost falls on the first caller and everyone gets the same atlas.
    static const std::shared_ptr<engine::UIAtlas> atlas = Build();
    return atlas;
}

}  // namespace game
