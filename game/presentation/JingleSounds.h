#pragma once
#include <string>

#include "game/presentation/ClipPlayer.h"

namespace game {

/// A short tune on its own source that ducks the background music while it sounds: `Play` starts it
/// from its beginning and runs the music's fader (down, hold `pauseTime`, up over `fadeUpTime`) on this
/// player; `Stop` stops it when it plays. The five jingles differ only in their defaults.
class JinglePlayer : public ClipPlayer {
public:
    float pauseTime = 1;
    float fadeUpTime = 2;

    void Awake() override;
    void Play() override;

protected:
    JinglePlayer(std::string clipName, float pause, float fadeUp)
        : ClipPlayer(std::move(clipName), 1), pauseTime(pause), fadeUpTime(fadeUp) {}
};

/// The run start.
class StartSound final : public JinglePlayer {
public:
    StartSound() : JinglePlayer("start", 1, 2) {}
};
/// A revive.
class ReviveLoop final : public JinglePlayer {
public:
    ReviveLoop() : JinglePlayer("revive", 1, 2) {}
    void Awake() override;
};
/// A character unlock or a new high score in the celebration popup.
class UnlockSound final : public JinglePlayer {
public:
    UnlockSound() : JinglePlayer("unlock", 3, 4) {}
};
/// A mystery box opening.
class ChestOpenSound final : public JinglePlayer {
public:
    ChestOpenSound() : JinglePlayer("chestopen", 3, 4) {}
};
/// A mystery box reward shown (nothing selects it).
class ChestShowSound final : public JinglePlayer {
public:
    ChestShowSound() : JinglePlayer("chestshow", 3, 4) {}
};

}  // namespace game
