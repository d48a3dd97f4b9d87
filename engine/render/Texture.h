#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

/// A 2D texture: an RGBA picture kept in memory and uploaded by the renderer when first drawn and after
/// each `Apply`. Texture coordinate (0, 0) is the picture's bottom-left corner.
class Texture {
public:
    Texture(int width, int height);
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image& image() const { return image_; }
    /// x from the left, y from the bottom (texture coordinates).
    void SetPixel(int x, int y, const Vec4& colour);
    Vec4 GetPixel(int x, int y) const;
    /// Replaces the picture (its size may change).
    void SetImage(Image image);
    /// Marks the pixels as changed so the renderer uploads them again.
    void Apply() { ++version_; }

    /// From a picture file; none (with a logged warning) when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// From an encoded picture in memory; none when it cannot be decoded.
    static std::shared_ptr<Texture> LoadFromMemory(const std::uint8_t* data, std::size_t size);
    /// A shared 1 x 1 opaque white texture.
    static const std::shared_ptr<Texture>& White();
    /// A shared round, soft-edged white spot (particles' default).
    static const std::shared_ptr<Texture>& SoftDot();

    std::uint64_t version() const { return version_; }
    /// Every pixel fully opaque (worked out once for each version).
    bool opaque() const;
    GpuResource* gpuResource() const { return gpu_.get(); }
    void SetGpuResource(std::unique_ptr<GpuResource> r) const { gpu_ = std::move(r); }

private:
    Image image_;
    std::uint64_t version_ = 1;
    mutable std::uint64_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
    mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace engine
