#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/UIWidget.h"

namespace engine {

enum class UILabelOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
enum class UILabelEffect { None, Shadow, Outline };

/// Text in one of two faces, `fontSize` UI units high, wrapped to the widget's width over as many lines
/// as `maxLineCount` allows (0: any). Overflow: `ShrinkContent` makes the text smaller until it fits,
/// `ClampContent` drops what does not fit, `ResizeFreely` sizes the widget to the text (no wrapping),
/// `ResizeHeight` keeps the width and takes the text's height. With `supportEncoding`, "[rrggbb]" colours
/// the text after it (multiplied with the label's colour) and "[-]" goes back to the colour before.
/// The picture of the text is made only when it is drawn, and again only when the text, its size or
/// its layout change: colour and alpha changes cost nothing.
class UILabel final : public UIWidget {
public:
    const std::string& textValue() const { return text_; }
    void SetText(std::string text);
    FontFace font() const { return font_; }
    void SetFont(FontFace face);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    UILabelOverflow overflow() const { return overflow_; }
    void SetOverflow(UILabelOverflow o);
    TextAlign alignment() const { return alignment_; }
    void SetAlignment(TextAlign a);
    int maxLineCount() const { return maxLineCount_; }
    void SetMaxLineCount(int n);
    /// Extra space between lines, in UI units.
    int spacingY() const { return spacingY_; }
    void SetSpacingY(int s);
    bool supportEncoding() const { return encoding_; }
    void SetSupportEncoding(bool on);
    UILabelEffect effectStyle() const { return effect_; }
    void SetEffectStyle(UILabelEffect e);
    /// The shadow or outline colour.
    const Vec4& effectColor() const { return effectColor_; }
    void SetEffectColor(const Vec4& c);
    const Vec2& effectDistance() const { return effectDistance_; }
    void SetEffectDistance(const Vec2& d);

    /// The size the text takes, in UI units.
    Vec2 printedSize();
    /// The lines as laid out, without markup.
    std::vector<std::string> printedLines();
    /// The font size after shrinking, in UI units.
    float finalFontSize();

    std::string_view kind() const override { return "label"; }
    std::string text() const override { return StripMarkup(text_); }
    void SetDimensions(int w, int h) override;
    void MakePixelPerfect() override;
    void PrepareDraw() override;

    /// The text without colour markup.
    static std::string StripMarkup(std::string_view text);
    /// Lines of coloured runs: markup applied, explicit line breaks split.
    static std::vector<TextLine> ParseMarkup(std::string_view text, bool encoding);
    /// How many times the text picture was made (for tests and benchmarks).
    int rasterCount() const { return rasterCount_; }

protected:
    void OnFill(std::vector<UIDrawPart>& parts) override;

private:
    void Invalidate();
    void Layout();
    float PixelsPerUnit() const;

    std::string text_;
    FontFace font_ = FontFace::Regular;
    int fontSize_ = 24;
    UILabelOverflow overflow_ = UILabelOverflow::ShrinkContent;
    TextAlign alignment_ = TextAlign::Center;
    int maxLineCount_ = 0;
    int spacingY_ = 0;
    bool encoding_ = true;
    UILabelEffect effect_ = UILabelEffect::None;
    Vec4 effectColor_{0, 0, 0, 1};
    Vec2 effectDistance_{1, 1};

    // Layout, in pixels of the screen.
    bool layoutDirty_ = true;
    float layoutScale_ = 0;  // pixels per unit the layout was made for
    int pixelSize_ = 0;
    std::vector<TextLine> lines_;
    Vec2 printedPixels_{0.0f};
    // The picture, made when drawn.
    std::shared_ptr<Texture> texture_;
    bool pixelsDirty_ = true;
    int rasterCount_ = 0;
};

}  // namespace engine
