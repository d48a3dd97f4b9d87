/*
 * Runs the in-run display by polling: each Update steps the multiplier count-up and the
 * countdowns, recalculates the score and offers the slide-in power-ups, while subscriptions
 * refresh the coins and the multiplier as they change. Two countdowns share the same labels and
 * the same ending, FinishCountdown, which resumes the game. Show starts the resume countdown,
 * measured in accumulated real time, and ReviveInit starts the revive countdown, measured against
 * a wall-clock deadline; isRevive_ decides which one UpdateCountdowns follows. Access to the run
 * goes through small helpers that prefer a wired hook and otherwise use the run's singletons.
 */
#include "game/screens/IngameScreen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/TasksManager.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/CoinMagnet.h"
#include "game/powerups/DoubleScoreMultiplier.h"
#include "game/powerups/Shield.h"
#include "game/screens/SlideinPowerupHelper.h"
#include "game/services/QelmoSdk.h"
#include "game/track/Track.h"
#include "game/ui/UIScreenController.h"

namespace game {

IngameScreen::Hooks IngameScreen::hooks;
IngameScreen* IngameScreen::instance = nullptr;

const engine::Vec4 IngameScreen::SCOREBOOSTER_ACTIVE_COLOR{191 / 255.0f, 233 / 255.0f, 253 / 255.0f, 1};
const engine::Vec4 IngameScreen::MULTIPLIER_LABEL_ORIGINAL_COLOR{1, 219 / 255.0f, 0, 1};
const engine::Vec4 IngameScreen::SCOREBOOSTER_ELECTRICBLUE{0, 156 / 255.0f, 1, 1};
const engine::Vec4 IngameScreen::SCOREBOOSTER_WHITE{1, 1, 1, 1};

namespace {

// Unwired hooks ask the scene's run directly.
bool GameExists() { return IngameScreen::hooks.gameExists ? IngameScreen::hooks.gameExists() : Game::Instance() != nullptr; }
bool GamePaused() {
    if (IngameScreen::hooks.isGamePaused) return IngameScreen::hooks.isGamePaused();
    const Game* g = Game::Instance();
    return g && g->isPaused();
}
void ResumeGame() {
    if (IngameScreen::hooks.resumeGame) {
        IngameScreen::hooks.resumeGame();
    } else if (Game* g = Game::Instance()) {
        g->TriggerPause(false, false);
        // The runner's stamp is moved to the present as the run resumes, so the time before the
        // resume is not counted from the old stamp.
        if (Character* runner = Character::Instance()) runner->sameLaneTimeStamp = engine::Time::time();
    }
}
int CalculateScore() {
    if (IngameScreen::hooks.calculateScore) return IngameScreen::hooks.calculateScore();
    GameStats& stats = GameStats::Instance();
    stats.CalculateScore();
    return stats.score();
}
bool AppFocused() {
    UIScreenController* ui = UIScreenController::Instance();
    // Without a screen controller the application counts as focused, so the countdowns still run.
    return !ui || ui->GameIsFocused();
}
std::int64_t UnixNowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(engine::WallClock::UtcNow().time_since_epoch()).count();
}
bool BoosterOrDayEvent() {
    const GameStats& s = GameStats::Instance();
    return s.scoreBoosterActivated() || s.characterDayEventActivated();
}
void Enable(engine::UILabel* label, bool on) {
    if (label) label->SetEnabled(on);
}

}  // namespace

void IngameScreen::Awake() {
    // The first screen to wake keeps the static; a second one does not replace it.
    if (!instance) instance = this;
    skillTime_ = SkillTime;
}

void IngameScreen::OnDestroy() {
    // A destroyed screen must not stay reachable through the static the run reads.
    if (instance == this) instance = nullptr;
}

void IngameScreen::Init() {
    UIBaseScreen::Init();
    subscriptions_.Add(PlayerInfo::Instance().onScoreMultiplierChanged.Add([this] { resetMultiplierLabel(); }));
    subscriptions_.Add(GameStats::Instance().OnCoinsChanged.Add([this] { OnCoinsChanged(); }));
    subscriptions_.Add(Game::OnGameStarted.Add([this] { OnGameStarted(); }));
    resetMultiplierLabel();
    SetScoreLabel();
    if (countdownLabel) countdownLabel->SetText("");
    if (countdownStartingLabel) countdownStartingLabel->SetText("");
    const UIScreenController* ui = UIScreenController::Instance();
    const float banner = ui ? ui->bannerHeight : 0.0f;
    // A larger banner moves both corners by the same amount: a height of 100 gives offsets of -100
    // on the left and -70 on the right.
    if (topLeft) topLeft->pixelOffset = {0, -banner};
    if (topRight) topRight->pixelOffset = {0, 30 - banner};
}

