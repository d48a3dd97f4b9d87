/*
 * Keeps one character state and one step routine for the run and advances that routine once per
 * frame from `Update`. The power-up entry points set a state's options and pass it to
 * `ChangeState`, which hands the state's `Begin` routine to `SetThread`. `Update` first settles
 * the run clock and the level speed, then steps the routine, then the worn power-ups and their
 * timers, so the routine already sees this frame's speed. A routine may itself change state while
 * it is being stepped; the replacement is then parked until the step returns.
 */
#include "game/run/Game.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/DoubleSkillType.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Sprint.h"
#include "game/profile/Utils.h"
#include "game/run/Character.h"
#include "game/run/GameCamera.h"
#include "game/run/GameStats.h"
#include "game/run/Running.h"
#include "game/screens/IngameScreen.h"
#include "game/track/Track.h"
#include "game/track/TrackPiece.h"

namespace game {

Game* Game::instance = nullptr;
bool Game::HasLoaded = false;
bool Game::IsTestChar = false;
int Game::preCharacter = 0;
int Game::preCharacterSkin = 0;
engine::Event<void()> Game::OnGameEnded;
engine::Event<void()> Game::OnGameStarted;

Game::Game() : CurrentSkillType(DoubleSkillType::Shield) {}
Game::~Game() = default;

Game* Game::Instance() {
    if (!instance) instance = Utils::FindObject<Game>();
    return instance;
}

Game* Game::InstanceIfLoaded() {
    if (!instance) instance = engine::Scene::Current().FindObjectOfType<Game>();
    return instance;
}

void Game::OnDestroy() {
    // Another `Game` being destroyed must not clear the pointer to the one in use.
    if (instance == this) instance = nullptr;
}

// The null test comes first because `flypack` may be null too: with no state, comparing the two
// alone would report flypack mode.
bool Game::IsInFlypackMode() const { return characterState && characterState == flypack; }
bool Game::IsInSprintMode() const { return characterState && characterState == sprint; }

float Game::GetDuration() const { return engine::Time::time() - startTime; }

void Game::SetThread(engine::Routine routine, std::string name) {
    engine::Log::Info("Game: " + name);
    // A routine that installs another must not destroy itself mid-step: the new one waits for the
    // step to end, and first runs in the next frame.
    if (steppingThread_) {
        // A second install within the same step replaces the first, so only the last one requested
        // ever runs.
        pendingThread_ = std::move(routine);
        pendingThreadName_ = std::move(name);
    } else {
        currentThread = std::move(routine);
        currentThreadName_ = std::move(name);
    }
}

void Game::StepCurrentThread() {
    // What the routine yields, and whether it has finished, does not matter here.
    steppingThread_ = true;
    currentThread.Step();
    steppingThread_ = false;
    if (pendingThread_) {
        currentThread = std::move(*pendingThread_);
        currentThreadName_ = std::move(pendingThreadName_);
        pendingThread_.reset();
    }
}

void Game::SetCurrentThread(engine::Routine routine) { SetThread(std::move(routine), "custom"); }

namespace {

std::string StateName(const CharacterState* state) { return state ? Utils::TypeName(typeid(*state)) : "none"; }

}  // namespace

// Passing the current state again begins it anew; only the log line is skipped.
void Game::ChangeState(CharacterState* state) {
    if (state != characterState) engine::Log::Info("Character state: " + StateName(state));
    characterState = state;
    if (state) SetThread(state->Begin(), StateName(state));
}

void Game::ChangeState(CharacterState* state, engine::Routine routine) {
    if (state != characterState) engine::Log::Info("Character state: " + StateName(state));
    characterState = state;
    SetThread(std::move(routine), state ? Utils::TypeName(typeid(*state)) : "custom");
}

void Game::Update() {
    const float dt = engine::Time::deltaTime();
    if (IsInGame.Value()) elapsedGameTime += dt;

    const bool frozen = FrozenRunClock();
    if (frozen) {
        // Moving both start times along with the clock keeps the differences constant. With the
        // time at 50 and `startTime` at 10, a frozen frame of 0.02 gives 50.02 - 10.02, still 40,
        // so the ramp resumes where it stopped.
        startTime += dt;
        internalStartTime += dt;
    } else {
        currentLevelSpeed = Speed(engine::Time::time() - internalStartTime, currentSpeedInfo);
    }

    StepCurrentThread();

    if (characterState && attachment) attachment->Update();
    GameStats::Instance().UpdatePowerupTimes(dt);

    if (engine::Input::GetKeyDown(engine::Key::Escape) || engine::Input::GetKeyDown(engine::Key::Home)) OnBackKey();
}

void Game::TriggerPause(bool pauseGame, bool ad) {
    if (ad)
        ingameTouchDetection = pauseGame;
    else
        _paused = pauseGame;
    engine::Time::SetTimeScale(pauseGame ? 0.0f : 1.0f);
    OnPauseChange.Raise(pauseGame);
}

void Game::StartTopMenu() {
    SendGuardBack();
    // `ChangeState(nullptr)` clears the state without installing a routine, so the menu routine
    // set here stays current.
    SetThread(TopMenu(), "TopMenu");
    ChangeState(nullptr);
}

void Game::StartFlypack() {
    if (!flypack) return;
    // Both options are written before `ChangeState` because that call invokes `Begin`; they also
    // clear what an earlier head start left behind.
    flypack->headStart = false;
    flypack->powerType = PropType::flypack;
    ChangeState(flypack);
}

void Game::StartSpringJump() {
    if (springJump && characterState != springJump) ChangeState(springJump);
}

void Game::ActivateJetpack() {
    // Unlike `StartFlypack`, this leaves a flypack already under way alone and keeps its
    // `headStart` and `powerType` as they were last set.
    if (flypack && characterState != flypack) ChangeState(flypack);
}

void Game::StartSprint() {
    if (!sprint) return;
    sprint->headStart = false;
    sprint->powerType = PropType::sprint;
    ChangeState(sprint);
}

void Game::PickupSprint() {
    StartSprint();
    GameStats& stats = GameStats::Instance();
    stats.SetSprintPickups(stats.sprintPickups() + 1);
}

void Game::Megaheadstart() {
    if (!sprint) return;
    // With a head start already marked, the state is not restarted and only the event is raised. A
    // dead runner without one gets neither.
    if (!sprint->headStart) {
        if (isDead) return;
        sprint->headStart = true;
        sprint->powerType = PropType::headstart2000;
        ChangeState(sprint);
    }
    OnTurboHeadstartInput.Raise();
}

void Game::OnInvincibleShowChange(bool enable, bool force) {
    if (character && character->currentTrackPiece)
        character->currentTrackPiece->ShowInvincibleRecursiveVisibility(enable, force);
}

void Game::UpdateMeters() {
    if (!character) return;
    // Forward progress only: running back along the path (a wrong turn, a glide back, a revive behind the
    // spot of the crash) neither adds meters nor takes them away.
    furthestZ_ = std::max(furthestZ_, character->z);
    // Half-way values go to the even neighbour.
    const float m = std::nearbyint(furthestZ_ / distancePerMeter);
    GameStats& s = GameStats::Instance();
    s.meters = m;
    // The cast and the integer division both drop the remainder: 127 meters report as 12 tens.
    ReportDistanceAchievements(static_cast<int>(m) / 10);
    // The in-run screen scores the meters each frame; without one the score still follows them.
    if (!IngameScreen::instance) s.CalculateScore();
}

}  // namespace game
