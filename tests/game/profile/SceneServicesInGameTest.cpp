// The scene services as the game scene carries them: the mystery boxes' halo on the scene's tuned copy
// of the gold glow, the scene's stored lighting installed once at its start, and the sound option.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/PickupTemplates.h"
#include "game/profile/InitAssets.h"
#include "game/profile/LightmapSettings.h"
#include "game/profile/SerializedLightmapSetting.h"
#include "game/profile/Settings.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using SceneServicesInGameTest = testing::GameSceneTest;

// Follows the gold glow from the shared material to the scene's replacement for it, then to the
// halos of newly built boxes, and last looks at the lighting the scene start left behind.
TEST_F(SceneServicesInGameTest, AMysteryBoxGlowsWithTheScenesGoldAndTheSceneHasNoBakedLight) {
    Frames(2);
    InitAssets* assets = InitAssets::Instance();
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(assets->glowGold, PickupTemplates::GoldGlow());
    // The replacement is looked up by the original material, so GoldGlow must be the very object
    // the assets hold, as the check above makes sure.
    const auto copy = assets->GetReplacementMaterial(assets->glowGold);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "clone_GoldGlow");
    EXPECT_EQ(copy->GetColor("_MainColor"), assets->glowGoldColor);

    for (engine::GameObject* box : {PickupTemplates::Build(PropType::chest, nullptr), PickupTemplates::BuildSuperChest(nullptr)}) {
        ASSERT_NE(box, nullptr);
        Frames(1);
        auto* halo = box->transform().Find("glow")->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(halo, nullptr);
        // This compares identity, not looks: a second copy with the same colour would fail.
        EXPECT_EQ(halo->sharedMaterial(), copy) << box->name << ": every box shares the scene's one copy";
    }
    // Other pickups keep their own colours.
    engine::GameObject* shield = PickupTemplates::Build(PropType::shield, nullptr);
    Frames(1);
    EXPECT_NE(shield->transform().Find("glow")->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial(), copy);

    EXPECT_TRUE(LightmapSettings::Instance().lightmaps.empty());
    EXPECT_EQ(LightmapSettings::Instance().lightmapsMode, LightmapsMode::Single);
    // The component has to be gone by now, while the empty list and the Single mode it installed
    // remain in LightmapSettings.
    EXPECT_EQ(scene.FindObjectOfType<SerializedLightmapSetting>(), nullptr) << "it removes itself once installed";
}

// The body runs no frame of its own, so the options must already have been loaded by the time the
// fixture hands over the scene.
TEST_F(SceneServicesInGameTest, TheGameSceneCarriesTheSoundOptionAndAppliesTheStoredChoice) {
    ASSERT_NE(scene.FindObjectOfType<Settings>(), nullptr);
    EXPECT_TRUE(Settings::optionsLoaded()) << "read as the scene started";
    EXPECT_EQ(engine::AudioListener::volume, 1.0f) << "no stored choice: sound on, after the boot's mute";
}

}  // namespace
}  // namespace game
