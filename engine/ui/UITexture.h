#pragma once
#include <memory>

#include "engine/ui/UIWidget.h"

namespace engine {

/// A whole texture (or the part `uvRect` names: x, y, width, height in texture coordinates) over the
/// widget.
class UITexture final : public UIWidget {
public:
    const std::shared_ptr<Texture>& mainTexture() const { return texture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    const Vec4& uvRect() const { return uvRect_; }
    void SetUvRect(const Vec4& r);

    std::string_view kind() const override { return "texture"; }
    void MakePixelPerfect() override;

protected:
    void OnFill(std::vector<UIDrawPart>& parts) override;

private:
    std::shared_ptr<Texture> texture_;
    Vec4 uvRect_{0, 0, 1, 1};
};

}  // namespace engine
