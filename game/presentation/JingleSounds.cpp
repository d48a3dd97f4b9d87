#include "game/presentation/JingleSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/IngameLoop.h"
#include "game/presentation/SoundManager.h"

namespace game {

void JinglePlayer::Awake() {
    source = &gameObject().AddComponent<engine::AudioSource>();
    if (engine::ClipLibrary::Contains(clip)) source->clip = engine::ClipLibrary::Get(clip);
    source->volume = volume;
    source->playOnAwake = false;
    source->spatialBlend = 0.5f;
}

void ReviveLoop::Awake() {
    JinglePlayer::Awake();
    source->dopplerLevel = 0;
}

void JinglePlayer::Play() {
    if (!source) return;
    source->SetTimeSamples(0);
    source->Play();
    SoundManager* manager = SoundManager::Instance();
    if (manager && !manager->ingame) manager->FindLoopPlayers();
    if (IngameLoop* music = manager ? manager->ingame : nullptr)
        StartRoutine(music->MusicFader(fadeUpTime, pauseTime), "MusicFader");
}

void JinglePlayer::Stop() {
    if (source && source->isPlaying()) source->Stop();
}

}  // namespace game
