/*
 * Pins down how StringUtility splits bracketed text into key and value entries, finds delimiters
 * that no backslash precedes, and turns bytes and colours into text and colour text back again.
 * ScanAll drives the scanner in a loop, feeding each entry's next back in as the following start
 * index, and the table test compares its whole output with the wanted list. The colour tests also
 * count logged errors, since the result alone can't tell a wrong number of parts from a bad part.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/profile/StringUtility.h"
#include "tests/support/LogCapture.h"

using game::Color32;
using game::StringUtility;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Scans the whole text the way a locale load does: entry after entry until none follows or the end is reached.
Entries ScanAll(std::string_view text) {
    Entries out;
    std::size_t index = 0;
    // The start index must grow with each entry, or this loop would never end; next may equal the
    // text size, which means nothing is left to read.
    while (auto e = StringUtility::GetNextKeyValuePair(text, index)) {
        EXPECT_GT(e->next, index);
        EXPECT_LE(e->next, text.size());
        out.emplace_back(std::string(e->key), std::string(e->value));
        if (e->next >= text.size()) break;
        index = e->next;
    }
    return out;
}

TEST(StringUtilityTest, ScansLocaleEntries) {
    struct Case {
        const char* name;
        std::string text;
        Entries want;
    };
    // Keys and values lose the blanks and line breaks around them, while everything inside stays,
    // backslashes included: neither unescaping nor key lookup happens at this level. An opening
    // bracket without a closing one ends the scan, and the text before it still belongs to the
    // previous entry.
    const Case cases[] = {
        {"blanks and line break around the text",
         "[POPUP_RATING_BIG_LABEL]  Rate us\n",
         {{"POPUP_RATING_BIG_LABEL", "Rate us"}}},
        {"preamble ignored, two entries", "notes before\n[A] one\n[B] two", {{"A", "one"}, {"B", "two"}}},
        {"blanks inside the brackets and blank lines", "[ A ]\n\n  text  \n\n[\tB\t]x", {{"A", "text"}, {"B", "x"}}},
        {"key without text", "[A][B]\n[C] c", {{"A", ""}, {"B", ""}, {"C", "c"}}},
        {"inner line breaks stay", "[A] line 1\n  line 2\n[B] b", {{"A", "line 1\n  line 2"}, {"B", "b"}}},
        {"CRLF line ends", "[A] one\r\n[B] two\r\n", {{"A", "one"}, {"B", "two"}}},
        {"CRLF inside a text stays", "[A] l1\r\nl2\r\n", {{"A", "l1\r\nl2"}}},
        {"duplicate keys are both reported", "[A] first [a] second", {{"A", "first"}, {"a", "second"}}},
        {"unknown keys are reported as written", "[no such key] v", {{"no such key", "v"}}},
        {"escaped brackets are text", "[A] see \\[note\\] here [B] b", {{"A", "see \\[note\\] here"}, {"B", "b"}}},
        {"escaped closing bracket inside a key", "[A\\]B] v", {{"A\\]B", "v"}}},
        {"closing bracket inside a text", "[A] 1 ] 2", {{"A", "1 ] 2"}}},
        {"stray closing bracket before the first entry", "] x [A] y", {{"A", "y"}}},
        {"empty key", "[] v", {{"", "v"}}},
        {"truncated last entry", "[A] one [B", {{"A", "one"}}},
        {"truncated only entry", "[A", {}},
        {"no brackets", "just text", {}},
        {"empty text", "", {}},
        {"bracket at the very end", "[A] a [", {{"A", "a"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ScanAll(c.text), c.want) << c.name;
}

TEST(StringUtilityTest, NextEntryStartsAtTheFollowingBracket) {
    const std::string_view text = "x [A] one [B] two";
    auto first = StringUtility::GetNextKeyValuePair(text, 0);
    ASSERT_TRUE(first);
    // The second bracket is at index 10, so next is 10 and not 9, where the trimmed value ends.
    EXPECT_EQ(first->next, text.find("[B"));
    auto second = StringUtility::GetNextKeyValuePair(text, first->next);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->next, text.size());
    EXPECT_FALSE(StringUtility::GetNextKeyValuePair(text, text.size()));
}

TEST(StringUtilityTest, NonEscapedIndexOfSkipsBackslashedDelimiters) {
    EXPECT_EQ(StringUtility::NonEscapedIndexOf("[a", 0, '['), 0u);
    // The bracket at 1 follows a backslash, so the one at 3 is found. Results count from the start
    // of the text even when the search begins later, and a start past the end finds nothing.
    EXPECT_EQ(StringUtility::NonEscapedIndexOf("\\[a[", 0, '['), 3u);
    EXPECT_EQ(StringUtility::NonEscapedIndexOf("a[b[", 2, '['), 3u);
    EXPECT_EQ(StringUtility::NonEscapedIndexOf("\\[", 0, '['), std::string_view::npos);
    EXPECT_EQ(StringUtility::NonEscapedIndexOf("abc", 10, '['), std::string_view::npos);
}

TEST(StringUtilityTest, HexStringOfBytes) {
    // 10 needs its leading zero: a byte takes exactly two digits.
    const std::array<std::uint8_t, 2> bytes{10, 255};
    EXPECT_EQ(StringUtility::ToHexString(bytes, true), "0aff");
    EXPECT_EQ(StringUtility::ToHexString(bytes, false), "0AFF");
    EXPECT_EQ(StringUtility::ToHexString({}, true), "");
}

TEST(StringUtilityTest, ColourTextIsAlphaBlueGreenRed) {
    // Opaque red reads the same in both orders; the next colour, with four different parts, is
    // what proves that the text runs opposite to the members.
    const Color32 red{255, 0, 0, 255};
    EXPECT_EQ(StringUtility::Color32ToString(red), "255,0,0,255");
    const Color32 c = StringUtility::StringToColor32("255,10,20,30");
    EXPECT_EQ(c, (Color32{30, 20, 10, 255}));
    EXPECT_EQ(StringUtility::Color32ToString(c), "255,10,20,30");
    EXPECT_EQ(StringUtility::StringToColor32(" 1 , 2,3 ,\t4 "), (Color32{4, 3, 2, 1}));
}

TEST(StringUtilityTest, BadColourTextGivesTheZeroColour) {
    struct Case {
        const char* text;
        bool logged;
    };
    // Another number of parts is no error; a bad part is.
    const Case cases[] = {{"1,2,3", false},   {"1,2,3,4,5", false}, {"", false},      {"1,2,3,256", true},
                          {"1,2,3,-1", true}, {"1,2,x,4", true},    {"1,,3,4", true}, {"1,2,3,4.5", true}};
    for (const Case& c : cases) {
        // The capture is made anew for each text, so the count covers one call only.
        tests::LogCapture log;
        EXPECT_EQ(StringUtility::StringToColor32(c.text), Color32{}) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged ? 1 : 0) << c.text;
    }
    // The Try form gives no colour at all here, so a caller can tell a failure from a real
    // all-zero colour.
    EXPECT_FALSE(StringUtility::TryStringToColor32("1,2,3,256"));
}

}  // namespace
