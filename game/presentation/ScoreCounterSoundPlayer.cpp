/*
 * Plays count-up ticks from one routine that runs while playScore is set; callers steer it only
 * through that flag and count.
 */
#include "game/presentation/ScoreCounterSoundPlayer.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/scene/GameObject.h"

namespace game {

void ScoreCounterSoundPlayer::Awake() {
    scoreSource = &gameObject().AddComponent<engine::AudioSource>();
    scoreSource->volume = volume;
    if (engine::ClipLibrary::Contains(scoreSound)) scoreSource->clip = engine::ClipLibrary::Get(scoreSound);
    scoreSource->playOnAwake = false;
    scoreSource->spatialBlend = 0;
}

void ScoreCounterSoundPlayer::PlayCoinSound(float countFactor) {
    // Set before the running check so that ticks already under way take the new pitch.
    count = countFactor;
    if (playScore) return;
    playScore = true;
    StartRoutine(Ticks(), "ScoreTicks");
}

engine::Routine ScoreCounterSoundPlayer::Ticks() {
    while (playScore) {
        // Each whole step of count is an octave: 0 gives pitch 1, 0.5 about 1.41, and 1 gives 2.
        scoreSource->pitch = std::pow(2.0f, count);
        scoreSource->Play();
        co_await engine::WaitSeconds{stepDelay};
    }
    scoreSource->pitch = 2;
    scoreSource->Play();
}

}  // namespace game
