#include "game/ui/TopMenuAnimations.h"

namespace game {

void TopMenuAnimations::StartPlayIdleRummagesAnimation() {
    SetEnabled(true);
    playing_ = true;
}

void TopMenuAnimations::StopPlayIdleRummagesAnimation() { playing_ = false; }

}  // namespace game
