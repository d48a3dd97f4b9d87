/*
 * Shows the result of a finished run, banks its coins and counts the totals up on screen. Hooks
 * set in Awake drive it in two steps: SetupBeforeChest takes the bare score, then SetupAfterChest
 * works out the totals, banks the coins and starts CountUpCoins. The count ends in
 * RecordHighScore, whether it runs out or is cut short. Doubling the coins is a separate path: the
 * video event only raises a flag, and the payment follows when the application resumes.
 */
#include "game/screens/GameOverScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/presentation/ScoreCounterSoundPlayer.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Saturating.h"
#include "game/progression/RewardManager.h"
#include "game/progression/TasksManager.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/screens/IngameScreen.h"
#include "game/screens/MainScreen.h"
#include "game/screens/NotificationSystem.h"
#include "game/screens/RewardVideoRequest.h"
#include "game/screens/SettingsPopup.h"
#include "game/services/FreeRewardManager.h"
#include "game/services/QelmoSdkListener.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {
namespace {

void Write(engine::UILabel* label, int value) {
    if (label) label->SetText(std::to_string(value));
}

int SmoothStepRound(int from, int to, float f) {
    const float t = std::clamp(f, 0.0f, 1.0f);
    const float s = t * t * (3 - 2 * t);
    // Ties go to the even neighbour (the default rounding mode).
    return static_cast<int>(std::nearbyint(static_cast<double>(from) + (to - from) * static_cast<double>(s)));
}

}  // namespace

void GameOverScreen::Awake() {
    // The hooks capture no screen and work on the one they are passed; the cast makes them do
    // nothing for a screen of another type.
    UIScreenController::hooks.gameOverSetupBeforeChest = [](UIBaseScreen* s) {
        if (auto* g = dynamic_cast<GameOverScreen*>(s)) g->SetupBeforeChest();
    };
    UIScreenController::hooks.gameOverSetupAfterChest = [](UIBaseScreen* s) {
        if (auto* g = dynamic_cast<GameOverScreen*>(s)) g->SetupAfterChest();
    };
}

void GameOverScreen::Init() {
    UIBaseScreen::Init();
    scoreCounterSoundPlayer = GetComponent<ScoreCounterSoundPlayer>();
    // Remembered before any tint, so UpdateDoubleCoinLabels can return to it when coins are not
    // doubled.
    if (collectedCoinLabel) origineColor = collectedCoinLabel->color();
}

// Count length in seconds, growing with the coins: 0.3 for none, 1.65 for 100, and 3 for 200 or
// more.
float GameOverScreen::CountTime(int coins) {
    return 0.3f + (3.0f - 0.3f) * std::clamp(static_cast<float>(coins) / 200.0f, 0.0f, 1.0f);
}

void GameOverScreen::SetDoubleButton(bool shown, bool active) {
    if (!doubleBtnBox) return;
    doubleBtnBox->SetActive(shown);
    if (auto* b = doubleBtnBox->GetComponentInChildren<engine::UIButton>(true)) b->SetEnabled(active);
}

void GameOverScreen::OnEnable() {
    // The handler captures this screen, so the subscription is renewed on each enable and dropped
    // in OnDisable.
    adEvent_.Reset();
    adEvent_ = QelmoSdkListener::OnAdEvent.Add([this](QelmoSdk::AdEventType type, int id, const std::string&) {
        // Id 5 is the one DoubleOnClick requests the video with. Only the flag is set here;
        // OnApplicationPause pays.
        if (type == QelmoSdk::AdEventType::RewardAdShowFinished && id == 5) reward = true;
    });
    canDoubleCoins = GameStats::Instance().coins() > 0;
    // Visible but disabled for now; CountUpCoins enables it once the totals stand.
    SetDoubleButton(canDoubleCoins, false);
    if (Game::IsTestChar) {
        // Cleared first, so the character and skin held before the trial are put back once.
        Game::IsTestChar = false;
        PlayerInfo& p = PlayerInfo::Instance();
        p.SetCurrentCharacter(static_cast<Characters::CharacterType>(Game::preCharacter));
        p.SetCurrentThemeIndex(Game::preCharacterSkin);
    }
    // Written with the banked run, once the game over's frame is done.
    PlayerInfo::Instance().RequestSave();
    if (IngameScreen* hud = IngameScreen::instance; hud && hud->canUserSkill) hud->EndDoubleShield();
}

void GameOverScreen::OnDisable() { adEvent_.Reset(); }

void GameOverScreen::Show() {
    UIBaseScreen::Show();
    SettingsPopup::IsInGameOver = true;
    if (UISliderInController* slider = UISliderInController::Instance()) slider->SetStop(true);
    // The foot starts at its outer position; CountUpCoins slides it to 0 after the count.
    if (foot) foot->transform().SetLocalPosition({0, footOutPosY, 0});
    if (highScoreTag) highScoreTag->SetActive(false);
}

