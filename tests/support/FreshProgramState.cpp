// Every test starts with what a fresh program starts with (the shared random generator's seed, the mask
// drawn once per program, the physics layers' built-in names, the master volume), so a test draws the same
// numbers and hears the same sound whether it runs alone, after others or in shuffled order.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "game/profile/Utils.h"
#include "game/progression/Chest.h"

namespace tests {
namespace {

class FreshProgramStateEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Random::InitState(engine::Random::kProgramSeed);
        game::Utils::randomNumber = -1;
        engine::LayerMask::ResetNames();
        // The boot turns the master volume down until the sound setting is read; a test that boots leaves it so.
        engine::AudioListener::volume = 1.0f;
        // The prize rolls are seeded from the clock in the game; a test rolls the same prizes every time.
        game::Chest::SeedDice(engine::Random::kProgramSeed);
        // A test that boots wires the first-open prize rule; a fresh program has none until its boot does.
        game::Chest::rewardOfFirstOpen = {};
    }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramStateEachTest);
    return true;
}();

}  // namespace
}  // namespace tests
