#include "game/presentation/PowerupLoops.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace game {

void PowerupLoop::Awake() {
    source = &gameObject().AddComponent<engine::AudioSource>();
    if (engine::ClipLibrary::Contains(clip)) source->clip = engine::ClipLibrary::Get(clip);
    source->playOnAwake = false;
    source->loop = true;
    source->volume = volume;
    source->spatialBlend = 0.5f;
    source->dopplerLevel = 0;
}

void PowerupLoop::Play() {
    if (!source) return;
    source->pitch = random_.Range(minPitch, maxPitch);
    source->Play();
}

void PowerupLoop::Stop() {
    if (source && source->isPlaying()) source->Stop();
}

}  // namespace game
