#include "game/screens/IngameScreen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/scene/GameObject.h"
#include "game/profile/Strings.h"
#include "game/progression/TasksManager.h"
#include "game/services/QelmoSdk.h"
#include "game/ui/UIScreenController.h"

namespace game {

IngameScreen::Hooks IngameScreen::hooks;
IngameScreen* IngameScreen::instance = nullptr;

namespace {

bool GameExists() { return IngameScreen::hooks.gameExists && IngameScreen::hooks.gameExists(); }
bool GamePaused() { return IngameScreen::hooks.isGamePaused && IngameScreen::hooks.isGamePaused(); }
bool AppFocused() {
    UIScreenController* ui = UIScreenController::Instance();
    return !ui || ui->GameIsFocused();
}
std::int64_t UnixNowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(engine::WallClock::UtcNow().time_since_epoch()).count();
}

}  // namespace

void IngameScreen::Awake() {
    if (!instance) instance = this;
    skillTime_ = SkillTime;
}

void IngameScreen::OnDestroy() {
    // A destroyed screen must not stay reachable through the static the run reads.
    if (instance == this) instance = nullptr;
}

void IngameScreen::OnEnable() {
    mTimeStarted_ = true;
    mActual_ = 0;
    mTimeStart_ = engine::Time::realtimeSinceStartup();
}

std::string IngameScreen::FormatScore(int score) {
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
    if (GamePaused() && AppFocused()) {
        countdownSeconds_ = 3;
        countingDown_ = true;
    }
    if (!countingDown_) TasksManager::Instance().SetInRun(true);
    SetPauseButtonVisibility(true);
    QelmoSdk::Instance().ShowBanner();
}

void IngameScreen::Hide() {
    UIBaseScreen::Hide();
    countingDown_ = false;
    countdownLabel.clear();
    countdownStartingLabel.clear();
}

void IngameScreen::Update() {
    UpdateCountdowns();
    if (hooks.calculateScore) {
        const int score = hooks.calculateScore();
        if (score != score_) {
            score_ = score;
            scoreLabel = FormatScore(score);
        }
    }
}

void IngameScreen::UpdateCountdowns() {
    const float delta = UpdateRealTimeDelta();
    if (isRevive_) {
        const std::int64_t remaining = reviveTime_ - UnixNowSeconds();
        countdownStartingLabel = Strings::Get(LanguageKey::INGAME_UI_COUNTDOWN_STARTING);
        countdownLabel = std::to_string(remaining);
        if (remaining <= 0) {
            countingDown_ = false;
            isRevive_ = false;
            FinishCountdown();
        }
        return;
    }
    if (!countingDown_ || !AppFocused()) return;
    countdownSeconds_ -= 1.75f * delta;
    countdownStartingLabel = Strings::Get(LanguageKey::INGAME_UI_COUNTDOWN_STARTING);
    countdownLabel = std::to_string(static_cast<int>(std::ceil(countdownSeconds_)));
    if (countdownSeconds_ < 0) {
        countingDown_ = false;
        FinishCountdown();
    }
}

void IngameScreen::FinishCountdown() {
    countdownLabel.clear();
    countdownStartingLabel.clear();
    if (GameExists() && hooks.resumeGame) hooks.resumeGame();
}

float IngameScreen::UpdateRealTimeDelta() {
    const float now = engine::Time::realtimeSinceStartup();
    if (!mTimeStarted_) {
        mTimeStarted_ = true;
        mTimeStart_ = now;
        return 0;
    }
    mActual_ += std::max(0.0f, now - mTimeStart_);
    // Whole milliseconds (halves to even); the remainder carries over to the next frame.
    const double result = std::nearbyint(mActual_ * 1000.0) / 1000.0;
    mTimeStart_ = now;
    mActual_ -= result;
    return static_cast<float>(result);
}

void IngameScreen::EndDoubleShield() {
    if (skillEffect) skillEffect->SetActive(false);
    inSkillTime = false;
    SkillTime = skillTime_;
}

void IngameScreen::ReviveInit() {
    if (!GamePaused() || !AppFocused()) return;
    countdownSeconds_ = 3;
    countingDown_ = true;
    isRevive_ = true;
    reviveTime_ = UnixNowSeconds() + 3;
}

void IngameScreen::ShowLeanTip() {
    if (leanTip) leanTip->SetActive(true);
}

void IngameScreen::CloseLeanTipNow() {
    if (leanTip) leanTip->SetActive(false);
}

void IngameScreen::SetPauseButtonVisibility(bool isActive) {
    if (pauseButton) pauseButton->SetActive(isActive);
}

}  // namespace game
