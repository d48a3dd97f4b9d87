/*
 * Checks how the MessageCenter component is found through its static accessors: it registers on
 * creation and is gone after destruction. Instance() logs an error when there is none.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/profile/MessageCenter.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using game::MessageCenter;

namespace {

class MessageCenterTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::SetCurrent(&scene); }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
    }
    engine::Scene scene;
};

TEST_F(MessageCenterTest, MissingCenterLogsOneErrorPerLookup) {
    tests::LogCapture log;
    EXPECT_EQ(MessageCenter::Instance(), nullptr);
    EXPECT_FALSE(MessageCenter::IsInstanced());
    // Two calls but one error: IsInstanced() asks silently, so it suits code where a missing
    // center is normal.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "MessageCenter not found in the scene."));
}

TEST_F(MessageCenterTest, RegistersWhenCreatedAndLeavesWhenDestroyed) {
    engine::GameObject& object = scene.CreateObject("MessageCenter");
    auto& center = object.AddComponent<MessageCenter>();
    EXPECT_TRUE(MessageCenter::IsInstanced());
    EXPECT_EQ(MessageCenter::Instance(), &center);
    scene.Destroy(object);
    // Destroy is followed by a flush because the removal is checked straight away, without running
    // a frame.
    scene.FlushDestroyed();
    EXPECT_FALSE(MessageCenter::IsInstanced());
    tests::LogCapture log;
    EXPECT_EQ(MessageCenter::Instance(), nullptr);
}

}  // namespace
