/*
 * Checks the image painter byte for byte against slow, plain reference code. Each test paints the
 * same shape twice on identical backdrops, once through ImagePainter and once through the
 * reference functions, then compares the whole pixel arrays. ReferencePolygon and the circle test
 * work out a coverage per pixel and hand it to ReferenceBlend, which does the mixing and rounding.
 * Because equality is exact, a change to the painter's sampling, blend formula or rounding shows
 * up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ImagePainter.h"

using engine::Image;
using engine::ImagePainter;
using engine::Vec2;
using engine::Vec4;

namespace {

/// Source-over as the painter defines it, rounding each channel with the library's rounding.
void ReferenceBlend(Image& img, int x, int y, const Vec4& c, float coverage) {
    // Zero coverage must leave the bytes untouched: blending it into a pixel with alpha 0 would
    // give oa = 0 and wipe the colour stored there.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height || coverage <= 0) return;
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x);
    std::uint8_t* px = &img.pixels[at * 4];
    const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    const float da = px[3] / 255.0f;
    const float oa = sa + da * (1 - sa);
    for (int i = 0; i < 3; ++i) {
        const float sc = std::clamp(c[i], 0.0f, 1.0f), dc = px[i] / 255.0f;
        // Stored colours are not premultiplied, so the weighted sum is divided by the resulting
        // alpha. White with sa = 0.25 over opaque black gives oa = 1 and oc = 0.25, stored as 64.
        // With oa = 0 there is nothing to divide by, hence the guard.
        const float oc = oa > 0 ? (sc * sa + dc * da * (1 - sa)) / oa : 0.0f;
        px[i] = static_cast<std::uint8_t>(std::lround(oc * 255));
    }
    px[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

/// Even-odd over 4x4 samples per pixel, every sample tested against every edge.
void ReferencePolygon(Image& img, const std::vector<Vec2>& pts, const Vec4& colour) {
    Vec2 lo = pts[0], hi = pts[0];
    for (const Vec2& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    constexpr int n = 4;
    // The box is rounded outwards and may leave the image; ReferenceBlend drops the pixels
    // outside.
    for (int y = static_cast<int>(std::floor(lo.y)); y <= static_cast<int>(std::ceil(hi.y)); ++y)
        for (int x = static_cast<int>(std::floor(lo.x)); x <= static_cast<int>(std::ceil(hi.x)); ++x) {
            int inside = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    // Samples sit at the centres of the 4x4 cells, at 0.125, 0.375, 0.625 and
                    // 0.875 within the pixel.
                    const Vec2 p(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / n,
                                 static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / n);
                    bool in = false;
                    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                        const Vec2 &a = pts[i], &b = pts[j];
                        // An edge counts only when its ends lie on different sides of the sample's
                        // y. That skips horizontal edges, so the division never sees a zero
                        // height, and a vertex shared by two edges is not counted twice on the way
                        // past.
                        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
                    }
                    inside += in ? 1 : 0;
                }
            // Four of the sixteen samples inside give a coverage of 0.25.
            ReferenceBlend(img, x, y, colour, static_cast<float>(inside) / (n * n));
        }
}

/// A background with every alpha level and uneven colours, so that blending rounds many different values.
Image Backdrop(int w, int h) {
    Image img(w, h);
    // The alpha byte moves by 159 (4 * 37 + 11) modulo 256 from one pixel to the next. As 159 is
    // odd, 256 consecutive pixels go through every alpha value, starting at 111.
    for (std::size_t i = 0; i < img.pixels.size(); ++i)
        img.pixels[i] = static_cast<std::uint8_t>((i * 37 + i / 4 * 11) % 256);
    return img;
}

std::vector<Vec2> Star(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        // Vertices alternate between the outer and inner radius, beginning at the smallest y. Five
        // points make ten vertices, 36 degrees apart.
        const float a = static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
        pts.push_back(centre + Vec2(r * std::sin(a), -r * std::cos(a)));
    }
    return pts;
}

}  // namespace

TEST(ImagePainterTest, PolygonsMatchTheSampleBySampleEvenOddFill) {
    struct Case {
        std::string name;
        std::vector<Vec2> points;
        Vec4 colour;
    };
    const Case cases[] = {
        {"triangle", {{3.2f, 2.7f}, {40.6f, 9.1f}, {12.3f, 37.9f}}, {1, 0.5f, 0.2f, 1}},
        {"concave star", Star({24, 25}, 21.3f, 8.7f, 5), {0.2f, 0.9f, 0.4f, 0.7f}},
        {"self-crossing bow tie", {{2, 2}, {44, 40}, {44, 2}, {2, 40}}, {0.1f, 0.3f, 1, 0.55f}},
        {"sliver with a horizontal edge", {{0.5f, 10}, {47.5f, 10}, {47.5f, 10.6f}}, {1, 1, 1, 1}},
        {"pixel-aligned square", {{8, 8}, {20, 8}, {20, 20}, {8, 20}}, {0.9f, 0.1f, 0.6f, 0.33f}},
        {"reaching past the picture", {{-9.3f, -4.1f}, {60.2f, 15.5f}, {-3.7f, 55.8f}}, {0.4f, 0.4f, 0.8f, 0.9f}},
    };
    for (const Case& c : cases) {
        Image expected = Backdrop(48, 48), painted = Backdrop(48, 48);
        ReferencePolygon(expected, c.points, c.colour);
        ImagePainter(painted).FillPolygon(c.points, c.colour);
        EXPECT_EQ(painted.pixels, expected.pixels) << c.name;
    }
}

TEST(ImagePainterTest, CirclesAndRingsBlendEveryPixelTheyReachAndRoundAsTheLibraryDoes) {
    // Soft rims over the backdrop blend every coverage between 0 and 1.
    struct Case {
        Vec2 centre;
        float outer, inner;
    };
    // An inner radius of -1 marks a full disc. The 0.8 radius disc is centred on a pixel centre,
    // so that pixel is fully covered and its four direct neighbours get 0.3.
    const Case cases[] = {
        {{19.4f, 20.2f}, 15.6f, -1}, {{20, 20}, 12, 7.3f}, {{2.7f, 36.1f}, 9.2f, -1}, {{30.5f, 8.5f}, 0.8f, -1}};
    for (const Vec4& colour : {Vec4(0.73f, 0.21f, 0.5f, 0.8f), Vec4(0.73f, 0.21f, 0.5f, 1)})
        for (const Case& c : cases) {
            Image painted = Backdrop(40, 40), expected = Backdrop(40, 40);
            ImagePainter p(painted);
            if (c.inner < 0)
                p.FillCircle(c.centre, c.outer, colour);
            else
                p.FillRing(c.centre, c.outer, c.inner, colour);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) {
                    const float r =
                        glm::length(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - c.centre);
                    // Coverage falls linearly over one pixel across the rim: for radius 12 it is 1
                    // at distance 11.5, 0.5 at 12 and 0 at 12.5.
                    float cover = std::clamp(0.5f - (r - c.outer), 0.0f, 1.0f);
                    // The inner rim fades the same way in the other direction, and the smaller of
                    // the two coverages wins.
                    if (c.inner >= 0) cover = std::min(cover, std::clamp(0.5f - (c.inner - r), 0.0f, 1.0f));
                    ReferenceBlend(expected, x, y, colour, cover);
                }
            EXPECT_EQ(painted.pixels, expected.pixels)
                << "centre " << c.centre.x << "," << c.centre.y << " radius " << c.outer << " alpha " << colour.a;
        }
}
