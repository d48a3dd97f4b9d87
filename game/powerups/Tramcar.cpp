#include "game/powerups/Tramcar.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/RideLooks.h"
#include "game/powerups/WornLooks.h"
#include "game/presentation/CharacterModel.h"
#include "game/profile/Layers.h"
#include "game/profile/Utils.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/OnTriggerObject.h"
#include "game/run/Running.h"
#include "game/track/Track.h"
#include "game/track/TrackObject.h"
#include "game/track/TrackPiece.h"

namespace game {

namespace {

const engine::Vec3 kParked{0, 1000, 0};
/// Seconds of running kept clear once the runner is in the cart and has the controls again.
constexpr float kRoomAfterBoarding = 0.25f;
/// The steering offset's glide to the middle lane: one lane in 0.5 s.
constexpr float kLaneGlide = 30 / 0.5f;

float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

engine::Collider* CartCapsule(const Character& runner) {
    return runner.tramcarCollider ? runner.tramcarCollider->GetComponent<engine::Collider>() : nullptr;
}

/// While the player's input is off, a square corner announced ahead is taken for the runner the way the
/// corner turns (a fork to the right), as a swipe would: otherwise it would run off the road there.
void TakeAnnouncedCorner(Game* game, Character& runner) {
    Running* running = game ? game->GetRunning() : nullptr;
    TrackPiece* piece = runner.currentTrackPiece;
    if (!running || game->GetCharacterState() != running || !running->willTurnNextSegment || !piece || !piece->IsSquare())
        return;
    running->HandleSwipe(piece->IsTurnLeft() && !piece->IsJunction() ? SwipeDir::Left : SwipeDir::Right);
}

}  // namespace

Tramcar* Tramcar::instance_ = nullptr;

Tramcar* Tramcar::Instance() {
    if (!instance_) instance_ = Utils::FindObject<Tramcar>();
    return instance_;
}

void Tramcar::Awake() {
    instance_ = this;
    if (!engine::Templates::Exists(rides::kCartTemplate)) rides::RegisterTemplates();
    if (engine::GameObject* cart = engine::Templates::Instantiate(rides::kCartTemplate)) {
        currentTramcar = &cart->transform();
        currentTramcar->SetPosition(kParked);
        currentTramcar->SetEulerAngles({0, 90, 0});
        cart->SetActive(false);
    }
}

void Tramcar::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    active = false;
}

bool Tramcar::OnTrack() {
    if (active) return true;
    // The scene's ride once it is awake; none yet (or a scene without rides): no cart anywhere.
    const Tramcar* t = instance_;
    return t && t->currentTramcar && t->currentTramcar->gameObject().activeSelf() &&
           t->currentTramcar->position().y < kParked.y - 1;
}

void Tramcar::SetTramcarDeActive() {
    if (Tramcar* t = Instance(); t && t->currentTramcar) t->currentTramcar->gameObject().SetActive(false);
}

void Tramcar::SetTramcarActive(engine::Transform& spot) {
    if (!currentTramcar) return;
    currentTramcar->SetPosition(spot.position());
    currentTramcar->SetRotation(spot.rotation() * engine::Transform::QuatFromEuler({0, 90, 0}));
    currentTramcar->gameObject().SetActive(true);
}

void Tramcar::Reset() {
    isActive = false;
    active = false;
    // A ride dropped on its way to the cart (a new run or the menu resets the power-ups) gives the input
    // back: otherwise the player could never jump, roll or steer again.
    if (holdsInput_) {
        holdsInput_ = false;
        if (Game* game = Game::Instance()) game->HandlePause(false);
    }
}

