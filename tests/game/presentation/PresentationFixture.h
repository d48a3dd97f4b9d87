#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/particles/ParticleUpdater.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/Tramcar.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/run/Character.h"
#include "game/ui/TopMenuAnimations.h"
#include "tests/game/run/GameTestFixture.h"

namespace game::testing {

/// The game scene with the character catalogue and its themes, and clip players and particles that advance.
class AnimatedGameSceneTest : public GameSceneTest {
protected:
    void SetUp() override {
        Characters::LoadFile();
        CharacterThemes::LoadFile();
        GameSceneTest::SetUp();
        app.devices().animation = std::make_unique<engine::AnimationSystem>();
        app.devices().particles = std::make_unique<engine::ParticleUpdater>();
    }
};

/// The animated game scene with the runner's model in the top menu, its idle rummages stopped, every
/// clip set back to running before each check.
class PresentationTest : public AnimatedGameSceneTest {
protected:
    void SetUp() override {
        AnimatedGameSceneTest::SetUp();
        Frames(3);
        rendering = CharacterRendering::Instance();
        ASSERT_NE(rendering, nullptr);
        clips = rendering->characterAnimation;
        ASSERT_NE(clips, nullptr);
        runner = Character::Instance();
        if (game->topMenu) game->topMenu->StopPlayIdleRummagesAnimation();
        Frames(3);
        // A run's state and speed, with the runner held on the spot and on the ground (its capsule off).
        game->ChangeState(game->GetRunning(), Hold());
        game->currentSpeed = game->speed.min;
        runner->SetControllerEnabled(false);
        ResetLooks();
    }
    static engine::Routine Hold() {
        for (;;) co_yield 0;
    }
    void TearDown() override {
        Tramcar::active = false;
        GameSceneTest::TearDown();
    }

    /// No ride, no side run or slide, the running clips bound and nothing playing.
    void ResetLooks() {
        Helmet& board = *Helmet::Instance();
        board.isActive = false;
        Tramcar::active = false;
        game->attachment->StopNoEffects();
        game->attachment->Update();
        game->attachment->Update();
        game->isRunHua = game->isRunSide = game->userSideAnimation = game->isInMine = false;
        runner->IsJumping = runner->IsFalling = runner->IsRolling = false;
        runner->lTol = runner->rTor = false;
        runner->transform().SetPosition(runner->CurrentPosition());
        rendering->isRolling = false;
        rendering->StopAllRoutines();
        rendering->OnSwitchToRunning();
        clips->Stop();
    }

    /// The clip that shows: the enabled state of layer 0 with the most weight (empty for none).
    std::string Showing() const {
        const engine::AnimationState* best = nullptr;
        for (const auto& s : clips->states())
            if (s->enabled && s->layer == 0 && (!best || s->weight > best->weight)) best = s.get();
        return best ? best->name() : std::string();
    }
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60.0f)) + 1); }

    CharacterRendering* rendering = nullptr;
    engine::Animation* clips = nullptr;
    Character* runner = nullptr;
};

}  // namespace game::testing
