/*
 * Exercises the localised text table from loading to lookup, mostly on tables built in memory.
 * FullTable writes an entry for each real key, tests bend that text to leave out, repeat or add
 * entries, and Resources::AddText offers it under the name Strings::Load looks for, such as
 * Text/test_locale for the language test. The checks then read texts back by key or by key name
 * and count what was logged. The loaded language, the added texts and the content root outlive a
 * single test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Services.h"
#include "engine/io/Resources.h"
#include "game/profile/Strings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::LogLevel;
using engine::Resources;
using game::LanguageKey;
using game::Strings;

namespace {

std::string Name(LanguageKey key) { return std::string(game::LanguageKeyName(key)); }

// A table with an entry for every key but NULL: "[NAME] text of NAME", optionally leaving one key out.
std::string FullTable(LanguageKey skip = LanguageKey::NULL_) {
    std::string text;
    // Index 0 is NULL and must get no entry, so the default skip value never matches and leaves
    // nothing out. Keys are made from their numbers, which relies on the enum running without gaps
    // up to kLanguageKeyCount.
    for (std::size_t i = 1; i < game::kLanguageKeyCount; ++i) {
        const auto key = static_cast<LanguageKey>(i);
        if (key == skip) continue;
        text.append("[").append(Name(key)).append("] text of ").append(Name(key)).append("\n");
    }
    return text;
}

class StringsTest : public ::testing::Test {
protected:
    // No language may count as loaded when a test begins; the tests of the very first request
    // depend on it.
    void SetUp() override { engine::Services::Reset(); }
    void TearDown() override {
        // Added texts and the content root would otherwise leak into the next test, for example
        // hiding the shipped English table.
        Resources::ClearOverrides();
        Resources::SetContentRoot("");
        engine::Services::Reset();
    }
};

TEST_F(StringsTest, LoadsTrimmedTextsWithLaterEntriesWinning) {
    // Both extra entries repeat keys of the full table and come after it, one of them in lower
    // case, so the result shows that key names match in any case and that a repeated key is no
    // error.
    Resources::AddText("Text/test_locale",
                       FullTable() + "[popup_rating_big_label]  Rate us  \n[FRONT_UI_TASKS]\nline 1\nline 2\n\n");
    tests::LogCapture log;
    EXPECT_TRUE(Strings::Load("test"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Strings::Language(), "test");
    EXPECT_EQ(Strings::Get(LanguageKey::POPUP_RATING_BIG_LABEL), "Rate us");
    EXPECT_EQ(Strings::Get(LanguageKey::FRONT_UI_TASKS), "line 1\nline 2");
    EXPECT_EQ(Strings::Get(LanguageKey::PAUSE_UI_RESUME), "text of PAUSE_UI_RESUME");
    EXPECT_EQ(Strings::Get(LanguageKey::NULL_), "");
}

TEST_F(StringsTest, TheEntryThatEndsTheTextIsKept) {
    // This covers the end of the text only while the key read below is the last one FullTable
    // writes; if a key is added after it, the check has to name the new one.
    std::string text = FullTable();
    text.pop_back();  // the last entry now runs to the very end
    Resources::AddText("Text/test_locale", text);
    tests::LogCapture log;
    EXPECT_TRUE(Strings::Load("test"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Strings::Get(LanguageKey::VENICE_CHARACTER_01_THEME1_THEME_TITLE),
              "text of VENICE_CHARACTER_01_THEME1_THEME_TITLE");
}

TEST_F(StringsTest, MissingKeyLogsAnErrorAndFallsBackToItsName) {
    Resources::AddText("Text/test_locale", FullTable(LanguageKey::LOCAL_NOTIFICATION_MESSAGE_SMB));
    tests::LogCapture log;
    // One absent key doesn't fail the load: the other texts stay usable and the gap shows as the
    // key's own name.
    EXPECT_TRUE(Strings::Load("test"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Strings.Load: String not set for LOCAL_NOTIFICATION_MESSAGE_SMB"));
    EXPECT_EQ(Strings::Language(), "test");
    EXPECT_EQ(Strings::Get(LanguageKey::LOCAL_NOTIFICATION_MESSAGE_SMB), "LOCAL_NOTIFICATION_MESSAGE_SMB");
    EXPECT_EQ(Strings::Get(LanguageKey::LOCAL_NOTIFICATION_TITLE), "text of LOCAL_NOTIFICATION_TITLE");
}

TEST_F(StringsTest, EntriesForNullAndUnknownKeysAreSkippedWithAnError) {
    // The bad entries come first, so the full table after them shows that loading goes on past
    // each.
    Resources::AddText("Text/test_locale", "[NULL] nothing\n[NO_SUCH_KEY] lost\n" + FullTable());
    tests::LogCapture log;
    EXPECT_TRUE(Strings::Load("test"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Strings.Load: String set for NULL"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "unknown key 'NO_SUCH_KEY'"));
    EXPECT_EQ(Strings::Get(LanguageKey::NULL_), "");
    EXPECT_EQ(Strings::Get(LanguageKey::POPUP_RATING_BIG_LABEL), "text of POPUP_RATING_BIG_LABEL");
}

TEST_F(StringsTest, LanguageIsRecordedOnlyAfterASuccessfulLoad) {
    tests::TempDir empty;
    // The content root is an empty folder, so a language without an added text can't be found on
    // disk either.
    Resources::SetContentRoot(empty.Path());
    Resources::AddText("Text/test_locale", FullTable());
    {
        tests::LogCapture log;
        EXPECT_FALSE(Strings::Load("klingon"));
        EXPECT_TRUE(log.Has(LogLevel::Error, "Text/klingon_locale"));
        EXPECT_EQ(Strings::Language(), std::nullopt);
    }
    EXPECT_TRUE(Strings::Load("test"));
    {
        tests::LogCapture log;
        // A failed load must leave both the language and the texts of the earlier one in place.
        EXPECT_FALSE(Strings::Load("klingon"));
        EXPECT_EQ(Strings::Language(), "test");
        EXPECT_EQ(Strings::Get(LanguageKey::PAUSE_UI_RESUME), "text of PAUSE_UI_RESUME");
    }
    // A failed language can be asked for again once its asset exists.
    Resources::AddText("Text/klingon_locale", FullTable());
    EXPECT_TRUE(Strings::Load("klingon"));
    EXPECT_EQ(Strings::Language(), "klingon");
}

TEST_F(StringsTest, LoadingTheLoadedLanguageAgainDoesNothing) {
    Resources::AddText("Text/test_locale", FullTable());
    ASSERT_TRUE(Strings::Load("test"));
    // The table now differs from the loaded one, so a second read would show up as the text
    // "changed".
    Resources::AddText("Text/test_locale", "[PAUSE_UI_RESUME] changed\n" + FullTable(LanguageKey::PAUSE_UI_RESUME));
    Strings::SetLanguage("test");
    EXPECT_EQ(Strings::Get(LanguageKey::PAUSE_UI_RESUME), "text of PAUSE_UI_RESUME");
}

TEST_F(StringsTest, AskingBeforeAnyLoadWarnsOnceAndLoadsEnglish) {
    Resources::AddText("Text/english_locale", FullTable());
    tests::LogCapture log;
    // This first request triggers the load itself and already answers from the new table.
    EXPECT_EQ(Strings::Get(LanguageKey::PAUSE_UI_RESUME), "text of PAUSE_UI_RESUME");
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Strings not loaded. Loading default language. Tried to get string: PAUSE_UI_RESUME"));
    EXPECT_EQ(Strings::Language(), "english");
    EXPECT_EQ(Strings::Get(LanguageKey::FRONT_UI_TASKS), "text of FRONT_UI_TASKS");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(StringsTest, WithoutAnyTableTextsAreTheKeyNames) {
    tests::TempDir empty;
    Resources::SetContentRoot(empty.Path());
    tests::LogCapture log;
    EXPECT_EQ(Strings::Get(LanguageKey::PAUSE_UI_RESUME), "PAUSE_UI_RESUME");
    EXPECT_TRUE(log.Has(LogLevel::Error, "Text/english_locale"));
    // Later warnings are compared with the count after the first request. The error count stays at
    // one because the english table isn't looked for again.
    const int warnings = log.Count(LogLevel::Warning);
    // The default language is tried once, not on every request.
    EXPECT_EQ(Strings::Get(LanguageKey::FRONT_UI_TASKS), "FRONT_UI_TASKS");
    EXPECT_EQ(log.Count(LogLevel::Warning), warnings);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(Strings::Language(), std::nullopt);
}

TEST_F(StringsTest, TextsByKeyName) {
    Resources::AddText("Text/test_locale", FullTable());
    ASSERT_TRUE(Strings::Load("test"));
    tests::LogCapture log;
    // Names match in any case. An empty name and NULL count as known and give an empty text
    // without an error, while an unknown name is logged and handed back as it came.
    EXPECT_EQ(Strings::Get(std::string_view("pause_ui_resume")), "text of PAUSE_UI_RESUME");
    EXPECT_EQ(Strings::Get(std::string_view("")), "");
    EXPECT_EQ(Strings::Get(std::string_view("NULL")), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Strings::Get(std::string_view("NO_SUCH_KEY")), "NO_SUCH_KEY");
    EXPECT_TRUE(log.Has(LogLevel::Error, "'NO_SUCH_KEY' is no LanguageKey"));
    EXPECT_TRUE(Strings::Exists("Pause_UI_Resume"));
    EXPECT_TRUE(Strings::Exists(""));
    EXPECT_FALSE(Strings::Exists("NO_SUCH_KEY"));
}

TEST_F(StringsTest, ShippedEnglishTableHasEveryKey) {
    tests::LogCapture log;
    // No text is added here, so this has to read the real asset.
    ASSERT_TRUE(Strings::Load("english"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    for (std::size_t i = 1; i < game::kLanguageKeyCount; ++i) {
        const auto key = static_cast<LanguageKey>(i);
        const std::string text = Strings::Get(key);
        EXPECT_FALSE(text.empty()) << Name(key);
        // A missing text would come back as the key's name, and so would an entry that merely
        // repeats it; neither passes.
        EXPECT_NE(text, Name(key)) << "no text written for " << Name(key);
    }
    EXPECT_EQ(Strings::Get(LanguageKey::GAMEOVER_UI_PLAY), "Play");
    // The {0} comes back unfilled, so putting the amount in is left to the caller.
    EXPECT_EQ(Strings::Get(LanguageKey::CELEBRATION_POPUP_COINS_AMOUNT), "{0} coins");
}

}  // namespace
