#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "tests/support/TempDir.h"

using engine::Files;
using engine::Log;

namespace {

class LogFileTest : public ::testing::Test {
protected:
    ~LogFileTest() override { Log::OpenFile(""); }
    tests::TempDir dir;
    std::string path = dir / "lanerunner.log";
};

// However long a game runs, its log file stays bounded: the file is rotated once it is full, keeping the
// lines before in one older file.
TEST_F(LogFileTest, TheFileIsRotatedWhenFull) {
    ASSERT_TRUE(Log::OpenFile(path, 200, "Data folder D, content folder C"));
    for (int i = 0; i < 100; ++i) Log::Info("line number " + std::to_string(i));
    EXPECT_LE(*Files::FileSize(path), 200u);
    EXPECT_EQ(Files::ReadAll(path)->rfind("[log] Data folder D, content folder C\n", 0), 0u)
        << "a file started by rotation names the folders as the first did";
    EXPECT_LE(*Files::FileSize(path + ".1"), 200u);
    EXPECT_NE(Files::ReadAll(path)->find("[log] line number 99\n"), std::string::npos);
    EXPECT_NE(Files::ReadAll(path + ".1")->find("line number 8"), std::string::npos) << "the lines just before";
    EXPECT_FALSE(Files::Exists(path + ".2"));
}

TEST_F(LogFileTest, AFullFileIsRotatedWhenOpened) {
    const std::string earlier(5000, 'x');
    ASSERT_TRUE(Files::WriteAll(path, earlier));
    ASSERT_TRUE(Log::OpenFile(path, 1000));
    Log::Warning("fresh start");
    EXPECT_EQ(Files::ReadAll(path), "[warning] fresh start\n");
    EXPECT_EQ(Files::ReadAll(path + ".1"), earlier);

    // A file with room left is appended to.
    ASSERT_TRUE(Log::OpenFile(path, 1000));
    Log::Error("again");
    EXPECT_EQ(Files::ReadAll(path), "[warning] fresh start\n[error] again\n");
}

}  // namespace
