/*
 * Keeps a picture in memory, edits it by pixel and builds textures from files, encoded bytes or
 * code. Pixel writes touch only the memory copy: `Apply` must follow them once the texture has
 * been drawn or asked whether it is opaque, since both go by the version number. Replacing the
 * whole picture applies itself.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Clamped before the cast, so out-of-range colours saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Texture::Texture(int width, int height) : image_(std::max(width, 1), std::max(height, 1)) {}
Texture::Texture(Image image) : image_(std::move(image)) {}

void Texture::SetPixel(int x, int y, const Vec4& c) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    // Rows are stored top first while y counts from the bottom: with height 4, y = 0 is row 3.
    auto row = static_cast<std::size_t>(height() - 1 - y);
    std::uint8_t* p = &image_.pixels[(row * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Vec4 Texture::GetPixel(int x, int y) const {
    auto p = image_.At(x, height() - 1 - y);
    return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

bool Texture::opaque() const {
    // Versions start at 1 and this mark at 0, so the first call always scans.
    if (opaqueVersion_ != version_) {
        opaqueVersion_ = version_;
        opaque_ = true;
        for (std::size_t i = 3; i < image_.pixels.size() && opaque_; i += 4) opaque_ = image_.pixels[i] == 255;
    }
    return opaque_;
}

void Texture::SetImage(Image image) {
    image_ = std::move(image);
    Apply();
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    auto img = Image::Load(path);
    if (!img) {
        Log::Warning("Texture: cannot read " + path);
        return nullptr;
    }
    auto t = std::make_shared<Texture>(std::move(*img));
    t->name = path;
    return t;
}

std::shared_ptr<Texture> Texture::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
    auto img = Image::Decode(data, size);
    return img ? std::make_shared<Texture>(std::move(*img)) : nullptr;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->name = "white";
        t->SetPixel(0, 0, Vec4(1));
        return t;
    }();
    return white;
}

const std::shared_ptr<Texture>& Texture::SoftDot() {
    static const std::shared_ptr<Texture> dot = [] {
        const int n = 32;
        auto t = std::make_shared<Texture>(n, n);
        t->name = "soft dot";
        t->wrapMode = TextureWrapMode::Clamp;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                // Clamped before squaring: in the corners the distance exceeds 1, and a negative
                // value squared would show there as faint alpha. The four middle pixels get about
                // 0.91.
                float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                t->SetPixel(x, y, Vec4(1, 1, 1, a * a));
            }
        return t;
    }();
    return dot;
}

}  // namespace engine
