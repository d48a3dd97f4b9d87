#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The ticks of the game-over count-up: while it counts, a tick every `stepDelay` seconds of game time,
/// each at pitch 2^`count` of the latest call, and one final tick at pitch 2 when it stops.
class ScoreCounterSoundPlayer final : public engine::Component {
public:
    std::string scoreSound = "scoreTick";
    float volume = 0.3f;
    float stepDelay = 0.0625f;
    /// The pitch exponent of the next tick.
    float count = 0;
    bool playScore = false;
    engine::AudioSource* scoreSource = nullptr;

    void Awake() override;
    /// Sets the exponent; starts the ticks unless they run already.
    void PlayCoinSound(float countFactor);
    /// The ticks end after one more, at pitch 2.
    void StopScoreSound() { playScore = false; }

private:
    engine::Routine Ticks();
};

}  // namespace game
