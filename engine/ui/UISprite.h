#pragma once
#include <memory>
#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

class UIAtlas;
struct UISpriteData;

enum class UISpriteType { Simple, Sliced, Filled };
enum class UIFillDirection { Horizontal, Vertical, Radial360 };

/// A picture from an atlas, by name: stretched over the widget (`Simple`), with its borders kept
/// (`Sliced`), or showing only a part of it (`Filled`: from the left or the bottom, or a sector clockwise
/// from the top; `invert` fills from the other side).
class UISprite final : public UIWidget {
public:
    const std::shared_ptr<UIAtlas>& atlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<UIAtlas> atlas);
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name);
    UISpriteType type() const { return type_; }
    void SetType(UISpriteType t);
    UIFillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(UIFillDirection d);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool invert() const { return invert_; }
    void SetInvert(bool invert);

    /// The sprite's data; none when the atlas has no sprite of that name.
    const UISpriteData* sprite() const;
    std::string_view kind() const override { return "sprite"; }
    std::string text() const override { return spriteName_; }
    void MakePixelPerfect() override;

protected:
    void OnFill(std::vector<UIDrawPart>& parts) override;

private:
    void FillSliced(UIDrawPart& part, const UISpriteData& s, const Vec4& rect, const Vec4& uv);
    void FillRadial(UIDrawPart& part, const Vec4& rect, const Vec4& uv);

    std::shared_ptr<UIAtlas> atlas_;
    std::string spriteName_;
    UISpriteType type_ = UISpriteType::Simple;
    UIFillDirection fillDirection_ = UIFillDirection::Horizontal;
    float fillAmount_ = 1;
    bool invert_ = false;
};

}  // namespace engine
