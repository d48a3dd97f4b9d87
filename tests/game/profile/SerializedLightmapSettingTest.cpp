/*
 * Checks that SerializedLightmapSetting, on waking, turns its stored far and near texture lists
 * and its mode into the shared LightmapSettings, then removes itself. The fixture resets the
 * services before and after each test and gives each one its own current scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/profile/SerializedLightmapSetting.h"

using game::LightmapSettings;
using game::LightmapsMode;
using game::SerializedLightmapSetting;

namespace {

class SerializedLightmapSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Reset();
        engine::Scene::SetCurrent(&scene);
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Services::Reset();
    }
    // Each call makes a separate texture, so comparing pointers tells the slots apart.
    static std::shared_ptr<engine::Texture> Tex() { return std::make_shared<engine::Texture>(1, 1); }
    engine::GameObject& Create(std::vector<std::shared_ptr<engine::Texture>> far,
                               std::vector<std::shared_ptr<engine::Texture>> near, LightmapsMode mode) {
        engine::GameObject& object = scene.CreateObject("Lightmaps");
        // The batch ends when this function returns, after the three fields are set, so callers
        // find the settings already installed.
        engine::SceneBatch batch(scene);  // the stored values are in place before the component wakes
        auto& s = object.AddComponent<SerializedLightmapSetting>();
        s.lightmapFar = std::move(far);
        s.lightmapNear = std::move(near);
        s.mode = mode;
        return object;
    }
    engine::Scene scene;
};

TEST_F(SerializedLightmapSettingTest, InstallsOneRecordPerLongestListThenRemovesItself) {
    // Three far textures and one near give max(3, 1) = 3 records; near has nothing for records 1
    // and 2, so their direction map is null.
    const auto f0 = Tex(), f1 = Tex(), f2 = Tex(), n0 = Tex();
    engine::GameObject& object = Create({f0, f1, f2}, {n0}, LightmapsMode::Dual);
    const LightmapSettings& installed = LightmapSettings::Instance();
    EXPECT_EQ(installed.lightmapsMode, LightmapsMode::Dual);
    ASSERT_EQ(installed.lightmaps.size(), 3u);
    EXPECT_EQ(installed.lightmaps[0].lightmapColor, f0);
    EXPECT_EQ(installed.lightmaps[0].lightmapDir, n0);
    EXPECT_EQ(installed.lightmaps[2].lightmapColor, f2);
    EXPECT_EQ(installed.lightmaps[1].lightmapDir, nullptr);
    EXPECT_EQ(installed.lightmaps[2].lightmapDir, nullptr);
    // The removal takes effect at the flush, and only the component goes: the object itself is
    // still there to be asked.
    scene.FlushDestroyed();
    EXPECT_EQ(object.GetComponent<SerializedLightmapSetting>(), nullptr);
}

TEST_F(SerializedLightmapSettingTest, EmptyListsInstallNoRecords) {
    // Two records are planted first, so an empty list afterwards proves that the old one was
    // replaced.
    LightmapSettings::Instance().lightmaps.resize(2);
    Create({}, {}, LightmapsMode::Single);
    EXPECT_TRUE(LightmapSettings::Instance().lightmaps.empty());
}

}  // namespace
