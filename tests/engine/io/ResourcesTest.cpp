/*
 * Checks how a resource path becomes text: the extension may be left out and letter case may
 * differ, added texts win over files, and paths that climb out of the content folder are refused.
 * Each test runs on a small tree written to a temporary folder. The content root and the added
 * texts are static state shared by the whole process, so TearDown() undoes both. Log captures sit
 * next to the calls they count, because the kind of failure shows only in the level logged.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using engine::Files;
using engine::LogLevel;
using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"Text/Task", "Characters", "lower"}) ASSERT_TRUE(Files::CreateFolder(dir / folder));
        // Some names compete on purpose: Text/Exact must win over Text/Exact.json when asked for
        // by its full name, and Both.json over Both.txt. Bom.json starts with the UTF-8 byte order
        // mark, which must not reach the caller.
        const std::pair<const char*, const char*> files[] = {
            {"Text/EnvData.json", "{\"env\":1}"},  {"Text/Task/doubleSkill.txt", "skills"},
            {"Text/Exact", "exact"},               {"Text/Exact.json", "json beside exact"},
            {"Text/Both.json", "json first"},      {"Text/Both.txt", "txt second"},
            {"Characters/data.json", "chars"},     {"lower/english_locale.txt", "[k] v"},
            {"Text/Bom.json", "\xEF\xBB\xBF{}"}};
        for (const auto& [name, text] : files) ASSERT_TRUE(Files::WriteAll(dir / name, text));
        Resources::SetContentRoot(dir.Path());
    }
    void TearDown() override {
        Resources::ClearOverrides();
        Resources::SetContentRoot("");
    }
    tests::TempDir dir;
};

TEST_F(ResourcesTest, ResolvesExtensionsAndLetterCase) {
    struct Case {
        const char* path;
        const char* want;
    };
    for (const Case& c : {Case{"Text/EnvData", "{\"env\":1}"}, Case{"text/envdata", "{\"env\":1}"},
                          Case{"TEXT/ENVDATA.JSON", "{\"env\":1}"}, Case{"Text/Task/doubleSkill", "skills"},
                          Case{"text/TASK/DoubleSkill", "skills"}, Case{"Text/Exact", "exact"},
                          Case{"Text/Both", "json first"}, Case{"characters/Data", "chars"},
                          Case{"Lower/English_locale", "[k] v"}, Case{"/Text//./EnvData", "{\"env\":1}"},
                          Case{"Text/Bom", "{}"}}) {
        tests::LogCapture log;
        EXPECT_EQ(Resources::LoadText(c.path), c.want) << c.path;
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << c.path;
    }
}

TEST_F(ResourcesTest, MissingAssetLogsAWarningNamingIt) {
    // Text/Task is a folder and Text/EnvData/more goes on below a file; both must end in the same
    // warning as a plain missing name.
    for (const char* path : {"Text/Nope", "Text/Task", "Text/EnvData/more", ""}) {
        tests::LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << path;
        EXPECT_TRUE(log.Has(LogLevel::Warning, std::string("'") + path + "'")) << path;
    }
}

TEST_F(ResourcesTest, OverridesComeFirstUntilCleared) {
    Resources::AddText("Text/EnvData", "override");
    Resources::AddText("Text/Task/onlyInMemory.json", "memory");
    EXPECT_EQ(Resources::LoadText("text/envdata"), "override");
    // The text was added as onlyInMemory.json, so added texts follow the same extension and case
    // matching as files.
    EXPECT_EQ(Resources::LoadText("Text/Task/OnlyInMemory"), "memory");
    Resources::ClearOverrides();
    EXPECT_EQ(Resources::LoadText("Text/EnvData"), "{\"env\":1}");
    tests::LogCapture log;
    EXPECT_FALSE(Resources::LoadText("Text/Task/onlyInMemory").has_value());
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheContentFolder) {
    // The file really exists one level above the new root, so a null result comes from the refusal
    // and not from a missing file.
    ASSERT_TRUE(Files::WriteAll(dir / "secret.txt", "outside"));
    Resources::SetContentRoot(dir / "Text");
    // Task/../../secret starts inside the root and then climbs one level more than it went down.
    // Backslashes count as separators too.
    for (const char* path : {"../secret", "Task/../../secret", "..", "Task\\..\\..\\secret"}) {
        tests::LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
    }
    tests::LogCapture log;
    Resources::AddText("../secret", "x");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(Resources::LoadText("Task/..x").has_value());  // a name that merely starts with dots is looked up
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(ResourcesTest, ContentRootDefaultsToEnvironmentThenSourceTree) {
    {
        tests::ScopedEnv env("LANERUNNER_CONTENT_DIR", dir / "Text");
        Resources::SetContentRoot("");
        EXPECT_EQ(Resources::ContentRoot(), dir / "Text");
        EXPECT_EQ(Resources::LoadText("task/doubleskill"), "skills");
    }
    tests::ScopedEnv env("LANERUNNER_CONTENT_DIR", std::nullopt);
    Resources::SetContentRoot("");
#ifdef LR_SOURCE_CONTENT_DIR
    EXPECT_EQ(Resources::ContentRoot(), LR_SOURCE_CONTENT_DIR);
#else
    EXPECT_EQ(Resources::ContentRoot(), "content");
#endif
    Resources::UnloadUnusedAssets();
}

}  // namespace
