/*
 * Checks TextFormat::Format, which replaces numbered items in a pattern with arguments, applying
 * an optional width and number format. One table covers single items; the other test covers
 * several items, escaped braces and malformed patterns.
 */
#include <gtest/gtest.h>

#include "engine/core/TextFormat.h"

namespace {

using engine::TextFormat;

TEST(TextFormat, TheNumberFormatsOfTheGame) {
    struct Case {
        const char* pattern;
        TextFormat::Arg arg;
        const char* want;
    };
    for (const Case& c : {
             // D counts digits without the sign, so -5 under D2 gives "-05", and longer numbers
             // are never cut. Text ignores a number format. A positive width pads on the left, a
             // negative one on the right. 1.005f gives "1.00" because the nearest float lies
             // slightly below 1.005.
             Case{"{0:D6}", 42, "000042"},
             Case{"{0:D6}", 1234567, "1234567"},
             Case{"{0:D2}", -5, "-05"},
             Case{"{0:000}", 7, "007"},
             Case{"{0:000}", 1234, "1234"},
             Case{"{0:00}", 0, "00"},
             Case{"{0:#,###0}", 1234567, "1,234,567"},
             Case{"{0:#,###0}", 999, "999"},
             Case{"{0:#,###0}", 0, "0"},
             Case{"{0:#,###0}", -1000, "-1,000"},
             Case{"{0:N0}", 12345.6, "12,346"},
             Case{"{0:F2}", 1.005f, "1.00"},
             Case{"{0:0.0}", 2.26, "2.3"},
             Case{"{0:0.##}", 3.5, "3.5"},
             Case{"{0}", 12, "12"},
             Case{"{0:D6}", "text", "text"},
             Case{"[{0,5}]", 42, "[   42]"},
             Case{"[{0,-4}]", 7, "[7   ]"},
             Case{"{0:P0} done", 2.0 / 3.0, "67% done"},
             Case{"{0:P1}", 0.5, "50.0%"},
         })
        EXPECT_EQ(TextFormat::Format(c.pattern, {c.arg}), c.want) << c.pattern;
}

TEST(TextFormat, SeveralItemsBracesAndMistakes) {
    EXPECT_EQ(TextFormat::Format("{0} {1:00}:{2:00}:{3:00}", {"in", 1, 2, 3}), "in 01:02:03");
    EXPECT_EQ(TextFormat::Format("{{0}} is {0}", {5}), "{0} is 5");
    // An item that cannot be resolved, whether its index is out of range, not a number or never
    // closed, stays in the output as written.
    EXPECT_EQ(TextFormat::Format("{1} missing", {5}), "{1} missing");
    EXPECT_EQ(TextFormat::Format("{x} {0", {5}), "{x} {0");
}

}  // namespace
