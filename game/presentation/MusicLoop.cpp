#include "game/presentation/MusicLoop.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/scene/GameObject.h"

namespace game {

void MusicLoop::Awake() {
    source_ = GetComponent<engine::AudioSource>();
    if (!source_) source_ = &gameObject().AddComponent<engine::AudioSource>();
    source_->playOnAwake = false;
    source_->spatialBlend = 0;
}

void MusicLoop::Play() {
    if (!source_) return;
    // A clip that is not registered plays nothing: the game stays muted rather than failing.
    if (engine::ClipLibrary::Contains(clipName)) source_->clip = engine::ClipLibrary::Get(clipName);
    source_->loop = loop;
    source_->volume = volume;
    source_->Play();
}

void MusicLoop::Stop() {
    if (source_) source_->Stop();
}

bool MusicLoop::isPlaying() const { return source_ && source_->isPlaying(); }

}  // namespace game