void GameOverScreen::Hide() {
    UIBaseScreen::Hide();
    SettingsPopup::IsInGameOver = false;
    if (UISliderInController* slider = UISliderInController::Instance()) slider->SetStop(false);
    QelmoSdk::Instance().CloseBanner();
}

// Must come before SetupAfterChest, which banks nothing unless the flag set here is up. The score
// is taken without the coin and gem bonuses, so the count can start from it.
void GameOverScreen::SetupBeforeChest() {
    hasBeenSetupAfterAGame = true;
    highScoreRecorded_ = false;
    newHighScore_ = false;
    scoreFrom = GameStats::Instance().score();
    Write(scoreLabel, scoreFrom);
}

void GameOverScreen::SetupAfterChest() {
    PlayerInfo& p = PlayerInfo::Instance();
    UIScreenController* ui = UIScreenController::Instance();
    // Only the second run asks for a rating, and it does so in place of the ad. This part runs
    // even when the check below stops the rest.
    if (p.numberOfRuns() == 2) {
        if (ui) ui->PushPopup("RatingPopup");
    } else {
        QelmoSdk::Instance().ShowAd("");
    }
    // Lets each finished run be banked once: the flag is lowered at the end, so a repeated call
    // adds no coins.
    if (!hasBeenSetupAfterAGame) return;
    const int c = GameStats::Instance().coins();
    const int g = GameStats::Instance().gems();
    collectedCoinsFrom = 0;
    // Kept because the doubling later pays from this value.
    collectedCoinsTo = c;
    collectedGemsFrom = 0;
    collectedGemsTo = g;
    // A plain int sum that overflows is undefined behaviour, hence the SaturatingAdd calls.
    scoreTo = SaturatingAdd(SaturatingAdd(scoreFrom, GameStats::CoinToScoreConversion(c)), GameStats::GemToScoreConversion(g));
    // Each gem went into the key balance when it was picked up (so that it can pay this run's revive):
    // banking it again would count every gem twice. Its score bonus stays.
    p.AddCoins(c);
    p.RequestSave();
    engine::Log::Info("Game over: banked " + std::to_string(c) + " coins (and " + std::to_string(g) +
                      " gems, taken in with their pickups), score " + std::to_string(scoreFrom) + " -> " +
                      std::to_string(scoreTo));
    TasksManager::Instance().PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, c);
    NotificationSystem::Instance().SetNotificationIconsForThisPage("GameoverUI", this, p.numberOfRuns() == 2);
    StartRoutine(CountUpCoins(), "CountUpCoins");
    hasBeenSetupAfterAGame = false;
}

void GameOverScreen::UpdateDoubleCoinLabels() {
    if (!collectedCoinLabel) return;
    const bool doubled = PlayerInfo::Instance().hasDoubleCoins();
    // Changes the colour only; the amount on the label is not multiplied here.
    collectedCoinLabel->SetColor(doubled ? yellow : origineColor);
}

void GameOverScreen::RecordHighScore() {
    // A stop during the foot's slide calls this a second time. Without the guard, the stored best
    // would already equal scoreTo, so newHighScore_ would turn false and the tag would be hidden.
    if (highScoreRecorded_) return;
    highScoreRecorded_ = true;
    NotificationSystem::Instance().OnNewHighScore(scoreTo);
    PlayerInfo& p = PlayerInfo::Instance();
    // Equalling the old best is not a new one.
    newHighScore_ = p.highestScore() < scoreTo;
    if (newHighScore_) {
        p.SetHighestScore(scoreTo);
        p.RequestSave();
        engine::Log::Info("Game over: a new best score " + std::to_string(scoreTo));
        if (highScoreTag) highScoreTag->SetActive(true);
        if (highScoreAnimation) highScoreAnimation->Play();
        TasksManager::Instance().PlayerDidThis(TaskTarget::BeatOwnHighscore, 1);
    } else if (highScoreTag) {
        highScoreTag->SetActive(false);
    }
}