void IngameScreen::OnEnable() {
    mTimeStarted_ = true;
    mTimeDelta_ = 0;
    mActual_ = 0;
    // Restarting the clock here keeps the time spent disabled out of the first delta, which would
    // otherwise shorten a resume countdown.
    mTimeStart_ = engine::Time::realtimeSinceStartup();
    if (bottonRight) bottonRight->SetActive(!PlayerInfo::Instance().tutorialCompleted());
    SetSkillIcon();
    canPlaySound_ = true;
}

std::string IngameScreen::FormatScore(int score) {
    // 1234 becomes "001234" and 99999 becomes "099999"; from 100000 on the number already has six
    // digits and needs no padding.
    if (score > 99999) return std::to_string(score);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06d", score);
    return buffer;
}

void IngameScreen::Show() {
    UIBaseScreen::Show();
    if (!GameExists()) {
        engine::Log::Error("You must be running the wrong scene", &gameObject());
        return;
    }
    // A paused run is not resumed at once: the flags set here let UpdateCountdowns count down
    // first. Without focus no new countdown starts.
    if (GamePaused() && AppFocused()) {
        countdownSeconds_ = 3;
        countingDown_ = true;
        // Back from the pause screen during a revive's countdown: its wall clock ran on meanwhile and would
        // let the run go at once, so the resume countdown takes its place.
        isRevive_ = false;
    }
    // The run is marked as in progress only when no countdown is pending.
    if (!countingDown_) {
        TasksManager::Instance().SetInRun(true);
        if (multiplierLabel && multiplierLabel->color() != MULTIPLIER_LABEL_ORIGINAL_COLOR)
            multiplierLabel->SetColor(MULTIPLIER_LABEL_ORIGINAL_COLOR);
    }
    SetPauseButtonVisibility(true);
    QelmoSdk::Instance().ShowBanner();
}

void IngameScreen::Hide() {
    UIBaseScreen::Hide();
    resetMultiplierLabel();
    // Drops the resume countdown without resuming the run, since FinishCountdown is not called.
    // Show starts a fresh one if the game is still paused.
    countingDown_ = false;
    if (countdownLabel) countdownLabel->SetText("");
    if (countdownStartingLabel) countdownStartingLabel->SetText("");
}

void IngameScreen::OnCoinsChanged() {
    if (coinLabel) coinLabel->SetText(std::to_string(GameStats::Instance().coins()));
}

void IngameScreen::OnGameStarted() {
    const Game* game = Game::Instance();
    if (game && !game->isReadyForSlideinPowerups)
        if (SlideinPowerupHelper* helper = slideinPowerupHelper ? slideinPowerupHelper : SlideinPowerupHelper::Instance())
            helper->HidePowerups(true);
}

void IngameScreen::Update() {
    UpdateMultiplierLable();
    // The calculation runs every frame, but the label is rewritten only when the result differs
    // from the score last shown.
    if (CalculateScore() != score_) SetScoreLabel();
    if (Game* game = Game::Instance(); game && game->isReadyForSlideinPowerups) {
        const Track* track = Track::Instance();
        if (!track || !track->IsRunningOnTutorialTrack()) {
            // Clearing the flag shows the buttons once per request. On the tutorial track it stays
            // set, so they wait until the runner has left that track.
            game->isReadyForSlideinPowerups = false;
            if (SlideinPowerupHelper* helper = slideinPowerupHelper ? slideinPowerupHelper : SlideinPowerupHelper::Instance())
                helper->ShowPowerups();
        }
    }
    UpdateSkill();
    HandleDoubleTap();
    UpdateTwinkle();
}

void IngameScreen::SetScoreLabel() {
    score_ = GameStats::Instance().score();
    if (scoreLabel) scoreLabel->SetText(FormatScore(score_));
}

// ---- multiplier ----

