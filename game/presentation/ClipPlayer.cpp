/*
 * Gives a derived sound an audio source of its own, filled in but not started, and stops it on
 * request; until MakeSource has run, source is null and Stop does nothing.
 */
#include "game/presentation/ClipPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/scene/GameObject.h"

namespace game {

void ClipPlayer::MakeSource(bool loop) {
    source = &gameObject().AddComponent<engine::AudioSource>();
    if (engine::ClipLibrary::Contains(clip)) source->clip = engine::ClipLibrary::Get(clip);
    source->playOnAwake = false;
    source->loop = loop;
    source->volume = volume;
    source->spatialBlend = 0.5f;
}

void ClipPlayer::Stop() {
    if (source && source->isPlaying()) source->Stop();
}

}  // namespace game
