#pragma once

namespace game {

/// What a menu model is shown for: the place and pose it takes under the menu model controller's anchors.
enum class ModelScreen {
    Character = 0,
    GameOver = 1,
    TutorialPopup = 2,
    Popup = 3,
    Helms = 4,
    CelebrationCharacterUnlock = 5,
    CelebrationHelmUnlock = 6,
    CelebrationHighScore = 7,
    DuelResultPopup = 8,
    CelebrationTopRun = 9,
};

}  // namespace game