void IngameScreen::resetMultiplierLabel() {
    if (!multiplierLabel) return;
    const PlayerInfo& profile = PlayerInfo::Instance();
    const int multiplier = profile.scoreMultiplier();
    // Without a booster or day event, or with double score active, the label jumps straight to the
    // multiplier instead of counting up.
    if (!BoosterOrDayEvent() || profile.doubleScore()) {
        multiplierLabel->SetText(std::string("x").append(std::to_string(multiplier)));
        return;
    }
    // The label's own text is the counter, so it must keep the form "x" plus a number. With "x8"
    // shown and a multiplier of 10, successive calls write x9 and x10. The next call sets
    // doLastIteration_, and the one after that sets isMultiplierLabelUpdated_, which stops the
    // count-up. Text without an "x" counts from 0.
    const std::string& text = multiplierLabel->textValue();
    const std::size_t x = text.find('x');
    const int shown = x == std::string::npos ? 0 : std::atoi(text.c_str() + x + 1);
    if (shown >= multiplier) {
        multiplierLabel->SetText(std::string("x").append(std::to_string(multiplier)));
        if (doLastIteration_) isMultiplierLabelUpdated_ = true;
        doLastIteration_ = true;
    } else {
        isMultiplierLabelUpdated_ = false;
        doLastIteration_ = false;
        multiplierLabel->SetText(std::string("x").append(std::to_string(shown + 1)));
    }
}

void IngameScreen::ResetMultiplierLabelColour() {
    if (!multiplierLabel) return;
    if (GameStats::Instance().scoreBoosterActivated())
        multiplierLabel->SetColor(SCOREBOOSTER_ACTIVE_COLOR);
    else if (multiplierLabel->color() != MULTIPLIER_LABEL_ORIGINAL_COLOR)
        multiplierLabel->SetColor(MULTIPLIER_LABEL_ORIGINAL_COLOR);
}

void IngameScreen::UpdateMultiplierCountUp() {
    if (!multiplierLabel || !BoosterOrDayEvent() || isMultiplierLabelUpdated_ || PlayerInfo::Instance().doubleScore())
        return;
    // The factor grows by 2 per second, so a step happens about every half second, and the colour
    // blends from white to the target in between.
    lerpFactor_ += 2 * engine::Time::deltaTime();
    if (lerpFactor_ > 1) {
        resetMultiplierLabel();
        lerpFactor_ = 0;
    }
    const std::string digits = std::to_string(PlayerInfo::Instance().scoreMultiplier());
    const bool last = doLastIteration_ && multiplierLabel->textValue().find(digits) != std::string::npos;
    const engine::Vec4 target = last ? SCOREBOOSTER_ACTIVE_COLOR : SCOREBOOSTER_ELECTRICBLUE;
    multiplierLabel->SetColor(SCOREBOOSTER_WHITE + (target - SCOREBOOSTER_WHITE) * lerpFactor_);
}

// ---- countdowns ----

void IngameScreen::UpdateMultiplierLable() {
    UpdateMultiplierCountUp();
    UpdateCountdowns();
}

void IngameScreen::ShowCountdown(int digit) {
    if (countdownStartingLabel) countdownStartingLabel->SetText(Strings::Get(LanguageKey::INGAME_UI_COUNTDOWN_STARTING));
    if (countdownLabel) {
        countdownLabel->SetText(std::to_string(digit));
        // FinishCountdown disables both labels, so the first digit of a new countdown has to
        // enable them again.
        if (!countdownLabel->enabled()) {
            Enable(countdownLabel, true);
            Enable(countdownStartingLabel, true);
        }
    }
}

void IngameScreen::UpdateCountdowns() {
    // Taken every frame, even with no countdown running. If it were skipped while idle, the first
    // delta of a countdown would contain the whole idle time and could end it at once.
    const float delta = UpdateRealTimeDelta();
    if (isRevive_) {
        // The deadline is absolute, so this countdown goes on without focus. A remainder of 0 or
        // less is written for a moment, then cleared by FinishCountdown in the same call.
        const std::int64_t remaining = reviveTime_ - UnixNowSeconds();
        ShowCountdown(static_cast<int>(remaining));
        if (remaining <= 0) {
            countingDown_ = false;
            isRevive_ = false;
            FinishCountdown();
        }
        return;
    }
    if (!countingDown_ || !AppFocused()) return;
    // Counting from 3 at 1.75 per second takes about 1.7 real seconds. Rounding up shows 3 for 2.4
    // and 1 for 0.2.
    countdownSeconds_ -= 1.75f * delta;
    ShowCountdown(static_cast<int>(std::ceil(countdownSeconds_)));
    if (countdownLabel) {
        // The original scale is stored once, with a zero vector meaning not stored yet. Reading it
        // again later would pick up an already enlarged label, and the growth would compound.
        if (cachedCountdownLabelScale_ == engine::Vec3(0.0f)) cachedCountdownLabelScale_ = countdownLabel->transform().localScale();
        // Each digit grows from 1x to 1.5x while it shows.
        const float grow = (1 - std::fmod(std::max(countdownSeconds_, 0.0f), 1.0f)) * 0.5f + 1;
        countdownLabel->transform().SetLocalScale(cachedCountdownLabelScale_ * grow);
    }
    if (countdownSeconds_ < 0) {
        countingDown_ = false;
        FinishCountdown();
    }
}

