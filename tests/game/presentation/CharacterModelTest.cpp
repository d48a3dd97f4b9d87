/*
 * Builds character figures from the loaded catalogues and checks which variant, outfit, materials
 * and attachments each call leaves on show. Every test runs in its own scene, made the current
 * one, with a temporary data folder and services that have been reset. The first choice of
 * character comes from the profile, so tests that care set the profile before they build a model;
 * later switches go through ChangeCharacterModel. What is on show is read from active flags,
 * enabled flags and the materials the renderers share.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/presentation/CharacterCustomization.h"
#include "game/presentation/CharacterFigure.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CustomizeControl.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

using CT = Characters::CharacterType;

/// The shipped character catalogues and a profile of the test's own; models are copies of the figure.
class CharacterModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder and the reset come before the loads, so the profile a test later asks for
        // does not carry over from the test before.
        engine::Files::SetDataFolder(dataDir.Path());
        engine::Services::Reset();
        engine::Scene::SetCurrent(&scene);
        // A fatal failure here makes gtest skip the test body, so no test runs on a half-loaded
        // catalogue; TearDown still runs.
        ASSERT_TRUE(Characters::LoadFile());
        ASSERT_TRUE(CharacterThemes::LoadFile());
    }
    void TearDown() override {
        // The objects go first, while their scene is still current and the services still stand,
        // so components that reach for either on destruction find them.
        scene.Clear();
        engine::Templates::Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Services::Reset();
    }
    CharacterModel& Model() {
        // The batch stays open until the component has been looked up and closes as the function
        // returns. Each call adds another figure to the scene, so a model from an earlier call
        // keeps its own state.
        engine::SceneBatch batch(scene);
        return *CharacterFigure::Build(nullptr).GetComponent<CharacterModel>();
    }
    // Returns the first entry whose name matches exactly, or null when there is none; tests that
    // dereference the result directly rely on the name being in the figure.
    static CustomizeControl* Variant(CharacterModel& m, const std::string& name) {
        for (const auto& entry : m.characterCustomization->Customs)
            if (entry.name == name) return entry.customSets;
        return nullptr;
    }
    // Joins the names of all active variants, so comparing with one name also proves that no other
    // is active: slick and darcy together would give both names in one string. An empty string
    // means that nothing shows.
    static std::string Shown(CharacterModel& m) {
        std::string shown;
        for (const auto& entry : m.characterCustomization->Customs)
            if (entry.customSets->gameObject().activeSelf()) shown += entry.name;
        return shown;
    }

    // Declared before the scene and so destroyed after it, which keeps the folder in place until
    // the scene is gone.
    tests::TempDir dataDir;
    engine::Scene scene;
};

TEST_F(CharacterModelTest, EveryCharacterOfTheCatalogueHasItsVariantAndAnOutfitPerTheme) {
    CharacterModel& m = Model();
    for (const auto& [type, character] : Characters::characterData) {
        SCOPED_TRACE(character.modelName);
        CustomizeControl* variant = Variant(m, character.modelName);
        // Fatal, because the checks below dereference the variant.
        ASSERT_NE(variant, nullptr);
        const auto* themes = CharacterThemes::TryGetCustomThemesForChar(type);
        // A null theme list counts as no themes: such a character must have exactly 1 outfit, and
        // one with two themes must have 3.
        EXPECT_EQ(variant->Skins.size(), 1 + (themes ? themes->size() : 0)) << "theme 0 and one outfit per theme";
        EXPECT_EQ(variant->isGirl, character.sex == 1) << "the voice and the figure agree";
    }
}

TEST_F(CharacterModelTest, ANewCopyShowsTheProfilesCharacterOrTheFirstWhenItIsNotOwned) {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentCharacter(CT::darcy);
    profile.SetCurrentThemeIndex(1);
    CharacterModel& locked = Model();
    EXPECT_EQ(Shown(locked), "slick") << "darcy costs coins the profile never paid";
    // The profile itself reports the fallback after the build, with the theme back at 0, so figure
    // and profile do not disagree.
    EXPECT_EQ(profile.currentCharacter(), CT::slick);
    EXPECT_EQ(profile.currentThemeIndex(), 0);

    // Handing over the full price at once makes darcy owned. The character must then be chosen
    // again, since the earlier choice has been replaced by slick.
    profile.CollectSymbol(CT::darcy, Characters::characterData.at(CT::darcy).Price);
    profile.SetCurrentCharacter(CT::darcy);
    CharacterModel& owned = Model();
    EXPECT_EQ(Shown(owned), "darcy");
    EXPECT_TRUE(owned.IsGirl);
    EXPECT_EQ(owned.currentRender, Variant(owned, "darcy")->body);
}

// A missing or broken character catalogue must not leave the runner invisible.
TEST_F(CharacterModelTest, WithoutTheCatalogueTheProfilesCharacterStillShows) {
    // Emptied only after SetUp has loaded it; the next test loads it again in its own SetUp.
    Characters::characterData.clear();
    PlayerInfo::Instance().SetCurrentCharacter(CT::strong);
    CharacterModel& m = Model();
    EXPECT_EQ(Shown(m), "strong");
    ASSERT_NE(m.currentRender, nullptr);
}

TEST_F(CharacterModelTest, SwitchingCharacterAndThemeShowsOneVariantInOneOutfit) {
    CharacterModel& m = Model();
    // The theme number is an index into Skins: 2 must leave Skins[2] active and the other outfits
    // hidden.
    m.ChangeCharacterModel("tricky", 2);
    EXPECT_EQ(Shown(m), "tricky");
    CustomizeControl& tricky = *Variant(m, "tricky");
    for (std::size_t i = 0; i < tricky.Skins.size(); ++i)
        EXPECT_EQ(tricky.Skins[i]->gameObject().activeSelf(), i == 2) << "outfit " << i;
    EXPECT_EQ(tricky.body->sharedMaterial(), tricky.Skins[2]->sharedMaterial()) << "the body wears the outfit's colours";
    EXPECT_EQ(tricky.body->sharedMaterial(), CharacterFigure::OutfitMaterial("tricky", 2));

    // A theme past the outfits hides them all and keeps the body's colours.
    m.ChangeCharacterModel("tricky", 9);
    for (engine::RenderComponent* skin : tricky.Skins) EXPECT_FALSE(skin->gameObject().activeSelf());
    EXPECT_EQ(tricky.body->sharedMaterial(), CharacterFigure::OutfitMaterial("tricky", 2));

    m.ChangeCharacterModel("strong", 0);
    EXPECT_EQ(Shown(m), "strong");
    EXPECT_FALSE(m.IsGirl);
    // A name no variant has hides every variant and keeps the renderer shown last.
    engine::RenderComponent* last = m.currentRender;
    m.ChangeCharacterModel("nobody", 0);
    EXPECT_EQ(Shown(m), "");
    EXPECT_EQ(m.currentRender, last);
}

TEST_F(CharacterModelTest, TheFlashOverlayComesAndGoesOnBodyAndOutfits) {
    CharacterModel& m = Model();
    CustomizeControl& slick = *Variant(m, "slick");
    // Kept from before the flash, so that the end of the test can show the body has its own
    // material back and nothing else.
    const auto body = slick.body->sharedMaterial();
    auto flash = std::make_shared<engine::Material>("Unlit/Additive", "flash");
    m.DoFlash(flash, true);
    m.DoFlash(flash, true);
    ASSERT_EQ(slick.body->sharedMaterials().size(), 2u) << "a second call keeps two materials";
    EXPECT_EQ(slick.body->sharedMaterials()[1], flash);
    EXPECT_EQ(slick.Skins[1]->sharedMaterials().size(), 2u);
    m.DoFlash(flash, false);
    EXPECT_EQ(slick.body->sharedMaterials(), std::vector<std::shared_ptr<engine::Material>>{body});
    for (engine::RenderComponent* skin : slick.Skins) EXPECT_EQ(skin->sharedMaterials().size(), 1u);
}

TEST_F(CharacterModelTest, BoardsAndModulesOnTheMounts) {
    // One template serves as board, module and menu effect, so the differences checked below come
    // from the call used and not from the object made.
    engine::Templates::Register("Boards/Test", [](engine::Transform* parent) -> engine::GameObject& {
        return engine::Primitives::CreateObject(engine::Scene::Current(), engine::PrimitiveType::Cube, "board", nullptr,
                                                parent);
    });
    CharacterModel& m = Model();
    ASSERT_NE(m.BoneHelmet(), nullptr);
    ASSERT_NE(m.BoneTramcar(), nullptr);
    engine::GameObject& root = *m.GetHelmetRoot();
    m.SetNewHelmet(root, "Boards/Test", "first");
    m.AddModuleHelmetModel("Boards/Test", true, root.transform());
    m.AddModuleHelmetMenuFX("Boards/Test", root.transform());
    EXPECT_EQ(m.currentModuleHelmModels.size(), 2u);
    EXPECT_EQ(m.currentModuleHelmModelsRenderes.size(), 1u) << "a menu effect has no renderer entry";
    // Changing the board drops the modules attached to the old one: the list goes from two entries
    // to none.
    engine::GameObject* second = m.SetNewHelmet(root, "Boards/Test", "second");
    EXPECT_TRUE(m.currentModuleHelmModels.empty());
    EXPECT_EQ(m.currentHelmet, second);
    EXPECT_FLOAT_EQ(second->transform().localScale().x, 1.2f);

    // The flypack is switched on first so that hiding it is a real change. The flypack and shield
    // are hidden through their objects' active flags, the magnet through its renderer's enabled
    // flag.
    m.ShowFlypack(true);
    m.HideAllPowerups();
    EXPECT_FALSE(m.meshFlypack->gameObject().activeSelf());
    EXPECT_FALSE(m.shield->gameObject().activeSelf());
    EXPECT_FALSE(m.meshCoinMagnet->enabled());
}

}  // namespace
}  // namespace game
