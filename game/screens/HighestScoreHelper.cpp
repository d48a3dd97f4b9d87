/*
 * Runs a widget that counts down the points still missing to the best score. NewGame resets the
 * statistics, puts the widget off screen and, if there is a best score to beat, sets the state to
 * AnimatingIn. OnEnable reads that state and starts the slide-in coroutine, so the state has to be
 * set before the component is enabled. Update then rewrites the number until the score catches up,
 * which sets _passedHighScore and starts the slide-out.
 */
#include "game/screens/HighestScoreHelper.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"

namespace game {
namespace {

const engine::Vec4 kYellow{1, 219 / 255.0f, 0, 1};

engine::Vec3 Lerp(const engine::Vec3& a, const engine::Vec3& b, float t) { return a + (b - a) * t; }

}  // namespace

void HighestScoreHelper::Awake() {
    Init();
    NewGame();
}

void HighestScoreHelper::Init() {
    if (inited_) return;
    // SetAlphas scales these stored values, so a factor of 1 restores the template's opacity. The
    // inited_ guard keeps a later call from storing faded values or subscribing twice.
    if (background) backgroundAlpha_ = background->alpha();
    if (points) pointsAlpha_ = points->alpha();
    if (scoreType) scoreTypeAlpha_ = scoreType->alpha();
    inited_ = true;
    gameStarted_ = Game::OnGameStarted.Add([this] { NewGame(); });
}

void HighestScoreHelper::NewGame() {
    GameStats::Instance().Reset();
    GameOver();
    // Must follow GameOver, which clears the flag; SetNewHighScore returns early while it is
    // false.
    _gameRunning = true;
    if (PlayerInfo::Instance().tutorialCompleted()) SetNewHighScore();
}

void HighestScoreHelper::GameOver() {
    _gameRunning = false;
    transform().SetLocalPosition(_resetPosition);
    SetAlphas(1);
    state_ = AnimatingState::OffScreen;
}

void HighestScoreHelper::SetAlphas(float factor) {
    if (background) background->SetAlpha(backgroundAlpha_ * factor);
    if (points) points->SetAlpha(pointsAlpha_ * factor);
    if (scoreType) scoreType->SetAlpha(scoreTypeAlpha_ * factor);
}

void HighestScoreHelper::SetNewHighScore() {
    if (!_gameRunning) return;
    _HighestScore = PlayerInfo::Instance().highestScore();
    _passedHighScore = false;
    if (CheckNewHighScore()) state_ = AnimatingState::AnimatingIn;
}

bool HighestScoreHelper::CheckNewHighScore() {
    // With no best score yet, 0 >= 0 holds and the widget stays off screen.
    if (GameStats::Instance().score() >= _HighestScore) return false;
    if (points) {
        points->SetColor(engine::Vec4(kYellow.r, kYellow.g, kYellow.b, points->alpha()));
        points->SetText(std::to_string(_HighestScore));
    }
    if (scoreType) {
        scoreType->SetColor(engine::Vec4(kYellow.r, kYellow.g, kYellow.b, scoreType->alpha()));
        scoreType->SetText(Strings::Get(LanguageKey::INGAME_UI_HIGHSCORE));
    }
    return true;
}

void HighestScoreHelper::AnimateIn() {
    if (!_passedHighScore) state_ = AnimatingState::AnimatingIn;
}

void HighestScoreHelper::AnimateOut() {
    if (!_gameRunning) return;
    state_ = AnimatingState::AnimatingOut;
    StartRoutine(AnimateOutC(), "AnimateOut");
}

void HighestScoreHelper::OnEnable() {
    if (state_ == AnimatingState::AnimatingIn) StartRoutine(AnimateInC(), "AnimateIn");
}

void HighestScoreHelper::Update() {
    if (!inited_) Init();
    if (state_ == AnimatingState::OnScreen || state_ == AnimatingState::AnimatingIn) UpdateScoreText();
}

void HighestScoreHelper::UpdateScoreText() {
    if (!_gameRunning || !PlayerInfo::Instance().tutorialCompleted() || _passedHighScore) return;
    const int score = GameStats::Instance().score();
    // With a best score of 5000, a score of 4200 shows 800; reaching 5000 shows 0 and slides out
    // once.
    if (score < _HighestScore) {
        if (points) points->SetText(std::to_string(_HighestScore - score));
        return;
    }
    if (points) points->SetText("0");
    _passedHighScore = true;
    AnimateOut();
}

engine::Routine HighestScoreHelper::AnimateInC() {
    float factor = 0;
    while (factor < 1) {
        transform().SetLocalPosition(Lerp(_resetPosition, _showPosition, factor));
        factor += engine::Time::deltaTime() / _duration;
        co_yield 0;
    }
    // The loop ends without drawing factor 1, so the end position is set here.
    transform().SetLocalPosition(_showPosition);
    // A slide-out that began meanwhile keeps its state.
    if (state_ == AnimatingState::AnimatingIn) state_ = AnimatingState::OnScreen;
}

engine::Routine HighestScoreHelper::AnimateOutC() {
    // Otherwise both coroutines would write the position in the same frames.
    StopRoutine("AnimateIn");
    float factor = 0;
    while (factor < 1) {
        transform().SetLocalPosition(Lerp(_showPosition, _resetPosition, factor));
        SetAlphas(1 - factor);
        factor += engine::Time::deltaTime() / _duration;
        co_yield 0;
    }
    // Opacity and position are restored with no yield between them, so the widget does not
    // reappear at its shown place.
    SetAlphas(1);
    transform().SetLocalPosition(_resetPosition);
    state_ = AnimatingState::OffScreen;
}

}  // namespace game
