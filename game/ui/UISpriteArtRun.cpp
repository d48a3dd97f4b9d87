/*
 * Paints each icon into an image of its own and hands it to the atlas builder under a fixed sprite
 * name. Most icon functions take a coloured disc from Badge, open a new painter on it and lay
 * shapes over it, so the order of calls decides what covers what. Details drawn in the badge's own
 * colour look like holes cut through the shape above. The functions share no state, and y counts
 * down from the top, so smaller y values are higher in the picture.
 */
#include "game/ui/UISpriteArtRun.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/ImagePainter.h"
#include "game/ui/UIBuild.h"

namespace game {
namespace {

using engine::Image, engine::ImagePainter, engine::Vec2, engine::Vec4, uibuild::Rgb;
constexpr float pi = std::numbers::pi_v<float>;

/// Every icon sits on a round badge of its own colour with a darker rim, so it reads on any backdrop.
Image Badge(const Vec4& fill, const Vec4& rim) {
    // Shapes in the functions that build on this badge are placed for this 64 x 64 size, with the
    // centre at 32, 32.
    Image img(64, 64);
    ImagePainter p(img);
    // The rim's centre is 2 lower than the fill's and its radius 2 larger. Both discs reach up to
    // y 2, but the rim ends at 64 and the fill at 60, so the rim vanishes at the top and is 4
    // thick at the bottom.
    p.FillCircle({32, 33}, 31, rim);
    p.FillCircle({32, 31}, 29, fill);
    // A faint highlight at the upper left; it lies wholly inside the fill, so the rim stays even.
    p.FillCircle({24, 20}, 9, Vec4(1, 1, 1, 0.18f));
    return img;
}

// Scales the bolt about the icon's centre (32, 32) and then shifts it by o, so a smaller bolt
// stays centred. With s 0.9 and no shift, the tip (36, 6) moves to (35.6, 8.6).
void Bolt(ImagePainter& p, Vec2 o, float s, const Vec4& c) {
    std::vector<Vec2> pts{{36, 6}, {16, 36}, {30, 36}, {24, 58}, {48, 24}, {34, 24}, {40, 6}};
    for (Vec2& v : pts) v = o + (v - Vec2(32, 32)) * s + Vec2(32, 32);
    p.FillPolygon(pts, c);
}

/// "x2" drawn with strokes.
Image DoubleMultiplier() {
    Image img = Badge(Rgb(120, 190, 40), Rgb(60, 110, 20));
    ImagePainter p(img);
    const Vec4 w(1.0f);
    p.StrokeLine({12, 24}, {26, 42}, 5, w);
    p.StrokeLine({26, 24}, {12, 42}, 5, w);
    // The 2 as five segments.
    p.StrokeLine({33, 18}, {49, 18}, 5, w);
    // Each segment starts where the one before it ended, which keeps the figure joined; move
    // shared end points together.
    p.StrokeLine({49, 18}, {49, 31}, 5, w);
    p.StrokeLine({49, 31}, {33, 31}, 5, w);
    p.StrokeLine({33, 31}, {33, 45}, 5, w);
    p.StrokeLine({33, 45}, {50, 45}, 5, w);
    return img;
}

Image Magnet() {
    Image img = Badge(Rgb(70, 80, 110), Rgb(30, 36, 60));
    ImagePainter p(img);
    // The whole ring is painted first, 18 outside and 8 inside, and then cut down to its upper
    // half.
    p.FillRing({32, 30}, 18, 8, Rgb(230, 50, 50));
    // Only the upper half of the ring is the magnet's bend: the lower middle goes back to the badge.
    p.FillRoundedRect({22, 30}, {42, 52}, 0, Rgb(70, 80, 110));
    // The legs come after the cut because they overlap it by 4 on both sides (x 22 to 26 and 38 to
    // 42). They also hide what is left of the ring's lower half, and the badge shows between them
    // from x 26 to 38.
    p.FillRoundedRect({10, 30}, {26, 50}, 1, Rgb(230, 50, 50));
    p.FillRoundedRect({38, 30}, {54, 50}, 1, Rgb(230, 50, 50));
    // The silver tips.
    p.FillRoundedRect({10, 44}, {26, 52}, 1, Rgb(220, 225, 235));
    p.FillRoundedRect({38, 44}, {54, 52}, 1, Rgb(220, 225, 235));
    return img;
}

Image Jetpack() {
    Image img = Badge(Rgb(240, 130, 30), Rgb(150, 70, 10));
    ImagePainter p(img);
    // The flames go first: they start at y 40 and the tanks end at 42, so the tanks cover the flat
    // tops and no gap shows.
    p.FillPolygon({{18, 40}, {28, 40}, {23, 56}}, Rgb(255, 230, 80));
    p.FillPolygon({{36, 40}, {46, 40}, {41, 56}}, Rgb(255, 230, 80));
    p.FillRoundedRect({15, 12}, {30, 42}, 7, Rgb(220, 225, 235));
    p.FillRoundedRect({34, 12}, {49, 42}, 7, Rgb(220, 225, 235));
    p.FillRoundedRect({17, 14}, {22, 38}, 3, Vec4(1, 1, 1, 0.7f));
    return img;
}

Image Shield() {
    Image img = Badge(Rgb(60, 150, 240), Rgb(20, 70, 150));
    ImagePainter p(img);
    p.FillPolygon({{32, 8}, {52, 16}, {50, 36}, {32, 56}, {14, 36}, {12, 16}}, Vec4(1.0f));
    // Only the half right of x 32 turns blue; the left half and the border stay white, which gives
    // the shield its fold.
    p.FillPolygon({{32, 14}, {46, 20}, {45, 35}, {32, 50}}, Rgb(150, 210, 255));
    return img;
}

Image Sprint() {
    Image img = Badge(Rgb(250, 190, 20), Rgb(170, 110, 0));
    ImagePainter p(img);
    Bolt(p, {0, 0}, 1.0f, Vec4(1.0f));
    return img;
}

Image Sneaker() {
    Image img = Badge(Rgb(160, 90, 220), Rgb(90, 40, 140));
    ImagePainter p(img);
    p.FillPolygon({{10, 44}, {12, 26}, {26, 22}, {34, 32}, {54, 36}, {56, 46}}, Vec4(1.0f));
    // The sole is painted over the shoe's lower edge, which reaches down to y 46 at the toe.
    p.FillRoundedRect({10, 44}, {56, 50}, 2, Rgb(255, 210, 60));
    p.StrokeLine({20, 30}, {28, 36}, 3, Rgb(160, 90, 220));
    return img;
}

Image Hoverboard() {
    Image img = Badge(Rgb(230, 60, 140), Rgb(130, 20, 80));
    ImagePainter p(img);
    p.FillRoundedRect({8, 26}, {56, 38}, 6, Vec4(1.0f));
    // The stripe repeats the badge's pink, so a change of the badge colour has to be made here
    // too.
    p.FillRoundedRect({14, 29}, {50, 32}, 1, Rgb(230, 60, 140));
    p.FillCircle({18, 44}, 4, Rgb(120, 230, 255));
    p.FillCircle({46, 44}, 4, Rgb(120, 230, 255));
    return img;
}

Image Rocket() {
    Image img = Badge(Rgb(40, 170, 200), Rgb(10, 90, 120));
    ImagePainter p(img);
    // The flame's top edge meets the body's bottom edge at y 46; the fins likewise share the
    // body's sides at x 22 and 42.
    p.FillPolygon({{26, 46}, {38, 46}, {32, 60}}, Rgb(255, 200, 60));
    p.FillPolygon({{32, 6}, {42, 20}, {42, 46}, {22, 46}, {22, 20}}, Vec4(1.0f));
    p.FillPolygon({{22, 34}, {14, 48}, {22, 46}}, Rgb(230, 60, 60));
    p.FillPolygon({{42, 34}, {50, 48}, {42, 46}}, Rgb(230, 60, 60));
    p.FillCircle({32, 24}, 5, Rgb(40, 170, 200));
    return img;
}

Image ScoreBooster() {
    Image img = Badge(Rgb(120, 60, 220), Rgb(60, 20, 130));
    ImagePainter p(img);
    std::vector<Vec2> star;
    // Ten corners 36 degrees apart alternate between the outer and the inner radius. The first
    // angle is -90 degrees, which points up as y counts down: corner 0 is (32, 12) and corner 1
    // about (37.6, 26.3).
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 22.0f : 9.5f;
        const float a = -pi / 2 + static_cast<float>(i) * pi / 5;
        star.push_back({32 + r * std::cos(a), 34 + r * std::sin(a)});
    }
    p.FillPolygon(star, Rgb(255, 220, 70));
    p.StrokeLine({32, 27}, {32, 41}, 4, Rgb(120, 60, 220));
    p.StrokeLine({25, 34}, {39, 34}, 4, Rgb(120, 60, 220));
    return img;
}

Image ChargeEnergy() {
    Image img = Badge(Rgb(40, 200, 120), Rgb(10, 110, 60));
    ImagePainter p(img);
    Bolt(p, {0, 0}, 0.9f, Vec4(1.0f));
    return img;
}

Image MysteryBox(const Vec4& box, const Vec4& lid) {
    Image img(64, 64);
    ImagePainter p(img);
    // Box, lid, ribbons and knot are painted in that order: the lid covers the box's top edge, and
    // the upright ribbon crosses both.
    p.FillRoundedRect({8, 22}, {56, 58}, 4, box);
    p.FillRoundedRect({5, 14}, {59, 26}, 3, lid);
    p.FillRoundedRect({28, 14}, {36, 58}, 1, Rgb(255, 240, 200));
    p.FillRoundedRect({8, 34}, {56, 40}, 1, Rgb(255, 240, 200));
    p.FillCircle({32, 10}, 5, Rgb(255, 240, 200));
    return img;
}

/// The skill meter: a ring that fills clockwise.
Image Ring() {
    Image img(96, 96);
    // A whole ring 9 wide that stays 1 pixel inside the picture; no part of the filling happens
    // here.
    ImagePainter(img).FillRing({48, 48}, 47, 38, Vec4(1.0f));
    return img;
}

Image CheckBox(bool on) {
    Image img(48, 48);
    ImagePainter p(img);
    // Both faces share this border and size, so switching between them moves nothing but the
    // colour and the tick.
    p.FillRoundedRect({2, 2}, {46, 46}, 10, Rgb(90, 96, 110));
    p.FillRoundedRect({6, 6}, {42, 42}, 7, on ? Rgb(110, 200, 60) : Rgb(235, 236, 240));
    if (on) {
        p.StrokeLine({13, 25}, {21, 33}, 5, Vec4(1.0f));
        p.StrokeLine({21, 33}, {36, 15}, 5, Vec4(1.0f));
    }
    return img;
}

Image Speaker(bool on) {
    Image img(64, 64);
    ImagePainter p(img);
    p.FillPolygon({{8, 24}, {18, 24}, {32, 10}, {32, 54}, {18, 40}, {8, 40}}, Vec4(1.0f));
    if (on) {
        // Two sound waves: arcs right of the cone, drawn as short strokes.
        for (float r : {13.0f, 23.0f})
            for (int i = 0; i < 8; ++i) {
                // Eight strokes of 12.5 degrees run from -50 to 50 degrees around (30, 32). Each
                // ends at the angle where the next begins, so the arc has no gaps.
                const float a0 = (-50.0f + 12.5f * static_cast<float>(i)) * pi / 180.0f;
                const float a1 = a0 + 12.5f * pi / 180.0f;
                p.StrokeLine({30 + r * std::cos(a0), 32 + r * std::sin(a0)},
                             {30 + r * std::cos(a1), 32 + r * std::sin(a1)}, 4.5f, Vec4(1.0f));
            }
    } else {
        p.StrokeLine({40, 22}, {58, 42}, 5, Vec4(1.0f));
        p.StrokeLine({58, 22}, {40, 42}, 5, Vec4(1.0f));
    }
    return img;
}

/// A phone between two arrows: tilt to steer.
Image Tilt() {
    Image img(128, 64);
    ImagePainter p(img);
    p.FillRoundedRect({50, 6}, {78, 58}, 6, Vec4(1.0f));
    p.FillRoundedRect({54, 12}, {74, 50}, 2, Rgb(60, 70, 90));
    p.FillPolygon({{6, 32}, {26, 16}, {26, 26}, {42, 26}, {42, 38}, {26, 38}, {26, 48}}, Vec4(1.0f));
    // The left arrow mirrored about x 64: each x becomes 128 - x, so 6 turns into 122 and 42 into
    // 86.
    p.FillPolygon({{122, 32}, {102, 16}, {102, 26}, {86, 26}, {86, 38}, {102, 38}, {102, 48}}, Vec4(1.0f));
    return img;
}

}  // namespace

