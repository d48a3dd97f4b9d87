#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class UILabel;
}

namespace game {

/// One line of text in the middle of the screen for about 2.7 seconds of game time, then squashed away;
/// fed one message at a time by the notice controller. The screen controller hides it when a popup is
/// queued or a screen other than the HUD shows.
class UIMessageHelper final : public engine::Component {
public:
    engine::Vec4 shownColor{1.0f};

    /// Takes its label and listens to the notice controller's centre messages.
    void Awake() override;

    /// Shows the message with a full time of its own; one still on screen gives way to it.
    void ShowMessage(const std::string& message, bool bigText);
    /// Hides the label; the message's time still runs, so the queue goes on.
    void DisableShowLabel();
    /// Shows the label again unless hidden (with `DisableShowLabel`) while it had text.
    void SetTemporaryHidden(bool hidden);

    engine::UILabel* label() const { return label_; }
    bool wasPermanentlyHidden() const { return wasPermanentlyHidden_; }

private:
    engine::Routine FadeOut();
    engine::UILabel* label_ = nullptr;
    bool wasPermanentlyHidden_ = false;
    /// The scale to come back to, taken when the first message shows (the squash away changes it).
    std::optional<engine::Vec3> shownScale_;
    engine::Connection shown_;
};

}  // namespace game
