// The run-event handlers of the character rendering: which clip each event of the runner, the game, the
// revive, the rides and the track shows (the rows of `RunEventClips`).
#include <glm/common.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/Sprint.h"
#include "game/powerups/Tramcar.h"
#include "game/powerups/TramcarRendering.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/presentation/PaticlesHelper.h"
#include "game/profile/myTween.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/Revive.h"
#include "game/track/TrackPiece.h"

namespace game {

namespace {
using Dir = Character::OnChangeTrackDirection;
}

// Looks up the shared objects and adds one handler per event to connections_. The lambdas capture
// this, so the connections must not outlive the object. A game, runner, sprint or revive that does
// not exist yet at this call gets no handlers later. Nothing here empties connections_ first, so a
// repeat call adds to what is already there.
void CharacterRendering::Subscribe() {
    game_ = Game::Instance();
    character_ = Character::Instance();
    flypack_ = Flypack::Instance();
    sprint_ = Sprint::Instance();
    revive_ = Revive::Instance();
    if (game_)
        connections_ += game_->IsInGame.OnChange.Add([this](bool inGame) {
            // Leaving the run ends the flypack and sprint displays whether or not either was on,
            // so both handlers must cope with being called while idle.
            if (inGame) return;
            FlypackOnStop();
            OnSprintEnd();
        });
    if (Character* c = character_) {
        // OnChangeTrack takes 1 for right and treats any other value as left.
        connections_ += c->OnChangeTrack.Add([this](Dir d) { OnChangeTrack(d == Dir::Right ? 1 : 0); });
        connections_ += c->OnStopStumble.Add([this] {
            if (effects_) effects_->DisPlayStumble();
        });
        connections_ += c->OnStumble.Add([this](Character::StumbleType t, Character::StumbleHorizontalHit h,
                                                Character::StumbleVerticalHit v, const std::string& name) {
            // The enums travel as plain ints and are cast back inside the handler, as with OnDeath
            // below, so both sides must keep using the same enum types.
            OnStumble(static_cast<int>(t), static_cast<int>(h), static_cast<int>(v), name);
        });
        connections_ += c->OnDeath.Add([this](Character::DeathAnimationType t, const std::string& name) {
            OnDeath(static_cast<int>(t), name);
        });
        connections_ += c->OnTutorialMoveBackToCheckPoint.Add([this](float duration) {
            if (characterAnimation) characterAnimation->CrossFade(Random(ClipList::RUN), duration);
        });
        connections_ += c->OnTutorialStartFromCheckPoint.Add([this] {
            if (characterAnimation) characterAnimation->Play(Random(ClipList::RUN));
        });
        connections_ += c->OnJump.Add([this] { OnJump(); });
        connections_ += c->OnRoll.Add([this] { OnRoll(); });
        connections_ += c->OnEnterRunHua.Add([this](bool enter) { OnRunHua(enter); });
        connections_ += c->OnEnterRunSide.Add([this](bool enter, int direction) { OnRunSide(enter, direction); });
        connections_ += c->OnLanding.Add([this](engine::Transform&) { OnLanding(); });
        connections_ += c->OnHangtime.Add([this] { OnHangtime(); });
        connections_ += c->IsGrounded.OnChange.Add([this](bool grounded) {
            if (!characterModel_) return;
            if (grounded)
                characterModel_->ShowBlobShadow();
            else
                characterModel_->HideBlobShadow();
        });
    }
    if (game_) {
        connections_ += game_->OnStageMenuSequence.Add([this] { OnStageMenuSequence(); });
        connections_ += game_->OnIntroRun.Add([this] { OnIntroRun(); });
        connections_ += game_->OnTurboHeadstartInput.Add([this] { HandleOnTurboHeadstart(); });
    }
    Helmet& board = *Helmet::Instance();
    connections_ += board.OnSwitchToHelmet.Add(
        [this](engine::GameObject* helmet, std::vector<Helmet::HelmAbility> abilities) { OnSwitchToHelmet(helmet, abilities); });
    connections_ += board.OnEndHelmet.Add([this] { OnSwitchToRunning(); });
    connections_ += board.OnJump.Add([this] { OnJump(); });
    connections_ += board.OnRun.Add([this] { OnRun(); });
    connections_ += Flypack::OnStart.Add([this](bool headStart) { OnSwitchToFlypack(headStart); });
    connections_ += Flypack::OnStop.Add([this] { FlypackOnStop(); });
    if (sprint_) {
        connections_ += sprint_->OnSprintStart.Add([this] { OnSprintStart(); });
        connections_ += sprint_->OnSprintEnd.Add([this] { OnSprintEnd(); });
    }
    connections_ += Tramcar::OnEnterTramcar.Add([this](engine::GameObject* cart) { return OnEnterTramcar(cart); });
    connections_ += Tramcar::OnExitTramcar.Add([this] { OnExitTramcar(); });
    if (revive_) {
        connections_ += revive_->OnRevive.Add([this] { OnRevive(); });
        connections_ += revive_->OnSwitchToRunning.Add([this] { OnSwitchToRunning(); });
    }
    connections_ += TrackPiece::onWillTurnNextSegment.Add(
        [this](TrackPiece* piece, int segment) { OnWillTurnNextSegment(piece, segment); });
    connections_ += TrackPiece::onDoTurnEnd.Add([this](TrackPiece* piece, int segment) { OnDoTurnEnd(piece, segment); });
    if (character_) {
        connections_ += character_->OnTurn.Add([this](bool left) { OnTurn(left); });
        connections_ += character_->OnSlope.Add([this](float x) { OnSlop(x); });
    }
}

bool CharacterRendering::BoardActive() const { return Helmet::Instance()->isActive; }

// Asks the attachment collection, while BoardActive reads the board's own flag. The handlers use
// both: in OnChangeTrack this one picks the clip row, and the flag decides speed and whether the
// board mirrors the runner.
bool CharacterRendering::BoardAttachmentActive() const {
    return game_ && game_->attachment && game_->attachment->IsActive(*Helmet::Instance());
}

void CharacterRendering::OnChangeTrack(int direction) {
    // A lane change during a roll leaves the roll (and the run queued after it) playing: the runner
    // stays down for the roll's whole length.
    if (isRolling) return;
    const bool right = direction == 1;
    const bool board = BoardAttachmentActive();
    // On a board, with the flypack or in a sprint the dodge and run clips play at speed 1; on foot
    // they are scaled by the game's speed.
    const bool ownSpeed = BoardActive() || (game_ && (game_->IsInFlypackMode() || game_->IsInSprintMode()));
    const bool jetpack = game_ && game_->IsInFlypackMode();
    // The side run outranks the board, and the board outranks plain running: a right dodge in a
    // side run with the board attached still gives DodgeInSideRun.
    const RunEvent event = game_ && game_->userSideAnimation ? RunEvent::DodgeInSideRun
                           : board ? (right ? RunEvent::DodgeRightWithBoard : RunEvent::DodgeLeftWithBoard)
                                   : (right ? RunEvent::DodgeRight : RunEvent::DodgeLeft);
    const RunEventClip& row = ClipsOf(event);
    if (character_ && character_->ControllerGrounded()) {
        // The dodge clip comes from the direction's list for all of these events; the row supplies
        // the fades and, in a side run, the list for the follow-up.
        const std::string d = Random(right ? ClipList::DODGE_RIGHT : ClipList::DODGE_LEFT);
        SetSpeed(d, ownSpeed ? 1.0f : game_ ? game_->NormalizedGameSpeed() : 1.0f);
        CrossFade(d, row.now.fade);
        if (jetpack && wingAnimation) wingAnimation->CrossFade(d, row.now.fade);
        if (BoardActive() && helmetAnimation) helmetAnimation->CrossFade(GetHelmetAnimationName(d), row.now.fade);
    }
    // In the air no run is queued, so the jump or hangtime clip is not followed by running legs
    // before the landing.
    if (character_ && character_->IsJumping) return;
    const std::string r = Random(ClipList::RUN);
    SetSpeed(r, ownSpeed || !game_ ? 1.0f : game_->RunNormalizedGameSpeed());
    if (game_ && game_->userSideAnimation) {
        // The wall side of the stretch decides the run after the dodge; no piece names one yet.
        if (character_ && character_->lTol) CrossFadeQueued(Random(row.then.list), row.then.fade);
        if (character_ && character_->rTor) CrossFadeQueued(Random(ClipList::RUN), row.then.fade);
    } else {
        CrossFadeQueued(r, row.then.fade);
    }
    // The wings and the board follow the queued run with fixed fades of their own, not the row's.
    if (jetpack && wingAnimation) wingAnimation->CrossFadeQueued(r, 0.4f);
    if (BoardActive() && helmetAnimation) helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(r), 0.02f);
}

