#include "engine/render/ImagePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

/// Coverage of a pixel by a shape whose signed distance (negative inside) at the pixel centre is d.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

float RoundedRectDistance(Vec2 p, Vec2 min, Vec2 max, float radius) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    radius = std::min({radius, half.x, half.y});
    const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

/// A channel value in 0..255 as `std::lround` gives it (v is never negative): a float plus one half is exact in
/// double, so the truncation rounds halves up alike, without the library call per channel.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(v) + 0.5)); }

/// A colour made ready for many pixels: its channels clamped, and the bytes a full opaque cover writes.
struct Ink {
    explicit Ink(const Vec4& c) : alpha(c.a) {
        for (int i = 0; i < 3; ++i) {
            channel[i] = std::clamp(c[i], 0.0f, 1.0f);
            solid[i] = ToByte(channel[i] * 255);
        }
    }
    float alpha;
    float channel[3];
    std::uint8_t solid[3];
};

/// Source over: the ink at `coverage` over the RGBA pixel at `px`.
inline void BlendPixel(std::uint8_t* px, const Ink& ink, float coverage) {
    if (coverage <= 0) return;
    const float sa = std::clamp(ink.alpha * coverage, 0.0f, 1.0f);
    if (sa == 1.0f) {
        // Covered by an opaque colour: the blend below comes out as the colour itself, exactly.
        px[0] = ink.solid[0];
        px[1] = ink.solid[1];
        px[2] = ink.solid[2];
        px[3] = 255;
        return;
    }
    const float da = px[3] / 255.0f;
    const float oa = sa + da * (1 - sa);
    for (int i = 0; i < 3; ++i) {
        const float dc = px[i] / 255.0f;
        const float oc = oa > 0 ? (ink.channel[i] * sa + dc * da * (1 - sa)) / oa : 0.0f;
        px[i] = ToByte(oc * 255);
    }
    px[3] = ToByte(oa * 255);
}

}  // namespace

ImagePainter::Span ImagePainter::Clip(int x0, int x1, int y0, int y1) const {
    return {std::max(x0, 0), std::min(x1, image_.width - 1), std::max(y0, 0), std::min(y1, image_.height - 1)};
}

std::uint8_t* ImagePainter::Pixel(int x, int y) {
    return &image_.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)) * 4];
}

