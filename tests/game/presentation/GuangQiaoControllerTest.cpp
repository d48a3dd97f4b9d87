/*
 * Checks that the hint's effect plays while the stored SideCount is 3, is hidden on the frame
 * after it reaches 4, and that the controller's static instance follows its lifetime.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/presentation/GuangQiaoController.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

class GuangQiaoControllerTest : public tests::EngineTest {};

TEST_F(GuangQiaoControllerTest, TheHintPlaysUntilTheFourthSideRun) {
    engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    store.SetInt("SideCount", 3);
    GuangQiaoController::Register();
    engine::GameObject* hint = engine::Templates::Instantiate(GuangQiaoController::kTemplate);
    ASSERT_NE(hint, nullptr);
    GuangQiaoController& controller = *hint->GetComponent<GuangQiaoController>();
    EXPECT_EQ(GuangQiaoController::instance, &controller);
    Frame();
    EXPECT_TRUE(controller.GuangQiaoEffect->isPlaying());
    store.SetInt("SideCount", 4);
    Frame();
    EXPECT_FALSE(controller.GuangQiaoEffect->gameObject().activeSelf());
    // The store is reached through a shared instance, so the count is put back for whatever runs
    // next.
    store.SetInt("SideCount", 0);
    // Destroying the controller must also clear the static pointer, or it would dangle.
    scene.Clear();
    EXPECT_EQ(GuangQiaoController::instance, nullptr);
}

}  // namespace
}  // namespace game
