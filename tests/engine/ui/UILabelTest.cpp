/*
 * Checks how a label turns its text into coloured runs, lines and a picture. The markup tests call
 * the parser directly and need no font; the others lay out real text with Make and are skipped
 * where the font is not there. They then change the overflow mode, the line limit, the text or the
 * colour, and read back the printed lines, the sizes and the number of pictures made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/UILabel.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

using testing::ElementsAre;

TEST(UILabelMarkup, ColoursNestAndUnknownTagsStayText) {
    struct Case {
        const char* text;
        bool encoding;
        std::vector<std::pair<std::string, std::array<std::uint8_t, 3>>> runs;
    };
    const std::array<std::uint8_t, 3> white{255, 255, 255}, red{255, 0, 0}, green{0, 255, 0};
    // A colour tag is put on a stack and [-] takes the last one off, so d is red again and e
    // white. With nothing left to take off, [-] vanishes and the text stays white. Eight digits
    // are accepted and the alpha is not part of the run. Tags that are not hex or are too short
    // stay as text, as all do with encoding off.
    for (const Case& c : {
             Case{"plain", true, {{"plain", white}}},
             Case{"a[ff0000]b[00ff00]c[-]d[-]e", true, {{"a", white}, {"b", red}, {"c", green}, {"d", red}, {"e", white}}},
             Case{"[ff000080]x", true, {{"x", red}}},
             Case{"[-][-]x", true, {{"x", white}}},
             Case{"[zz0000]x[ff00]", true, {{"[zz0000]x[ff00]", white}}},
             Case{"a[ff0000]b", false, {{"a[ff0000]b", white}}},
         }) {
        const auto lines = engine::UILabel::ParseMarkup(c.text, c.encoding);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        // Has to stop the test on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(lines[0].size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(lines[0][i].text, c.runs[i].first) << c.text;
            EXPECT_EQ(lines[0][i].rgb, c.runs[i].second) << c.text;
        }
    }
    EXPECT_EQ(engine::UILabel::ParseMarkup("one\ntwo", true).size(), 2u);
    EXPECT_EQ(engine::UILabel::StripMarkup("[ffcc00]Gold[-] run"), "Gold run");
}

class UILabelTest : public tests::UITestScene {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!engine::TextRasterizer::available()) GTEST_SKIP() << "no DejaVu font";
    }
    engine::UILabel& Make(const std::string& text, int width, int height) {
        engine::UIPanel& p = Panel("p", 0);
        auto& l = Node("label", &p.transform()).AddComponent<engine::UILabel>();
        l.SetDimensions(width, height);
        l.SetFontSize(20);
        l.SetText(text);
        return l;
    }
};

TEST_F(UILabelTest, TextWrapsToTheWidthAndLongWordsAreCut) {
    engine::UILabel& l = Make("one two three four", 90, 400);
    l.SetOverflow(engine::UILabelOverflow::ClampContent);
    const auto lines = l.printedLines();
    ASSERT_GE(lines.size(), 2u);
    for (const std::string& line : lines) {
        // Measured at 20, the font size Make sets; with any other size the widths could not be
        // compared.
        EXPECT_LE(engine::TextRasterizer::Measure(line, 20).x, 90) << line;
        // The space at a break belongs to neither line. The check for an empty line comes first
        // because front() and back() may not be called on an empty string.
        EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << "'" << line << "'";
    }
    l.SetText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_GE(l.printedLines().size(), 3u) << "a word wider than the line is cut";
    l.SetMaxLineCount(2);
    // Lines past the limit are dropped, though the cut word still has more to show.
    EXPECT_EQ(l.printedLines().size(), 2u);
}

TEST_F(UILabelTest, OverflowShrinksClampsOrResizes) {
    engine::UILabel& l = Make("A rather long line of text", 100, 30);
    l.SetMaxLineCount(1);
    l.SetOverflow(engine::UILabelOverflow::ShrinkContent);
    EXPECT_LT(l.finalFontSize(), 20) << "shrunk to fit one line";
    // Half a pixel of slack for text measured in fractions.
    EXPECT_LE(l.printedSize().x, 100.5f);
    l.SetOverflow(engine::UILabelOverflow::ResizeFreely);
    EXPECT_FLOAT_EQ(l.finalFontSize(), 20);
    // The widget takes its new size when its geometry is built, so the width is read only after
    // this call.
    l.Geometry();
    EXPECT_GT(l.width(), 100) << "the widget grows to its text";
    EXPECT_EQ(l.width(), static_cast<int>(std::ceil(l.printedSize().x)));
    l.SetOverflow(engine::UILabelOverflow::ResizeHeight);
    l.SetMaxLineCount(0);
    // Growing has changed the width, so it is set back to 100. A height of 10 is too low for the
    // wrapped text, which shows that the label raises it.
    l.SetDimensions(100, 10);
    l.Geometry();
    EXPECT_GT(l.height(), 30) << "wrapped over more lines, as high as they are";
}

TEST_F(UILabelTest, ThePictureIsMadeOnlyWhenTheTextChanges) {
    engine::UILabel& l = Make("Score 10", 200, 40);
    l.SetEffectStyle(engine::UILabelEffect::Shadow);
    DrawnNames();
    // One picture serves both runs: the shadow is drawn from the same letters, using only their
    // alpha.
    EXPECT_EQ(l.rasterCount(), 1);
    EXPECT_EQ(batch.runs().size(), 2u) << "the shadow, then the text";
    EXPECT_TRUE(batch.runs()[0].alphaOnly);
    DrawnNames();
    // Changes colour, alpha and position together before drawing again, so a new picture caused by
    // any of them would show in the count.
    l.SetColor({1, 0, 0, 0.5f});
    l.transform().SetLocalPosition({20, 0, 0});
    DrawnNames();
    EXPECT_EQ(l.rasterCount(), 1) << "colour, alpha and position cost no new picture";
    l.SetText("Score 11");
    DrawnNames();
    EXPECT_EQ(l.rasterCount(), 2);
}

}  // namespace