void CharacterRendering::OnJump() {
    if (game_ && game_->isInMine) {
        if (tramcarRendering && characterAnimation) tramcarRendering->SetLeanAnimationClip(*characterAnimation, false);
        if (character_) character_->Slope(0);
    }
    // Entering a side run turned collision detection off; jumping off the wall has to turn it back
    // on, as rolling does in OnRoll.
    if (game_ && game_->isRunSide && character_ && character_->characterController)
        character_->characterController->SetDetectCollisions(true);
    // On a board the jump and its hangtime are drawn together as a pair. Both are stored, so
    // OnHangtime can later continue with the clip that belongs to this jump.
    if (BoardActive()) {
        std::tie(jumpAnimation, hangtimeAnimation) =
            Animations::GetRandomHoverJumps(animations.JUMP, animations.HANGTIME, random_);
    } else {
        jumpAnimation = Random(ClipList::JUMP);
    }
    const float fade = ClipsOf(RunEvent::Jump).now.fade;
    CrossFade(jumpAnimation, fade);
    if (BoardActive() && helmetAnimation) helmetAnimation->CrossFade(GetHelmetAnimationName(jumpAnimation), fade);
}

void CharacterRendering::OnLanding() {
    std::string r = Random(ClipList::RUN);
    if (game_) SetSpeed(r, game_->RunNormalizedGameSpeed());
    // A roll carried through the landing keeps playing. This reads the runner's own roll state,
    // not the isRolling flag of the rendering.
    if (character_ && character_->IsRolling) return;
    const bool grind = BoardActive() && character_ && character_->IsAboveGround();
    if (BoardActive()) {
        // The board's own landing (its grind's "_land" clip on a train roof) with the run queued after it,
        // mirrored on the board; the runner's landing below then takes over the runner.
        std::string landing;
        if (grind) {
            // Both names must come from a single draw: if the list gives "grindA", the landing is
            // "grindA_land" and "grindA" is queued after it. Since r is replaced, the runner's
            // queue at the end of the method also continues with the grind instead of the run.
            const std::string g = Random(ClipList::GRIND);
            landing = g + "_land";
            r = g;
        } else {
            landing = Random(ClipList::LAND);
        }
        CrossFade(landing, 0.1f);
        CrossFadeQueued(r, 0.2f);
        if (helmetAnimation) {
            helmetAnimation->CrossFade(GetHelmetAnimationName(landing), 0.1f);
            helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(r), 0.2f);
        }
    }
    const bool cart = Tramcar::IsActive(), hua = game_ && game_->isRunHua, side = game_ && game_->isRunSide;
    // The order of the tests is the priority. Off a cart, hua beats a side run, and both beat the
    // board: landing in hua with the board active gives LandingInHua. On a cart those two are
    // skipped, so the choice falls to grind, board or plain landing.
    const RunEvent event = !cart && hua    ? RunEvent::LandingInHua
                           : !cart && side ? RunEvent::LandingInSideRun
                           : grind         ? RunEvent::LandingGrind
                           : BoardActive() ? RunEvent::LandingOnBoard
                                           : RunEvent::Landing;
    const RunEventClip& row = ClipsOf(event);
    // The clip is drawn from LAND whatever the event; the row sets its fade. The row's own
    // follow-up list is used just for hua and the side run.
    CrossFade(Random(ClipList::LAND), row.now.fade);
    if (event == RunEvent::LandingInSideRun) {
        if (character_ && character_->lTol) CrossFadeQueued(Random(row.then.list), row.then.fade);
        if (character_ && character_->rTor) CrossFadeQueued(Random(ClipList::RUN), row.then.fade);
    } else if (event == RunEvent::LandingInHua) {
        CrossFadeQueued(Random(row.then.list), row.then.fade);
    } else {
        CrossFadeQueued(r, row.then.fade);
    }
}