engine::Routine GameOverScreen::CountUpCoins() {
    if (ClickCatcherBox) ClickCatcherBox->SetActive(true);
    const float countTime = CountTime(collectedCoinsTo);
    countingUpCoins = true;
    UpdateDoubleCoinLabels();
    Write(collectedCoinLabel, collectedCoinsFrom);
    Write(collectedGemLabel, collectedGemsFrom);
    co_await engine::WaitSeconds{1.2f};
    for (float f = 0; f < 1;) {
        if (scoreCounterSoundPlayer) scoreCounterSoundPlayer->PlayCoinSound(f);
        // The last step may carry f past 1; the clamp in SmoothStepRound then writes the exact
        // totals.
        f += engine::Time::deltaTime() / countTime;
        Write(scoreLabel, SmoothStepRound(scoreFrom, scoreTo, f));
        Write(collectedCoinLabel, SmoothStepRound(collectedCoinsFrom, collectedCoinsTo, f));
        Write(collectedGemLabel, SmoothStepRound(collectedGemsFrom, collectedGemsTo, f));
        co_yield 0;
    }
    RecordHighScore();
    // Slides the foot in over 0.6 seconds with the same easing; without a foot the loop is
    // skipped. Capping t at 1 lands it exactly on 0, and that final step does not wait another
    // frame.
    for (float t = 0; foot && t < 1;) {
        t = std::min(t + engine::Time::deltaTime() / 0.6f, 1.0f);
        const float s = t * t * (3 - 2 * t);
        foot->transform().SetLocalPosition({0, footOutPosY * (1 - s), 0});
        if (t < 1) co_yield 0;
    }
    if (scoreCounterSoundPlayer) scoreCounterSoundPlayer->StopScoreSound();
    if (newHighScore_)
        if (SoundManager* sm = SoundManager::Instance()) sm->PlayAudioClip(highScoreClip);
    Write(scoreLabel, scoreTo);
    Write(collectedCoinLabel, collectedCoinsTo);
    Write(collectedGemLabel, collectedGemsTo);
    // TakesTaps still refuses taps after this, until the click catcher goes off 0.7 seconds later.
    countingUpCoins = false;
    SetDoubleButton(canDoubleCoins, true);
    co_await engine::WaitSeconds{0.6f};
    co_await engine::WaitSeconds{0.1f};
    if (ClickCatcherBox) ClickCatcherBox->SetActive(false);
}

void GameOverScreen::StopCoinsCountUp() {
    if (!countingUpCoins) return;
    // The name must match the one given to StartRoutine in SetupAfterChest.
    StopRoutine("CountUpCoins");
    if (scoreCounterSoundPlayer) scoreCounterSoundPlayer->StopScoreSound();
    Write(scoreLabel, scoreTo);
    Write(collectedCoinLabel, collectedCoinsTo);
    countingUpCoins = false;
    // The best score must not be lost because the count was cut short.
    RecordHighScore();
}

void GameOverScreen::DoubleOnClick() {
    RequestRewardVideo(5, true);
}

void GameOverScreen::OnApplicationPause(bool paused) {
    // Acts on resuming only, and only after a finished video.
    if (paused || !reward) return;
    // Lowered before paying, so the next resume does not pay again.
    reward = false;
    const int c = collectedCoinsTo;
    PlayerInfo& p = PlayerInfo::Instance();
    // The run's coins were banked once in SetupAfterChest, so adding them again makes the double:
    // 120 coins bring 240 in all, the figure written on the label.
    p.AddCoins(c);
    p.RequestSave();
    engine::Log::Info("Game over: the run's " + std::to_string(c) + " coins doubled");
    if (collectedCoinLabel) {
        collectedCoinLabel->SetText(std::to_string(2 * c));
        collectedCoinLabel->SetColor(yellow);
    }
    SetDoubleButton(false, false);
    if (c > 0) FreeRewardManager::Instance().SetFreeRewardType(FreeRewardType::doublecoins, c, false, false, false, nullptr, nullptr);
}

// Taps wait until the screen is active, the count is over, no finished run is still to be banked
// and the click catcher is off.
bool GameOverScreen::TakesTaps() const {
    return isActive() && !countingUpCoins && !hasBeenSetupAfterAGame && !(ClickCatcherBox && ClickCatcherBox->activeSelf());
}

void RatingPopup::OkClicked() {
    QelmoSdk::Instance().Rate();
    if (UIScreenController* ui = UIScreenController::Instance()) ui->ClosePopupByName("RatingPopup");
}

void GameOverScreen::PushNewHighScoreCelebrationScreen(bool) {
    const PlayerInfo& profile = PlayerInfo::Instance();
    // This local hides the member flag of the same name; the video's reward is not touched here.
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::NewHighScore;
    reward.rewardType = CelebrationRewardType::highscore;
    reward.characterType = profile.currentCharacter();
    reward.characterThemeIndex = profile.currentThemeIndex();
    RewardManager::AddRewardToUnlock(reward, true);
}

engine::Routine GameOverScreen::SplashLabelEffect(engine::UILabel* label, int expander) {
    if (!label) co_return;
    label->gameObject().SetActive(true);
    for (float t = 0; t < 1; t += engine::Time::deltaTime()) {
        // Scaled by the frame time, so the growth over the one-second effect hardly depends on the
        // frame rate: an expander of 2 adds about 68 to both x and y.
        const float grow = engine::Time::deltaTime() * static_cast<float>(expander) * 34;
        const engine::Vec3 s = label->transform().localScale();
        label->transform().SetLocalScale({s.x + grow, s.y + grow, s.z});
        // Fades from 0.1 towards 0. The label is left active and enlarged when the routine ends.
        label->SetAlpha(0.1f - 0.1f * t);
        co_yield 0;
    }
}

}  // namespace game