engine::Routine Tramcar::Begin() {
    worn::Loop(LoopType::tramcar, true);
    isActive = active = true;
    isPaused = false;
    stop = NONE;
    SetEnabled(true);
    Game* game = Game::Instance();
    Character* runner = Character::Instance();
    if (game) game->HandlePause(true);
    holdsInput_ = game != nullptr;
    // The player cannot jump, roll or steer on the way to the cart: nothing may stand in that way.
    if (Track* track = Track::Instance(); track && runner && currentTramcar)
        track->LayEmptyPieces(runner->z, glm::distance(currentTramcar->position(), runner->transform().position()) + 20);
    worn::LogStart(*this, approachTimeout);

    // Steering, running up and the boarding wait share one deadline: the player's input is off meanwhile
    // and must come back even when the cart is never reached (a branch not taken, a cart dropped behind).
    const float deadline = engine::Time::time() + approachTimeout;
    auto late = [&] { return engine::Time::time() >= deadline; };

    // To the middle lane: the lane index by the lane change of 0.5 s, and the steering offset (where the
    // runner is seen) gliding there at the same pace; the tilt is not followed meanwhile.
    if (runner) {
        engine::Routine toMiddle;
        if (!runner->isCharacterInMidTrack()) toMiddle = runner->ChangeTrackForCar(0.5f);
        float offset = runner->NextCharPos.x;
        while (stop == NONE && !late()) {
            const bool moving = toMiddle.Step();
            offset = MoveTowards(offset, 0, kLaneGlide * engine::Time::deltaTime());
            runner->NextCharPos.x = offset;
            TakeAnnouncedCorner(game, *runner);
            if (!moving && offset == 0 && runner->isCharacterInMidTrack()) break;
            co_yield 0;
        }
    }
    if (runner && currentTramcar) {
        for (;;) {
            runner->NextCharPos.x = 0;
            TakeAnnouncedCorner(game, *runner);
            const float d = glm::distance(currentTramcar->position(), runner->transform().position());
            const float reach = (game ? game->currentSpeed : 0.0f) * engine::Time::deltaTime() * 2;
            if (d <= reach || stop != NONE || late()) break;
            co_yield 0;
        }
    }
    if (stop == NONE && !late()) {
        float wait = 0;
        if (!OnEnterTramcar.Empty())
            if (const auto answer = OnEnterTramcar.Raise(currentTramcar ? &currentTramcar->gameObject() : nullptr)) wait = *answer;
        if (wait > 0) {
            // The runner runs on past the cart while climbing in, the input still off: that stretch, and a
            // moment to act once in, is cleared as the way to the cart was.
            if (Track* track = Track::Instance(); track && runner && game)
                track->LayEmptyPieces(runner->z, (wait + kRoomAfterBoarding) * game->currentSpeed + 20);
            const float until = engine::Time::time() + wait;
            while (engine::Time::time() < until && stop == NONE && !late()) {
                if (runner) {
                    runner->NextCharPos.x = 0;
                    TakeAnnouncedCorner(game, *runner);
                }
                co_yield 0;
            }
        }
    }
    if (late() && stop == NONE) worn::Log(*this, "the cart was not reached in time: the runner boards where it is");

    // Boarding.
    if (game) game->HandlePause(false);
    holdsInput_ = false;
    CharacterModel* model = worn::Model();
    if (currentTramcar && model && model->BoneTramcar()) {
        currentTramcar->gameObject().SetActive(true);
        currentTramcar->SetParent(model->BoneTramcar(), false);
        currentTramcar->SetLocalPosition({0, 0, 0});
        currentTramcar->SetLocalEulerAngles({0, 90, 0});
    }
    if (runner) {
        runner->SetColliderEnabled(false);
        if (engine::Collider* cart = CartCapsule(*runner)) {
            // What the runner collects meets the collecting layer only.
            if (Layers::Instance().Collector >= 0) cart->gameObject().SetLayer(Layers::Instance().Collector);
            cart->SetEnabled(true);
        }
    }

    if (stop == NONE) worn::Log(*this, "the runner is in the cart");
    while (stop == NONE) co_yield 0;
    Exit(runner);
}

void Tramcar::Exit(Character* runner) {
    isActive = active = false;
    SetEnabled(false);
    worn::Loop(LoopType::tramcar, false);
    if (runner && runner->characterRoot) runner->characterRoot->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    if (currentTramcar) {
        currentTramcar->SetParent(nullptr, false);
        currentTramcar->SetPosition(kParked);
    }
    if (runner) {
        if (engine::Collider* cart = CartCapsule(*runner)) cart->SetEnabled(false);
        runner->SetColliderEnabled(true);
        runner->canJump = true;
    }
    if (stop == STOP_NO_EFFECTS) {
        SetTramcarDeActive();
    } else {
        worn::PlayOnce(exitClip);
        OnExitTramcar.Raise();
    }
    worn::LogEnd(*this, stop);
}

// ---- the cart trigger ----

void TramcarPickup::Awake() {
    if (!trigger) trigger = GetComponent<engine::BoxCollider>();
    TrackObject& t = TrackObject::On(gameObject());
    connections_ += t.OnActivate.Add([this] { OnActivate(); });
    connections_ += t.OnDeactivate.Add([this] { canPickup = false; });
}

void TramcarPickup::OnDestroy() { connections_.Clear(); }

void TramcarPickup::OnActivate() {
    const Game* game = Game::Instance();
    const Character* runner = Character::Instance();
    if (trigger) {
        trigger->SetEnabled(true);
        const float jump = runner && game ? runner->JumpLength(game->currentSpeed, runner->jumpHeightNormal) : 0.0f;
        engine::Vec3 c = trigger->center();
        c.z = -20 - jump;
        trigger->SetCenter(c);
    }
    canPickup = true;
    if (!Tramcar::IsActive())
        if (Tramcar* ride = Tramcar::Instance()) ride->SetTramcarActive(transform());
}

void TramcarPickup::NotifyTake() {
    if (!canPickup) return;
    if (trigger) trigger->SetEnabled(false);
    Tramcar* ride = Tramcar::Instance();
    Game* game = Game::Instance();
    if (ride && Tramcar::IsActive())
        ride->stop = CharacterAttachment::STOP;
    else if (ride && game && game->Attachment())
        game->Attachment()->Add(*ride);
    canPickup = false;
}

}  // namespace game
