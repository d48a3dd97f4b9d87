#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Sprint.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/Running.h"
#include "game/track/PieceTypeDefine.h"
#include "game/track/TrackPiece.h"

namespace game::testing {

/// What kind of hand-made piece to make.
struct PieceKind {
    bool square = false, left = false, right = false, junction = false, slope = false;
};

/// A runner on hand-made pieces: the runner (with its movement capsule and model carrier), the follow
/// camera rig, the character states and the game, in their own scene and physics world with a floor at
/// height 0 (no track object: pieces are linked by hand). Frames are stepped as the running state does
/// (gravity, movement, camera, buffered jump) on a fixed 1/60 s clock at speed 450.
class RunnerTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr float kSpeed = 450;

    using Kind = PieceKind;

    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        engine::Physics::SetInstance(&world);
        engine::Time::Reset();
        engine::Time::SetFixedStep(true, kDt);
        engine::Input::Reset();
        engine::Services::Reset();
        {
            engine::SceneBatch batch(scene);
            engine::GameObject& runner = scene.CreateObject("Character");
            character = &runner.AddComponent<Character>();
            auto& capsule = runner.AddComponent<engine::CharacterController>();
            capsule.SetCenter({0, Character::Defaults::capsuleCenterY, 0});
            capsule.SetHeight(Character::Defaults::capsuleHeight);
            capsule.SetRadius(Character::Defaults::capsuleRadius);
            capsule.SetStepOffset(Character::Defaults::capsuleStepOffset);
            engine::GameObject& carrier = scene.CreateObject("NewPar", &runner.transform());
            engine::GameObject& model = scene.CreateObject("RunnerModel", &carrier.transform());
            model.AddComponent<engine::Animation>();

            engine::GameObject& rig = scene.CreateObject("CameraRig");
            rig.AddComponent<engine::Animation>();
            engine::GameObject& cam = scene.CreateObject("GameCamera", &rig.transform());
            cam.AddComponent<engine::Camera>();
            camera = &cam.AddComponent<GameCamera>();

            engine::GameObject& states = scene.CreateObject("CharacterStates");
            running = &states.AddComponent<Running>();
            states.AddComponent<Flypack>();
            states.AddComponent<Sprint>();
            game = &scene.CreateObject("Game").AddComponent<Game>();
        }
        engine::GameObject& floor = scene.CreateObject("Floor");
        floor.tag = "Ground";
        floor.transform().SetPosition({0, -2, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({6000, 4, 6000});
        character->Restart();
        character->transform().SetPosition({0, 0.1f, 0});
        game->currentSpeed = kSpeed;
        game->characterState = running;
        Settle();
    }
    void TearDown() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Physics::SetInstance(nullptr);
        engine::Services::Reset();
        engine::Time::SetTimeScale(1);
        engine::Time::Reset();
    }

    /// One running frame (as the running state orders its calls), then the runner's routines.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::BeginFrame(kDt);
            character->ApplyGravity();
            character->MoveForwardMixture();
            camera->OnLateUpdate(false);
            character->CheckInAirJump();
            scene.RunRoutines();
        }
    }
    /// Lets the runner drop onto the floor without moving forward.
    void Settle() {
        const float speed = game->currentSpeed;
        game->currentSpeed = 0;
        for (int i = 0; i < 5; ++i) {
            engine::Time::BeginFrame(kDt);
            character->ApplyGravity();
            character->MoveController({0, character->verticalSpeed * kDt, 0});
        }
        game->currentSpeed = speed;
    }

    /// A piece whose path is `path` (world points), linked after `previous` on its main or alternate link.
    TrackPiece& Piece(const std::vector<engine::Vec3>& path, Kind kind = {}, TrackPiece* previous = nullptr,
                      bool alternateLink = false, const std::vector<engine::Vec3>& alternatePath = {}) {
        TrackPiece& p = scene.CreateObject("Piece").AddComponent<TrackPiece>();
        PieceTypeDefine d;
        d.IsSquare = kind.square;
        d.IsTurnLeft = kind.left;
        d.IsTurnRight = kind.right;
        d.IsJunction = kind.junction;
        d.IsSlope = kind.slope;
        p.define = d;
        p.GeneratedPath = path;
        p.Alternate_GeneratedPath = alternatePath;
        float length = 0;
        for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
        p.EstimateLength = p.GeneratedPathLength = length;
        p.lastZ = (previous ? previous->lastZ : 0) + length;
        if (previous) {
            (alternateLink ? previous->Alternate_NextTrackPiece : previous->NextTrackPiece) = &p;
            p.PreviousTrackPiece = previous;
        }
        return p;
    }
    /// A straight piece along +z from z0 to z1 at x.
    TrackPiece& Straight(float z0, float z1, TrackPiece* previous = nullptr, float x = 0) {
        return Piece({{x, 0, z0}, {x, 0, (z0 + z1) / 2}, {x, 0, z1}}, {}, previous);
    }
    /// Hands the piece to the runner as its current one.
    void Start(TrackPiece& piece) { character->ChooseNextTrackPiece(&piece); }

    engine::Physics world;
    engine::Scene scene;
    Character* character = nullptr;
    GameCamera* camera = nullptr;
    Running* running = nullptr;
    Game* game = nullptr;
};

}  // namespace game::testing
