// Saved copies that exist but cannot be read: the game plays on with a new profile, writes nothing, leaves
// the copies as they are and says so on the front screen.
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "game/profile/PlayerInfo.h"
#include "game/screens/MainScreen.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/FilePermissions.h"

namespace game {
namespace {

class UnsavedProfileTest : public testing::FrontScreenRunTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Files::WriteAll(dataDir / "playerdata.0", "a copy from an earlier start"));
        ASSERT_TRUE(tests::FilePermissionsApply::MakeUnreadable(dataDir / "playerdata.0"));
        FrontScreenRunTest::SetUp();
    }
    tests::FilePermissionsApply permissions;
};

TEST_F(UnsavedProfileTest, TheFrontScreenSaysTheProgressIsNotSavedAndNothingIsWritten) {
    ASSERT_TRUE(Until([&] { return OnTheFrontScreen(); }));
    PlayerInfo& profile = PlayerInfo::Instance();
    EXPECT_FALSE(profile.savesAllowed());
    auto* front = dynamic_cast<MainScreen*>(UIScreenController::Instance()->GetScreenFromCache("FrontUI"));
    ASSERT_TRUE(front && front->taglineLabel);
    EXPECT_EQ(front->taglineLabel->textValue(), "Progress is not saved: see the log");
    profile.AddCoins(50);
    profile.RequestSave();
    Frames(2);
    profile.Save();
    EXPECT_EQ(engine::Files::ListByPrefix(dataDir.Path(), "playerdata").size(), 1u) << "no copy is written";
    ASSERT_EQ(::chmod((dataDir / "playerdata.0").c_str(), 0600), 0);
    EXPECT_EQ(engine::Files::ReadAll(dataDir / "playerdata.0"), "a copy from an earlier start");
}

}  // namespace
}  // namespace game
