/*
 * Turns marked-up text into coloured runs, breaks them into lines, rasterizes them into one
 * texture and draws that as quads. Setters mark the layout dirty; Layout then parses, wraps and
 * picks a font size the next time a result is asked for, and PrepareDraw makes the picture from
 * its lines. OnFill needs the texture from PrepareDraw and adds no quads before it exists. Layout
 * works in screen pixels, while widget sizes are in UI units, and layoutScale_ converts between
 * the two.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/UIRoot.h"

namespace engine {
namespace {

// The floor for shrinking to fit; a label whose own size is already at or below it is not shrunk.
constexpr int minPixelSize = 6;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A colour tag "[rrggbb]" (or "[rrggbbaa]") at i: its length, 0 when there is none.
std::size_t ColourTag(std::string_view s, std::size_t i, std::array<std::uint8_t, 3>& rgb) {
    // The short form is tried first; an eight-digit tag fails it, because its eighth character is
    // a digit and not the closing bracket. rgb is written only when a tag is found.
    for (std::size_t len : {8u, 10u}) {
        if (i + len > s.size() || s[i] != '[' || s[i + len - 1] != ']') continue;
        bool hex = true;
        for (std::size_t k = i + 1; k < i + len - 1; ++k) hex = hex && HexDigit(s[k]) >= 0;
        if (!hex) continue;
        // Two digits make one channel: "[ff8000]" gives 255, 128, 0. The last pair of the long
        // form must be hex but is not stored.
        for (std::size_t c = 0; c < 3; ++c)
            rgb[c] = static_cast<std::uint8_t>(HexDigit(s[i + 1 + 2 * c]) * 16 + HexDigit(s[i + 2 + 2 * c]));
        return len;
    }
    return 0;
}

int RunsWidth(const TextLine& line, int size, FontFace face) {
    int w = 0;
    for (const TextRun& r : line) w += static_cast<int>(TextRasterizer::Measure(r.text, size, face).x);
    return w;
}

// Neighbours of equal colour become one run. Empty text adds no run, so an empty line really holds
// no text, which Wrap and Layout rely on.
void Append(TextLine& line, const std::string& text, const std::array<std::uint8_t, 3>& rgb) {
    if (text.empty()) return;
    if (!line.empty() && line.back().rgb == rgb)
        line.back().text += text;
    else
        line.push_back(TextRun{text, rgb});
}

// Trailing spaces can span several runs, so runs that become empty are removed and the search goes
// on in the one before.
void TrimTrailingSpaces(TextLine& line) {
    while (!line.empty()) {
        std::string& t = line.back().text;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        if (!t.empty()) return;
        line.pop_back();
    }
}

/// The longest start of `word` (whole UTF-8 characters, at least one) that fits in `room` pixels.
std::size_t FittingPrefix(const std::string& word, int room, int size, FontFace face) {
    std::size_t best = 0;
    for (std::size_t i = 1; i <= word.size(); ++i) {
        // A cut is allowed only where the next byte starts a character, so a multi-byte character
        // is never split.
        if (i < word.size() && (static_cast<unsigned char>(word[i]) & 0xC0) == 0x80) continue;
        if (TextRasterizer::Measure(std::string_view(word).substr(0, i), size, face).x > static_cast<float>(room)) break;
        best = i;
    }
    // Takes a whole character even when it is too wide, so that the caller's cutting loop always
    // gets shorter text.
    if (best == 0) {
        best = 1;
        while (best < word.size() && (static_cast<unsigned char>(word[best]) & 0xC0) == 0x80) ++best;
    }
    return best;
}

// Fills lines greedily, token by token. Tokens never cross runs, so a word that changes colour
// halfway is two tokens and may be broken there. Every paragraph gives at least one line, which
// keeps blank lines in the text.
std::vector<TextLine> Wrap(const std::vector<TextLine>& paragraphs, int size, FontFace face, float limit) {
    std::vector<TextLine> out;
    for (const TextLine& para : paragraphs) {
        TextLine line;
        float width = 0;
        bool continuation = false;  // the line goes on a paragraph that was broken before
        // wrapped tells whether the next line continues the same paragraph; spaces are dropped at
        // the start of such a line but kept as an indent at the start of a paragraph.
        auto flush = [&](bool wrapped) {
            TrimTrailingSpaces(line);
            out.push_back(std::move(line));
            line.clear();
            width = 0;
            continuation = wrapped;
        };
        for (const TextRun& run : para) {
            std::size_t i = 0;
            while (i < run.text.size()) {
                // Tokens: a run of spaces, or a word.
                const bool space = run.text[i] == ' ';
                std::size_t j = i;
                while (j < run.text.size() && (run.text[j] == ' ') == space) ++j;
                std::string token = run.text.substr(i, j - i);
                i = j;
                if (space && line.empty() && continuation) continue;  // a broken line starts with its word
                float w = TextRasterizer::Measure(token, size, face).x;
                // Leading spaces of a paragraph are taken even when they are wider than the limit;
                // breaking there would just give an empty line.
                if (width + w <= limit || (space && line.empty())) {
                    Append(line, token, run.rgb);
                    width += w;
                    continue;
                }
                if (space) {  // the line breaks here: the spaces go
                    flush(true);
                    continue;
                }
                if (!line.empty()) flush(true);
                // A word wider than a whole line is cut.
                while (w > limit && token.size() > 1) {
                    // Reached only when the word is wider than the limit, so the 1e30 that stands
                    // for no limit is never converted to int.
                    const std::size_t cut = FittingPrefix(token, static_cast<int>(limit), size, face);
                    // The rest is a single character that is too wide for any line; it goes on a
                    // line of its own below.
                    if (cut >= token.size()) break;
                    Append(line, token.substr(0, cut), run.rgb);
                    flush(true);
                    token.erase(0, cut);
                    w = TextRasterizer::Measure(token, size, face).x;
                }
                Append(line, token, run.rgb);
                width = w;
            }
        }
        flush(false);
    }
    return out;
}

}  // namespace

std::vector<TextLine> UILabel::ParseMarkup(std::string_view text, bool encoding) {
    std::vector<TextLine> lines(1);
    // The bottom entry is white and is never popped, so stack.back() is valid even after surplus
    // "[-]" tags. Colours nest: in "[ff0000]a[00ff00]b[-]c" the c is red again. An open colour
    // also carries over line breaks.
    std::vector<std::array<std::uint8_t, 3>> stack{{255, 255, 255}};
    std::string pending;
    auto emit = [&] {
        Append(lines.back(), pending, stack.back());
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            emit();
            lines.emplace_back();
            continue;
        }
        // Dropped so that "\r\n" counts as one line break.
        if (c == '\r') continue;
        if (encoding && c == '[') {
            if (text.substr(i, 3) == "[-]") {
                emit();
                if (stack.size() > 1) stack.pop_back();
                i += 2;
                continue;
            }
            std::array<std::uint8_t, 3> rgb{};
            // The text so far is emitted in the old colour before the new one is pushed. The index
            // moves by one less than the tag's length because the loop adds the last step; a
            // bracket that opens no tag is kept as text.
            if (const std::size_t len = ColourTag(text, i, rgb)) {
                emit();
                stack.push_back(rgb);
                i += len - 1;
                continue;
            }
        }
        pending += c;
    }
    emit();
    return lines;
}

std::string UILabel::StripMarkup(std::string_view text) {
    std::string out;
    for (const TextLine& line : ParseMarkup(text, true)) {
        for (const TextRun& r : line) out += r.text;
        out += '\n';
    }
    // Each line added a newline, so the last one is taken off: "a\nb" comes out unchanged.
    if (!out.empty()) out.pop_back();
    return out;
}

// For changes that alter the line breaks or the picture; the work itself waits for the next
// Layout.
void UILabel::Invalidate() {
    layoutDirty_ = true;
    MarkAsChanged();
}

void UILabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void UILabel::SetFont(FontFace f) {
    if (f == font_) return;
    font_ = f;
    Invalidate();
}

void UILabel::SetFontSize(int s) {
    s = std::max(s, 1);
    if (s == fontSize_) return;
    fontSize_ = s;
    Invalidate();
}

void UILabel::SetOverflow(UILabelOverflow o) {
    if (o == overflow_) return;
    overflow_ = o;
    Invalidate();
}

void UILabel::SetAlignment(TextAlign a) {
    if (a == alignment_) return;
    alignment_ = a;
    Invalidate();
}

void UILabel::SetMaxLineCount(int n) {
    n = std::max(n, 0);
    if (n == maxLineCount_) return;
    maxLineCount_ = n;
    Invalidate();
}

void UILabel::SetSpacingY(int s) {
    if (s == spacingY_) return;
    spacingY_ = s;
    Invalidate();
}

void UILabel::SetSupportEncoding(bool on) {
    if (on == encoding_) return;
    encoding_ = on;
    Invalidate();
}

// Style, colour and distance of the effect are applied in OnFill, so these three setters leave the
// layout and the texture alone.
void UILabel::SetEffectStyle(UILabelEffect e) {
    if (e == effect_) return;
    effect_ = e;
    MarkAsChanged();
}

void UILabel::SetEffectColor(const Vec4& c) {
    if (c == effectColor_) return;
    effectColor_ = c;
    MarkAsChanged();
}

void UILabel::SetEffectDistance(const Vec2& d) {
    if (d == effectDistance_) return;
    effectDistance_ = d;
    MarkAsChanged();
}

// The wrap width and height limit depend on the size, so the layout is redone. Layout calls the
// base version for its own resizing, which would otherwise mark it dirty again.
void UILabel::SetDimensions(int w, int h) {
    if (w == width() && h == height()) return;
    UIWidget::SetDimensions(w, h);
    layoutDirty_ = true;
}

// Takes the root above the label, else the first root, else a scale of 1. A pixel size adjustment
// of 0.5 means 2 screen pixels per unit.
float UILabel::PixelsPerUnit() const {
    const UIRoot* root = gameObject().GetComponentInParent<UIRoot>();
    if (!root) root = UIRoot::First();
    return root ? 1.0f / root->pixelSizeAdjustment() : 1.0f;
}

Vec2 UILabel::printedSize() {
    Layout();
    return printedPixels_ / layoutScale_;
}

std::vector<std::string> UILabel::printedLines() {
    Layout();
    std::vector<std::string> out;
    for (const TextLine& l : lines_) {
        std::string s;
        for (const TextRun& r : l) s += r.text;
        out.push_back(std::move(s));
    }
    return out;
}

float UILabel::finalFontSize() {
    Layout();
    return static_cast<float>(pixelSize_) / layoutScale_;
}

// Rounds up so that the box is not smaller than the printed text.
void UILabel::MakePixelPerfect() {
    const Vec2 s = printedSize();
    UIWidget::SetDimensions(static_cast<int>(std::ceil(s.x)), static_cast<int>(std::ceil(s.y)));
}

void UILabel::Layout() {
    const float scale = PixelsPerUnit();
    // A changed screen scale also forces a new layout, because font size and limits are in pixels.
    if (!layoutDirty_ && scale == layoutScale_) return;
    layoutDirty_ = false;
    layoutScale_ = scale;
    pixelsDirty_ = true;
    const std::vector<TextLine> paragraphs = ParseMarkup(text_, encoding_);
    // A label limited to one line is not wrapped; its width is checked in the fit test instead.
    // ResizeFreely breaks only at newlines in the text.
    const bool wraps = overflow_ != UILabelOverflow::ResizeFreely && maxLineCount_ != 1;
    const float widthLimit = wraps ? static_cast<float>(width()) * scale : 1e30f;
    const bool heightBound = overflow_ == UILabelOverflow::ShrinkContent || overflow_ == UILabelOverflow::ClampContent;
    const float heightLimit = heightBound ? static_cast<float>(height()) * scale : 1e30f;
    // A font size of 20 at scale 1.5 is laid out at 30 pixels, and never below 1.
    int size = std::max(static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)), 1);
    const int gap = static_cast<int>(std::lround(static_cast<float>(spacingY_) * scale));
    // Only ShrinkContent goes round more than once. Each smaller size needs a new wrap, since it
    // lets more text onto a line.
    for (;;) {
        lines_ = Wrap(paragraphs, size, font_, widthLimit);
        const int n = static_cast<int>(lines_.size());
        const int lineHeight = TextRasterizer::LineHeight(size, font_);
        // n lines have n - 1 gaps: 3 lines of 30 pixels with a gap of 4 are 98 high. The extra
        // half pixel in the limits below absorbs rounding.
        const float total = static_cast<float>(n * lineHeight + (n - 1) * gap);
        int widest = 0;
        for (const TextLine& l : lines_) widest = std::max(widest, RunsWidth(l, size, font_));
        const bool fits = (maxLineCount_ == 0 || n <= maxLineCount_) && total <= heightLimit + 0.5f &&
                          (wraps || overflow_ == UILabelOverflow::ResizeFreely ||
                           static_cast<float>(widest) <= static_cast<float>(width()) * scale + 0.5f);
        if (fits || overflow_ != UILabelOverflow::ShrinkContent || size <= minPixelSize) break;
        // Shrinks by a twelfth but at least one pixel: 48 goes to 44, 20 to 19. The size ends
        // exactly at the minimum, which stops the loop even when the text still does not fit.
        size = std::max(minPixelSize, size - std::max(1, size / 12));
    }
    // What still does not fit is dropped, line by line.
    const int lineHeight = TextRasterizer::LineHeight(size, font_);
    // The line limit cuts in every overflow mode; the height cut is for ClampContent and always
    // leaves one line.
    if (maxLineCount_ > 0 && static_cast<int>(lines_.size()) > maxLineCount_) lines_.resize(static_cast<std::size_t>(maxLineCount_));
    if (overflow_ == UILabelOverflow::ClampContent)
        while (lines_.size() > 1 && static_cast<float>(static_cast<int>(lines_.size()) * lineHeight +
                                                       (static_cast<int>(lines_.size()) - 1) * gap) > heightLimit + 0.5f)
            lines_.pop_back();
    // Measured again because a dropped line may have been the widest one.
    const int n = static_cast<int>(lines_.size());
    int widest = 0;
    bool anything = false;
    for (const TextLine& l : lines_) {
        widest = std::max(widest, RunsWidth(l, size, font_));
        anything = anything || !l.empty();
    }
    pixelSize_ = size;
    // Text of nothing but spaces or line breaks prints as size zero, which makes OnFill skip it.
    printedPixels_ = anything ? Vec2(static_cast<float>(widest), static_cast<float>(n * lineHeight + (n - 1) * gap)) : Vec2(0.0f);
    // ResizeFreely takes both sizes from the text. ResizeHeight keeps the width, since the lines
    // were wrapped to it.
    if (overflow_ == UILabelOverflow::ResizeFreely)
        UIWidget::SetDimensions(static_cast<int>(std::ceil(printedPixels_.x / scale)), static_cast<int>(std::ceil(printedPixels_.y / scale)));
    else if (overflow_ == UILabelOverflow::ResizeHeight)
        UIWidget::SetDimensions(width(), static_cast<int>(std::ceil(printedPixels_.y / scale)));
}

void UILabel::PrepareDraw() {
    // Must come before Layout, which stores the new scale and would hide the change.
    if (PixelsPerUnit() != layoutScale_) MarkAsChanged();
    Layout();
    if (!pixelsDirty_) return;
    pixelsDirty_ = false;
    Image picture;
    const int gap = static_cast<int>(std::lround(static_cast<float>(spacingY_) * layoutScale_));
    // When rasterizing fails, a 1 x 1 picture takes its place, so there is still an image to give
    // the texture.
    if (!TextRasterizer::RasterizeLines(lines_, pixelSize_, font_, alignment_, gap, picture)) picture = Image(1, 1);
    if (!texture_) {
        texture_ = std::make_shared<Texture>(std::move(picture));
        texture_->wrapMode = TextureWrapMode::Clamp;
        texture_->name = "label text";
    } else {
        // The same texture object is refilled, so the raw pointers that OnFill put into draw parts
        // stay valid.
        texture_->SetImage(std::move(picture));
    }
    ++rasterCount_;
    MarkAsChanged();
}

void UILabel::OnFill(std::vector<UIDrawPart>& parts) {
    Layout();
    if (printedPixels_.x <= 0 || !texture_) return;
    const Vec2 size = printedPixels_ / layoutScale_;
    const Vec4 r = localRect();
    float x0 = r.x;
    // With edges at -100 and 100 and text 60 wide, x0 is -30 centred and 40 right-aligned;
    // otherwise the text starts at the left edge.
    if (alignment_ == TextAlign::Center) x0 = (r.x + r.z - size.x) * 0.5f;
    else if (alignment_ == TextAlign::Right) x0 = r.z - size.x;
    const Vec2 pivot = pivotOffset();
    // The vertical place follows the pivot: at the top for 1 or more, at the bottom for 0 or less,
    // centred in between.
    float y0 = (r.y + r.w - size.y) * 0.5f;
    if (pivot.y >= 1) y0 = r.w - size.y;
    else if (pivot.y <= 0) y0 = r.y;
    // Whole pixels keep the glyphs sharp (for a widget placed on whole pixels).
    x0 = std::round(x0 * layoutScale_) / layoutScale_;
    // At scale 2, a position of 10.3 is 20.6 pixels, rounds to 21 and becomes 10.5 units.
    y0 = std::round(y0 * layoutScale_) / layoutScale_;
    auto quad = [&](Vec2 offset, const Vec4& colour, bool alphaOnly) {
        UIDrawPart& part = parts.emplace_back();
        part.texture = texture_.get();
        part.alphaOnly = alphaOnly;
        AddRect(part, {x0 + offset.x, y0 + offset.y}, {x0 + offset.x + size.x, y0 + offset.y + size.y}, {0, 0}, {1, 1}, colour);
    };
    Vec4 effect = effectColor_;
    // The effect fades with the label: an effect alpha of 0.5 on a label at 0.5 gives 0.25.
    effect.a *= color().a;
    const Vec2 d = effectDistance_;
    // y grows upwards here, so a positive distance moves the shadow right and down.
    if (effect_ == UILabelEffect::Shadow) quad({d.x, -d.y}, effect, true);
    if (effect_ == UILabelEffect::Outline)
        for (const Vec2& o : {Vec2(d.x, d.y), Vec2(-d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, -d.y)}) quad(o, effect, true);
    // Added last, after the shadow or the four outline copies, and the one quad that is not
    // alpha-only.
    quad({0, 0}, drawColor(), false);
}

}  // namespace engine
