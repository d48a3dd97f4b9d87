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
    std::size_t at = 0;  // where the next player stands when the list did not change
    for (;;) {
        const bool stillThere =
            at < playing.size() && playing[at]->serial_ > done && (at == 0 || playing[at - 1]->serial_ <= done);
        if (!stillThere)
            at = static_cast<std::size_t>(
                std::upper_bound(playing.begin(), playing.end(), done,
                                 [](std::uint64_t serial, const Animation* a) { return serial < a->serial_; }) -
                playing.begin());
        if (at == playing.size() || playing[at]->serial_ > newest) return;
        Animation* a = playing[at++];
        done = a->serial_;
        if (&a->gameObject().scene() != &scene || !a->isActiveAndEnabled()) continue;
        a->Advance(deltaTime, samplePoses);
    }
}

}  // namespace engine
