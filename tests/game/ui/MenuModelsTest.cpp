/*
 * Asks the menu's model controller for shop, celebration and board models and checks what then
 * stands in the scene. The shop's model is looked for under CharacterAnchor and the celebration's
 * under TutorialPopupAnchor, so a test can tell which anchor a call filled or emptied. The fixture
 * loads the character and theme data before its controller is used, and two small helpers turn an
 * anchor into its live models and a model into the name of its visible character. Other tests
 * compare the looks of characters and boards, or follow the board preview through its wings and
 * its teleport. The copy builder at the end is tested in a plain engine scene without the
 * interface.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleUpdater.h"
#include "engine/anim/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/UIRoot.h"
#include "game/powerups/GliderAnimation.h"
#include "game/powerups/RideLooks.h"
#include "game/presentation/CharacterClips.h"
#include "game/presentation/CharacterClips.h"
#include "game/presentation/CharacterCustomization.h"
#include "game/presentation/CharacterFigure.h"
#include "game/presentation/CustomizeControl.h"
#include "game/presentation/CharacterLooks.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/AvatarAnimations.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/ui/CelebrationBackground.h"
#include "game/ui/HelmetModelPreviewFactory.h"
#include "game/ui/UIModelController.h"
#include "tests/game/ui/InterfaceFixture.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using CT = Characters::CharacterType;
using M = ModelScreen;

class MenuModelsTest : public testing::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        // A load that fails ends SetUp here, and gtest then skips the test body, so no test goes
        // on with half the data.
        ASSERT_TRUE(Characters::LoadFile());
        ASSERT_TRUE(CharacterThemes::LoadFile());
        models = UIModelController::Instance();
        ASSERT_NE(models, nullptr);
        Frames(1);
    }
    // Looks at direct children only and passes over those without a CharacterModel. A destroyed
    // object can still be listed as a child, so it is filtered out; otherwise a model that has
    // just been replaced would be counted beside its successor.
    static std::vector<CharacterModel*> Under(engine::GameObject* anchor) {
        std::vector<CharacterModel*> out;
        for (engine::Transform* c : anchor->transform().children())
            if (auto* m = c->gameObject().GetComponent<CharacterModel>(); m && !c->gameObject().destroyed()) out.push_back(m);
        return out;
    }
    // Returns the first custom whose own active flag is set, or an empty string when none is. It
    // stops at that first hit, so it does not show by itself that the later customs are off.
    static std::string Shown(CharacterModel& m) {
        for (const auto& entry : m.characterCustomization->Customs)
            if (entry.customSets->gameObject().activeSelf()) return entry.name;
        return {};
    }
    UIModelController* models = nullptr;
};

TEST_F(MenuModelsTest, TheShopModelIsReskinnedNotRemadeAndIdles) {
    models->ShowMenuCharacterModel(CT::darcy, 0);
    ASSERT_EQ(Under(models->CharacterAnchor).size(), 1u);
    // This pointer is kept over the later calls. Comparing it with the anchor's child after the
    // theme change proves the reuse, and the change to another character is read through it
    // without fetching the model again.
    CharacterModel* m = Under(models->CharacterAnchor)[0];
    EXPECT_EQ(Shown(*m), "darcy");
    EXPECT_EQ(m->transform().localPosition(), engine::Vec3(0, -260, 0));
    EXPECT_FLOAT_EQ(m->transform().localScale().x, 26);
    EXPECT_EQ(m->gameObject().layer(), models->CharacterAnchor->layer());
    auto* idles = m->currentRender->gameObject().GetComponent<AvatarAnimations>();
    ASSERT_NE(idles, nullptr);
    EXPECT_TRUE(idles->IsRunning()) << "the shop's model idles";

    models->ShowMenuCharacterModel(CT::darcy, 1);
    ASSERT_EQ(Under(models->CharacterAnchor).size(), 1u);
    EXPECT_EQ(Under(models->CharacterAnchor)[0], m) << "another theme re-skins the same model";
    models->ShowMenuCharacterModel(CT::tricky, 2);
    EXPECT_EQ(Shown(*m), "tricky");
    // The first custom set has to be off now, or two characters would be drawn inside one another
    // on the reused model.
    EXPECT_EQ(m->characterCustomization->Customs[0].customSets->gameObject().activeSelf(), false);
}

TEST_F(MenuModelsTest, TheStretchIdleThrowsSparksFromTheHandAtItsTopAndPutsThemAway) {
    // The frame loop with clips and particles, as the game runs the menus.
    engine::Application::Devices devices;
    devices.animation = std::make_unique<engine::AnimationSystem>();
    devices.particles = std::make_unique<engine::ParticleUpdater>();
    // The devices are moved in, so game owns the animation and particle systems, and the loop
    // below has to step this object for clips and particles to advance.
    engine::Application game{scene, std::move(devices)};
    models->ShowMenuCharacterModel(CT::darcy, 0);
    models->ShowMenuCharacterModel(CT::tricky, 1);  // a second start of the idles: still one event
    ASSERT_EQ(Under(models->CharacterAnchor).size(), 1u);
    CharacterModel* m = Under(models->CharacterAnchor)[0];
    engine::Animation* clips = m->characterAnimation;
    auto* extras = clips->gameObject().GetComponent<AvatarAnimationsAdditions>();
    ASSERT_NE(extras, nullptr) << "on the clip player's object";
    ASSERT_EQ(extras->helps.size(), 1u);
    ASSERT_NE(extras->helps[0].particleSystem, nullptr);
    const engine::ParticleSystem& burst = *extras->helps[0].particleSystem;
    const engine::GameObject& sparks = burst.gameObject();
    EXPECT_EQ(sparks.transform().parent(), m->rightHand) << "from the hand";
    EXPECT_EQ(sparks.layer(), models->CharacterAnchor->layer()) << "drawn by the menu's camera";

    int stretches = 0, framesWithSparks = 0;
    bool was = false, early = false, outside = false;
    // Ends when a second stretch begins, which leaves the whole gap between two stretches to catch
    // sparks that stay out too long. The bound is 60 * 120 = 7200 frames, two minutes at 60 frames
    // a second, so idles that never stretch fail the test instead of hanging it.
    for (int frame = 0; frame < 60 * 120 && stretches < 2; ++frame) {
        game.RunFrame();
        const bool stretching = clips->IsPlaying("menu_idle_stretch");
        // Counts the frame on which the clip starts, not the frames it plays: a stretch lasting
        // 100 frames adds 1.
        if (stretching && !was) ++stretches;
        // Has to come before the continue below. Were it skipped on frames without sparks, the
        // opening frames of one stretch would each count as a new start and the loop would stop at
        // once.
        was = stretching;
        if (!sparks.activeInHierarchy() || burst.particleCount() == 0) continue;
        ++framesWithSparks;
        // The two flags gather the result so that a misplaced burst gives one failure, not one per
        // frame. Live particles at a clip time of 0.84 set early, at 0.85 or later they set
        // nothing, and with the clip no longer playing they set outside.
        if (!stretching) outside = true;
        else if (clips->GetState("menu_idle_stretch")->time < 0.85) early = true;
    }
    ASSERT_GE(stretches, 1) << "no stretch in two minutes of idles";
    EXPECT_GT(framesWithSparks, 10);
    EXPECT_FALSE(early) << "before the top of the stretch";
    EXPECT_FALSE(outside) << "left out after the stretch";
    // Read after both model requests above: if each start of the idles added its own event to the
    // clip, there would be 2 here and the burst would be triggered twice per stretch.
    const auto& events = CharacterClips::Get("menu_idle_stretch")->events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].functionName, "PlayParticleSystem");
}

TEST_F(MenuModelsTest, CelebrationModelsLeaveTheShopModelAndANewShopModelClearsEveryAnchor) {
    models->ShowMenuCharacterModel(CT::slick, 0);
    engine::GameObject* unlock = models->ShowCharacterInCelebration(CT::spike, 1, M::CelebrationCharacterUnlock);
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->transform().parent(), &models->TutorialPopupAnchor->transform());
    EXPECT_EQ(unlock->transform().localPosition(), engine::Vec3(-100, -137, -200));
    EXPECT_EQ(unlock->layer(), models->TutorialPopupAnchor->layer()) << "drawn by the celebration's camera";
    EXPECT_EQ(Under(models->CharacterAnchor).size(), 1u) << "the shop's model stays";
    EXPECT_TRUE(models->_isCelebrationCharacterScreen);
    // The same character that has just been shown is refused for this screen, so it is the screen
    // and not the character that decides whether there is a model.
    EXPECT_EQ(models->ShowCharacterInCelebration(CT::spike, 0, M::Popup), nullptr) << "no preset, no model";

    // Asked for while both anchors hold a model. The celebration's must go, and the shop's anchor
    // must end with exactly one, standing at the position for the board menu.
    models->ActivateHelmetModel();
    EXPECT_EQ(Under(models->TutorialPopupAnchor).size(), 0u);
    ASSERT_EQ(Under(models->CharacterAnchor).size(), 1u);
    EXPECT_EQ(Under(models->CharacterAnchor)[0]->transform().localPosition(), engine::Vec3(-30, 0, 100));
    // The popup anchor is already empty at this point, so this call also has to cope with having
    // nothing to remove.
    models->DeactivateCelebrationPopupModels();
    models->ClearModels();
    // The cached pointer has to be dropped together with the model, or later calls would reach for
    // an object that is gone.
    EXPECT_EQ(models->_cachedActiveModel, nullptr);
    EXPECT_TRUE(Under(models->CharacterAnchor).empty());
}

TEST_F(MenuModelsTest, ChoosingAThemeForPlayGoesToTheProfile) {
    PlayerInfo& profile = PlayerInfo::Instance();
    models->ShowMenuCharacterModel(CT::tricky, 0);
    int raised = 0;
    // The handler writes to raised by reference. The counter is declared first and therefore
    // outlives the connection, since locals are destroyed in reverse order.
    engine::Connection c = models->AddOnChangedCurrentlyShownCharacterHandler([&] { ++raised; });
    models->SelectThemeForCurrentCharacterModel(2);
    EXPECT_EQ(profile.currentCharacter(), CT::tricky);
    EXPECT_EQ(profile.currentThemeIndex(), 2);
    EXPECT_EQ(raised, 1);
}

TEST_F(MenuModelsTest, TheHighScoreModelIsThePlayersWithoutABoardAndTheBoardUnlockStandsOnIt) {
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.SetCurrentCharacter(CT::slick);
    // The profile holds slick and the shop shows strong, so the name found under the popup anchor
    // tells which of the two a celebration went by.
    models->ShowMenuCharacterModel(CT::strong, 0);
    // A board type is passed although the high score screen shows none; the model must follow the
    // profile and leave currentHelmet null.
    models->ActivateCelebrationHelmWithStripes(Helmets::HelmType::bouncer, M::CelebrationHighScore);
    ASSERT_EQ(Under(models->TutorialPopupAnchor).size(), 1u);
    CharacterModel* best = Under(models->TutorialPopupAnchor)[0];
    EXPECT_EQ(Shown(*best), "slick");
    EXPECT_EQ(best->currentHelmet, nullptr);
    // Empties the popup anchor, so that the model counted next can only be the one for the board
    // unlock.
    models->DeactivateCelebrationPopupModels();

    models->ActivateCelebrationHelmWithStripes(Helmets::HelmType::gliderhelm, M::CelebrationHelmUnlock);
    ASSERT_EQ(Under(models->TutorialPopupAnchor).size(), 1u);
    CharacterModel* rider = Under(models->TutorialPopupAnchor)[0];
    EXPECT_EQ(Shown(*rider), "strong") << "the shop's character";
    ASSERT_NE(rider->currentHelmet, nullptr);
    EXPECT_NE(rider->currentHelmet->GetComponentInChildren<GliderAnimation>(true), nullptr);
    EXPECT_EQ(rider->currentHelmet->layer(), models->TutorialPopupAnchor->layer());
}

// What makes the shops worth opening: no two characters, themes or boards look alike.
TEST_F(MenuModelsTest, EveryCharacterThemeAndBoardHasALookOfItsOwn) {
    std::set<std::string> looks;
    for (const figure::CharacterLook& look : figure::CharacterLooks())
        for (std::size_t t = 0; t < look.outfits.size(); ++t) {
            std::string key;
            // The key takes x, y and z of each palette colour and then the number of parts.
            // Outfits that differ only in the fourth component, or in which parts they have but
            // not in how many, still count as the same look. to_string keeps six decimals, so
            // smaller differences vanish too.
            for (const engine::Vec4& c : look.outfits[t].palette)
                key += std::to_string(c.x) + std::to_string(c.y) + std::to_string(c.z) + ",";
            key += std::to_string(look.outfits[t].parts.size());
            EXPECT_TRUE(looks.insert(key).second) << look.modelName << " theme " << t << " repeats another look";
        }
    std::set<std::string> boards;
    rides::RegisterTemplates();
    // Starts at 1, leaving out the type numbered 0, and includes gliderhelm. The cast relies on
    // the values between being consecutive, and a type numbered above gliderhelm would need a new
    // upper bound to be covered.
    for (int i = 1; i <= static_cast<int>(Helmets::HelmType::gliderhelm); ++i) {
        engine::GameObject* board = engine::Templates::Instantiate(rides::BoardTemplate(static_cast<Helmets::HelmType>(i)));
        ASSERT_NE(board, nullptr);
        std::vector<engine::MeshRenderer*> parts;
        board->GetComponentsInChildren(parts, true);
        // A board's key is the names of its mesh parts in order plus the first colour component of
        // its first part. Two boards built from equally named parts must therefore differ in that
        // component; a change in y or z alone does not set them apart.
        std::string key;
        for (engine::MeshRenderer* p : parts) key += p->gameObject().name + ",";
        key += std::to_string(parts.front()->sharedMaterial()->color().x);
        EXPECT_TRUE(boards.insert(key).second) << EnumName(static_cast<Helmets::HelmType>(i));
    }
}

TEST_F(MenuModelsTest, TheGliderPreviewOpensAndClosesItsWingsAndTheTeleportComesBack) {
    models->ActivateHelmetModel();
    // The board is shown on the model that the call above puts up, and the factory and its glider
    // animation are fetched only after both.
    models->ShowHelmetMenuModel(Helmets::HelmType::gliderhelm, true, Helmet::HelmAbility::None);
    HelmetModelPreviewFactory* factory = HelmetModelPreviewFactory::Instance();
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(factory->gliderAnimation, nullptr);
    GliderAnimation& wings = *factory->gliderAnimation;
    Frames(1);
    factory->OpenGlider();
    EXPECT_TRUE(wings._animation->IsPlaying("glider_open"));
    factory->CloseGlider();
    EXPECT_TRUE(wings._animation->IsPlaying("glider_close"));
    EXPECT_FALSE(wings._open);

    // The carousel's board of a type without a setup is none; with one it stands upright.
    EXPECT_EQ(factory->GetHelmetModelForScroll("nothing", Helmets::HelmType::normal), nullptr);
    engine::GameObject* scroll = factory->GetHelmetModelForScroll("bouncer", Helmets::HelmType::bouncer);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->name, "Helmet: bouncer");

    CharacterModel* m = models->_cachedActiveModel;
    // A copy, not a reference, taken before the teleport touches the model, so that it can be
    // compared afterwards.
    const engine::Vec3 scale = m->transform().localScale();
    factory->TelehelmStart(0);
    EXPECT_TRUE(factory->teleportFxActive);
    EXPECT_FALSE(m->currentRender->enabled()) << "vanished";
    factory->TelehelmEnd(0);
    EXPECT_FALSE(factory->teleportFxActive);
    EXPECT_TRUE(m->currentRender->enabled());
    // Compared exactly, so the end of the teleport has to put the old scale back; one worked out
    // by reversing the effect could differ in its last bits.
    EXPECT_EQ(m->transform().localScale(), scale);
}

class CelebrationCloneTest : public tests::EngineTest {};

TEST_F(CelebrationCloneTest, FourCopiesAboutTheDepthAxisStandOnTheUnitCircle) {
    engine::Templates::Register("Test/Stripe", [](engine::Transform* parent) -> engine::GameObject& {
        return engine::Scene::Current().CreateObject("Stripe", parent);
    });
    engine::GameObject& ring = scene.CreateObject("ring");
    auto& clone = ring.AddComponent<CelebrationClone>();
    clone._targetTemplate = "Test/Stripe";
    // Ring is not named as the parent of the original, so the child count below is that of the
    // copies.
    clone._targetObject = engine::Templates::Instantiate("Test/Stripe");
    clone.Build();
    ASSERT_EQ(ring.transform().childCount(), 4u);
    // Four copies stand 360 / 4 = 90 degrees apart, starting on the x axis: copy 1 is at (cos 90,
    // sin 90) = (0, 1) and copy 2 at (-1, 0).
    const engine::Vec3 expected[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::Vec3 p = ring.transform().GetChild(i)->localPosition();
        // A tolerance is needed because the cosine of 90 degrees comes out as a tiny number in
        // floating point, not as exactly 0.
        EXPECT_NEAR(p.x, expected[i].x, 1e-5);
        EXPECT_NEAR(p.y, expected[i].y, 1e-5);
    }
    EXPECT_EQ(clone._targetObject, nullptr) << "the original goes";

    engine::GameObject& none = scene.CreateObject("none");
    auto& empty = none.AddComponent<CelebrationClone>();
    // With no copies there is no angle between them to work out; Build must place nothing and
    // still remove the original.
    empty._copyCount = 0;
    empty._targetTemplate = "Test/Stripe";
    empty._targetObject = engine::Templates::Instantiate("Test/Stripe");
    empty.Build();
    EXPECT_EQ(none.transform().childCount(), 0u);
    EXPECT_EQ(empty._targetObject, nullptr);
}

}  // namespace
}  // namespace game
