/*
 * Drives the runner on foot through an endless coroutine that does one frame per turn: speed,
 * controls, gravity, movement, camera, then distance bookkeeping. Track events open and close a
 * window in which a sideways swipe counts as a turn, and the handlers pass other input on to the
 * character. The run position is shared state: landings set it to ground or gear, the loop sets it
 * to air, and the distance count sorts by it.
 */
#include "game/run/Running.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/Helmet.h"
#include "game/presentation/CharacterRendering.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Utils.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/GameStats.h"
#include "game/track/TrackPiece.h"

namespace game {

Running* Running::instance = nullptr;


Running* Running::Instance() {
    // Searches only while no instance is known, so a caller that comes before Awake can still get
    // one.
    if (!instance) instance = Utils::FindObject<Running>();
    return instance;
}

void Running::Awake() {
    instance = this;
    game = Game::Instance();
    character = Character::Instance();
    characterRendering = CharacterRendering::Instance();
    if (character) {
        characterTransform = &character->transform();
        characterController = character->characterController;
    }
    characterCamera = GameCamera::Instance();
    if (characterCamera) characterCameraTransform = &characterCamera->transform();
    // The handlers capture this, so their connections are kept and cleared in OnDestroy; otherwise
    // the static track events could call a destroyed object.
    connections_ += TrackPiece::onWillTurnNextSegment.Add([this](TrackPiece* tp, int s) { OnWillTurnNextSegment(tp, s); });
    connections_ += TrackPiece::onDoTurnEnd.Add([this](TrackPiece* tp, int s) { OnDoTurnEnd(tp, s); });
    if (character) {
        connections_ += character->OnStumble.Add([] {});
        connections_ += character->OnLanding.Add([this](engine::Transform& t) { UpdateGroundTag(t); });
    }
}

void Running::OnDestroy() {
    connections_.Clear();
    // Another instance may have taken the slot since, and that one must stay.
    if (instance == this) instance = nullptr;
}

void Running::OnWillTurnNextSegment(TrackPiece* tp, int) {
    if (tp && tp->IsSquare()) willTurnNextSegment = true;
}

void Running::OnDoTurnEnd(TrackPiece* tp, int) {
    if (tp && tp->IsSquare()) willTurnNextSegment = false;
}

void Running::HandleSwipe(SwipeDir dir) {
    if (!character || !game) return;
    switch (dir) {
        case SwipeDir::Up: character->Jump(); break;
        case SwipeDir::Down: character->Roll(); break;
        case SwipeDir::Left:
            // A turn uses up the window, so a second swipe does nothing until another square piece
            // opens it. The two direction flags are kept exclusive and are set before the turn is
            // started.
            if (willTurnNextSegment) {
                character->DoTurnLeftNextSegment = true;
                character->DoTurnRightNextSegment = false;
                willTurnNextSegment = false;
                character->doTurnLeft();
            }
            break;
        case SwipeDir::Right:
            if (willTurnNextSegment) {
                character->DoTurnRightNextSegment = true;
                character->DoTurnLeftNextSegment = false;
                willTurnNextSegment = false;
                character->doTurnRight();
            }
            break;
        // Length divided by speed gives the time for the lane change, so it covers the same
        // stretch of track at any speed: 30 at speed 60 takes 0.5, at speed 120 it takes 0.25.
        case SwipeDir::LeftLean: character->ChangeTrack(-1, characterChangeTrackLength / game->currentSpeed); break;
        case SwipeDir::RightLean: character->ChangeTrack(1, characterChangeTrackLength / game->currentSpeed); break;
        case SwipeDir::NotLean: character->NotLean(); break;
        case SwipeDir::None: break;
    }
}

void Running::HandleCriticalHit(DieType type) {
    if (type != DieType::FixedPoint && characterCamera) characterCamera->Shake(0.15f, 0.3f, 1, 0);
    // Closes the turn window, so one that was open at the crash does not carry over.
    willTurnNextSegment = false;
    if (game) game->Die();
}

void Running::HandleDoubleTap() {
    if (!game || !game->attachment) return;
    Helmet* helmet = Helmet::Instance();
    if (!helmet) return;
    // Needs a helmet in stock and none active, so tapping again while one is worn adds nothing.
    if (PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet) > 0 && !game->attachment->IsActive(*helmet))
        game->attachment->Add(*helmet);
}

