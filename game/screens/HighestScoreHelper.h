#pragma once
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

/// The HUD's "points to beat" widget: at the start of a run with a best score to beat it slides in
/// showing the best score, counts down the points still missing as the run scores, and slides out,
/// fading, once the best score is reached. It also resets the run statistics at every run start.
class HighestScoreHelper final : public engine::Component {
public:
    enum class AnimatingState { _notset = 0, OnScreen = 1, OffScreen = 2, AnimatingIn = 3, AnimatingOut = 4 };

    // ---- template data ----
    engine::UISprite* background = nullptr;
    engine::UILabel* points = nullptr;
    engine::UILabel* scoreType = nullptr;
    engine::Vec3 _resetPosition{120, -151, 0};
    engine::Vec3 _showPosition{-1, -151, 0};
    float _duration = 0.5f;

    /// `Init`, then `NewGame`.
    void Awake() override;
    /// Starts the slide-in when a run's start asked for it.
    void OnEnable() override;
    void Update() override;

    void Init();
    /// A run starts: statistics reset, widget off screen, and in with a best score to beat.
    void NewGame();
    void GameOver();
    void SetNewHighScore();
    /// Whether the run's score is still below the best score (and if so, writes the widget's labels).
    bool CheckNewHighScore();
    void AnimateIn();
    void AnimateOut();
    void UpdateScoreText();

    AnimatingState currentAnimationState() const { return state_; }
    int highestScore() const { return _HighestScore; }

private:
    engine::Routine AnimateInC();
    engine::Routine AnimateOutC();
    void SetAlphas(float factor);

    AnimatingState state_ = AnimatingState::_notset;
    int _HighestScore = 0;
    bool _passedHighScore = false;
    float backgroundAlpha_ = 1, pointsAlpha_ = 1, scoreTypeAlpha_ = 1;
    bool _gameRunning = false;
    bool inited_ = false;
    engine::Connection gameStarted_;
};

}  // namespace game
