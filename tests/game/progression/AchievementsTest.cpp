/*
 * Exercises the achievements file through its whole life: made from the catalogue, saved, loaded
 * back, and refused when nothing is loaded or the contents cannot be used. The records and their
 * ids live in static tables shared by the whole program, so the fixture clears them around each
 * test and points the data and content folders at temporary ones. A test usually calls CreatFile
 * first, since that both writes the enciphered file and fills the tables, then changes a record or
 * the file and checks what the next save or load does.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/profile/EncryptDecipherTool.h"
#include "game/profile/QelmoJson.h"
#include "game/progression/Achievements.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace game;
using engine::Files;

namespace {

// Serialising a string value adds the outer quotes and escapes the inner ones, which gives the
// nested form the catalogue uses for a record.
std::string Quote(const std::string& json) { return QelmoJson::Serialize(JsonValue(json)); }

class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::SetDataFolder(data.Path());
        engine::Resources::SetContentRoot(content.Path());
        // Banker has no currentGoal key, while Elite already stands at 50 of 50 with complete set
        // to 1, so the catalogue covers both a fresh and a finished record.
        catalogue =
            "{\"Banker\":" + Quote(R"({"type":"PocketChange","goal":500,"description":"Bank it","complete":0})") +
            ",\"Elite\":" + Quote(R"({"type":"king","goal":50,"currentGoal":50,"complete":1})") + "}";
        engine::Resources::AddText("Text/Task/Achievements", catalogue);
        Achievements::achievementArray.clear();
        Achievements::achievementIds.clear();
    }
    void TearDown() override {
        engine::Resources::ClearOverrides();
        engine::Resources::SetContentRoot("");
        Files::SetDataFolder("");
        Achievements::achievementArray.clear();
        Achievements::achievementIds.clear();
    }
    tests::TempDir data, content;
    std::string catalogue;
};

TEST_F(AchievementsTest, FirstStartMakesTheFileFromTheCatalogue) {
    ASSERT_TRUE(Achievements::CreatFile());
    const auto file = Files::ReadAll(Achievements::FilePath());
    ASSERT_TRUE(file);
    EXPECT_EQ(EncryptDecipherTool::TryDecipher(*file), catalogue) << "the catalogue text, enciphered unchanged";
    ASSERT_EQ(Achievements::achievementIds, (std::vector<std::string>{"Banker", "Elite"}));
    EXPECT_EQ(Achievements::achievementArray[0]->type, AchieveType::PocketChange);
    EXPECT_EQ(Achievements::achievementArray[0]->aim, 500.0f);
}

TEST_F(AchievementsTest, SaveThenLoadKeepsRecordsIdsAndOrder) {
    ASSERT_TRUE(Achievements::CreatFile());
    Achievements::achievementArray[0]->currentGoal = 120;
    ASSERT_TRUE(Achievements::SaveFile());
    const std::string saved = Achievements::achievementArray[0]->ToJson();
    // The ids stay in place here, so a load that appended instead of replacing would leave four of
    // them.
    Achievements::achievementArray.clear();
    ASSERT_TRUE(Achievements::LoadFileAndroid());
    ASSERT_EQ(Achievements::achievementIds, (std::vector<std::string>{"Banker", "Elite"}));
    EXPECT_EQ(Achievements::achievementArray[0]->ToJson(), saved);
}

// The front screen saves the achievements each time it shows; with nothing loaded that must not leave a
// file that the next start takes for a corrupt one.
TEST_F(AchievementsTest, NothingLoadedWritesNoFile) {
    EXPECT_FALSE(Achievements::SaveFile());
    EXPECT_FALSE(Files::ReadAll(Achievements::FilePath()));
    ASSERT_TRUE(Achievements::CreatFile());
    const auto before = Files::ReadAll(Achievements::FilePath());
    // The ids are still loaded at this point; an empty record array is enough for the save to be
    // refused.
    Achievements::achievementArray.clear();
    EXPECT_FALSE(Achievements::SaveFile());
    EXPECT_EQ(Files::ReadAll(Achievements::FilePath()), before) << "the file on disk stays as it was";
}

TEST_F(AchievementsTest, UnreadableFileLeavesTheTablesAndCanBeMadeAgain) {
    ASSERT_TRUE(Achievements::CreatFile());
    // Each text fails at the deciphering step, before any table is touched, so the two records
    // made above must survive all three.
    for (const char* content : {"not base64 at all", "", "QUJD"}) {
        ASSERT_TRUE(Files::WriteAll(Achievements::FilePath(), content));
        tests::LogCapture log;
        EXPECT_FALSE(Achievements::LoadFileAndroid()) << content;
        EXPECT_EQ(Achievements::achievementArray.size(), 2u) << content;
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "cannot be deciphered")) << content;
    }
    ASSERT_TRUE(Achievements::CreatFile()) << "making the file over an existing one";
    EXPECT_TRUE(Achievements::LoadFileAndroid()) << "the file stays one readable cipher text";
}

TEST_F(AchievementsTest, FileWithoutEntriesLeavesTheTables) {
    ASSERT_TRUE(Achievements::CreatFile());
    // This is proper cipher text, so it passes deciphering and is turned down later for holding no
    // entries, with a plain log line rather than an error.
    ASSERT_TRUE(Files::WriteAll(Achievements::FilePath(), EncryptDecipherTool::Encrypt("{}")));
    tests::LogCapture log;
    EXPECT_FALSE(Achievements::LoadFileAndroid());
    EXPECT_TRUE(log.Has(engine::LogLevel::Log, "Error, the file is empty."));
    EXPECT_EQ(Achievements::achievementArray.size(), 2u);
}

}  // namespace
