/*
 * Checks the table linking LanguageKey values to their names, in both directions. Every key goes
 * to its name and back, and a few fixed positions pin the declared order, so inserting or removing
 * a key fails here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "game/profile/LanguageKey.h"

using game::LanguageKey;

namespace {

TEST(LanguageKeyTest, NamesAreUniqueAndParseBackInAnyCase) {
    ASSERT_EQ(game::kLanguageKeyCount, 1060u);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < game::kLanguageKeyCount; ++i) {
        const auto key = static_cast<LanguageKey>(i);
        const std::string name(game::LanguageKeyName(key));
        ASSERT_FALSE(name.empty()) << i;
        // The insert reports false for a name already seen, which would make parsing ambiguous.
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(game::ParseLanguageKey(name), key) << name;
        std::string lower = name;
        // The cast matters because tolower is undefined for negative char values.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(game::ParseLanguageKey(lower), key) << lower;
    }
}

TEST(LanguageKeyTest, DeclaredOrderAndSpelling) {
    EXPECT_EQ(game::LanguageKeyName(LanguageKey::NULL_), "NULL");
    EXPECT_EQ(static_cast<int>(LanguageKey::POPUP_RATING_BIG_LABEL), 1);
    EXPECT_EQ(static_cast<int>(LanguageKey::LOCAL_NOTIFICATION_MESSAGE_SMB), 7);
    EXPECT_EQ(static_cast<int>(LanguageKey::VENICE_CHARACTER_01_THEME1_THEME_TITLE), 1059);
    EXPECT_EQ(game::LanguageKeyName(LanguageKey::TASK_MGANETS_DESCRIPTION_SINGLE), "TASK_MGANETS_DESCRIPTION_SINGLE");
}

TEST(LanguageKeyTest, OtherTextIsNoKey) {
    // Matching covers the whole text: spaces, numbers, prefixes and lists are all refused.
    for (const char* text : {"", " NULL", "NULL ", "1", "POPUP_RATING", "POPUP_RATING_BIG_LABEL,NULL"})
        EXPECT_FALSE(game::ParseLanguageKey(text)) << text;
    // The last key is 1059, so 1060 is the first value past the end.
    EXPECT_EQ(game::LanguageKeyName(static_cast<LanguageKey>(1060)), "");
    EXPECT_EQ(game::LanguageKeyName(static_cast<LanguageKey>(-1)), "");
}

}  // namespace