void CharacterRendering::OnHangtime() {
    if (isRolling) return;
    // On a board the clip paired with the jump in OnJump is kept. Off the board, or when none has
    // been stored, a new one is drawn, which also replaces a name left over from an earlier board
    // jump.
    if (!(BoardActive() && !hangtimeAnimation.empty())) hangtimeAnimation = Random(ClipList::HANGTIME);
    const float fade = ClipsOf(RunEvent::Hangtime).now.fade;
    CrossFade(hangtimeAnimation, fade);
    if (helmetAnimation) helmetAnimation->CrossFade(GetHelmetAnimationName(hangtimeAnimation), fade);
}

void CharacterRendering::OnRoll() {
    if (game_ && game_->isInMine && tramcarRendering && characterAnimation)
        tramcarRendering->SetLeanAnimationClip(*characterAnimation, false);
    if (game_ && game_->isRunSide && character_ && character_->characterController)
        character_->characterController->SetDetectCollisions(true);
    // A roll started during a roll replaces it. The stopped routine never reaches its EndRollAnim,
    // so the runner's EndRoll is not called for it, and the new routine times the roll from its
    // own start.
    StopRoutine("Roll");
    StartRoutine(RollRoutine(Random(ClipList::ROLL)), "Roll");
}

// The clip name is taken by value because the routine lives on after OnRoll's temporary string is
// gone.
engine::Routine CharacterRendering::RollRoutine(std::string roll) {
    isRolling = true;
    const bool board = BoardActive();
    const RunEventClip& row =
        ClipsOf(board ? RunEvent::RollOnBoard : game_ && game_->isRunHua ? RunEvent::RollInHua : RunEvent::Roll);
    std::string r = Random(ClipList::RUN);
    if (game_) SetSpeed(r, game_->RunNormalizedGameSpeed());
    CrossFade(roll, row.now.fade);
    if (board) {
        CrossFadeQueued(r, row.then.fade);
        if (helmetAnimation) {
            helmetAnimation->CrossFade(GetHelmetAnimationName(roll), row.now.fade);
            helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(r), row.then.fade);
        }
    } else {
        // When the follow-up is a plain run, r is kept rather than drawn again, so the clip that
        // is queued is the one whose speed was set above.
        if (row.then.list != ClipList::RUN) r = Random(row.then.list);
        CrossFadeQueued(r, row.then.fade);
    }
    // The roll lasts its clip's length whatever else the model plays meanwhile (a crash, a revive):
    // what decides how long the runner stays down is the roll, not the clip on show.
    engine::AnimationState* state = characterAnimation ? characterAnimation->GetState(roll) : nullptr;
    // With a clip 0.8 seconds long started at 12.0, the roll ends on the first resume at or after
    // 12.8. If the clip has no state, rollDuration() gives the length instead.
    const double end = engine::Time::preciseTime() + (state ? state->length() : rollDuration());
    for (;;) {
        // Clearing isRolling from outside also ends the routine on its next resume. It then calls
        // EndRollAnim itself, so after HandleOnTurboHeadstart the runner's EndRoll can be called
        // twice for one roll and must accept that.
        if (engine::Time::preciseTime() >= end || !isRolling) {
            EndRollAnim();
            co_return;
        }
        co_yield 0;
    }
}

