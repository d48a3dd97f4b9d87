/*
 * Exercises the slot store behind player saves: a save writes its payload into two of five
 * numbered files, and a load returns the newest file whose digest verifies. The fixture gives each
 * of its tests an empty folder and helpers that plant dated copies or look up which slots hold a
 * payload. Most scenarios plant files, set their write times, call Save or Load, then read the
 * slots one by one, because write time decides both which copy is loaded and where the next save
 * begins. The last tests cover the byte layout of a container, the slot number in a file name and
 * the enum dictionaries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "game/profile/FileUtil.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::Files;
using game::FileUtil;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// Containers built with one salt do not verify under another, so planted files and calls to Save
// and Load must share this value unless a test wants a refusal.
constexpr std::string_view kSalt = "s4ltOfTheTest";

// Shared state is only the folder and the base path in it; slot files are the base path plus a dot
// and a number.
class FileUtilTest : public ::testing::Test {
protected:
    // The profile's call: redundancy 1 into 5 slots.
    void SaveProfile(std::string_view payload) { FileUtil::Save(base, payload, kSalt, 0, -1, 1, 5); }

    // A copy of payload under name, dated age before now.
    void Put(const std::string& name, std::string_view payload, Clock::duration age) {
        // A failed ASSERT leaves only this helper, not the test that called it, so later checks
        // still run after a failed Put.
        ASSERT_TRUE(Files::WriteAll(dir / name, FileUtil::BuildContainer(payload, kSalt)));
        // The time is set after the write, since writing stamps the file with the current time. A
        // negative age dates the copy in the future.
        ASSERT_TRUE(Files::SetLastWriteTime(dir / name, Clock::now() - age));
    }

    // Slots whose file holds payload.
    std::set<int> SlotsHolding(std::string_view payload) const {
        // Looks at slots 0 to 7 although saves use five, so a copy written past the count would
        // show up as an extra number. A missing or refused file gives an empty optional, which
        // equals no payload, not even an empty one.
        std::set<int> slots;
        for (int s = 0; s < 8; ++s)
            if (FileUtil::TryLoadFile(base + "." + std::to_string(s), kSalt) == std::string(payload)) slots.insert(s);
        return slots;
    }

    // Must stay declared before base, whose initialiser uses it; members are initialised in the
    // order of declaration.
    tests::TempDir dir;
    std::string base = dir / "playerdata";
};

// A save starts one slot after the newest copy and wraps at the count. Without a usable slot
// number on the newest copy it starts at 0.
TEST_F(FileUtilTest, SaveWritesTheTwoSlotsAfterTheNewestCopy) {
    struct Existing {
        std::string name;
        std::chrono::minutes age;
    };
    struct Case {
        std::string what;
        std::vector<Existing> files;
        std::set<int> want;
    };
    // Newest in slot 4 gives 5 % 5 = 0, then 1. Slot 7 is not wrapped to 8 % 5 = 3 but restarts at
    // 0. The file playerdata_old.3 does count, as it begins with the same name and ends in a slot
    // number, so the save goes to 4 and 0. In the last case none of the three newer names is a
    // candidate, so slot 1 stays the newest.
    const std::vector<Case> cases = {
        {"no copy yet", {}, {0, 1}},
        {"newest in slot 2", {{"playerdata.1", 9min}, {"playerdata.2", 1min}, {"playerdata.4", 5min}}, {3, 4}},
        {"newest in slot 4 wraps", {{"playerdata.3", 2min}, {"playerdata.4", 1min}}, {0, 1}},
        {"slot beyond the count", {{"playerdata.2", 3min}, {"playerdata.7", 1min}}, {0, 1}},
        {"bare file newest", {{"playerdata.2", 3min}, {"playerdata", 1min}}, {0, 1}},
        {"other name, same start", {{"playerdata.0", 3min}, {"playerdata_old.3", 1min}}, {4, 0}},
        {"no candidates newer",
         {{"playerdata.1", 3min}, {"playerdata.txt", 1min}, {"playerdata.0.corrupt-17", 1min}, {"xplayerdata.4", 1min}},
         {2, 3}},
    };
    for (const Case& c : cases) {
        // Each case has its own folder; copies left by an earlier case would otherwise decide
        // where this save starts.
        tests::TempDir folder;
        const std::string path = folder / "playerdata";
        for (const Existing& e : c.files) {
            ASSERT_TRUE(Files::WriteAll(folder / e.name, FileUtil::BuildContainer("old", kSalt)));
            ASSERT_TRUE(Files::SetLastWriteTime(folder / e.name, Clock::now() - e.age));
        }
        FileUtil::Save(path, "new", kSalt, 0, -1, 1, 5);
        std::set<int> written;
        for (int s = 0; s < 8; ++s)
            if (FileUtil::TryLoadFile(path + "." + std::to_string(s), kSalt) == std::string("new")) written.insert(s);
        // Comparing whole sets catches a missing copy as well as one too many.
        EXPECT_EQ(written, c.want) << c.what;
        EXPECT_EQ(FileUtil::Load(path, kSalt), "new") << c.what;
    }
}

// Save k goes to slots 2k % 5 and (2k + 1) % 5. Save 2 therefore writes 4 and 0, which replaces
// one copy of save 0 and leaves the one in slot 1. After each save the latest two payloads have
// both copies and the one before them still has one.
TEST_F(FileUtilTest, QuickSavesKeepTheNewestCopiesUntouched) {
    // Saves far quicker than the file system's clock ticks: the store must still tell them apart.
    for (int k = 0; k < 12; ++k) {
        SaveProfile("save " + std::to_string(k));
        EXPECT_EQ(FileUtil::Load(base, kSalt), "save " + std::to_string(k));
        EXPECT_EQ(SlotsHolding("save " + std::to_string(k)).size(), 2u) << k;
        if (k >= 1) {
            EXPECT_EQ(SlotsHolding("save " + std::to_string(k - 1)).size(), 2u) << k;
        }
        if (k >= 2) {
            EXPECT_FALSE(SlotsHolding("save " + std::to_string(k - 2)).empty()) << k;
        }
    }
    const std::vector<FileUtil::FileEntry> files = FileUtil::GetFilesForPath(base, false);
    // Twelve saves have gone round the five slots several times, and no further file may match the
    // base path.
    ASSERT_EQ(files.size(), 5u);
    // Only neighbours are compared, so this finds every tie only while the list comes ordered by
    // write time.
    EXPECT_TRUE(std::adjacent_find(files.begin(), files.end(), [](const auto& a, const auto& b) {
                    return a.lastWriteTime == b.lastWriteTime;
                }) == files.end());
    // The last save is k = 11, whose second copy goes to slot 23 % 5 = 3. That copy has to be
    // dated later than the first one, or slot 2 would be reported.
    EXPECT_EQ(FileUtil::GetMostRecentSlot(base, false), (11 * 2 + 1) % 5);
}

// Slot 1 holds a good older copy and slot 3 the newer bytes under test. A refused newest file must
// lead to the older payload, not to an error.
TEST_F(FileUtilTest, LoadTakesTheNewestCopyThatVerifies) {
    const std::string good = FileUtil::BuildContainer("older", kSalt);
    struct Case {
        std::string what;
        std::string newest;  // bytes of the newest file, slot 3
        std::string want;    // payload, or the error text
    };
    std::string flipped = FileUtil::BuildContainer("newer", kSalt);
    // The last byte belongs to the payload, so both lengths stay correct and only the digest can
    // reveal the change from "newer" to "newes".
    flipped.back() ^= 0x01;
    std::string negativeDigest = FileUtil::BuildContainer("newer", kSalt);
    // Byte 3 is the high byte of the little-endian digest length; 0x80 sets the sign bit, so the
    // length reads as negative and has to be refused before it is used as a size.
    negativeDigest[3] = static_cast<char>(0x80);
    // The header takes 4 + 20 + 4 = 28 bytes, so the file cut to 30 bytes keeps two of the five
    // payload bytes. Added junk does no harm because the stored payload length says where the
    // payload ends.
    for (const Case& c : {
             Case{"intact", FileUtil::BuildContainer("newer", kSalt), "newer"},
             Case{"trailing bytes ignored", FileUtil::BuildContainer("newer", kSalt) + "junk", "newer"},
             Case{"truncated", FileUtil::BuildContainer("newer", kSalt).substr(0, 30), "older"},
             Case{"altered", flipped, "older"},
             Case{"other salt", FileUtil::BuildContainer("newer", "other salt"), "older"},
             Case{"no salt", FileUtil::BuildContainer("newer", ""), "older"},
             Case{"negative digest length", negativeDigest, "older"},
             Case{"empty", "", "older"},
         }) {
        tests::TempDir folder;
        ASSERT_TRUE(Files::WriteAll(folder / "playerdata.1", good));
        ASSERT_TRUE(Files::SetLastWriteTime(folder / "playerdata.1", Clock::now() - 5min));
        // Keeps the time of this write, which makes it newer than slot 1 with its five minutes.
        ASSERT_TRUE(Files::WriteAll(folder / "playerdata.3", c.newest));
        tests::LogCapture log;
        EXPECT_EQ(FileUtil::Load(folder / "playerdata", kSalt), c.want) << c.what;
        // The warning naming the file must appear exactly when that file was passed over; an
        // intact newest copy is loaded without one.
        EXPECT_EQ(log.Has(engine::LogLevel::Warning, "playerdata.3"), c.want != "newer") << c.what;
    }
}

// Tells apart three failures: no copy at all, an empty path, and copies that exist but do not
// verify.
TEST_F(FileUtilTest, LoadFailsByKind) {
    // Has to run before the first Put, while the folder is still empty.
    EXPECT_THROW(FileUtil::Load(base, kSalt), game::FileNotFoundError);
    EXPECT_THROW(FileUtil::Load("", kSalt), std::invalid_argument);

    Put("playerdata.0", "a", 2min);
    Put("playerdata", "bare", 1min);
    EXPECT_EQ(FileUtil::Load(base, kSalt), "bare");  // the bare base file counts as a copy
    try {
        // Both planted copies are intact, but neither verifies under this salt, so the store has
        // files and still nothing to return.
        FileUtil::Load(base, "wrong salt");
        ADD_FAILURE() << "no error";
    } catch (const game::FileNotFoundError&) {
        ADD_FAILURE() << "reported as missing";
    } catch (const game::IoError& e) {
        EXPECT_STREQ(e.what(), "File is corrupt along with all redundant files");
    }
}

// A range must lie within the data, and a length of -1 stands for the rest from the offset on. The
// error text is just the name of the refused argument.
TEST_F(FileUtilTest, SaveChecksItsArguments) {
    const std::string data = "abcdef";
    struct Case {
        std::string path;
        int offset, length;
        std::string what;
    };
    // The data has 6 bytes. Offset 7 with length -1 is reported as "length", since nothing valid
    // remains after it; 4 + 3 = 7 also runs past the end, and -2 has no meaning as a length.
    for (const Case& c : {Case{"", 0, -1, "path"}, Case{base, -1, -1, "offset"}, Case{base, 0, 7, "length"},
                          Case{base, 7, -1, "length"}, Case{base, 2, -2, "length"}, Case{base, 4, 3, "length"}}) {
        try {
            FileUtil::Save(c.path, data, kSalt, c.offset, c.length, 1, 5);
            ADD_FAILURE() << c.what << " accepted";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), c.what);
        }
    }
    // Arguments are checked before anything is written, so six refused saves leave slot 0 absent.
    EXPECT_FALSE(Files::Exists(base + ".0"));

    // Offset 2 and length 3 select bytes 2 to 4 of "abcdef", which are "cde".
    FileUtil::Save(base, data, kSalt, 2, 3, 1, 5);
    EXPECT_EQ(FileUtil::Load(base, kSalt), "cde");
    FileUtil::Save(base, data, kSalt, 6, -1, 1, 5);  // an empty range is a valid payload
    EXPECT_EQ(FileUtil::Load(base, kSalt), "");
}

// The folder "missing" does not exist and Save does not create it, so no slot can be written. A
// slot that fails brings a warning with its path; the exception comes when none succeeded.
TEST_F(FileUtilTest, SaveFailsWhenNoCopyCanBeWritten) {
    tests::LogCapture log;
    try {
        FileUtil::Save(dir / "missing/playerdata", "x", kSalt, 0, -1, 1, 5);
        ADD_FAILURE() << "no error";
    } catch (const game::IoError& e) {
        EXPECT_STREQ(e.what(), "All attempts to write failed");
    }
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "missing/playerdata.0"));
}

// Without the move, a copy ten minutes ahead would stay newer than a save dated now, and Load
// would keep returning it.
TEST_F(FileUtilTest, CopiesDatedInTheFutureAreMovedBackFirst) {
    Put("playerdata.0", "five ahead", -5min);
    Put("playerdata.2", "ten ahead", -10min);
    // Times are read back from the files instead of being computed, so rounding by the file system
    // cannot upset the comparison of the shifts.
    const auto before0 = *Files::GetLastWriteTime(base + ".0");
    const auto before2 = *Files::GetLastWriteTime(base + ".2");
    const auto start = Clock::now();
    SaveProfile("now");
    const auto end = Clock::now();
    const auto after0 = *Files::GetLastWriteTime(base + ".0");
    const auto after2 = *Files::GetLastWriteTime(base + ".2");
    // Slot 2 goes from ten minutes ahead to one minute old, a shift of about eleven minutes. The
    // same shift takes slot 0 from five minutes ahead to about six minutes old, still older than
    // slot 2.
    EXPECT_EQ(before2 - after2, before0 - after0);  // one shift for all keeps their order
    // Save reads the clock somewhere between start and end, so its "one minute ago" is bounded by
    // those two times.
    EXPECT_GE(after2, start - 1min);                // the newest is now one minute old
    EXPECT_LE(after2, end - 1min);
    EXPECT_EQ(SlotsHolding("now"), (std::set<int>{3, 4}));
    EXPECT_EQ(FileUtil::GetMostRecentSlot(base, false), 4);
    EXPECT_EQ(FileUtil::Load(base, kSalt), "now");
}

TEST_F(FileUtilTest, OlderVerifiedCopiesAndMovingAside) {
    Put("playerdata.0", "oldest", 3min);
    Put("playerdata.1", "middle", 2min);
    ASSERT_TRUE(Files::WriteAll(dir / "playerdata.2", "garbage"));
    Put("playerdata", "bare", 4min);
    // Payloads come newest first: 2, 3 and 4 minutes old. The garbage in slot 2 has the latest
    // time of all and is left out.
    EXPECT_EQ(FileUtil::LoadAllVerified(base, kSalt), (std::vector<std::string>{"middle", "oldest", "bare"}));

    // Counts slots 0, 1 and 2 and the bare file; damaged copies are moved as well as good ones.
    EXPECT_EQ(FileUtil::MoveSlotFilesAside(base), 4);
    EXPECT_THROW(FileUtil::Load(base, kSalt), game::FileNotFoundError);
    EXPECT_TRUE(FileUtil::LoadAllVerified(base, kSalt).empty());
    SaveProfile("fresh");  // nothing moved aside is overwritten
    // Names ending in .corrupt- and a number are no slots, so the store looks empty and the save
    // starts at 0 again.
    EXPECT_EQ(SlotsHolding("fresh"), (std::set<int>{0, 1}));

    Put("playerdata.3", "again", 1min);
    // This time slots 0, 1 and 3 are moved. Slots 0 and 1 were moved once before, so their new
    // names must differ from the earlier ones.
    EXPECT_EQ(FileUtil::MoveSlotFilesAside(base), 3);
    int copiesOfMiddle = 0, names = 0;
    for (const std::string& name : Files::ListByPrefix(dir.Path(), "playerdata")) {
        ++names;
        EXPECT_NE(name.find(".corrupt-"), std::string::npos) << name;
        if (FileUtil::TryLoadFile(dir / name, kSalt) == std::string("middle")) ++copiesOfMiddle;
    }
    // 4 + 3 = 7 names remain; a second move that reused a name would have replaced a file and left
    // fewer.
    EXPECT_EQ(names, 7);
    // Moving aside changes the name only, so the old slot 1 still verifies when read directly.
    EXPECT_EQ(copiesOfMiddle, 1);
}

// A copy too large for any payload is damaged and never read (a sparse file of terabytes costs nothing);
// one that cannot be opened is unreadable. Neither keeps the store from the good copies, and nothing throws.
TEST_F(FileUtilTest, OversizedAndUnreadableCopiesArePassedOver) {
    Put("playerdata.0", "good", 3min);
    Put("playerdata.1", "locked", 2min);
    Put("playerdata.2", "huge", 1min);
    // Extends the file to 4 TiB. The valid container stays at its front and trailing bytes alone
    // are no reason to refuse a file, so it is the size that condemns this copy.
    ASSERT_EQ(::truncate((base + ".2").c_str(), 4LL << 40), 0);
    // Changing the size also changes the write time, so the age is set again.
    ASSERT_TRUE(Files::SetLastWriteTime(base + ".2", Clock::now() - 1min));
    tests::FilePermissionsApply permissions;
    ASSERT_TRUE(tests::FilePermissionsApply::MakeUnreadable(base + ".1"));

    using State = FileUtil::CopyState;
    std::vector<std::pair<std::string, State>> states;
    for (const FileUtil::Copy& copy : FileUtil::ReadCopies(base, kSalt))
        states.emplace_back(copy.path.substr(dir.Path().size() + 1), copy.state);
    // Copies are reported newest first and the bad ones stay in the list with their state, where
    // Load and LoadAllVerified skip them.
    EXPECT_EQ(states, (std::vector<std::pair<std::string, State>>{
                          {"playerdata.2", State::Damaged}, {"playerdata.1", State::Unreadable},
                          {"playerdata.0", State::Verified}}));
    EXPECT_EQ(FileUtil::Load(base, kSalt), "good");
    EXPECT_EQ(FileUtil::LoadAllVerified(base, kSalt), std::vector<std::string>{"good"});
    EXPECT_FALSE(FileUtil::TryLoadFile(base + ".2", kSalt).has_value());
}

// Slots that cannot take a save's copy (a copy that cannot be read, which may be all that is left of a
// player's progress, or a folder in the way) are passed over for the next ones; the newest copy and the
// unreadable ones are never written.
TEST_F(FileUtilTest, ASaveGoesOnPastSlotsThatCannotTakeItsCopy) {
    struct Case {
        std::string what;
        std::vector<int> unreadable, folders;
        std::set<int> want;  // empty: the save fails
    };
    // The newest copy is in slot 2, so a save tries 3, 4, 0, 1 in turn until two copies are
    // written. With 3 unreadable it takes 4 and 0. In the last case those four are all blocked,
    // and the save fails instead of writing over slot 2.
    const std::vector<Case> cases = {
        {"both targets unreadable", {3, 4}, {}, {0, 1}},
        {"both targets folders", {}, {3, 4}, {0, 1}},
        {"one target unreadable", {3}, {}, {4, 0}},
        {"every slot but the newest blocked", {3, 4}, {0, 1}, {}},
    };
    tests::FilePermissionsApply permissions;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tests::TempDir folder;
        const std::string path = folder / "playerdata";
        auto put = [&](int slot, std::string_view payload, Clock::duration age) {
            const std::string file = path + "." + std::to_string(slot);
            ASSERT_TRUE(Files::WriteAll(file, FileUtil::BuildContainer(payload, kSalt)));
            ASSERT_TRUE(Files::SetLastWriteTime(file, Clock::now() - age));
        };
        for (int slot : {0, 1}) put(slot, "old", 5min);
        put(2, "newest", 1min);
        for (int slot : c.unreadable) {
            // Three minutes old keeps this copy behind slot 2, so the starting slot is the same in
            // each case.
            put(slot, "kept", 3min);
            ASSERT_TRUE(tests::FilePermissionsApply::MakeUnreadable(path + "." + std::to_string(slot)));
        }
        for (int slot : c.folders) {
            // Slots 0 and 1 already hold a file that has to go before a folder can take the name.
            // Slots 3 and 4 hold none in their case, so the result is not checked.
            Files::Delete(path + "." + std::to_string(slot));
            ASSERT_TRUE(Files::CreateFolder(path + "." + std::to_string(slot)));
        }
        tests::LogCapture log;
        if (c.want.empty()) {
            EXPECT_THROW(FileUtil::Save(path, "new", kSalt, 0, -1, 1, 5), game::IoError);
        } else {
            FileUtil::Save(path, "new", kSalt, 0, -1, 1, 5);
            EXPECT_EQ(FileUtil::Load(path, kSalt), "new");
        }
        std::set<int> written;
        for (int slot = 0; slot < 5; ++slot) {
            const std::string file = path + "." + std::to_string(slot);
            if (FileUtil::TryLoadFile(file, kSalt) == std::string("new")) written.insert(slot);
        }
        EXPECT_EQ(written, c.want);
        EXPECT_EQ(FileUtil::TryLoadFile(path + ".2", kSalt), std::string("newest"));
        for (int slot : c.unreadable) {
            const std::string file = path + "." + std::to_string(slot);
            // The file must be readable again before its payload can be compared. Reading "kept"
            // shows that the save left the locked copy as it was.
            ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
            EXPECT_EQ(FileUtil::TryLoadFile(file, kSalt), std::string("kept")) << slot;
        }
    }
}

// A copy dated in the future whose time cannot be moved back (another user's file) no longer blocks every
// later save: all copies keep their times and the new ones are dated after it.
TEST_F(FileUtilTest, ACopyWhoseTimeCannotBeMovedBackDoesNotStopSaving) {
    Put("playerdata.1", "older", 2min);
    Put("playerdata.2", "from a wrong clock", -10min);
    if (!tests::FilePermissionsApply::GiveAway(base + ".2")) GTEST_SKIP() << "only root can give a file away";
    // Taken before the first save, to show later that the movable copy kept its time too.
    const auto olderTime = *Files::GetLastWriteTime(base + ".1");
    tests::FilePermissionsApply permissions;
    tests::LogCapture log;
    EXPECT_NO_THROW(SaveProfile("now"));
    EXPECT_EQ(FileUtil::Load(base, kSalt), "now");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "cannot be changed"));
    EXPECT_EQ(*Files::GetLastWriteTime(base + ".1"), olderTime) << "one copy that cannot move: none moves";
    EXPECT_NO_THROW(SaveProfile("later"));
    EXPECT_EQ(FileUtil::Load(base, kSalt), "later");
    // The two saves go to slots 3 and 4, then 0 and 1, so slot 2 is not written although it
    // started as the newest copy.
    EXPECT_EQ(FileUtil::TryLoadFile(base + ".2", kSalt), std::string("from a wrong clock"));
}

// The payload alone has kMaxCopyBytes bytes, and the container adds 28 more. The refusal must come
// without harm to the earlier save.
TEST_F(FileUtilTest, ACopyTooLargeToLoadBackIsNotWritten) {
    SaveProfile("kept");
    EXPECT_THROW(SaveProfile(std::string(FileUtil::kMaxCopyBytes, 'x')), game::IoError);
    EXPECT_EQ(FileUtil::Load(base, kSalt), "kept");
    // Exactly the two copies of the first save remain; the refused one leaves no partial file
    // under the base path.
    EXPECT_EQ(FileUtil::GetFilesForPath(base, false).size(), 2u);
}

// Four bytes of digest length (20), the digest, four bytes of payload length at offset 24, and the
// payload from offset 28. Existing saves depend on this layout.
TEST_F(FileUtilTest, ContainerLayoutAndTruncation) {
    const std::string file = FileUtil::BuildContainer("payload", kSalt);
    ASSERT_EQ(file.size(), 4u + 20u + 4u + 7u);
    // The explicit size 4 is needed because the literal contains zero bytes; without it the string
    // would end after the first byte.
    EXPECT_EQ(file.substr(0, 4), std::string("\x14\0\0\0", 4));
    EXPECT_EQ(file.substr(24, 4), std::string("\x07\0\0\0", 4));
    EXPECT_EQ(file.substr(28), "payload");
    // Tries each cut from 0 to 34 bytes, including 28, where the header is complete and the
    // payload is missing.
    for (std::size_t n = 0; n < file.size(); ++n)
        EXPECT_FALSE(FileUtil::ReadContainer(file.substr(0, n), kSalt).has_value()) << n;
    EXPECT_EQ(FileUtil::ReadContainer(file, kSalt), "payload");
}

// The slot is the number after the last dot of the file name, and that part must be all digits. A
// dot in a folder name does not count, leading zeros are accepted, and a number too large for an
// int gives -1 instead of a wrapped value.
TEST(FileUtilSlotTest, SlotOfAFileName) {
    struct Case {
        std::string path;
        int slot;
    };
    for (const Case& c :
         {Case{"playerdata.3", 3}, Case{"/data/playerdata.0", 0}, Case{"playerdata_old.007", 7}, Case{"playerdata", -1},
          Case{"/a.b/playerdata", -1}, Case{"playerdata.", -1}, Case{"playerdata.-1", -1}, Case{"playerdata.1a", -1},
          Case{"playerdata.99999999999", -1}, Case{"playerdata.0.corrupt-1700000000", -1}}) {
        EXPECT_EQ(FileUtil::GetSlotForPath(c.path), c.slot) << c.path;
    }
}

enum class Fruit { Apple, Pear, Plum };
// Indexed by the enum's value, so the names must stay in the order of the enumerators.
constexpr std::array<std::string_view, 3> kFruitNames = {"Apple", "Pear", "Plum"};

TEST(FileUtilCodecTest, EnumDictionariesRoundTripInOrder) {
    game::BinaryWriter writer;
    // Plum is written before Apple although it comes later in the enum, so the checks on order
    // show that pairs keep the order they were given. The value has two characters but three bytes
    // in UTF-8.
    FileUtil::WriteEnumStringDictionary<Fruit>(
        writer, {{Fruit::Plum, "p\xC3\xA9"}, {Fruit::Apple, std::string(200, 'a')}}, kFruitNames);
    FileUtil::WriteEnumIntDictionary<Fruit>(writer, {{Fruit::Pear, -7}}, kFruitNames);
    const std::string bytes = writer.Data();
    // count, "Plum" with its one-byte length, the value's UTF-8 byte count.
    EXPECT_EQ(bytes.substr(0, 10), std::string("\x02\0\0\0\x04Plum\x03", 10));
    // A 200-byte string has a two-byte length: 0xC8 0x01.
    EXPECT_NE(bytes.find(std::string("\x05"
                                     "Apple\xC8\x01",
                                     8)),
              std::string::npos);

    game::BinaryReader reader(bytes);
    const auto texts = FileUtil::ReadEnumStringDictionary<Fruit>(reader, kFruitNames);
    const auto ints = FileUtil::ReadEnumIntDictionary<Fruit>(reader, kFruitNames);
    // The two dictionaries lie back to back without a separator, so ending exactly here shows that
    // each read took its own bytes and no more.
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], (std::pair<Fruit, std::string>{Fruit::Plum, "p\xC3\xA9"}));
    EXPECT_EQ(texts[1].second, std::string(200, 'a'));
    EXPECT_EQ(ints, (FileUtil::EnumDictionary<Fruit, std::int32_t>{{Fruit::Pear, -7}}));
}

// The two readers treat unknown names differently: a string dictionary drops the pair, an integer
// dictionary throws. Broken counts, lengths and enum values throw in either.
TEST(FileUtilCodecTest, UnknownNamesAndBrokenStreams) {
    // Names as an older or newer build wrote them.
    const auto write = [](std::initializer_list<std::pair<std::string, std::string>> pairs) {
        game::BinaryWriter w;
        w.WriteInt32(static_cast<std::int32_t>(pairs.size()));
        for (const auto& [name, value] : pairs) {
            w.WriteString(name);
            w.WriteString(value);
        }
        return w.Take();
    };
    const std::string texts = write({{"Pear", "1"}, {"Banana", "2"}, {"pear", "3"}, {"Pear", "4"}});
    game::BinaryReader textReader(texts);
    // Banana is dropped together with its value, which must still be consumed to reach the next
    // name. Pear occurs twice and leaves one entry with the last value, "4".
    EXPECT_EQ(FileUtil::ReadEnumStringDictionary<Fruit>(textReader, kFruitNames),
              (FileUtil::EnumDictionary<Fruit, std::string>{{Fruit::Pear, "4"}}));

    game::BinaryWriter ints;
    ints.WriteInt32(2);
    ints.WriteString("pLUM");  // integer dictionaries match names ignoring case
    ints.WriteInt32(5);
    ints.WriteString("Banana");
    ints.WriteInt32(6);
    game::BinaryReader intReader(ints.Data());
    EXPECT_THROW(FileUtil::ReadEnumIntDictionary<Fruit>(intReader, kFruitNames), game::IoError);
    // Count, one-byte length plus "pLUM", and the integer make 13 bytes. The count still promises
    // two pairs, so the reader runs out at the second name. Getting that far shows that "pLUM" was
    // accepted.
    const std::string firstPair = ints.Data().substr(0, 4 + 5 + 4);
    game::BinaryReader firstOnly(firstPair);
    EXPECT_THROW(FileUtil::ReadEnumIntDictionary<Fruit>(firstOnly, kFruitNames), game::EndOfStreamError);

    game::BinaryWriter bad;
    // The value 3 is one past Plum and has no entry in the names.
    EXPECT_THROW(FileUtil::WriteEnumIntDictionary<Fruit>(bad, {{static_cast<Fruit>(3), 1}}, kFruitNames),
                 game::IoError);
    // Four 0xFF bytes read as a count of -1.
    const std::string negativeCount("\xFF\xFF\xFF\xFF", 4);
    game::BinaryReader negative(negativeCount);
    EXPECT_THROW(FileUtil::ReadEnumStringDictionary<Fruit>(negative, kFruitNames), game::IoError);
    // A count of 1, then a string length that runs on into a sixth byte. At seven bits per byte,
    // five bytes already cover a 32-bit length.
    const std::string sixByteLength("\x01\0\0\0\xFF\xFF\xFF\xFF\xFF\x01", 10);
    game::BinaryReader longLength(sixByteLength);
    EXPECT_THROW(FileUtil::ReadEnumStringDictionary<Fruit>(longLength, kFruitNames), game::IoError);
}

}  // namespace
