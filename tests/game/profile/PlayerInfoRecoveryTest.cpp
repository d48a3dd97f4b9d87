#include <algorithm>
#include <functional>

#include "game/profile/Secrets.h"
#include "tests/game/profile/ProfileTest.h"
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
