#include <algorithm>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "game/profile/Secrets.h"
#include "tests/game/profile/ProfileTest.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/LogCapture.h"

namespace game::testing {
namespace {

/// Three saves with 1, 2 and 3 coins; each save writes two copies (slots 0 1, then 2 3, then 4 0).
class ProfileRecoveryTest : public ProfileTest {
protected:
    void SetUp() override {
        PlayerInfo profile{PlayerInfo::NoLoad{}};
        PopulateProfile(profile);
        for (int coins = 1; coins <= 3; ++coins) {
            profile.SetAmountOfCoins(coins);
            profile.Save();
            ASSERT_FALSE(profile.dirty());
        }
    }
    /// The slot copies, newest first.
    std::vector<FileUtil::FileEntry> Copies() const { return FileUtil::GetFilesForPath(SavePath(), false); }
    /// Rewrites a copy and keeps its write time, so that it stays where it was in the order.
    static void Rewrite(const FileUtil::FileEntry& copy, const std::function<std::string(std::string)>& change) {
        const auto time = engine::Files::GetLastWriteTime(copy.fullPath);
        ASSERT_TRUE(time);
        ASSERT_TRUE(engine::Files::WriteAll(copy.fullPath, change(*engine::Files::ReadAll(copy.fullPath))));
        ASSERT_TRUE(engine::Files::SetLastWriteTime(copy.fullPath, *time));
    }
};

struct Damage {
    const char* name;
    std::function<void(const FileUtil::FileEntry&)> apply;
};

TEST_F(ProfileRecoveryTest, DamagedNewestCopiesFallBackToTheNextCopyThatReads) {
    const std::vector<Damage> damages = {
        {"deleted", [](const FileUtil::FileEntry& c) { ASSERT_TRUE(engine::Files::Delete(c.fullPath)); }},
        {"truncated",
         [](const FileUtil::FileEntry& c) { Rewrite(c, [](std::string b) { return b.substr(0, b.size() / 2); }); }},
        {"emptied", [](const FileUtil::FileEntry& c) { Rewrite(c, [](std::string) { return std::string(); }); }},
        {"one byte altered",
         [](const FileUtil::FileEntry& c) {
             Rewrite(c, [](std::string b) {
                 b[b.size() - 10] ^= 0x20;
                 return b;
             });
         }},
        // Verifies, but holds no payload: passed over like a copy that fails its digest.
        {"verified but no payload",
         [](const FileUtil::FileEntry& c) {
             Rewrite(c, [](std::string) {
                 return FileUtil::BuildContainer(std::string("\x01\0\0\0\x7f", 5), Secrets::SlotSalt());
             });
         }},
    };
    struct Count {
        int copiesDamaged;
        int coinsLoaded;
    };
    for (const Damage& damage : damages) {
        for (const Count& count : {Count{1, 3}, Count{2, 2}, Count{4, 1}}) {
            SCOPED_TRACE(std::string(damage.name) + " x" + std::to_string(count.copiesDamaged));
            for (const std::string& f : SaveFiles()) engine::Files::Delete(dir / f);
            SetUp();
            const std::vector<FileUtil::FileEntry> copies = Copies();
            ASSERT_EQ(copies.size(), 5u);
            for (int i = 0; i < count.copiesDamaged; ++i) damage.apply(copies[static_cast<std::size_t>(i)]);

            PlayerInfo loaded;
            EXPECT_TRUE(loaded.lastLoad().fromSave);
            EXPECT_EQ(loaded.amountOfCoins(), count.coinsLoaded);
            EXPECT_EQ(loaded.amountOfKeys(), 78) << "the rest of the profile came with it";
            EXPECT_FALSE(loaded.dirty());
        }
    }
}

TEST_F(ProfileRecoveryTest, WhenNoCopyReadsANewProfileStartsAndTheCopiesAreKeptAside) {
    std::vector<std::string> before;
    for (const FileUtil::FileEntry& copy : Copies()) {
        Rewrite(copy, [](std::string b) {
            b[b.size() / 2] ^= 0x01;
            return b;
        });
        before.push_back(*engine::Files::ReadAll(copy.fullPath));
    }
    std::sort(before.begin(), before.end());

    tests::LogCapture log;
    PlayerInfo profile;
    EXPECT_FALSE(profile.lastLoad().fromSave);
    EXPECT_EQ(profile.lastLoad().filesMovedAside, 5);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "moved aside"));
    EXPECT_EQ(profile.amountOfCoins(), 0);
    EXPECT_EQ(profile.amountOfKeys(), 5);
    EXPECT_TRUE(profile.dirty());

