/*
 * Draws a texture, or a part of it, as one rectangle over the widget; without a texture it adds no
 * draw part.
 */
#include "engine/ui/UITexture.h"

#include "engine/render/Texture.h"

namespace engine {

void UITexture::SetMainTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    MarkAsChanged();
}

void UITexture::SetUvRect(const Vec4& r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    MarkAsChanged();
}

// Counts just the shown part: 256 pixels with a `uvRect` width of 0.5 give 128. Fractions are cut
// off.
void UITexture::MakePixelPerfect() {
    if (texture_)
        SetDimensions(static_cast<int>(static_cast<float>(texture_->width()) * uvRect_.z),
                      static_cast<int>(static_cast<float>(texture_->height()) * uvRect_.w));
}

void UITexture::OnFill(std::vector<UIDrawPart>& parts) {
    if (!texture_) return;
    UIDrawPart& part = parts.emplace_back();
    part.texture = texture_.get();
    const Vec4 r = localRect();
    // `uvRect_` holds a size, while `AddRect` wants the far corner, hence the sums.
    AddRect(part, {r.x, r.y}, {r.z, r.w}, {uvRect_.x, uvRect_.y}, {uvRect_.x + uvRect_.z, uvRect_.y + uvRect_.w}, drawColor());
}

}  // namespace engine
