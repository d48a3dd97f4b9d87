/*
 * Slides a coin group along its anchor's forward axis in step with the runner's approach.
 * Activation lists the group and starts its updates, and deactivation undoes both. Updates derive
 * the position from the runner's distance until autopilot is set, after which the group advances
 * by frame time.
 */
#include "game/track/MovingCoin.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/track/TrackObject.h"

namespace game {

std::vector<MovingCoin*> MovingCoin::activecoins;

void MovingCoin::Awake() {
    originePos = transform().localPosition();
    game = engine::Scene::Current().FindObjectOfType<Game>(true);
    if (game) {
        if (transform().childCount() == 0) {
            engine::Log::Error("No coin child", &gameObject());
        } else {
            coin = transform().GetChild(0);
            // Parked far below the anchor until the first activation places it.
            coin->SetLocalPosition({0, -200, 0});
        }
        TrackObject& hooks = TrackObject::On(gameObject());
        hooks.OnActivate.AddForever([this] { OnActivate(); });
        hooks.OnDeactivate.AddForever([this] { OnDeactivate(); });
    }
    SetEnabled(false);
}

// The shared list holds raw pointers, so a destroyed group has to leave it.
void MovingCoin::OnDestroy() { std::erase(activecoins, this); }

void MovingCoin::Init() {
    if (characterController || !game) return;
    if (Character* runner = game->character ? game->character : Character::Instance())
        characterController = &runner->transform();
}

// Positive while the anchor is ahead and zero when level. With a speed of 0.5, a distance of 150
// puts the coins 75 beyond the anchor, and 100 puts them at 50. Without a runner it is zero, which
// leaves them on the anchor.
float MovingCoin::Distance() const {
    if (!characterController) return 0;
    return glm::dot(transform().position() - characterController->position(), transform().forward());
}

void MovingCoin::OnActivate() {
    if (std::find(activecoins.begin(), activecoins.end(), this) == activecoins.end()) activecoins.push_back(this);
    SetEnabled(true);
    autoPilot = false;
    Init();
    // The anchor goes back first, since the distance below is measured from its position.
    transform().SetLocalPosition(originePos);
    if (coin) coin->SetLocalPosition({0, 0, Distance() * speed});
}

void MovingCoin::OnDeactivate() {
    std::erase(activecoins, this);
    SetEnabled(false);
}

void MovingCoin::Update() {
    if (!game || !coin) return;
    Init();
    if (autoPilot) {
        // Matches the pace the coins would have if the runner still ran: 0.02 s at game speed 100
        // and factor 1 moves them 2 units.
        const float step = engine::Time::deltaTime() * game->currentSpeed * speed;
        coin->SetPosition(coin->position() - transform().forward() * step);
        return;
    }
    coin->SetLocalPosition({0, 0, Distance() * speed});
}

void MovingCoin::ActivateAutoPilot() {
    const Character* runner = Character::Instance();
    if (!runner) return;
    // Anchors behind the runner have a negative z and so qualify too.
    for (MovingCoin* c : activecoins)
        if (runner->transform().InverseTransformPoint(c->transform().position()).z < autoPilotActivationDistance)
            c->autoPilot = true;
}

}  // namespace game
