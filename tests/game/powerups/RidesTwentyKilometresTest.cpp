// A seeded 20 km of the autopilot rides what the road and the stock give it: the jetpack, the sprint and
// the hoverboard, each at least once, with no error line but the missing progression catalogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Sprint.h"
#include "game/profile/LoadScene.h"
#include "game/progression/Upgrades.h"
#include "game/run/Autopilot.h"
#include "game/run/Character.h"
#include "tests/game/run/GameTestFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using testing::GameSceneTest;

TEST_F(GameSceneTest, TwentyKilometresOfAutopilotRideTheJetpackTheSprintAndTheBoard) {
    tests::LogCapture log;
    Upgrades::LoadFile();
    PlayerInfo::Instance().SetTutorialCompleted(true);
    Track::Instance()->tutorial = false;
    engine::Random::InitState(1);
    LoadScene::finished = true;
    auto pilot = std::make_unique<Autopilot>(93, 0.0f);
    const Autopilot* autopilot = pilot.get();
    engine::Input::SetSource(std::move(pilot));
    int flights = 0, sprints = 0;
    const CharacterState* was = nullptr;
    ASSERT_TRUE(RunsOfAtLeast(20000, [&](bool) {
        const CharacterState* now = game->GetCharacterState();
        if (now != was) {
            flights += now && now == static_cast<CharacterState*>(game->GetFlypack()) ? 1 : 0;
            sprints += now && now == static_cast<CharacterState*>(game->GetSprint()) ? 1 : 0;
            was = now;
        }
    }));
    EXPECT_GE(flights, 1) << "jetpack flights";
    EXPECT_GE(sprints, 1) << "sprints";
    EXPECT_GE(autopilot->boardsStarted(), 1) << "boards";
    // Allowed: what the catalogues and the wiring that are not here cause (this scene loads no tasks and no
    // prize tables, and wires no pending rewards, so a box or a new best has nowhere to wait).
    const char* allowed[] = {"not exist", "currentTemplates == null", "A reward was empty",
                             "no pending reward list is wired"};
    int errors = 0;
    for (const auto& [level, text] : log.lines())
        if (level == engine::LogLevel::Error &&
            std::none_of(std::begin(allowed), std::end(allowed),
                         [&](const char* a) { return text.find(a) != std::string::npos; })) {
            ++errors;
            ADD_FAILURE() << "error line: " << text;
        }
    EXPECT_EQ(errors, 0);
    LoadScene::finished = false;
    Upgrades::upgrades.clear();
}

}  // namespace
}  // namespace game
