/*
 * Runs Files on the real file system, in a temporary folder held by the fixture. Failed calls
 * answer with false, an empty optional or a status, and some tests open a log capture to count the
 * errors reported. Durable saves go through a hidden temporary file beside the target, so tests
 * list the folder, hidden names included, to see what is left behind. Two tests fork: one to get
 * the id of a dead process, one to kill a process while it saves.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/FilePermissions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using engine::Files;
using engine::LogLevel;
using namespace std::chrono;

namespace {

// Every entry of a folder, hidden ones included.
std::vector<std::string> AllNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory iterator gives no fixed order; sorting lets the tests compare whole lists, with
    // names that begin with a dot ahead of those that begin with a letter.
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    // The chosen folder is shared by the process and would otherwise carry over to later tests.
    void TearDown() override { Files::SetDataFolder(""); }
    tests::TempDir dir;
};

TEST_F(FilesTest, RoundTripIsBinarySafe) {
    std::string data("a\0b\xff\r\n", 6);
    for (int i = 0; i < 200000; ++i) data += static_cast<char>(i * 7);
    const std::string path = dir / "blob";

    ASSERT_TRUE(Files::WriteAll(path, data));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAll(path), data);
    EXPECT_EQ(Files::FileSize(path), data.size());

    ASSERT_TRUE(Files::Append(path, std::string("\0tail", 5)));
    EXPECT_EQ(Files::ReadAll(path), data + std::string("\0tail", 5));
    ASSERT_TRUE(Files::WriteAll(path, "short"));  // truncates
    EXPECT_EQ(Files::ReadAll(path), "short");

    ASSERT_TRUE(Files::Append(dir / "new", "x"));  // creates
    EXPECT_EQ(Files::ReadAll(dir / "new"), "x");
    ASSERT_TRUE(Files::WriteAll(dir / "empty", ""));
    // An empty file reads as an empty string, while a missing one gives no value, as checked
    // below.
    EXPECT_EQ(Files::ReadAll(dir / "empty"), "");

    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(Files::ReadAll(path).has_value());
    EXPECT_FALSE(Files::FileSize(path).has_value());
    EXPECT_FALSE(Files::Delete(path));
}

TEST_F(FilesTest, RenameReplacesTheTarget) {
    ASSERT_TRUE(Files::WriteAll(dir / "a", "new"));
    ASSERT_TRUE(Files::WriteAll(dir / "b", "old"));
    EXPECT_TRUE(Files::Rename(dir / "a", dir / "b"));
    EXPECT_FALSE(Files::Exists(dir / "a"));
    EXPECT_EQ(Files::ReadAll(dir / "b"), "new");

    tests::LogCapture log;
    EXPECT_FALSE(Files::Rename(dir / "missing", dir / "c"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(FilesTest, FailuresAreReportedNotThrown) {
    tests::LogCapture log;
    EXPECT_FALSE(Files::WriteAll(dir / "no/such/folder/file", "x"));
    EXPECT_FALSE(Files::WriteAllDurable(dir / "no/such/folder/file", "x"));
    EXPECT_FALSE(Files::ReadAll(dir.Path()).has_value());  // a folder
    EXPECT_FALSE(Files::SetLastWriteTime(dir / "missing", system_clock::now()));
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    // A failed write leaves neither newly made parent folders nor a stray temporary file.
    EXPECT_TRUE(AllNames(dir.Path()).empty());
}

// A file of outside origin never decides how much is allocated: a sparse file of terabytes is refused
// without being read, and each outcome is told apart.
TEST_F(FilesTest, BoundedReadsTellTheOutcomesApart) {
    ASSERT_TRUE(Files::WriteAll(dir / "ten", "0123456789"));
    ASSERT_TRUE(Files::WriteAll(dir / "locked", "secret"));
    ASSERT_TRUE(Files::WriteAll(dir / "huge", ""));
    ASSERT_EQ(::truncate((dir / "huge").c_str(), 4LL << 40), 0) << "a sparse file of 4 TiB";
    tests::FilePermissionsApply permissions;
    ASSERT_TRUE(tests::FilePermissionsApply::MakeUnreadable(dir / "locked"));

    using Status = Files::ReadStatus;
    struct Case {
        std::string name;
        std::uint64_t max;
        Status want;
        std::string text;
    };
    // The limit is inclusive: ten bytes pass a limit of 10 and are refused at 9. A refused read
    // gives no shortened text.
    for (const Case& c : {Case{"ten", 10, Status::Ok, "0123456789"}, Case{"ten", 9, Status::TooLarge, ""},
                          Case{"huge", 1 << 20, Status::TooLarge, ""}, Case{"missing", 10, Status::Missing, ""},
                          Case{"locked", 10, Status::Unreadable, ""}}) {
        // Old content in out must be gone after a failure too, so that a caller cannot mistake it
        // for the file's text.
        std::string out = "stale";
        EXPECT_EQ(Files::ReadAtMost(dir / c.name, c.max, out), c.want) << c.name << " " << c.max;
        EXPECT_EQ(out, c.text) << c.name;
    }
    EXPECT_TRUE(Files::CanRead(dir / "ten"));
    EXPECT_FALSE(Files::CanRead(dir / "locked"));
    EXPECT_FALSE(Files::CanRead(dir / "missing"));
}

TEST_F(FilesTest, DurableWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    const std::string path = dir / "playerdata.0";
    ASSERT_TRUE(Files::WriteAllDurable(path, "first"));
    ASSERT_TRUE(Files::WriteAllDurable(path, std::string(100000, 'z')));
    EXPECT_EQ(Files::ReadAll(path), std::string(100000, 'z'));
    EXPECT_EQ(AllNames(dir.Path()), std::vector<std::string>{"playerdata.0"});
}

TEST_F(FilesTest, DurableWriteRemovesTemporaryFilesOfDeadProcessesOnly) {
    // _exit ends the child at once, without running the exit handlers copied from the test
    // program. The wait below is needed as well: until it is reaped, an ended child still holds
    // its process id and can look alive.
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    const std::string deadTemp = ".save." + std::to_string(dead) + ".0.tmp";
    // The parent of the test is a living process other than this one, so its temporary file must
    // be left alone. The name is built from a dot, the target's name, the process id, a number and
    // .tmp.
    const std::string liveTemp = ".save." + std::to_string(::getppid()) + ".0.tmp";
    ASSERT_TRUE(Files::WriteAll(dir / deadTemp, "half"));
    ASSERT_TRUE(Files::WriteAll(dir / liveTemp, "in progress elsewhere"));

    ASSERT_TRUE(Files::WriteAllDurable(dir / "save", "whole"));
    EXPECT_EQ(AllNames(dir.Path()), (std::vector<std::string>{liveTemp, "save"}));
}

// A process killed at any moment of a durable save leaves the old or the new content, never a mix.
TEST_F(FilesTest, DurableWriteSurvivesSigkillMidSave) {
    const std::string path = dir / "playerdata.1";
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    // The file must exist before the first kill, or a child killed early could leave nothing to
    // read.
    ASSERT_TRUE(Files::WriteAllDurable(path, a));
    int killedMidSave = 0;  // rounds that left a temporary file: the kill hit between open and rename
    // Six rounds at least; more while no kill has hit a save yet (on a busy machine the child may not have
    // started writing before the kill).
    for (int round = 0; round < 6 || (killedMidSave == 0 && round < 40); ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Runs until the kill, so the child never returns into the test. The two contents are
            // one repeated letter each, so a cut or mixed file equals neither.
            for (unsigned i = 0;; ++i) Files::WriteAllDurable(path, i % 2 ? a : b);
        }
        // The waits run 3, 10, 17, 24, 31 and 38 ms and then repeat, so kills can land at
        // different points of a save.
        std::this_thread::sleep_for(milliseconds(3 + 7 * (round % 6)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::optional<std::string> content = Files::ReadAll(path);
        ASSERT_TRUE(content.has_value());
        EXPECT_TRUE(*content == a || *content == b) << "round " << round << ": " << content->size() << " bytes";
        // A leftover stays until a later save finds its process dead, so one file may be seen in
        // two rounds; what matters is only whether the count is above zero.
        killedMidSave += AllNames(dir.Path()).size() > 1 ? 1 : 0;
    }
    EXPECT_GT(killedMidSave, 0);
    ASSERT_TRUE(Files::WriteAllDurable(path, "after"));
    EXPECT_EQ(AllNames(dir.Path()), std::vector<std::string>{"playerdata.1"});
}

TEST_F(FilesTest, ListByPrefixNamesMatchingFilesSorted) {
    for (const char* name : {"playerdata.3", "playerdata", "playerdata.10", "playerdata.0", "Playerdata.1", "other",
                             ".playerdata.1.2.tmp"})
        ASSERT_TRUE(Files::WriteAll(dir / name, "x"));
    ASSERT_TRUE(Files::CreateFolder(dir / "playerdata.folder"));

    // Sorting goes by characters, not numbers: .10 comes before .3 because '1' is below '3'. Case
    // matters, and the folder is left out although its name matches.
    EXPECT_EQ(Files::ListByPrefix(dir.Path(), "playerdata"),
              (std::vector<std::string>{"playerdata", "playerdata.0", "playerdata.10", "playerdata.3"}));
    EXPECT_EQ(Files::ListByPrefix(dir.Path(), "playerdata."),
              (std::vector<std::string>{"playerdata.0", "playerdata.10", "playerdata.3"}));
    EXPECT_EQ(Files::ListByPrefix(dir.Path(), "").size(), 7u);
    EXPECT_TRUE(Files::ListByPrefix(dir / "missing", "p").empty());
}

TEST_F(FilesTest, LastWriteTimeKeepsSubSecondPrecision) {
    const std::string path = dir / "stamp";
    ASSERT_TRUE(Files::WriteAll(path, "x"));
    std::optional<Files::TimePoint> written = Files::GetLastWriteTime(path);
    ASSERT_TRUE(written.has_value());
    EXPECT_LT(abs(*written - system_clock::now()), minutes(1));

    // 4102444800 seconds do not fit a signed 32-bit count. -1.5 s has to reach the system as -2 s
    // plus 500000000 ns, since the nanosecond part may not be negative; cutting towards zero would
    // give -1 s and a negative rest.
    for (auto sinceEpoch : {nanoseconds(seconds(1700000000) + milliseconds(123) + microseconds(456) + nanoseconds(7)),
                            nanoseconds(seconds(4102444800)),           // 2100-01-01
                            nanoseconds(-seconds(1) - milliseconds(500))}) {  // before 1970
        const Files::TimePoint when(duration_cast<system_clock::duration>(sinceEpoch));
        ASSERT_TRUE(Files::SetLastWriteTime(path, when));
        EXPECT_EQ(Files::GetLastWriteTime(path), when) << sinceEpoch.count();
    }
    EXPECT_FALSE(Files::GetLastWriteTime(dir / "missing").has_value());
}

TEST_F(FilesTest, CreateFolderMakesParents) {
    EXPECT_TRUE(Files::CreateFolder(dir / "a/b/c"));
    EXPECT_TRUE(Files::CreateFolder(dir / "a/b/c"));  // already there
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    ASSERT_TRUE(Files::WriteAll(dir / "file", "x"));
    tests::LogCapture log;
    EXPECT_FALSE(Files::CreateFolder(dir / "file"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(FilesTest, DataFolderFollowsSettingThenEnvironment) {
    struct Case {
        std::optional<std::string> dataDir, xdg, home;
        std::string want;
    };
    const std::string d = dir.Path();
    // The program's own variable wins, then XDG_DATA_HOME, then HOME. An empty variable counts as
    // not set and a relative XDG path is passed over, so the third case falls through to HOME.
    for (const Case& c : {Case{d + "/env", d + "/xdg", d + "/home", d + "/env"},
                          Case{std::nullopt, d + "/xdg", d + "/home", d + "/xdg/lanerunner"},
                          Case{"", "relative/xdg", d + "/home", d + "/home/.local/share/lanerunner"},
                          Case{std::nullopt, std::nullopt, d + "/home", d + "/home/.local/share/lanerunner"}}) {
        tests::ScopedEnv dataDir("LANERUNNER_DATA_DIR", c.dataDir), xdg("XDG_DATA_HOME", c.xdg),
            home("HOME", c.home);
        Files::SetDataFolder("");
        EXPECT_EQ(Files::DataFolder(), c.want);
        // The test makes none of these folders itself; asking for the data folder must have
        // created it, parents included.
        EXPECT_TRUE(std::filesystem::is_directory(c.want)) << c.want;
    }
    // The variable is set here, so the result below shows that a folder chosen in code goes before
    // the environment.
    tests::ScopedEnv dataDir("LANERUNNER_DATA_DIR", d + "/env");
    Files::SetDataFolder(d + "/option/deep");
    EXPECT_EQ(Files::DataFolder(), d + "/option/deep");
    EXPECT_TRUE(std::filesystem::is_directory(d + "/option/deep"));
}

}  // namespace
