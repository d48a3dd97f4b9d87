#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class UILabel;
}

namespace game {

/// The daily challenge's countdown: `prefix` and the time left of the daily word as hh:mm:ss, written
/// only when the whole seconds change. Expired, it shows 00:00:00 and, after an application resume,
/// sends "RefreshDailyChallenge" up its parents once.
class UIDailyTimer final : public engine::Component {
public:
    std::string prefix;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    /// The text for this many seconds left.
    static std::string Text(const std::string& prefix, double secondsLeft);
    int totalSeconds() const { return totalSeconds_; }

private:
    engine::UILabel* timerLabel_ = nullptr;
    int totalSeconds_ = -1;
    bool doARefresh_ = false;
};

/// The daily challenge's caption: "Next Challenge in" once the daily word is complete, otherwise the
/// label's own text.
class UIDailyTimerLabel final : public engine::Component {
public:
    void OnEnable() override;

private:
    engine::UILabel* label_ = nullptr;
    std::string baseText_;
};

}  // namespace game
