/*
 * Restarts a jingle on its own source, then ducks the music through the sound manager's loop;
 * without a manager or music, the jingle simply plays unducked.
 */
#include "game/presentation/JingleSounds.h"

#include "engine/audio/AudioSource.h"
#include "game/presentation/IngameLoop.h"
#include "game/presentation/SoundManager.h"

namespace game {

void JinglePlayer::Awake() { MakeSource(false); }

void ReviveLoop::Awake() {
    // The base call creates the source that the next line changes.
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

}  // namespace game
