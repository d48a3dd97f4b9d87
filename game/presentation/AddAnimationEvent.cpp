#include "game/presentation/AddAnimationEvent.h"

#include "engine/anim/Animation.h"
#include "game/presentation/PaticlesHelper.h"

namespace game {

void AddAnimationEvent::Start() {
    auto* animation = GetComponent<engine::Animation>();
    if (!animation) return;
    if (std::shared_ptr<engine::AnimationClip> open = animation->GetClip("Open")) {
        engine::AnimationEvent e;
        e.time = effectPlayTime;
        e.functionName = "OpenBoxEffect";
        open->AddEvent(e);
    }
}

void AddAnimationEvent::OpenBoxEffect() {
    if (openBoxEffect) openBoxEffect->Play();
}

bool AddAnimationEvent::OnMessage(std::string_view operation) {
    if (operation != "OpenBoxEffect") return false;
    OpenBoxEffect();
    return true;
}

}  // namespace game