void ImagePainter::Clear(const Vec4& c) {
    for (std::size_t i = 0; i + 3 < image_.pixels.size(); i += 4)
        for (int k = 0; k < 4; ++k) image_.pixels[i + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
}

void ImagePainter::FillCircle(Vec2 centre, float radius, const Vec4& colour) { FillRing(centre, radius, -1, colour); }

void ImagePainter::FillRing(Vec2 centre, float outer, float inner, const Vec4& colour) {
    const int x0 = static_cast<int>(std::floor(centre.x - outer - 1)), x1 = static_cast<int>(std::ceil(centre.x + outer + 1));
    const int y0 = static_cast<int>(std::floor(centre.y - outer - 1)), y1 = static_cast<int>(std::ceil(centre.y + outer + 1));
    const Ink ink(colour);
    const Span s = Clip(x0, x1, y0, y1);
    if (s.x0 > s.x1) return;
    for (int y = s.y0; y <= s.y1; ++y) {
        std::uint8_t* px = Pixel(s.x0, y);
        for (int x = s.x0; x <= s.x1; ++x, px += 4) {
            const float r = glm::length(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre);
            float cover = Coverage(r - outer);
            if (inner >= 0) cover = std::min(cover, Coverage(inner - r));
            BlendPixel(px, ink, cover);
        }
    }
}

void ImagePainter::FillRoundedRect(Vec2 min, Vec2 max, float radius, const Vec4& colour) {
    FillRoundedRectGradient(min, max, radius, colour, colour);
}

void ImagePainter::FillRoundedRectGradient(Vec2 min, Vec2 max, float radius, const Vec4& top, const Vec4& bottom) {
    const int x0 = static_cast<int>(std::floor(min.x)) - 1, x1 = static_cast<int>(std::ceil(max.x)) + 1;
    const int y0 = static_cast<int>(std::floor(min.y)) - 1, y1 = static_cast<int>(std::ceil(max.y)) + 1;
    const float span = std::max(max.y - min.y, 1.0f);
    const Span s = Clip(x0, x1, y0, y1);
    if (s.x0 > s.x1) return;
    for (int y = s.y0; y <= s.y1; ++y) {
        const float t = std::clamp((static_cast<float>(y) + 0.5f - min.y) / span, 0.0f, 1.0f);
        const Ink ink(top + (bottom - top) * t);
        std::uint8_t* px = Pixel(s.x0, y);
        for (int x = s.x0; x <= s.x1; ++x, px += 4) {
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            BlendPixel(px, ink, Coverage(RoundedRectDistance(p, min, max, radius)));
        }
    }
}

void ImagePainter::FillPolygon(const std::vector<Vec2>& pts, const Vec4& colour) {
    if (pts.size() < 3) return;
    Vec2 lo = pts[0], hi = pts[0];
    for (const Vec2& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    constexpr int samples = 4;  // per axis
    const Ink ink(colour);
    // Even-odd over a 4x4 grid of samples per pixel. Along one row of samples the edges cross at the same
    // places for every pixel, so they are found once per row and sorted; a sample is inside when an odd
    // number of crossings lie to its right.
    const int x0 = static_cast<int>(std::floor(lo.x)), x1 = static_cast<int>(std::ceil(hi.x));
    std::vector<int> inside(static_cast<std::size_t>(x1 - x0 + 1));
    std::vector<float> crossings;
    crossings.reserve(pts.size());
    const int from = std::max(x0, 0), to = std::min(x1, image_.width - 1);
    if (from > to) return;
    for (int y = std::max(static_cast<int>(std::floor(lo.y)), 0);
         y <= std::min(static_cast<int>(std::ceil(hi.y)), image_.height - 1); ++y) {
        std::fill(inside.begin(), inside.end(), 0);
        for (int sy = 0; sy < samples; ++sy) {
            const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / samples;
            crossings.clear();
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const Vec2 &a = pts[i], &b = pts[j];
                if ((a.y > py) != (b.y > py)) crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
            }
            if (crossings.empty()) continue;
            std::sort(crossings.begin(), crossings.end());
            std::size_t passed = 0;  // crossings at or left of the sample
            for (int x = x0; x <= x1; ++x) {
                // No crossing up to the pixel's last sample: all its samples are on the same side.
                const float last = static_cast<float>(x) + (static_cast<float>(samples - 1) + 0.5f) / samples;
                if (passed == crossings.size() || last < crossings[passed]) {
                    if ((crossings.size() - passed) % 2 == 1) inside[static_cast<std::size_t>(x - x0)] += samples;
                    continue;
                }
                for (int sx = 0; sx < samples; ++sx) {
                    const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / samples;
                    while (passed < crossings.size() && !(px < crossings[passed])) ++passed;
                    if ((crossings.size() - passed) % 2 == 1) ++inside[static_cast<std::size_t>(x - x0)];
                }
            }
        }
        std::uint8_t* px = Pixel(from, y);
        for (int x = from; x <= to; ++x, px += 4)
            BlendPixel(px, ink, static_cast<float>(inside[static_cast<std::size_t>(x - x0)]) / (samples * samples));
    }
}

void ImagePainter::StrokeLine(Vec2 a, Vec2 b, float width, const Vec4& colour) {
    const float r = width * 0.5f;
    const Vec2 lo = glm::min(a, b) - Vec2(r + 1), hi = glm::max(a, b) + Vec2(r + 1);
    const Ink ink(colour);
    const Span s = Clip(static_cast<int>(std::floor(lo.x)), static_cast<int>(std::ceil(hi.x)),
                        static_cast<int>(std::floor(lo.y)), static_cast<int>(std::ceil(hi.y)));
    if (s.x0 > s.x1) return;
    for (int y = s.y0; y <= s.y1; ++y) {
        std::uint8_t* px = Pixel(s.x0, y);
        for (int x = s.x0; x <= s.x1; ++x, px += 4) {
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            BlendPixel(px, ink, Coverage(SegmentDistance(p, a, b) - r));
        }
    }
}

}  // namespace engine
