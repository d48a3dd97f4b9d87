#pragma once
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class UIInput;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine

namespace game {

/// The settings popup "SettingsPopup": the player's leaderboard identity (nickname, best score, flag) and
/// a panel to ask for a new nickname. The leaderboard server confirms a new name; only then is it kept.
/// The popup fades in and out by its panel's alpha.
class SettingsPopup final : public UIBaseScreen {
public:
    static constexpr const char* screenName = "SettingsPopup";

    engine::UILabel* playerNameLbl = nullptr;
    engine::UILabel* weeklyHighestScoreLbl = nullptr;
    engine::UISprite* countrySpr = nullptr;
    engine::GameObject* changeNamePanel = nullptr;
    engine::UIInput* inputField = nullptr;
    /// Seconds of a whole fade.
    float duation = 0.3f;
    engine::UIPanel* panel = nullptr;
    /// The name last asked for.
    std::string inputName;
    /// Runs when a fade ends (the hide, after a fade out).
    std::function<void()> FadeComplete;
    /// Set by the pause and game-over screens while they show.
    static inline bool IsInPause = false;
    static inline bool IsInGameOver = false;

    void Init() override;
    void Show() override;
    void Hide() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnChangeNameClick();
    void OnChangeNameCloseClick();
    /// Sends the typed name, cleaned of control characters, trimmed and bounded, to the leaderboard; a
    /// name that is empty once cleaned sends nothing.
    void SubmitNameClick();
    /// The name change's status reply: status 1 keeps the new name; the server's message shows.
    void SubmitNameClickListener(const std::string& reply);
    engine::Routine FadeInOut(float start, float end, float duration);
};

}  // namespace game
