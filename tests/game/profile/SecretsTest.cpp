/*
 * Checks where Secrets takes each of its four values from: a usable environment variable first,
 * then the entry in secrets.ini in the data folder, then the built-in default. Each test gets its
 * own temporary data folder and starts with the four variables absent, so that the machine's own
 * settings do not decide the outcome. Rejected values must fall through to the next source, stay
 * out of the log text, and be warned about once per cause.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "game/profile/Secrets.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using game::Secrets;

namespace {

class SecretsTest : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so dir already has its path here.
    SecretsTest() { engine::Files::SetDataFolder(dir.Path()); }
    // The destructor body runs before the members are destroyed, so the data folder is changed
    // while dir still exists.
    ~SecretsTest() override { engine::Files::SetDataFolder(""); }

    // A failed ASSERT_TRUE returns from this helper only; the calling test is marked as failed but
    // runs on.
    void WriteIni(const std::string& text) { ASSERT_TRUE(engine::Files::WriteAll(dir / "secrets.ini", text)); }

    tests::TempDir dir;
    tests::ScopedEnv salt{"LANERUNNER_SLOT_SALT", std::nullopt};
    tests::ScopedEnv key{"LANERUNNER_CIPHER_KEY", std::nullopt};
    tests::ScopedEnv mask{"LANERUNNER_SCORE_MASK", std::nullopt};
    tests::ScopedEnv check{"LANERUNNER_DAILY_CHECK", std::nullopt};
};

TEST_F(SecretsTest, BuiltInDefaultsHaveTheirFixedShapes) {
    EXPECT_EQ(Secrets::SlotSalt(), Secrets::DefaultSlotSalt());
    EXPECT_EQ(Secrets::SlotSalt().size(), 51u);
    // std::isalnum needs a value in the range of unsigned char, and a plain char may be negative,
    // hence the cast.
    for (char c : Secrets::SlotSalt()) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    EXPECT_EQ(Secrets::CipherKey(), Secrets::DefaultCipherKey());
    EXPECT_EQ(Secrets::CipherKey().size(), 32u);
    for (char c : Secrets::CipherKey()) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << c;
    EXPECT_EQ(Secrets::ScoreMask(), Secrets::kDefaultScoreMask);
    EXPECT_GT(Secrets::ScoreMask(), 0);
    EXPECT_EQ(Secrets::DailyCheck(), Secrets::DefaultDailyCheck());
    EXPECT_EQ(Secrets::DailyCheck().size(), 42u);
    for (char c : Secrets::DailyCheck()) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
}

TEST_F(SecretsTest, EnvironmentBeatsTheFileWhichBeatsTheDefault) {
    // The text mixes a comment, a section header, spaces around a key and its value, and a
    // carriage return; slot_salt must still come out as exactly "fromFile".
    WriteIni(
        "# local settings\n[secrets]\n slot_salt = fromFile \r\ncipher_key=22222222222222222222222222222222\n"
        "score_mask=77\ndaily_check=" + std::string(42, 'f') + "\n");
    EXPECT_EQ(Secrets::SlotSalt(), "fromFile");
    EXPECT_EQ(Secrets::DailyCheck(), std::string(42, 'f'));
    EXPECT_EQ(Secrets::CipherKey(), "22222222222222222222222222222222");
    EXPECT_EQ(Secrets::ScoreMask(), 77);

    // These are set after the first reads, so Secrets has to look at the environment again instead
    // of keeping its earlier answer.
    tests::ScopedEnv envSalt("LANERUNNER_SLOT_SALT", "fromEnv");
    tests::ScopedEnv envMask("LANERUNNER_SCORE_MASK", "");  // empty counts as unset
    tests::ScopedEnv envCheck("LANERUNNER_DAILY_CHECK", std::string(42, 'E'));
    EXPECT_EQ(Secrets::SlotSalt(), "fromEnv");
    EXPECT_EQ(Secrets::DailyCheck(), std::string(42, 'E'));
    EXPECT_EQ(Secrets::ScoreMask(), 77);
}

TEST_F(SecretsTest, UnusableValuesFallThroughWithoutBeingLogged) {
    WriteIni("cipher_key=tooShortKeyFromFile\nscore_mask=-5\nthis line has no equals sign SECRETLINE\n"
             "daily_check=SHORTCHECK\n");
    tests::ScopedEnv envKey("LANERUNNER_CIPHER_KEY", "tooShortKeyFromEnv");
    // The leading digits are not enough: the whole text has to be a number, so this does not
    // become 12.
    tests::ScopedEnv envMask("LANERUNNER_SCORE_MASK", "12abc");
    // 41 letters and a semicolon make the full 42 characters, so the length is right and only the
    // last character is at fault.
    tests::ScopedEnv envCheck("LANERUNNER_DAILY_CHECK", std::string(41, 'a') + ";");
    tests::LogCapture log;
    EXPECT_EQ(Secrets::CipherKey(), Secrets::DefaultCipherKey());
    EXPECT_EQ(Secrets::ScoreMask(), Secrets::kDefaultScoreMask);
    EXPECT_EQ(Secrets::DailyCheck(), Secrets::DefaultDailyCheck());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "LANERUNNER_DAILY_CHECK"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "LANERUNNER_CIPHER_KEY"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "secrets.ini"));
    // Lines name the data folder, whose random name could hold a short value by chance: it is cut out first.
    for (auto [level, line] : log.lines()) {
        // The search starts over after each cut, so every occurrence goes. The loop variable is a
        // copy, which leaves the captured log as it was.
        for (std::size_t at; (at = line.find(dir.Path())) != std::string::npos;) line.erase(at, dir.Path().size());
        for (const char* secret : {"tooShortKey", "12abc", "-5", "SECRETLINE", "SHORTCHECK", "aaaaaaaaaa",
                                   Secrets::DefaultCipherKey().c_str(), Secrets::DefaultDailyCheck().c_str()})
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in: " << line;
    }
}

TEST_F(SecretsTest, EachCauseIsWarnedAboutOnceHoweverOftenTheValuesAreRead) {
    WriteIni("slot_salt=fine\nthis line has no equals sign\nscore_mask=-9\n");
    tests::ScopedEnv envKey("LANERUNNER_CIPHER_KEY", "shortOnce");
    tests::LogCapture log;
    // Three rounds of the same reads: a warning tied to the read instead of its cause would be
    // counted three times.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Secrets::SlotSalt(), "fine");
        Secrets::CipherKey();
        Secrets::ScoreMask();
    }
    for (const char* cause : {"line 2 of", "score mask in secrets.ini", "LANERUNNER_CIPHER_KEY"}) {
        int warnings = 0;
        for (const auto& [level, line] : log.lines()) warnings += line.find(cause) != std::string::npos;
        EXPECT_EQ(warnings, 1) << cause;
    }
    // A file that cannot be opened: one line, not one per read.
    tests::FilePermissionsApply permissions;
    ASSERT_TRUE(tests::FilePermissionsApply::MakeUnreadable(dir / "secrets.ini"));
    tests::LogCapture locked;
    for (int round = 0; round < 5; ++round) EXPECT_EQ(Secrets::ScoreMask(), Secrets::kDefaultScoreMask);
    // Errors and warnings are added together, so the test asks for one report without fixing its
    // level.
    EXPECT_EQ(locked.Count(engine::LogLevel::Error) + locked.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