void CharacterRendering::EndRollAnim() {
    // Cleared before the runner is told, so a handler that runs during EndRoll already sees the
    // roll as over.
    isRolling = false;
    if (character_) character_->EndRoll();
}

// The checks run from the most specific to the most general: a bush, or one of two named
// colliders, trips the runner whatever side was hit; then comes the side stumble; what remains is
// sorted by the horizontal hit, and a centre hit also by the vertical one.
void CharacterRendering::OnStumble(int stumbleType, int horizontalHit, int verticalHit, const std::string& colliderName) {
    using T = Character::StumbleType;
    using H = Character::StumbleHorizontalHit;
    using V = Character::StumbleVerticalHit;
    if (!characterAnimation) return;
    engine::Animation& a = *characterAnimation;
    const auto type = static_cast<T>(stumbleType);
    const auto h = static_cast<H>(horizontalHit);
    const auto v = static_cast<V>(verticalHit);
    auto trip = [&] {
        const RunEventClip& row = ClipsOf(RunEvent::StumbleBush);
        a.CrossFade(Random(row.now.list), row.now.fade);
        a.CrossFadeQueued(Random(row.then.list), row.then.fade);
    };
    if (type == T::Bush || colliderName == "lightSignal" || colliderName == "powerbox") {
        trip();
        return;
    }
    if (type == T::Side) {
        const bool board = BoardAttachmentActive();
        const RunEventClip& row = ClipsOf(h == H::Center ? RunEvent::StumbleSideCenter : RunEvent::StumbleSide);
        // The stumble clip is held back on a board, with the flypack, in a spring jump, or when
        // the row names none. The follow-up below is judged separately: with the board attached
        // and no jump under way, no stumble shows, but the follow-up is still queued, with a 0.4
        // fade.
        if (!(board || (game_ && (game_->IsInFlypackMode() || game_->IsInSpringJumpMode()))) &&
            row.now.list != ClipList::None)
            a.CrossFade(Random(row.now.list), row.now.fade);
        if (!(character_ && character_->IsJumping)) a.CrossFadeQueued(Random(row.then.list), board ? 0.4f : row.then.fade);
        return;
    }
    switch (h) {
        case H::Left:
        case H::Right:
        case H::LeftCorner:
        case H::RightCorner: {
            const RunEventClip& row = ClipsOf(RunEvent::StumbleCorner);
            // A side or corner hit cuts straight to its clip without blending, so the row's fade
            // values play no part here.
            a.Play(Random(row.now.list));
            a.PlayQueued(Random(row.then.list));
            return;
        }
        case H::Center:
            if (v == V::Lower) {
                trip();
            } else {
                const RunEventClip& row = ClipsOf(RunEvent::StumbleCenter);
                a.CrossFade(Random(row.now.list), row.now.fade);
            }
            return;
    }
    // Reached just for a horizontal hit not listed above, since the listed cases all return.
    a.PlayQueued(Random(ClipList::RUN));
}

