#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "game/ui/UIBaseScreen.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

namespace game {

/// The front screen ("FrontUI"): the menu shown after loading and after every game over, from which a
/// run starts. Each show may open one of the first-visit popups (the daily login bonus on the first
/// show, the daily watch-a-video offer, the task reminder, the first visit of the character shop) when
/// its screen exists.
class MainScreen final : public UIBaseScreen {
public:
    static constexpr const char* screenName = "FrontUI";

    /// What the front screen asks of later screens; wired by them.
    struct Hooks {
        /// Stands in for `DailyLandingPopup::CanOpen` (the last login bonus day is not today) when set.
        std::function<bool()> canOpenDailyLanding;
    };
    static Hooks hooks;

    // ---- template values ----
    /// Menu decorations shown only once the tutorial is completed.
    std::vector<engine::GameObject*> objectsToTween;
    engine::UILabel* highScoreLabel = nullptr;
    engine::UILabel* coinsLabel = nullptr;
    engine::UILabel* keysLabel = nullptr;
    /// The line under the title; it warns instead when the profile cannot be saved.
    engine::UILabel* taglineLabel = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;

    /// The start button: `StartGame`.
    void TapStartOnClick() { StartGame(); }
    /// Without a run object opens the game-over screen; otherwise starts a new run, shows the HUD and
    /// sets the revive price back to 1.
    static void StartGame();
    /// The free-video button: counts the request; shows a video with reward id 0 when one is ready,
    /// otherwise the "Net Error." notice.
    void FreeViewOnClick();
    /// Reports a free-video request to the achievements and weekly tasks.
    static void CountFreeVideoRequest();
    /// The decorations show exactly when `active`.
    void triggerTween(bool active);
    bool OnMessage(std::string_view operation) override;

    int showTimes() const { return showTimes_; }
    bool firstShow() const { return firstShow_; }

private:
    void RefreshLabels();
    int showTimes_ = 0;
    bool firstShow_ = true;
    engine::Connection coins_, keys_;
};

}  // namespace game
