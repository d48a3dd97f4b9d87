/*
 * Checks when the speed stripes show, by calling them directly and by raising the jetpack and
 * board events they listen to. Each change of state starts a fade of half a second, so the tests
 * let frames pass before they look at the colour or at showing(). The jetpack events, the Helmet
 * instance and the stripes therefore have to live in the same freshly reset set of services.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Services.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Helmet.h"
#include "game/presentation/SpeedStripes.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

class SpeedStripesTest : public tests::EngineTest {
protected:
    SpeedStripesTest() {
        engine::Services::Reset();
        engine::SceneBatch batch(scene);
        stripes = &SpeedStripes::Build(scene.CreateObject("camera").transform());
    }
    ~SpeedStripesTest() override { engine::Services::Reset(); }
    engine::Vec4 Colour() const { return stripes->_material->GetColor("_MainColor"); }
    bool Active() const { return stripes->GetComponent<engine::Animator>()->GetBool("Active"); }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s gives 15 frames and 0.3 s
    // gives 18, together 33 and so past the 30 of a fade.
    void Seconds(float s) { Frame(static_cast<int>(s * 60.0f + 0.5f)); }

    SpeedStripes* stripes = nullptr;
};

TEST_F(SpeedStripesTest, FadesInAndOutOverHalfASecond) {
    EXPECT_FALSE(stripes->showing());
    EXPECT_EQ(Colour(), engine::Vec4(0, 0, 0, 1)) << "made black";
    stripes->Activate();
    EXPECT_TRUE(stripes->showing());
    EXPECT_TRUE(Active());
    Seconds(0.25f);
    // After 15 of 30 frames the colour must lie strictly between black and its full value.
    EXPECT_GT(Colour().r, 0.1f);
    EXPECT_LT(Colour().r, stripes->_originalColor.r);
    Seconds(0.3f);
    EXPECT_EQ(Colour(), stripes->_originalColor);
    stripes->Deactivate();
    EXPECT_FALSE(Active());
    Seconds(0.25f);
    EXPECT_TRUE(stripes->showing()) << "still fading out";
    Seconds(0.3f);
    EXPECT_FALSE(stripes->showing());
    EXPECT_EQ(Colour(), engine::Vec4(0, 0, 0, 1));
}

TEST_F(SpeedStripesTest, AFadeOutStillEndsWhenAFadeInStartsDuringIt) {
    stripes->Activate();
    Seconds(0.6f);
    stripes->Deactivate();
    Seconds(0.2f);
    // The fade out has 0.3 s left at this point, so it ends before the new fade in does, and the
    // 0.6 s below cover both.
    stripes->Activate();
    Seconds(0.6f);
    EXPECT_FALSE(stripes->showing()) << "fades run side by side; the fade out's last step hides the stripes";
}

TEST_F(SpeedStripesTest, TheJetpackAndTheBoardsDecide) {
    Flypack::OnStart.Raise(true);
    EXPECT_TRUE(stripes->showing()) << "a headstart flight";
    Seconds(0.6f);
    Flypack::OnDeactivateTurboHeadstart.Raise();
    Seconds(0.6f);
    EXPECT_FALSE(stripes->showing());

    // A Speed board keeps them through a jetpack's end, but a plain jetpack pickup puts them away.
    Helmet& board = *Helmet::Instance();
    board.isActive = board.isSpeedHelm = true;
    // The argument false marks a flight that is no headstart; even with a Speed board active the
    // stripes stay hidden until the flight stops.
    Flypack::OnStart.Raise(false);
    Seconds(0.6f);
    EXPECT_FALSE(stripes->showing());
    Flypack::OnStop.Raise();
    Seconds(0.6f);
    EXPECT_TRUE(stripes->showing());
    // At the flight's 90 % only a HighSpeed board keeps them.
    Flypack::OnDeactivateTurboHeadstart.Raise();
    Seconds(0.6f);
    EXPECT_FALSE(stripes->showing());
    board.isSpeedHelm = false;
    board.isHighSpeedHelm = true;
    // The board's own start event brings the stripes back, so the next event tests whether they
    // are kept.
    board.OnSpeedStart.Raise();
    Flypack::OnDeactivateTurboHeadstart.Raise();
    Seconds(0.6f);
    EXPECT_TRUE(stripes->showing());
    // No frame passes between this call and the checks: Reset hides the stripes and blackens them
    // at once, without a fade.
    stripes->Reset();
    EXPECT_FALSE(stripes->showing());
    EXPECT_EQ(Colour(), engine::Vec4(0, 0, 0, 1));
}

}  // namespace
}  // namespace game
