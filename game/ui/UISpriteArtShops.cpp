/*
 * Paints the shop pictures and adds them to the atlas builder under names partly built from a
 * table. One row of that table colours both a character's portrait and its symbol, so a new
 * character needs only a new row here. The pictures are painted with y counting up and pass
 * through Upright on their way to the builder; the frames skip it because they look the same
 * either way up.
 */
#include "game/ui/UISpriteArtShops.h"

#include <algorithm>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/ImagePainter.h"

namespace game {
namespace {

using engine::Image;
using engine::ImagePainter;
using engine::Vec2;
using engine::Vec4;

// Colours run from 0 to 255 but the alpha from 0 to 1, so 0.35 is passed as it is.
Vec4 Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

/// The pictures below are drawn with y counting up from the bottom; the atlas counts rows from the top.
Image Upright(Image img) {
    // The length of a row in stored values, four for each pixel.
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    // Stops at half the height, since going on would swap the rows back. With 64 rows, row 0
    // changes places with 63 and row 31 with 32; an odd middle row stays where it is.
    for (int y = 0; y < img.height / 2; ++y)
        std::swap_ranges(img.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
                         img.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
                         img.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(img.height - 1 - y)));
    return img;
}

// A character's name, as used in its sprite names, and its colours; the table's rows rely on this
// field order. Symbol uses only top and accent.
struct Look {
    const char* name;
    Vec4 skin, hair, top, accent;
};

/// A head-and-shoulders portrait on a round backdrop (y counts up from the bottom).
Image Portrait(const Look& l) {
    Image img(112, 112);
    ImagePainter p(img);
    p.FillCircle({56, 56}, 54, Rgb(30, 44, 80));
    p.FillCircle({56, 56}, 50, Rgb(70, 120, 190));
    p.FillRoundedRect({22, 4}, {90, 46}, 20, l.top);
    p.FillRoundedRect({46, 30}, {66, 48}, 6, l.skin);
    p.FillCircle({56, 66}, 22, l.skin);
    // The hair must follow the head: it starts at y 72 and covers the crown, which reaches 88. The
    // eyes at 64 stay clear below it.
    p.FillRoundedRect({33, 72}, {79, 92}, 12, l.hair);
    p.FillCircle({48, 64}, 3, Rgb(30, 30, 40));
    p.FillCircle({64, 64}, 3, Rgb(30, 30, 40));
    p.StrokeLine({50, 54}, {62, 54}, 2.5f, Rgb(150, 60, 60));
    p.FillRoundedRect({40, 18}, {72, 26}, 4, l.accent);
    return img;
}

/// A token with the character's colours.
Image Symbol(const Look& l) {
    Image img(64, 64);
    ImagePainter p(img);
    p.FillCircle({32, 32}, 30, Rgb(120, 80, 10));
    p.FillCircle({32, 32}, 26, l.top);
    p.FillCircle({32, 32}, 14, l.accent);
    return img;
}

/// A shirt, the icon of an outfit; variant n adds n - 1 stripes.
Image Cloth(int n) {
    Image img(64, 64);
    ImagePainter p(img);
    const Vec4 c(1.0f);
    p.FillPolygon({{14, 50}, {26, 56}, {38, 56}, {50, 50}, {58, 38}, {48, 32}, {46, 8}, {18, 8}, {16, 32}, {6, 38}}, c);
    // Variant 1 skips the loop. Variant 4 gets stripes at y 21 to 25, 30 to 34 and 39 to 43; being
    // see-through black, they darken whatever lies under them.
    for (int i = 1; i < n; ++i) p.FillRoundedRect({18, 12.0f + i * 9.0f}, {46, 16.0f + i * 9.0f}, 2, Rgb(0, 0, 0, 0.35f));
    return img;
}

/// The theme row's button frame, plain or marked as chosen.
Image Frame(bool selected) {
    Image img(80, 80);
    ImagePainter p(img);
    p.FillRoundedRect({0, 0}, {80, 80}, 18, selected ? Rgb(255, 210, 60) : Rgb(230, 230, 236));
    p.FillRoundedRect({5, 5}, {75, 75}, 14, Vec4(1.0f));
    return img;
}

/// A hoverboard seen from above at an angle, white so that its colours tint it.
Image Board() {
    Image img(160, 80);
    ImagePainter p(img);
    // The dark shape reaches 4 lower than the white one painted over it, so it shows as the
    // board's lower edge.
    p.FillRoundedRect({6, 18}, {154, 62}, 22, Rgb(60, 60, 70));
    p.FillRoundedRect({8, 22}, {152, 64}, 22, Vec4(1.0f));
    p.FillRoundedRect({30, 36}, {130, 50}, 7, Rgb(200, 200, 210));
    p.FillCircle({36, 16}, 9, Rgb(50, 50, 60));
    p.FillCircle({124, 16}, 9, Rgb(50, 50, 60));
    return img;
}

}  // namespace

void AddShopSprites(engine::UIAtlas::Builder& b) {
    const Look looks[] = {
        {"slick", Rgb(240, 196, 160), Rgb(70, 44, 26), Rgb(46, 110, 200), Rgb(250, 200, 40)},
        {"darcy", Rgb(236, 190, 150), Rgb(180, 60, 40), Rgb(200, 50, 120), Rgb(255, 255, 255)},
        {"tricky", Rgb(226, 180, 140), Rgb(30, 24, 20), Rgb(230, 60, 60), Rgb(250, 230, 60)},
        {"spike", Rgb(200, 150, 110), Rgb(20, 20, 24), Rgb(40, 150, 90), Rgb(255, 255, 255)},
        {"catalina", Rgb(246, 206, 170), Rgb(240, 200, 80), Rgb(250, 140, 40), Rgb(60, 60, 200)},
        {"strong", Rgb(170, 120, 90), Rgb(40, 30, 24), Rgb(90, 90, 100), Rgb(250, 204, 30)},
        {"clown", Rgb(250, 240, 235), Rgb(250, 80, 60), Rgb(250, 220, 40), Rgb(40, 180, 220)},
        {"yutani", Rgb(230, 190, 150), Rgb(16, 16, 20), Rgb(30, 30, 40), Rgb(200, 30, 40)},
        {"turtlefok", Rgb(110, 190, 80), Rgb(60, 120, 40), Rgb(150, 100, 50), Rgb(40, 92, 204)},
    };
    for (const Look& l : looks) {
        // The row "slick", for example, yields "char_slick" and "symbol_slick_sprite".
        b.Add(std::string("char_") + l.name, Upright(Portrait(l)));
        b.Add(std::string("symbol_") + l.name + "_sprite", Upright(Symbol(l)));
    }
    b.Add("ZLK_cloth", Upright(Cloth(1)));
    // The plain shirt above carries no number, so the numbered names begin at 2.
    for (int i = 2; i <= 4; ++i) b.Add("ZLK_cloth" + std::to_string(i), Upright(Cloth(i)));
    b.Add("ZLK_icon_yfbj01", Frame(false), 20, 20, 20, 20);
    b.Add("ZLK_icon_yfbj02", Frame(true), 20, 20, 20, 20);
    b.Add("board", Upright(Board()));
}

}  // namespace game
