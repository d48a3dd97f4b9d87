#pragma once
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"
#include "game/presentation/AudioClipInfo.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class Animation;
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class ScoreCounterSoundPlayer;

/// The game-over screen "GameoverUI": once the pending rewards are celebrated it banks the run's coins
/// and gems in the profile, turns them into extra score, counts the labels up, records a new best score,
/// offers to double the run's coins for a rewarded video, and after the second run asks for a rating.
class GameOverScreen final : public UIBaseScreen {
public:
    engine::UILabel* scoreLabel = nullptr;
    engine::UILabel* collectedGemLabel = nullptr;
    engine::GameObject* highScoreTag = nullptr;
    engine::UILabel* collectedCoinLabel = nullptr;
    engine::UISprite* doubleCoinSprite = nullptr;
    engine::Animation* highScoreAnimation = nullptr;
    AudioClipInfo highScoreClip;
    engine::GameObject* foot = nullptr;
    float footOutPosY = -300;
    /// The double-coins button (shown only after a run with coins; clickable once the count is done).
    engine::GameObject* doubleBtnBox = nullptr;
    /// Takes every tap while the count runs.
    engine::GameObject* ClickCatcherBox = nullptr;

    bool canDoubleCoins = false;
    int collectedCoinsFrom = 0, collectedCoinsTo = 0;
    int collectedGemsFrom = 0, collectedGemsTo = 0;
    bool countingUpCoins = false;
    engine::Vec4 origineColor{1.0f};
    bool hasBeenSetupAfterAGame = false;
    ScoreCounterSoundPlayer* scoreCounterSoundPlayer = nullptr;
    int scoreFrom = 0, scoreTo = 0;
    static constexpr engine::Vec4 yellow{1.0f, 0.8745098f, 0.04705882f, 1.0f};
    /// A double-coins video finished; paid when the application resumes.
    bool reward = false;

    void Awake() override;
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;
    void Hide() override;
    void OnApplicationPause(bool paused) override;

    /// Right after `Show`: arms the banking and writes the run's score.
    void SetupBeforeChest();
    /// With no pending rewards, and after every close of the celebration popup over this screen: the
    /// advert or rating step, then (once per arrival) the banking and the count-up.
    void SetupAfterChest();
    /// Ends the count-up at once with the final score and coins (a new best is still recorded).
    void StopCoinsCountUp();
    /// The double-coins button: a rewarded video under reward id 5 when one is ready.
    void DoubleOnClick();
    bool IsCountingUpCoins() const { return countingUpCoins; }
    /// The count is over and its click catcher gone: the buttons take taps.
    bool TakesTaps() const;
    /// The count's length for c coins: 0.3 s to 3 s by c / 200.
    static float CountTime(int coins);
    /// Whether the run's final score was a new best (decided at the end of the count).
    bool newHighScore() const { return newHighScore_; }
    /// Queues a new-best celebration of the current character and theme (the flag is not read).
    void PushNewHighScoreCelebrationScreen(bool unused);
    /// Shows the label and, for a second, grows it by `expander` and fades it out.
    engine::Routine SplashLabelEffect(engine::UILabel* label, int expander);
    void CountUpCompleted() {}

private:
    engine::Routine CountUpCoins();
    void RecordHighScore();
    void UpdateDoubleCoinLabels();
    void SetDoubleButton(bool shown, bool active);
    engine::Connection adEvent_;
    bool highScoreRecorded_ = false;
    bool newHighScore_ = false;
};

/// A further popup of the game over; no template carries it and nothing opens it.
class GameOverRewardPopup final : public UIBaseScreen {};

/// The rating question shown after the second run.
class RatingPopup final : public UIBaseScreen {
public:
    /// Opens the store page and closes the popup.
    void OkClicked();
};

}  // namespace game