void IngameScreen::FinishCountdown() {
    if (countdownLabel) countdownLabel->SetText("");
    if (countdownStartingLabel) countdownStartingLabel->SetText("");
    Enable(countdownLabel, false);
    Enable(countdownStartingLabel, false);
    if (GameExists()) ResumeGame();
}

float IngameScreen::UpdateRealTimeDelta() {
    const float now = engine::Time::realtimeSinceStartup();
    if (!mTimeStarted_) {
        mTimeStarted_ = true;
        mTimeStart_ = now;
        return 0;
    }
    // A clock that steps back adds nothing. For frames of 16.6 ms the first delta is 17 ms and
    // leaves -0.4 ms, so the next is 16 ms; the rounding error does not build up.
    mActual_ += std::max(0.0f, now - mTimeStart_);
    // Whole milliseconds (halves to even); the remainder carries over to the next frame.
    const double result = std::nearbyint(mActual_ * 1000.0) / 1000.0;
    mTimeStart_ = now;
    mTimeDelta_ = static_cast<float>(result);
    mActual_ -= result;
    return mTimeDelta_;
}

void IngameScreen::ReviveInit() {
    // Does nothing unless the game is paused and focused, so a running game gets no countdown.
    if (!GamePaused() || !AppFocused()) return;
    countdownSeconds_ = 3;
    countingDown_ = true;
    isRevive_ = true;
    // Whole seconds make the wait between 2 and 3 seconds: started at 10.9, the deadline is 13,
    // which is 2.1 seconds away.
    reviveTime_ = UnixNowSeconds() + 3;
}

// ---- test hooks ----

bool IngameScreen::OnMessageWith(std::string_view operation, const engine::MessageArg&) {
    constexpr std::string_view powerup = "DebugPowerup:", coins = "DebugRunCoins:", wear = "DebugWear:";
    if (operation.starts_with(wear)) {
        const std::optional<PropType> type = ParsePropType(operation.substr(wear.size()));
        CharacterAttachment* worn = nullptr;
        // An unknown kind matches none of these and leaves worn null, so the call returns false
        // before type is dereferenced.
        if (type == PropType::shield) worn = Shield::Instance();
        if (type == PropType::coinmagnet) worn = CoinMagnet::Instance();
        if (type == PropType::doubleMultiplier) worn = DoubleScoreMultiplier::Instance();
        Game* game = Game::Instance();
        if (!worn || !game || !game->Attachment()) return false;
        engine::Log::Info("Test hook: " + std::string(PropTypeName(*type)) + " is worn");
        game->Attachment()->Add(*worn);
        return true;
    }
    if (operation.starts_with(powerup)) {
        const std::optional<PropType> type = ParsePropType(operation.substr(powerup.size()));
        if (!type) return false;
        engine::Log::Info("Test hook: the timer of " + std::string(PropTypeName(*type)) + " starts");
        GameStats::Instance().RegisterPowerup(*type);
        return true;
    }
    if (operation == "DebugSkillCharge") {
        engine::Log::Info("Test hook: the double skill is charged");
        // Fills the meter up to the threshold but never lowers a charge that is already higher.
        collectionCoins = std::max(collectionCoins, ChargeThreshold());
        return true;
    }
    if (operation.starts_with(coins)) {
        // Text that is not a number reads as 0, so it sets the run's coins to 0.
        const int n = std::atoi(std::string(operation.substr(coins.size())).c_str());
        engine::Log::Info("Test hook: the run's coins are " + std::to_string(n));
        GameStats::Instance().SetCoins(n);
        return true;
    }
    return false;
}

// ---- small parts ----

void IngameScreen::ShowLeanTip() {
    if (leanTip) leanTip->SetActive(true);
}

void IngameScreen::CloseLeanTipNow() {
    if (leanTip) leanTip->SetActive(false);
}

void IngameScreen::SetPauseButtonVisibility(bool isActive) {
    // Show passes true each time it finds a game, so a button hidden earlier comes back when the
    // screen opens again.
    if (pauseButton) pauseButton->SetActive(isActive);
    if (pauseButtonShadow) pauseButtonShadow->SetActive(isActive);
}

}  // namespace game