void Running::HandleSlope(const engine::Vec3& acceleration) {
    if (!character || !character->IsInTramcar()) return;
    const float x = acceleration.x;
    // Multiplying x by its own size squares the tilt but keeps its sign, so slight tilts count for
    // little; the minus reverses the direction. With a sensitivity of 4, x = 0.25 gives -0.25 and
    // x = 0.5 gives -1, where the clamp begins to hold.
    float v = -(x * std::abs(x) * xSensitivity);
    character->Slope(std::clamp(v, -1.0f, 1.0f));
}

void Running::UpdateGroundTag(engine::Transform&) {
    if (!character) return;
    // Without a tag below, the position stays as it was; a tag other than "Ground" counts as gear.
    if (auto tag = character->GroundTagBelow()) currentRunPosition = *tag == "Ground" ? RunPositions::ground : RunPositions::gear;
}

void Running::CountDistance() {
    GameStats& s = GameStats::Instance();
    // Game and character are used unchecked here, because Begin returns early when either is null.
    const float d = game->currentSpeed * engine::Time::deltaTime();
    // Distance in the air goes to its own total only, not to a lane or a surface.
    if (currentRunPosition == RunPositions::air) {
        s.metersFly += d;
        return;
    }
    switch (character->trackIndex) {
        case 0: s.metersRunLeftTrack += d; break;
        case 1: s.metersRunCenterTrack += d; break;
        case 2: s.metersRunRightTrack += d; break;
        default: break;
    }
    if (currentRunPosition == RunPositions::ground)
        s.metersRunGround += d;
    else
        s.metersRunUpside += d;
}

engine::Routine Running::Begin() {
    if (!character || !game) co_return;
    character->SetColliderEnabled(true);
    if (characterCamera) characterCamera->SetEnabled(true);
    engine::Transform* root = character->characterRoot ? character->characterRoot : characterTransform;
    root->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    character->lastGroundedY = characterTransform->position().y;
    character->MoveController({0, -2, 0});
    // Read again after the push down by 2, so the height test uses the position the controller
    // ended in.
    const float y = characterTransform->position().y;
    transitionFromHeight = y > 70 && y < 125;
    // Coming off the pogostick counts as a transition from height at any y; otherwise only heights
    // strictly between 70 and 125 do.
    if (transitionFromPogostick) {
        transitionFromHeight = true;
        if (characterCamera) characterCamera->BetweenReset();
    } else if (transitionFromHeight) {
        if (characterCamera) characterCamera->BetweenReset();
    }

    for (;;) {
        game->currentSpeed = game->currentLevelSpeed;
        game->HandleControls();
        character->ApplyGravity();
        character->MoveForwardMixture();
        if (characterCamera) characterCamera->OnLateUpdate(false);
        // The transition ends at the first contact with the ground. During an air jump the
        // controller's own ground contact is enough.
        if (transitionFromHeight &&
            (character->IsGrounded.Value() || (character->inAirJump && character->ControllerGrounded()))) {
            transitionFromPogostick = false;
            transitionFromHeight = false;
        }
        character->CheckInAirJump();
        game->UpdateMeters();
        // Only air is set here; the way back to ground or gear is the landing handler. This has to
        // precede CountDistance, which files the frame's distance under this position.
        if (!character->ControllerGrounded()) currentRunPosition = RunPositions::air;
        CountDistance();
        // Waits for the next frame. The loop has no exit of its own, so it runs until the routine
        // is stopped from outside.
        co_yield 0;
    }
}

}  // namespace game
