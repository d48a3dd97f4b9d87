#include "game/powerups/Flypack.h"

#include "game/profile/Utils.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/run/Game.h"
#include "game/run/Running.h"

namespace game {

Flypack* Flypack::instance = nullptr;
engine::Event<void(bool)> Flypack::OnStart;
engine::Event<void()> Flypack::OnStop;
engine::Event<void()> Flypack::OnDeactivateTurboHeadstart;
engine::Event<void()> Flypack::OnHidTurboHeadstartButtons;

Flypack* Flypack::Instance() {
    if (!instance) instance = Utils::FindObject<Flypack>();
    return instance;
}

void Flypack::Awake() { instance = this; }
void Flypack::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Routine Flypack::Begin() {
    // The flight itself comes with the power-ups; until then the state hands straight back to running.
    Game* g = Game::Instance();
    if (g && g->Attachment()) g->Attachment()->PauseInFlypackMode();
    isActive = true;
    OnStart.Raise(headStart);
    co_yield 0;
    isActive = false;
    OnStop.Raise();
    if (g) {
        g->ChangeState(g->running);
        if (g->Attachment()) g->Attachment()->Resume();
    }
}

void Flypack::HandleSwipe(SwipeDir) {}

}  // namespace game
