/*
 * Runs the worn coin magnet and the flight of the coins it catches. Begin brackets a wait on the
 * power-up's timer with Before, which turns on looks, sound and trigger, and After, which turns
 * them off. While the trigger is on, its enter event leads to CoinTriggerHit, which filters the
 * contact and starts a separate Pull routine for the coin. Pulls are not tied to the wait in
 * Begin, and After does not stop those already under way.
 */
#include "game/powerups/CoinMagnet.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/WornLooks.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRenderingEffects.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/Utils.h"
#include "game/profile/myTween.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/run/OnTriggerObject.h"
#include "game/track/Coin.h"

namespace game {

CoinMagnet* CoinMagnet::instance_ = nullptr;

CoinMagnet* CoinMagnet::Instance() {
    if (!instance_) instance_ = Utils::FindObject<CoinMagnet>();
    return instance_;
}

void CoinMagnet::Awake() {
    instance_ = this;
    coinMagnetCollider = GetComponent<OnTriggerObject>();
    // The trigger stays off until Before turns it on, so coins are not pulled without the
    // power-up.
    EnableTrigger(false);
}

void CoinMagnet::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying another magnet leaves the
    // current one reachable.
    if (instance_ == this) instance_ = nullptr;
}

void CoinMagnet::EnableTrigger(bool on) {
    if (!coinMagnetCollider) return;
    if (auto* c = coinMagnetCollider->GetComponent<engine::Collider>()) c->SetEnabled(on);
}

// Must run before the loop in Begin, which reads the Powerup registered here. A stop request left
// from an earlier run is also cleared here, or the loop would end at once.
void CoinMagnet::Before() {
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(PropType::coinmagnet);
    isPaused = false;
    worn::Loop(LoopType::magnet, true);
    if (CharacterRenderingEffects* fx = worn::Effects()) fx->PlayMagent(true);
    if (CharacterModel* model = worn::Model()) worn::Show(model->meshCoinMagnet, true);
    if (coinMagnetCollider) {
        hit_ = coinMagnetCollider->OnEnter.Add([this](engine::Collider& c) { CoinTriggerHit(c); });
        EnableTrigger(true);
    }
    isActive = true;
    stop = NONE;
    worn::LogStart(*this, Powerup->timeLeft);
}

void CoinMagnet::After() {
    EnableTrigger(false);
    hit_.Reset();
    isActive = false;
    if (CharacterRenderingEffects* fx = worn::Effects()) fx->PlayMagent(false);
    if (CharacterModel* model = worn::Model()) worn::Show(model->meshCoinMagnet, false);
    worn::Loop(LoopType::magnet, false);
    // The power-down sound marks a timer that ran out; a magnet stopped with time left ends
    // without it.
    if (Powerup && Powerup->timeLeft <= 0) {
        if (powerDownSound.Clip.empty()) powerDownSound = SoundCatalogue::Info("powerdown");
        worn::PlayOnce(powerDownSound);
    }
    worn::LogEnd(*this, stop);
}

engine::Routine CoinMagnet::Begin() {
    Before();
    while (Powerup->timeLeft > 0 && stop == NONE) co_yield 0;
    After();
}

// Zero belongs to the middle band and 70 to the upper one: a runner at 10 pulls a coin at 0, but a
// runner at 75 does not pull one at 69.
bool CoinMagnet::SameHeightBand(float runnerY, float coinY) {
    if (runnerY >= 70 || coinY >= 70) return runnerY >= 70 && coinY >= 70;
    return (runnerY >= 0) == (coinY >= 0);
}

// The pull speeds up in proportion to the run: with pullSpeed 150 and the run at twice its minimum
// speed, a distance of 75 takes 75 / 300 = 0.25 seconds. Without a game or with a speed that is
// not positive, the ratio falls back to 1, which also avoids a division by zero.
float CoinMagnet::PullDuration(float distance) const {
    const Game* game = Game::Instance();
    const float ratio = game && game->speed.min > 0 && game->currentSpeed > 0 ? game->currentSpeed / game->speed.min : 1.0f;
    return distance / (pullSpeed * ratio);
}

void CoinMagnet::CoinTriggerHit(engine::Collider& collider) {
    Coin* coin = collider.gameObject().GetComponent<Coin>();
    if (!coin || !coin->canPickup) return;
    if (!character_) character_ = Character::Instance();
    if (!character_) return;
    if (!SameHeightBand(character_->transform().position().y, coin->transform().position().y)) return;
    // The runner's own contact must not take it a second time.
    collider.SetEnabled(false);
    StartRoutine(Pull(*coin));
}

engine::Vec3 CoinMagnet::PullTarget() const {
    if (CharacterModel* model = worn::Model(); model && model->meshCoinMagnet)
        return model->meshCoinMagnet->transform().position();
    return transform().position();
}

engine::Routine CoinMagnet::Pull(Coin& coin) {
    engine::Transform& t = coin.transform();
    const engine::Vec3 start = t.position();
    const float duration = PullDuration(glm::length(start - (character_ ? character_->transform().position() : start)));
    bool dropped = false;
    // The callback refers to locals of this routine, so the routine has to stay alive until the
    // tween is done; awaiting it below ensures that.
    myTween::Callback step = [&, start](float v) {
        // A coin whose piece was dropped (or laid again) meanwhile is left where it is.
        if (dropped || !coin.canPickup) {
            dropped = true;
            return;
        }
        // Squaring v makes the coin start slowly and speed up: at v = 0.5 it has covered a quarter
        // of the way. The target is read again at each step, so the coin follows a moving runner.
        t.SetPosition(glm::mix(start, PullTarget(), v * v));
    };
    engine::Routine tween = myTween::To(duration, std::move(step));
    co_await std::move(tween);
    // The coin is checked again after the flight, so one that was dropped or taken on the way is
    // not counted.
    if (dropped || !coin.canPickup || !character_) co_return;
    character_->NotifyPickup(&coin);
    GameStats& stats = GameStats::Instance();
    stats.SetCoinsCoinMagnet(stats.coinsCoinMagnet() + 1);
    ++pulledTotal;
}

}  // namespace game
