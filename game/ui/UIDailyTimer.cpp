#include "game/ui/UIDailyTimer.h"

#include <cmath>
#include <cstdint>

#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "game/profile/PlayerInfo.h"

namespace game {

void UIDailyTimer::Awake() { timerLabel_ = GetComponent<engine::UILabel>(); }

void UIDailyTimer::OnApplicationPause(bool paused) {
    if (!paused) doARefresh_ = true;
}

std::string UIDailyTimer::Text(const std::string& prefix, double secondsLeft) {
    if (secondsLeft <= 0) return engine::TextFormat::Format("{0} {1:00}:{2:00}:{3:00}", {prefix, 0, 0, 0});
    const auto s = static_cast<std::int64_t>(secondsLeft);
    // The parts of the span: hours within the day, minutes, seconds.
    return engine::TextFormat::Format("{0} {1:00}:{2:00}:{3:00}", {prefix, (s / 3600) % 24, (s / 60) % 60, s % 60});
}

void UIDailyTimer::Update() {
    const double left = PlayerInfo::Instance().dailyWordTimeLeft();
    // Past the expiry the whole seconds go on changing (negative), so the refresh after a resume still
    // comes.
    const int whole = static_cast<int>(left);
    if (whole == totalSeconds_) return;
    totalSeconds_ = whole;
    if (timerLabel_) timerLabel_->SetText(Text(prefix, left));
    if (left <= 0 && doARefresh_) {
        gameObject().SendMessageUpwards("RefreshDailyChallenge", {}, engine::SendMessageOptions::DontRequireReceiver);
        doARefresh_ = false;
    }
}

void UIDailyTimerLabel::OnEnable() {
    if (!label_) {
        label_ = GetComponent<engine::UILabel>();
        if (label_) baseText_ = label_->textValue();
    }
    if (label_) label_->SetText(PlayerInfo::Instance().isDailyWordComplete() ? "Next Challenge in" : baseText_);
}

}  // namespace game
