#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/profile/LoadScene.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Autopilot.h"
#include "game/run/Game.h"
#include "game/track/Track.h"
#include "tests/game/run/GameTestFixture.h"

namespace game {
namespace {

using testing::GameSceneTest;

TEST_F(GameSceneTest, AnAutopilotThatOftenMisjudgesStillGetsThroughTheTutorial) {
    // A tutorial crash sends the runner back to the checkpoint before it: what it misjudged there it meets
    // again, and must judge afresh, or it crashes into it for good.
    engine::Random::InitState(9);
    LoadScene::finished = true;
    engine::Input::SetSource(std::make_unique<Autopilot>(9, 0.15f));
    int checkpoints = 0;
    bool wasGoingBack = false;
    for (int frame = 0; frame < 12000 && !PlayerInfo::Instance().tutorialCompleted(); ++frame) {
        app.RunFrame();
        checkpoints += game->goingBackToCheckpoint && !wasGoingBack;
        wasGoingBack = game->goingBackToCheckpoint;
    }
    EXPECT_TRUE(PlayerInfo::Instance().tutorialCompleted()) << checkpoints << " returns to a checkpoint";
    EXPECT_GT(checkpoints, 0) << "the chance to misjudge is high enough to crash in the tutorial";
}

}  // namespace
}  // namespace game
