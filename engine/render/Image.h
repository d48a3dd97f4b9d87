#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// An 8-bit RGBA picture in memory, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}

    /// The pixel at column x, row y from the top; (0, 0, 0, 0) outside the picture.
    std::array<std::uint8_t, 4> At(int x, int y) const;
    /// Reads a PNG, JPEG, BMP or TGA file; none when the file is missing or not a picture.
    static std::optional<Image> Load(const std::string& path);
    /// Decodes a picture held in memory (a downloaded file, say).
    static std::optional<Image> Decode(const std::uint8_t* data, std::size_t size);
    /// Writes a PNG file (alpha kept); answers whether it was written.
    bool SavePng(const std::string& path) const;
};

}  // namespace engine
