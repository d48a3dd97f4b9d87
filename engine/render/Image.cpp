/*
 * Reads and writes pictures through stb, always as four bytes per pixel. Load and Decode pass
 * stb's buffer to FromStb, which copies it into an Image and frees it, or returns nothing when
 * decoding failed.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

namespace engine {
namespace {
std::optional<Image> FromStb(unsigned char* data, int w, int h) {
    if (!data) return std::nullopt;
    Image img(w, h);
    std::memcpy(img.pixels.data(), data, img.pixels.size());
    stbi_image_free(data);
    return img;
}
}  // namespace

// Outside the picture the result is transparent black. At width 10, pixel (3, 2) starts at byte (2
// * 10 + 3) * 4 = 92.
std::array<std::uint8_t, 4> Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::optional<Image> Image::Load(const std::string& path) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    return FromStb(data, w, h);
}

std::optional<Image> Image::Decode(const std::uint8_t* data, std::size_t size) {
    // stb takes the length as an int, so larger sizes are refused before the cast.
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
    return FromStb(pixels, w, h);
}

bool Image::SavePng(const std::string& path) const {
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace engine
