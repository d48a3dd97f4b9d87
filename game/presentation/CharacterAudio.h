#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/presentation/AudioClipInfo.h"

namespace game {

class Character;
class Game;

/// The runner's one-shot sounds: lane changes, corner turns, the score booster and the turbo headstart
/// input. Jumps and stumbles carry sounds in their fields but nothing plays them.
class CharacterAudio final : public engine::Component {
public:
    AudioClipInfo DodgeLeft, DodgeRight;
    AudioClipInfo TurnLeft, TurnRight;
    /// The score booster; also the jetpack's start, which nothing connects.
    AudioClipInfo PowerupSound;
    AudioClipInfo PowerdownSound;
    /// Plays on the turbo headstart input when it has a clip.
    AudioClipInfo TurboHeadstartSound;
    std::vector<AudioClipInfo> Jump, StumbleSound, StumbleBushSound, StumbleSideSound;

    Character* character = nullptr;
    Game* game = nullptr;

    /// Subscribes to the runner on its own object, the game and the score booster's button.
    void Start() override;

    void HandleOnChangeTrack(bool right);
    void OnJump() {}
    void HandleOnTurboHeadstartInput();
    void HandleOnScoreBoostActivated();
    void OnDoTurn(bool turnLeft);
    /// The jetpack's sounds and loop; no event reaches them.
    void FlypackOnStart(bool isHeadStart);
    void FlypackOnStop();

private:
    static void Play(const AudioClipInfo& sound);
    engine::ConnectionSet connections_;
};

}  // namespace game
