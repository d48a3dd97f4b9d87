/*
 * Checks how the sky passes from one environment's look to another, on a dome without a run around
 * it. Each test calls Transition, steps frames of 1/60 s and reads the outcome from the dome's
 * material and from the global shader values. Both have to be looked at, as picture, colour and
 * tint belong to the material while the multiplier and the distortion are global. The first
 * Transition after a start or an Init applies at once, so the tests of a blend make two in a row.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/Sky.h"
#include "game/presentation/SkyLooks.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

/// A dome with the game's sky, stepped by the fixed 1/60 s frame; no runner, no track.
class SkyTest : public tests::EngineTest {
protected:
    // Shader globals outlive a test, so they are cleared before the dome is built; otherwise
    // values from the previous test could pass for this one's. One frame then runs before the
    // first Transition.
    SkyTest() {
        engine::Shader::ClearGlobals();
        sky = SkyLooks::BuildDome(scene).GetComponent<Sky>();
        Frame();
    }
    float Tint() const { return sky->mat->GetFloat("_TintValue"); }
    std::shared_ptr<engine::Texture> Picture() const { return sky->mat->GetTexture("_MainTex"); }
    engine::Vec4 Colour() const { return sky->mat->GetColor("_Color"); }
    // Rounds to the nearest frame, so a product just under a whole number loses none: 0.25 s is 15
    // frames, 0.3 s is 18.
    void Seconds(float s) { Frame(static_cast<int>(s * 60.0f + 0.5f)); }

    Sky* sky = nullptr;
};

TEST_F(SkyTest, TheFirstLookOfARunIsSetAtOnce) {
    sky->Transition(EnvType::Snow);
    EXPECT_EQ(Picture(), sky->snowTexture);
    EXPECT_EQ(Colour(), sky->snowColor);
    EXPECT_EQ(Tint(), 0);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_AMultiplier"), sky->normalAmultiplier);
    EXPECT_EQ(engine::Shader::GetGlobalVector("_Distort"), sky->snowDistort);
    EXPECT_FALSE(sky->isFading());
    // After `Init` the next look is again a first one.
    sky->Init();
    sky->Transition(EnvType::Forest);
    EXPECT_EQ(Tint(), 1);
}

TEST_F(SkyTest, ForestToSnowChangesThePictureAtOnceAndFadesTheTint) {
    sky->Transition(EnvType::Forest);
    sky->Transition(EnvType::Snow);
    EXPECT_EQ(Picture(), sky->snowTexture);
    EXPECT_EQ(Colour(), sky->snowColor);
    Seconds(0.25f);
    // Half the tint after a quarter of a second: the fade from 1 to 0 takes half a second. The
    // next wait brings the total to 0.55 s, just past its end.
    EXPECT_NEAR(Tint(), 0.5f, 0.05f);
    Seconds(0.3f);
    EXPECT_EQ(Tint(), 0);
}

TEST_F(SkyTest, SnowToForestFlashesToTheTintBeforeThePictureChanges) {
    sky->Transition(EnvType::Snow);
    sky->Transition(EnvType::Forest);
    EXPECT_EQ(Picture(), sky->snowTexture) << "the picture waits for the flash";
    // The tint fade starts with the flash and they share one progress, so the flash is quick here; the
    // picture changes at its brightest.
    Frame();
    EXPECT_GT(Tint(), 0);
    EXPECT_EQ(Picture(), sky->snowTexture);
    Seconds(0.3f);
    EXPECT_EQ(Picture(), sky->normalTexture);
    Seconds(1.0f);
    EXPECT_EQ(Tint(), 1);
    EXPECT_FALSE(sky->isFading());
}

TEST_F(SkyTest, MineToRockKeepsThePictureAndBlendsTheGlobals) {
    // Sets the rock's values by hand, so the blend has known targets to be measured against.
    sky->rockAmultiplier = 1.2f;
    sky->rockDistort = {0.001f, 0, 0, 0};
    sky->Transition(EnvType::Mine);
    const auto picture = Picture();
    sky->Transition(EnvType::Rock);
    EXPECT_EQ(Picture(), picture);
    EXPECT_EQ(Colour(), sky->rockColor) << "the colour changes at once";
    // The multiplier is caught midway at 0.5 s and has arrived by 1.1 s. The distortion is still
    // short of its target then and arrives by 2.2 s.
    Seconds(0.5f);
    const float halfway = engine::Shader::GetGlobalFloat("_AMultiplier");
    EXPECT_GT(halfway, sky->mineAmultiplier);
    EXPECT_LT(halfway, 1.2f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_AMultiplier"), 1.2f);
    EXPECT_LT(engine::Shader::GetGlobalVector("_Distort").x, 0.001f) << "the distortion takes two seconds";
    Seconds(1.1f);
    EXPECT_EQ(engine::Shader::GetGlobalVector("_Distort"), sky->rockDistort);
}

TEST_F(SkyTest, EveryEnvironmentHasItsOwnSky) {
    const EnvType envs[] = {EnvType::Forest, EnvType::Mine, EnvType::Rock, EnvType::Snow};
    for (EnvType a : envs)
        for (EnvType b : envs) {
            // An environment compared with itself would fail the check.
            if (a == b) continue;
            EXPECT_NE(sky->WeatherOf(a).tintColor, sky->WeatherOf(b).tintColor) << EnvTypeName(a) << EnvTypeName(b);
        }
}

}  // namespace
}  // namespace game
