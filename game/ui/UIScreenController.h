#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class UIBaseScreen;

/// Owns the screens and popups of the interface, addressed by name: keeps the visible screens on a stack
/// (the last is on top) and the popups in a queue whose head is on display. Each name is loaded once from
/// its template ("Prefabs/screens/<name>", "Prefabs/popups/<name>") and kept. A name without a template is
/// logged once: a screen is kept as a plain entry, so navigation works before every screen exists; a
/// popup is answered as closed at once (its queue must not wait for an answer no one can give), and a
/// game-over screen as closed (back to the front screen).
class UIScreenController final : public engine::Component {
public:
    /// What the controller needs from the run and the profile; wired by the run core and the profile.
    struct Hooks {
        /// A run object (`Game`) exists in the scene.
        std::function<bool()> gameExists;
        /// The runner is dead (`Game::isDead`).
        std::function<bool()> isRunnerDead;
        /// Leaves the run for the menu: puts back a character tried for one run, closes the mine-cart
        /// model, `Game::StartTopMenu`, then `Game::TriggerPause(false, false)`.
        std::function<void()> leaveRunForMenu;
        /// The pause screen's resume button still waits (`PauseScreen::IsWaiting`).
        std::function<bool()> isPauseResumeWaiting;
        /// `PlayerInfo::RunCompleted`.
        std::function<void()> runCompleted;
        /// `PlayerInfo::SaveIfDirty`.
        std::function<void()> saveProfileIfDirty;
        /// `GameOverScreen::SetupBeforeChest` and `SetupAfterChest` on the game-over screen (or none).
        std::function<void(UIBaseScreen*)> gameOverSetupBeforeChest;
        std::function<void(UIBaseScreen*)> gameOverSetupAfterChest;
    };
    static Hooks hooks;

    /// While set, focus and pause notifications are ignored; the run intro clears it.
    static bool isGetBtnPressed;

    /// The scene's controller, looked up on first use and kept until it is destroyed; none when the scene
    /// has none.
    static UIScreenController* Instance();
    /// Whether the scene has a controller.
    static bool isInstanced();

    // ---- scene settings ----
    engine::Transform* screenAnchor = nullptr;
    engine::Transform* popupAnchor = nullptr;
    /// The front-screen routine starts by itself before the first frame.
    bool LoadMenuOnStart = false;
    /// The next popup close moves the rest of the queue to the delayed list.
    bool doSaveAndDelayRemainingPopups = false;
    /// The next `OnLastPopupClosed` is swallowed once.
    bool ignoreLastPopupClosed = false;

    // ---- events ----
    /// Every screen shown through the stack, every popup that becomes the head, and the top screen when
    /// the last popup closes.
    engine::Event<void(const std::string&)> OnChangedScreen;
    static engine::Event<void(const std::string&)> OnNavigateToScreen;
    engine::Event<void(const std::string&)> OnPopupClosed;
    /// At every attempt to show the next popup, also with an empty queue.
    engine::Event<void()> OnPopupShown;
    /// A popup close emptied the queue.
    engine::Event<void()> OnLastPopupClosed;
    static engine::Event<void()> OnApplicationResumed;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    /// Button messages the controller answers itself ("GoToMainMenuFromGame").
    bool OnMessage(std::string_view operation) override;

    // ---- state ----
    /// The top screen's name; empty when the stack is empty.
    std::string GetTopScreenName() const;
    /// The queue head's name; empty when no popup is queued.
    std::string GetCurrentPopupName() const;
    /// The loaded screen of that name; none when it is not loaded or has no template.
    UIBaseScreen* GetScreenFromCache(std::string_view name) const;
    bool isShowingPopup() const { return !popupQueue_.empty(); }
    bool IsPopupQueueEmpty() const { return popupQueue_.empty(); }
    bool IsPopupAlreadyQueued(std::string_view name) const;
    bool GameIsFocused() const { return gameIsFocused_; }
    const std::vector<std::string>& screenStack() const { return screenStack_; }
    const std::vector<std::string>& popupQueue() const { return popupQueue_; }
    /// Whether the screen or popup of that name has a template.
    static bool HasTemplate(std::string_view name, bool isPopup);
    /// Always true: the video buttons ask it before a rewarded video.
    static bool CheckNetwork() { return true; }

    // ---- screen stack ----
    /// Shows a screen (guarded: "PauseUI" needs a live run, "IngameUI" waits for the pause screen's
    /// resume button; "FrontUI" from "GameoverUI" leaves the run). A screen already on the stack is
    /// shown again after every screen above it is hidden and removed.
    void PushScreen(const std::string& name);
    /// Hides and removes the top screen, then shows name.
    void SwitchScreen(const std::string& name);
    /// Hides and removes the top screen and shows the one below; with fewer than two screens logs an
    /// error and changes nothing.
    void BackToPrevious();

    // ---- popup queue ----
    /// Appends the popup; it shows at once when no popup is active.
    void QueuePopup(const std::string& popupName);
    /// Shows the popup now, in front of the queue; the one shown stays visible behind it without focus.
    void PushPopup(const std::string& name);
    /// Closes the popup at the head of the queue; the sender is ignored.
    void ClosePopup(const void* sender = nullptr);
    /// Inserts the popup right after the head (queues it when the queue is empty).
    void QueuePopupRightAfterCurrentActivePopup(const std::string& name);
    /// Closes, in queue order, every shown popup up to and including popupToStopAt (nothing when it is
    /// not queued).
    void CloseActivePopups(const std::string& popupToStopAt);
    /// Moves every queued popup to the delayed list without hiding them.
    void SaveAndDelayPopups();
    /// Queues the delayed popups again, in order.
    void RequeueDelayedPopups();
    /// Pushes "CelebrationPopup" unless it already heads the queue.
    void QueueChest();

    // ---- game flow ----
    /// Shows "FrontUI" once the loading screen has finished.
    void ShowMainMenu();
    /// Unless "GameoverUI" is on top: counts the run in the profile, ends the tasks' run and shows
    /// "GameoverUI".
    void GameOverTriggered();
    /// Leaves a run for the front screen: ends the tasks' run, leaves the run (hooks), ends a running
    /// double skill and shows "FrontUI".
    void GoToMainMenuFromGame(const void* sender = nullptr);

private:
    struct Entry {
        UIBaseScreen* screen = nullptr;
        bool active = false;
    };
    Entry& Load(const std::string& name, bool isPopup);
    Entry* Find(std::string_view name);
    const Entry* Find(std::string_view name) const;
    void ShowEntry(const std::string& name);
    void HideEntry(const std::string& name);
    void Focus(const std::string& name, bool gain);
    bool IsActive(const std::string& name) const;

    void ActivateScreen(const std::string& name);
    void ShowScreen(const std::string& name);
    void ActivateNextPopup(const std::string& oldPopupName);
    void RemovePopup(const std::string& name);
    void PauseApplication(bool paused);
    engine::Routine FrontScreenRoutine();

    std::map<std::string, Entry, std::less<>> cache_;
    std::vector<std::string> screenStack_;
    std::vector<std::string> popupQueue_;
    std::vector<std::string> delayedPopups_;
    /// Names whose missing template was logged.
    std::vector<std::string> missingLogged_;
    bool popupActive_ = false;
    bool gameIsFocused_ = true;
    bool isApplicationResuming_ = false;
    static UIScreenController* instance_;
};

}  // namespace game
