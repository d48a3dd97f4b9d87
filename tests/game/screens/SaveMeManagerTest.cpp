/*
 * Checks what a revive costs in keys and what a successful revive sets off: the offer closed, the
 * purchase flags cleared, the price raised and an achievement completed. The code under test keeps
 * its state in statics, so the fixture resets it before and after each test and points the revive
 * callback at a counter. The achievement list holds a single entry that needs two revives within
 * one run. The second test adds the popup controller to the fixture's scene, so that scene has to
 * be current first.
 */
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/scene/Scene.h"
#include "game/progression/AchievesManager.h"
#include "game/screens/SaveMeButton.h"
#include "game/screens/SaveMeManager.h"
#include "game/ui/UIScreenController.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

class SaveMeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Reset();
        engine::Scene::SetCurrent(&scene);
        SaveMeManager::ResetAll();
        revives = 0;
        SaveMeManager::sendRevive = [this] { ++revives; };
        Achievements::achievementArray = {std::make_shared<Achieves>()};
        Achievements::achievementArray[0]->type = AchieveType::DoubleResurrection;
        Achievements::achievementArray[0]->aim = 2;
        Achievements::achievementArray[0]->singleRun = true;
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        SaveMeManager::ResetAll();
        // The callback captures the fixture, so it must not stay set once the fixture is gone.
        SaveMeManager::sendRevive = nullptr;
        Achievements::achievementArray.clear();
        engine::Services::Reset();
    }
    engine::Scene scene;
    int revives = 0;
};

TEST_F(SaveMeManagerTest, PriceDoublesPerReviveAndResetsPerRun) {
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
    SaveMeManager::IncrementNumberOfUsedKeys();
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 2);
    SaveMeManager::IncrementNumberOfUsedKeys();
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);
    SaveMeManager::ResetSaveMeForNewRun();
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
    EXPECT_EQ(SaveMeManager::GetNumberOfSavMe(), 2) << "the revive count only grows";
}

TEST_F(SaveMeManagerTest, ReviveCompletesTheOfferAndCountsIt) {
    UIScreenController& ui = scene.CreateObject("UI").AddComponent<UIScreenController>();
    ui.QueuePopup("SaveMePopup");
    ui.QueuePopup("Next");
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = SaveMeManager::IS_PURCHASE_RUNNING_INGAME = true;
    tests::LogCapture log;
    // Two popups were queued so that each of the two calls has one to close; the price climbs 1,
    // 2, 4 over the same calls.
    SaveMeButton::ReviveGameSuc();
    SaveMeButton::ReviveGameSuc();
    EXPECT_EQ(revives, 2);
    EXPECT_EQ(ui.popupQueue().size(), 0u) << "each revive closes the offer at the head";
    EXPECT_FALSE(SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME || SaveMeManager::IS_PURCHASE_RUNNING_INGAME);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 4);
    EXPECT_EQ(Achievements::achievementArray[0]->complete, 1) << "two revives reach the double-revive achievement";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "IngameScreen == NULL")) << "no HUD on top to show the pause button";
}

}  // namespace
