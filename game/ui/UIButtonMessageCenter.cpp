/*
 * Broadcasts a configured command when the button is active and has one.
 */
#include "game/ui/UIButtonMessageCenter.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/profile/MessageCenter.h"

namespace game {

void UIButtonMessageCenter::Send() {
    if (!isActiveAndEnabled() || functionName.empty()) return;
    if (!target) {
        // Resolved here rather than left to Broadcast, which would skip a missing centre without
        // logging it.
        if (!MessageCenter::IsInstanced()) {
            engine::Log::Error("MessageCenter called but not instanced.", &gameObject());
            return;
        }
        target = &MessageCenter::Instance()->gameObject();
    }
    Broadcast(target, functionName, gameObject());
}

}  // namespace game
