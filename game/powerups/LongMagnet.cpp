/*
 * Collects coins and other pickups from a distance through a large trigger that is on only while
 * longMagnetSuction holds true. A change of that value connects or disconnects CoinHit together
 * with the collider. CoinHit passes other pickups to the runner at once, while a coin goes through
 * the Pull routine and arrives after a delay.
 */
#include "game/powerups/LongMagnet.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/HelmetManager.h"
#include "game/powerups/IPickup.h"
#include "game/profile/Utils.h"
#include "game/profile/myTween.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/OnTriggerObject.h"
#include "game/track/Coin.h"

namespace game {

LongMagnet* LongMagnet::instance_ = nullptr;

LongMagnet* LongMagnet::Instance() {
    // A failed search is not remembered, so the next call looks again.
    if (!instance_) instance_ = Utils::FindObject<LongMagnet>();
    return instance_;
}

void LongMagnet::Awake() {
    instance_ = this;
    coinMagnetCollider = GetComponent<OnTriggerObject>();
    // The trigger starts switched off, as nothing has asked for suction yet.
    if (coinMagnetCollider)
        if (auto* c = coinMagnetCollider->GetComponent<engine::Collider>()) c->SetEnabled(false);
}

void LongMagnet::Start() {
    character_ = Character::Instance();
    if (Game* game = Game::Instance()) connections_ += game->IsInGame.OnChange.Add([this](bool v) { DelegteInGameOne(v); });
    connections_ += longMagnetSuction.OnChange.Add([this](bool v) { DelegteInGameTwo(v); });
}

void LongMagnet::OnDestroy() {
    connections_.Clear();
    hit_.Reset();
    if (instance_ == this) instance_ = nullptr;
}

bool LongMagnet::ShouldBeActive() {
    return Helmet::Instance()->isActive && HelmetManager::CurrentlyEquippedHelmet() == Helmets::HelmType::gliderhelm;
}

void LongMagnet::DelegteInGameOne(bool value) {
    // Entering a run drops requests left over from before it.
    if (value) longMagnetSuction.Clear();
}

void LongMagnet::DelegteInGameTwo(bool value) {
    if (!coinMagnetCollider) return;
    auto* collider = coinMagnetCollider->GetComponent<engine::Collider>();
    if (value) {
        // Connected before the collider is enabled, so no early contact is missed; switching off
        // goes in the reverse order.
        hit_ = coinMagnetCollider->OnEnter.Add([this](engine::Collider& c) { CoinHit(c); });
        if (collider) collider->SetEnabled(true);
    } else {
        if (collider) collider->SetEnabled(false);
        hit_.Reset();
    }
}

// Half the normalized speed doubles the time for the same distance. A speed of zero or less gives
// no delay instead of a division by zero.
float LongMagnet::PullDuration(float distance) const {
    const Game* game = Game::Instance();
    const float normalized = game ? game->NormalizedGameSpeed() : 1.0f;
    return normalized > 0 ? distance / (pullSpeed * normalized) : 0.0f;
}

void LongMagnet::CoinHit(engine::Collider& collider) {
    const Game* game = Game::Instance();
    // While the jetpack flies, contacts are ignored and the coin's collider stays on.
    if (game && game->IsInFlypackMode()) return;
    engine::GameObject& o = collider.gameObject();
    if (Coin* coin = o.GetComponent<Coin>()) {
        if (!coin->canPickup) return;
        // The runner's own contact must not take it a second time.
        collider.SetEnabled(false);
        StartRoutine(Pull(*coin));
        return;
    }
    if (IPickup* pickup = o.GetComponentInChildren<IPickup>(true)) {
        if (!character_) character_ = Character::Instance();
        if (character_) character_->NotifyPickup(pickup);
    }
}

engine::Routine LongMagnet::Pull(Coin& coin) {
    if (!character_) character_ = Character::Instance();
    const engine::Vec3 from = coin.PivotTransform() ? coin.PivotTransform()->position() : coin.transform().position();
    // The distance is measured once, so the runner's movement during the wait does not change the
    // delay. Without a runner it is zero.
    const engine::Vec3 to = character_ ? character_->transform().position() : from;
    // The coin waits where it is for the time its distance takes; then it is collected as any coin.
    co_await myTween::To(PullDuration(glm::length(from - to)), [](float) {});
    // The coin may have been taken or dropped during the wait, so the flag is tested again;
    // otherwise it could be collected twice.
    if (!coin.canPickup || !character_) co_return;
    character_->NotifyPickup(&coin);
    ++collectedTotal;
}

}  // namespace game