void CharacterRendering::OnDeath(int deathType, const std::string& colliderName) {
    using D = Character::DeathAnimationType;
    // The side-run flags are dropped first, before any return below. Left set, they would make
    // later dodges and landings choose side-run rows.
    if (game_) game_->isRunSide = game_->userSideAnimation = game_->checkSideFall = game_->isLeftSide =
                   game_->isRightSide = false;
    if (game_ && game_->isInMine && tramcarRendering && characterAnimation)
        tramcarRendering->SetLeanAnimationClip(*characterAnimation, false);
    RunEvent event;
    switch (static_cast<D>(deathType)) {
        case D::HitMoving:
            // A moving hit on a board is shown as a jump, not a death, and the runner is not
            // thrown back.
            if (BoardActive()) {
                OnJump();
                return;
            }
            Show(RunEvent::DeathHitMoving);
            if (character_) {
                const engine::Camera* camera = engine::Camera::main();
                // Without a main camera the runner's own position stands in, and the slide then
                // goes straight down, with x and z unchanged.
                const engine::Vec3 c = camera ? camera->transform().position() : character_->transform().position();
                StopRoutine("DeathSlide");
                StartRoutine(SlideFromHit(character_->transform().position(), c), "DeathSlide");
            }
            return;
        case D::Trigger:
            // The collider's name tells the trigger deaths apart. An unlisted name shows nothing,
            // though the flags above have been cleared by then.
            if (colliderName == "fall")
                event = RunEvent::DeathFall;
            else if (colliderName == "fallIntoWater")
                event = RunEvent::DeathFallIntoWater;
            else if (colliderName == "fallInMine")
                event = RunEvent::DeathFallInMine;
            else if (colliderName == "fire")
                event = RunEvent::DeathFire;
            else
                return;
            break;
        case D::One: event = RunEvent::DeathOne; break;
        case D::Two: event = RunEvent::DeathTwo; break;
        case D::Three: event = RunEvent::DeathThree; break;
        default: return;
    }
    // Paths that leave event unset have returned by now, so it holds a value here. A new case must
    // set it or return too.
    Show(event);
}

