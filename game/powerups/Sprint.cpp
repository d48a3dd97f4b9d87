#include "game/powerups/Sprint.h"

#include "game/profile/Utils.h"
#include "game/powerups/CharacterAttachmentCollection.h"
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
    Game* g = Game::Instance();
    if (g && g->Attachment()) g->Attachment()->PauseInFlypackMode();
    OnSprintStart.Raise();
    co_yield 0;
    OnSprintEnd.Raise();
    headStart = false;
    if (g) {
        g->ChangeState(g->running);
        if (g->Attachment()) g->Attachment()->Resume();
    }
}

void Sprint::HandleSwipe(SwipeDir) {}

}  // namespace game
