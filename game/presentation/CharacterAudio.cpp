/*
 * Turns game events into sounds: Start hooks handlers to the runner, the game and the static score
 * boost event, and the handlers pick a configured sound and hand it to the sound manager. Without
 * a sound manager nothing plays.
 */
#include "game/presentation/CharacterAudio.h"

#include "engine/scene/GameObject.h"
#include "game/presentation/SoundManager.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/screens/SlideinPowerupHelper.h"

namespace game {

void CharacterAudio::Start() {
    character = GetComponent<Character>();
    game = Game::Instance();
    // The runner and the game are optional: hookups to a missing one are skipped, while the score
    // boost event is static and is connected either way.
    if (character) {
        // Any direction other than Right plays DodgeLeft.
        connections_.Add(character->OnChangeTrack.Add(
            [this](Character::OnChangeTrackDirection d) { HandleOnChangeTrack(d == Character::OnChangeTrackDirection::Right); }));
        connections_.Add(character->OnJump.Add([this] { OnJump(); }));
    }
    if (game) connections_.Add(game->OnTurboHeadstartInput.Add([this] { HandleOnTurboHeadstartInput(); }));
    connections_.Add(SlideinPowerupHelper::OnScoreBoostActivated.Add([this] { HandleOnScoreBoostActivated(); }));
    if (character) connections_.Add(character->OnTurn.Add([this](bool left) { OnDoTurn(left); }));
}

void CharacterAudio::Play(const AudioClipInfo& sound) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayAudioClip(sound);
}

void CharacterAudio::HandleOnChangeTrack(bool right) { Play(right ? DodgeRight : DodgeLeft); }

void CharacterAudio::HandleOnTurboHeadstartInput() {
    if (!TurboHeadstartSound.Clip.empty()) Play(TurboHeadstartSound);
}

void CharacterAudio::HandleOnScoreBoostActivated() { Play(PowerupSound); }

void CharacterAudio::OnDoTurn(bool turnLeft) { Play(turnLeft ? TurnLeft : TurnRight); }

void CharacterAudio::FlypackOnStart(bool isHeadStart) {
    // A headstart leaves out the start sound, but the loop and background changes still happen.
    if (!isHeadStart) Play(PowerupSound);
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->SetLoopState(LoopType::flypack);
        sm->BackgroundSoundChange(false);
    }
}

void CharacterAudio::FlypackOnStop() {
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->SetLoopState(LoopType::flypack);
        sm->BackgroundSoundChange(true);
    }
    Play(PowerdownSound);
}

}  // namespace game