engine::Routine CharacterRendering::SlideFromHit(engine::Vec3 from, engine::Vec3 camera) {
    // Thrown back by the train towards the camera's line, a little below it, for half a second.
    const engine::Vec3 to(camera.x, camera.y - 33, from.z);
    co_await myTween::To(0.5f, [this, from, to](float t) {
        if (character_) character_->transform().SetPosition(glm::mix(from, to, t));
    });
}

void CharacterRendering::OnRunHua(bool isEnter) {
    Show(isEnter ? RunEvent::RunHuaEnter : RunEvent::RunHuaExit);
    if (isEnter) {
        if (huaParticle) huaParticle->Play();
    } else {
        // Only the exit writes isRunHua here; entering leaves it alone. OnLanding and RollRoutine
        // read it to pick their rows, so a flag left set would keep the hua clips going after the
        // stretch.
        if (game_) game_->isRunHua = false;
        if (huaParticle) huaParticle->Stop();
    }
}

void CharacterRendering::OnRunSide(bool isEnter, int directionNum) {
    engine::CharacterController* controller = character_ ? character_->characterController : nullptr;
    if (isEnter) {
        // On entry 1 means the right wall and -1 the left; other values change nothing. On exit
        // the number is not read, and both sides are cleared.
        if (directionNum != 1 && directionNum != -1) return;
        if (game_) (directionNum == 1 ? game_->isRightSide : game_->isLeftSide) = true;
        Show(directionNum == 1 ? RunEvent::RunSideEnterRight : RunEvent::RunSideEnterLeft);
        // Detection stays off along the wall until the exit, a jump or a roll turns it on again.
        if (controller) controller->SetDetectCollisions(false);
        return;
    }
    if (game_) game_->isLeftSide = game_->isRightSide = game_->isRunSide = false;
    Show(RunEvent::RunSideExit);
    if (game_) game_->userSideAnimation = false;
    // A sprint still going when the side run ends keeps this exit from turning detection back on.
    if (controller && !(game_ && game_->IsInSprintMode())) controller->SetDetectCollisions(true);
}

void CharacterRendering::OnIntroRun() {
    if (characterModel_) characterModel_->transform().SetLocalPosition({0, 0, 0});
    Stop();
    // The switch to running comes before the intro clips, so the intro is the last crossfade asked
    // for and the run is queued behind it.
    OnSwitchToRunning();
    if (!characterAnimation) return;
    const RunEventClip& row = ClipsOf(RunEvent::IntroRun);
    characterAnimation->CrossFade(Random(row.now.list), row.now.fade);
    characterAnimation->CrossFadeQueued(Random(row.then.list), row.then.fade);
}

