// Seeded autopilot runs on the shipped track: what the sky and the speed stripes show over a real run.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "game/presentation/Sky.h"
#include "game/presentation/SpeedStripes.h"
#include "game/profile/LoadScene.h"
#include "game/run/Autopilot.h"
#include "game/track/TrackDatas.h"
#include "game/track/TrackPiece.h"
#include "tests/game/presentation/PresentationFixture.h"
#include "game/run/Character.h"

namespace game::testing {
namespace {

class PresentationRunTest : public AnimatedGameSceneTest {
protected:
    void SetUp() override {
        AnimatedGameSceneTest::SetUp();
        runner = Character::Instance();
        engine::Random::InitState(51);
        LoadScene::finished = true;
        engine::Input::SetSource(std::make_unique<Autopilot>(51, 0.0f));
        sky = scene.FindObjectOfType<Sky>();
        stripes = scene.FindObjectOfType<SpeedStripes>();
        ASSERT_NE(sky, nullptr);
        ASSERT_NE(stripes, nullptr);
    }
    void TearDown() override {
        LoadScene::finished = false;
        GameSceneTest::TearDown();
    }
    bool Running() const { return game->GetCharacterState() == static_cast<CharacterState*>(game->GetRunning()); }
    void UntilRunning() {
        for (int i = 0; i < 1200 && !Running(); ++i) Frames(1);
        ASSERT_TRUE(Running());
    }
    engine::Vec4 DomeColour() const { return sky->mat->GetColor("_Color"); }

    Character* runner = nullptr;
    Sky* sky = nullptr;
    SpeedStripes* stripes = nullptr;
};

TEST_F(PresentationRunTest, TheSkyTakesTheNextEnvironmentsColoursAtTheFirstChange) {
    // Over the pilot's runs (it starts a new one after each death) until one reaches a change of
    // environment: until then the dome keeps the first environment's colours.
    UntilRunning();
    const EnvType first = runner->OnTrackPiece()->envType;
    const engine::Vec4 firstColour = sky->WeatherOf(first).tintColor;
    EXPECT_EQ(DomeColour(), firstColour) << "the first piece sets the look at once";
    EnvType next = first;
    for (int frame = 0; frame < 15000 && next == first; ++frame) {
        Frames(1);
        if (!Running() || !runner->OnTrackPiece()) continue;
        next = runner->OnTrackPiece()->envType;
        if (next == first) {
            ASSERT_EQ(DomeColour(), firstColour) << "frame " << frame << ", in the first environment";
        }
    }
    ASSERT_NE(next, first) << "no run of the pilot reached a change of environment";
    // The end of the change piece switches the look: the colour at once, the tint with a blend.
    for (int i = 0; i < 900 && DomeColour() == firstColour && !game->isDead; ++i) Frames(1);
    ASSERT_FALSE(game->isDead);
    EXPECT_EQ(DomeColour(), sky->WeatherOf(next).tintColor);
    EXPECT_NE(sky->WeatherOf(next).tintColor, firstColour);
    Frames(150);
    EXPECT_FLOAT_EQ(sky->mat->GetFloat("_TintValue"), sky->WeatherOf(next).tintValue);
    EXPECT_FALSE(sky->isFading());
}

TEST_F(PresentationRunTest, TheSpeedStripesShowDuringTheHeadstartAndTheSprint) {
    UntilRunning();
    Frames(30);
    EXPECT_FALSE(stripes->showing());
    for (auto start : {+[](Game& g) { g.Megaheadstart(); }, +[](Game& g) { g.PickupSprint(); }}) {
        start(*game);
        Frames(1);
        EXPECT_TRUE(stripes->showing());
        // The stripes fade out with the end of the fast stretch.
        for (int i = 0; i < 60 * 20 && !Running(); ++i) Frames(1);
        ASSERT_TRUE(Running());
        Frames(60);
        EXPECT_FALSE(stripes->showing());
    }
    // The menu puts them away at once.
    game->Megaheadstart();
    Frames(1);
    game->StartTopMenu();
    Frames(2);
    EXPECT_FALSE(stripes->showing());
}

}  // namespace
}  // namespace game::testing
