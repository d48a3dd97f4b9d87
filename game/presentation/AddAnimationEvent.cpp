#include "game/presentation/AddAnimationEvent.h"

#include "engine/anim/Animation.h"
#include "game/presentation/PaticlesHelper.h"

namespace game {

void AddAnimationEvent::Start() {
    auto* animation = GetComponent<engine::Animation>();
    if (!animation) return;
    if (std::shared_ptr<engine::AnimationClip> open = animation->GetClip("Open")) {
        // Every box made from one template shares its clips: the event is added once, or each box made
        // before would play the burst once more.
        for (const engine::AnimationEvent& e : open->events())
            if (e.functionName == "OpenBoxEffect" && e.time == effectPlayTime) return;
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