void CharacterRendering::OnRun() {
    // The board can raise its run event while the runner is off the ground or down; the jump, fall
    // or roll on show then keeps playing.
    if (character_ && (character_->IsFalling || character_->IsJumping || character_->IsRolling)) return;
    const std::string r = Random(ClipList::RUN);
    if (game_) SetSpeed(r, game_->RunNormalizedGameSpeed());
    if (character_ && character_->ControllerGrounded()) {
        CrossFade(r, ClipsOf(RunEvent::BoardRun).now.fade);
        if (helmetAnimation) helmetAnimation->CrossFade(GetHelmetAnimationName(r), 0.3f);
    }
}

void CharacterRendering::OnRevive() {
    // Every routine of the rendering ends here (roll, flash, the slide after a hit), so what they hold
    // must end with them: the roll flag, and the flash with its overlay.
    StopAllRoutines();
    isRolling = false;
    if (isFlashing) OnSprintEnd();
    // Everything is stopped and the run is played outright, with no blend from the crash pose. Its
    // speed is put back to 1, not the game's factor; later handlers such as OnLanding scale the
    // run clip they draw again.
    Stop();
    const std::string r = Random(ClipList::RUN);
    Play(r);
    SetSpeed(r, 1);
}

void CharacterRendering::OnTurn(bool turnLeft) {
    if (!characterAnimation) return;
    const RunEventClip& row = ClipsOf(turnLeft ? RunEvent::TurnLeft : RunEvent::TurnRight);
    characterAnimation->CrossFade(Random(row.now.list), row.now.fade);
    characterAnimation->CrossFadeQueued(Random(row.then.list), row.then.fade);
}

void CharacterRendering::OnWillTurnNextSegment(TrackPiece* piece, int) {
    if (!piece || piece->IsSquare() || !character_) return;
    int side = 0;  // -1 left, +1 right
    if (piece->IsJunction())
        side = character_->TrackIndex() == 2 ? 1 : character_->TrackIndex() == 0 ? -1 : 0;
    else
        side = piece->IsTurnRight() ? 1 : piece->IsTurnLeft() ? -1 : 0;
    if (side == 0) return;
    // Exactly one of the two flags ends up set. They are written before the animation check, so
    // the runner still learns of the coming turn when there is nothing to animate.
    character_->DoTurnRightNextSegment = side > 0;
    character_->DoTurnLeftNextSegment = side < 0;
    if (!characterAnimation) return;
    const RunEventClip& row = ClipsOf(side > 0 ? RunEvent::WillTurnRight : RunEvent::WillTurnLeft);
    characterAnimation->CrossFade(Random(row.now.list), row.now.fade);
}

void CharacterRendering::OnDoTurnEnd(TrackPiece* piece, int) {
    // Square pieces are passed over here as they are in OnWillTurnNextSegment, so a piece that got
    // no turn clip gets no turn-end clip either.
    if (!piece || piece->IsSquare() || !characterAnimation) return;
    const RunEventClip& row = ClipsOf(RunEvent::TurnEnd);
    characterAnimation->CrossFade(Random(row.now.list), row.now.fade);
}

void CharacterRendering::OnStageMenuSequence() {
    // Turns the animated model back to no local rotation, so a lean or turn left from the run does
    // not show in the menu.
    if (characterAnimation) characterAnimation->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    if (isFlashing) OnSprintEnd();
}

void CharacterRendering::HandleOnTurboHeadstart() {
    // Ends the roll at once for both the rendering and the runner. The routine is not stopped
    // here; it sees the cleared flag and finishes by itself.
    if (isRolling) EndRollAnim();
}

void CharacterRendering::ChangeToSingleChain(bool isChain) {
    Show(isChain ? RunEvent::SingleChain : RunEvent::SingleChainOff);
}

}  // namespace game
