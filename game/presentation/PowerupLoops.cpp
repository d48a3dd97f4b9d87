/*
 * Prepares a looping source without Doppler shift and draws a new pitch on each start.
 */
#include "game/presentation/PowerupLoops.h"

#include "engine/audio/AudioSource.h"

namespace game {

void PowerupLoop::Awake() {
    MakeSource(true);
    source->dopplerLevel = 0;
}

void PowerupLoop::Play() {
    if (!source) return;
    source->pitch = random_.Range(minPitch, maxPitch);
    source->Play();
}

}  // namespace game
