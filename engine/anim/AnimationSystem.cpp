#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AnimationSystem::Step(Scene& scene, float deltaTime) {
    // Only the players enabled on active objects are listed. Events run game code that may enable,
    // disable, add or destroy players: the walk goes on from the last serial advanced, so a player
    // enabled further on is still reached this frame, and one made during the phase waits for the next.
    const std::vector<Animation*>& playing = Animation::Playing();
    const std::uint64_t newest = Animation::LastSerial();
    std::uint64_t done = 0;
    for (;;) {
        const auto next = std::upper_bound(playing.begin(), playing.end(), done,
                                           [](std::uint64_t serial, const Animation* a) { return serial < a->serial_; });
        if (next == playing.end() || (*next)->serial_ > newest) return;
        Animation* a = *next;
        done = a->serial_;
        if (&a->gameObject().scene() != &scene || !a->isActiveAndEnabled()) continue;
        a->Advance(deltaTime, samplePoses);
    }
}

}  // namespace engine
