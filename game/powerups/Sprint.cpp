#include "game/powerups/Sprint.h"

#include "game/profile/Utils.h"
#include "game/run/Game.h"
#include "game/run/Running.h"

namespace game {

Sprint* Sprint::instance = nullptr;

Sprint* Sprint::Instance() {
    if (!instance) instance = Utils::FindObject<Sprint>();
    return instance;
}

void Sprint::Awake() { instance = this; }
void Sprint::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Routine Sprint::Begin() {
    // The sprint itself comes with the power-ups; until then the state hands straight back to running.
    OnSprintStart.Raise();
    co_yield 0;
    OnSprintEnd.Raise();
    headStart = false;
    if (Game* g = Game::Instance()) g->ChangeState(g->running);
}

void Sprint::HandleSwipe(SwipeDir) {}

}  // namespace game