    // The new profile's saves start over at slots 0 and 1 and cannot reach the old copies.
    for (int i = 0; i < 4; ++i) {
        profile.SetAmountOfCoins(i);
        profile.Save();
    }
    std::vector<std::string> aside;
    for (const std::string& name : SaveFiles())
        if (name.find(".corrupt-") != std::string::npos) aside.push_back(*engine::Files::ReadAll(dir / name));
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(aside, before);
    EXPECT_EQ(PlayerInfo().amountOfCoins(), 3);
}

// Only copies that were read and found wrong count as damage. A copy too large for a profile (a sparse
// file, never read) is damaged; one that cannot be opened is left where it is and never written over;
// neither may cost the copies that read.
TEST_F(ProfileRecoveryTest, CopiesThatCannotBeReadNeverCostTheOthers) {
    enum class Harm { Oversized, Unreadable, Altered };
    struct Case {
        std::string what;
        std::vector<Harm> newestFirst;  // what happens to the copies, newest first
        int coinsLoaded;                // 0: a new profile
        int movedAside, unreadable;
    };
    using H = Harm;
    const std::vector<Case> cases = {
        {"oversized newest", {H::Oversized}, 3, 0, 0},
        {"oversized newest two", {H::Oversized, H::Oversized}, 2, 0, 0},
        {"unreadable newest two", {H::Unreadable, H::Unreadable}, 2, 0, 2},
        {"every copy unreadable", {H::Unreadable, H::Unreadable, H::Unreadable, H::Unreadable, H::Unreadable}, 0, 0, 5},
        // Nothing read: every copy stays as it is, the damaged ones too.
        {"unreadable newest, the rest damaged", {H::Unreadable, H::Oversized, H::Altered, H::Altered, H::Altered}, 0, 0,
         1},
    };
    tests::FilePermissionsApply permissions;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& f : SaveFiles()) {
            ASSERT_EQ(::chmod((dir / f).c_str(), 0600), 0);
            engine::Files::Delete(dir / f);
        }
        SetUp();
        const std::vector<FileUtil::FileEntry> copies = Copies();
        ASSERT_EQ(copies.size(), 5u);
        std::vector<std::pair<std::string, std::string>> locked;  // path, bytes
        for (std::size_t i = 0; i < c.newestFirst.size(); ++i) {
            const FileUtil::FileEntry& copy = copies[i];
            switch (c.newestFirst[i]) {
                case Harm::Oversized:
                    ASSERT_EQ(::truncate(copy.fullPath.c_str(), 4LL << 40), 0);
                    ASSERT_TRUE(engine::Files::SetLastWriteTime(copy.fullPath, copy.lastWriteTime));
                    break;
                case Harm::Unreadable:
                    locked.emplace_back(copy.fullPath, *engine::Files::ReadAll(copy.fullPath));
                    ASSERT_TRUE(tests::FilePermissionsApply::MakeUnreadable(copy.fullPath));
                    break;
                case Harm::Altered:
                    Rewrite(copy, [](std::string b) {
                        b[b.size() / 2] ^= 0x01;
                        return b;
                    });
                    break;
            }
        }

        PlayerInfo profile;
        EXPECT_EQ(profile.lastLoad().fromSave, c.coinsLoaded > 0);
        EXPECT_EQ(profile.amountOfCoins(), c.coinsLoaded);
        EXPECT_EQ(profile.lastLoad().filesMovedAside, c.movedAside);
        EXPECT_EQ(profile.lastLoad().copiesUnreadable, c.unreadable);
        const bool nothingRead = c.coinsLoaded == 0;
        EXPECT_EQ(profile.savesAllowed(), !nothingRead);
        // Later saves go round the copies that cannot be read (or, with none read, write nothing).
        for (int coins = 10; coins < 14; ++coins) {
            profile.SetAmountOfCoins(coins);
            profile.Save();
        }
        for (const auto& [path, bytes] : locked) {
            ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
            EXPECT_EQ(engine::Files::ReadAll(path), bytes) << path << " was written over";
        }
        if (nothingRead) {
            PlayerInfo mended;
            EXPECT_EQ(mended.amountOfCoins(), 3) << "the progress is back once the copies can be read";
        }
    }
}

TEST_F(ProfileRecoveryTest, AMissingFolderOfCopiesIsAFirstStartNotADamage) {
    for (const std::string& f : SaveFiles()) engine::Files::Delete(dir / f);
    tests::LogCapture log;
    PlayerInfo profile;
    EXPECT_FALSE(profile.lastLoad().fromSave);
    EXPECT_EQ(profile.lastLoad().filesMovedAside, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game::testing