void AddRunSprites(engine::UIAtlas::Builder& b) {
    b.Add("icon_doubleMultiplier", DoubleMultiplier());
    b.Add("icon_coinmagnet", Magnet());
    b.Add("icon_flypack", Jetpack());
    b.Add("icon_shield", Shield());
    // The same picture is painted again under a second name, as with the sprint icon below; a
    // change to Shield or Sprint shows under both names.
    b.Add("shield", Shield());
    b.Add("icon_sprint", Sprint());
    b.Add("chongci", Sprint());
    b.Add("icon_supershoes", Sneaker());
    b.Add("icon_helmet", Hoverboard());
    b.Add("icon_headstart2000", Rocket());
    b.Add("icon_scorebooster", ScoreBooster());
    b.Add("icon_ChargeEnergy", ChargeEnergy());
    b.Add("icon_chest", MysteryBox(Rgb(60, 120, 220), Rgb(90, 150, 240)));
    b.Add("superChest", MysteryBox(Rgb(220, 160, 20), Rgb(250, 200, 50)));
    b.Add("ring", Ring());
    b.Add("check_off", CheckBox(false));
    b.Add("check_on", CheckBox(true));
    b.Add("sound_on", Speaker(true));
    b.Add("sound_off", Speaker(false));
    b.Add("tilt", Tilt());
}

}  // namespace game
