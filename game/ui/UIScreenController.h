#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/TextRasterizer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/progression/Characters.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
class UICamera;
class UILabel;
class UIRoot;
}  // namespace engine

namespace game {

class BackBtn;
class UIBaseScreen;
class UIMessageHelper;

/// Owns the screens and popups of the interface, addressed by name: keeps the visible screens on a stack
/// (the last is on top) and the popups in a queue whose head is on display, and shows the shared
/// background panel behind most screens. Each name is loaded once from its template
/// ("Prefabs/screens/<name>", "Prefabs/popups/<name>") and kept. A screen without a template is logged
/// once and kept on the stack as an empty screen, so navigation works before every screen exists; a
/// popup without a template is logged once, never queued, and answered at once as closed
/// (`OnPopupClosed`), so nothing waits on it for ever. The log has a line for every screen and popup
/// shown and hidden.
class UIScreenController final : public engine::Component {
public:
    enum class DeviceType { Android = 0, iPhone = 1, iPad = 2, iPhoneX = 3 };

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
        /// Switches the menu models' anchors on or off (`UIModelController`).
        std::function<void(bool)> setModelAnchorsActive;
        /// Pauses (true) or resumes the idle animations of the menu models under the object.
        std::function<void(bool, engine::GameObject*)> pauseMenuAnimations;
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
    engine::Transform* backgroundAnchor = nullptr;
    engine::Transform* screenAnchor = nullptr;
    engine::Transform* popupAnchor = nullptr;
    engine::Transform* superPopupAnchor = nullptr;
    /// Its drag and click thresholds are set before the first frame.
    engine::UICamera* uiInputCamera = nullptr;
    /// The 2D overlay camera (read by the celebration popup).
    engine::Camera* CameraOverlay2d = nullptr;
    engine::UIRoot* root = nullptr;
    /// Root of the 3D menu models whose idle animations pause while a popup shows.
    engine::GameObject* MenuElements3D = nullptr;
    /// The front-screen routine starts by itself before the first frame.
    bool LoadMenuOnStart = false;
    engine::FontFace FloatingTextFont = engine::FontFace::Bold;
    /// The glyphs warmed at creation, and their size.
    std::string text = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    int size = 16;
    bool stoppingFromEditor = false;
    /// The next popup close moves the rest of the queue to the delayed list.
    bool doSaveAndDelayRemainingPopups = false;
    /// The next `OnLastPopupClosed` is swallowed once.
    bool ignoreLastPopupClosed = false;
    /// The centre message; hidden on every popup queued and every screen change except to "IngameUI".
    UIMessageHelper* messageHelper = nullptr;
    /// Appended to every template path.
    std::string uiTemplateNameSuffix;
    /// An advert banner's height in UI units: DPI / 160 x 50.
    float bannerHeight = 50;
    DeviceType curDeviceType = DeviceType::Android;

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

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    /// The button messages, with the sending button's object ("PushScreen", "SwitchScreen",
    /// "BackToPrevious", "QueuePopup", "ClosePopup", "PushPopup", "GoToMainMenuFromGame").
    bool OnMessageWith(std::string_view operation, const engine::MessageArg& argument) override;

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
    /// Whether a screen (or popup) of that name has a template.
    bool HasTemplate(const std::string& name, bool isPopup) const;
    /// The same, logging (once per name) a name that has none.
    bool CanOpen(const std::string& name, bool isPopup);
    /// Always true: the video buttons ask it before a rewarded video.
    static bool CheckNetwork() { return true; }
    /// The main 3D camera, the one tagged "MainCamera" (looked up on first need); none without one.
    engine::Camera* MainCamera();

    // ---- screen stack ----
    /// Shows a screen (guarded: "PauseUI" needs a live run, "IngameUI" waits for the pause screen's
    /// resume button; "FrontUI" from "GameoverUI" leaves the run). A screen already on the stack is
    /// shown again after every screen above it is hidden and removed.
    void PushScreen(const std::string& name);
    /// The button form: the sender's `UIButtonChangeScreen::ScreenNameToOpen` (a `BackBtn` on the sender
    /// wins), or `screenOverride` when that is not empty.
    void PushScreen(engine::GameObject* sender, const std::string& screenOverride = {});
    /// Hides and removes the top screen, then shows name.
    void SwitchScreen(const std::string& name);
    /// Hides and removes the top screen and shows the one below; with fewer than two screens logs an
    /// error and changes nothing.
    void BackToPrevious();

    // ---- popup queue ----
    /// Appends the popup; it shows at once when no popup is active.
    void QueuePopup(const std::string& popupName);
    /// Shows the popup now, in front of the queue; the one shown stays visible behind it without focus,
    /// and the new one's panels are raised above everything of the shown popup and the top screen.
    void PushPopup(const std::string& name);
    /// Closes the popup at the head of the queue; the sender is ignored.
    void ClosePopup(const void* sender = nullptr);
    /// Closes the popup of that name wherever it stands in the queue; nothing when it is not queued (so
    /// a second close of the same popup never dismisses another one unseen).
    void ClosePopupByName(const std::string& name);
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
    /// Opens a screen or popup by name as a button leading there would: a popup is queued, a screen
    /// pushed. A name with neither template opens nothing and is logged; answers whether it opened.
    /// Scripts reach it with `open NAME`.
    bool OpenByName(const std::string& name);
    /// Queues the celebration of an unlocked character (in that theme) with a save, and shows it.
    void ShowUnlockAnimationForCharacter(Characters::CharacterType type, int themeIndex);

    // ---- game flow ----
    /// Shows "FrontUI" once the loading screen has finished.
    void ShowMainMenu();
    /// Unless "GameoverUI" is on top: counts the run in the profile, ends the tasks' run and shows
    /// "GameoverUI".
    void GameOverTriggered();
    /// Leaves a run for the front screen: ends the tasks' run, leaves the run (hooks), ends a running
    /// double skill and shows "FrontUI".
    void GoToMainMenuFromGame(const void* sender = nullptr);
    /// Switches the menu models' anchors and their idle animations (off while a popup shows).
    void ActivateAnchors(bool active);
    /// Builds the next of the screens every session shows (the front screen, the run's, the revive offer,
    /// the game over and the background panel behind it) out of sight, so that its first show only enables it; one a
    /// call, for the loading hold. Answers true once all are built. A screen already loaded, or without a template, is
    /// passed by.
    bool PrebuildNext();

    // ---- the back key ----
    /// Whether this back key takes this frame's press: it must belong to the popup on display or, with
    /// no popup, to the top screen, and nothing may have taken the press yet. A back key that only
    /// quits ("ExitGame") takes nothing.
    bool ClaimBackKey(const BackBtn& backKey);
    /// Whether this frame's press may open the quit popup: nothing took it, no popup shows and the front
    /// screen is on top. Takes the press when it answers true.
    bool ClaimBackKeyForExitPopup();
    /// Gives the screen a back key, with the type and target of its name (front screen: quit; shops and
    /// game over: back to the front screen; pause: resume; HUD: pause).
    void AddBackButtonBehavior(const std::string& screenName);
    void EnableBackButton(const std::string& screenName, bool enable);

    // ---- utilities ----
    /// The UI root's height in units.
    float GetUIHeight() const;
    /// A floating collect text at a world position, fading in, rising and fading out.
    engine::UILabel* SpawnCollectText(const engine::Vec3& startPosition, const std::string& text);
    /// The vertical field of view under which half the designed width fills a perspective camera at
    /// that distance.
    static void CalculateCameraFieldOfView(engine::Camera& camera, float designedScreenWidth, float distanceToUI);
    /// Has a clipping camera recompute its viewport.
    static void RecalculateViewportRectForClipCamera(engine::Camera& camera, bool popupSizedClip);

private:
    struct Entry {
        UIBaseScreen* screen = nullptr;
        bool active = false;
        bool isPopup = false;
    };
    Entry& Load(const std::string& name, bool isPopup);
    Entry* Find(std::string_view name);
    const Entry* Find(std::string_view name) const;
    void ShowEntry(const std::string& name);
    void HideEntry(const std::string& name);
    void Focus(const std::string& name, bool gain);
    bool IsActive(const std::string& name) const;
    /// Logs a name without a template, once.
    void NoteMissing(const std::string& name, bool isPopup);
    /// A popup name that can join the queue; one without a name is refused, one without a template is
    /// logged and answered as closed.
    bool CanQueue(const std::string& name);
    /// Tells whoever waits on a popup that could not be shown that it closed.
    void AnswerAsClosed(const std::string& name);
    /// With the queue empty: `OnLastPopupClosed`, unless it is to be swallowed once.
    void RaiseLastPopupClosed();
    static std::string ScreenNameOf(engine::GameObject* sender);

    void ActivateScreen(const std::string& name);
    void ShowScreen(const std::string& name);
    void ScreenDidChange(const std::string& name);
    void SetBackground(bool state);
    void ActivateNextPopup(const std::string& oldPopupName);
    void RemovePopup(const std::string& name);
    void PauseApplication(bool paused);
    void HideCentreMessage();
    void BackKeyFallback();
    engine::Routine FrontScreenRoutine();
    engine::Routine AnimateCollectText(engine::UILabel* label);
    static engine::Routine AnimateAlpha(std::uint64_t id, engine::UILabel* label, float duration, float to);

    /// A prebuilt tree waiting, hidden, for its first load; none otherwise.
    engine::GameObject* TakePrebuilt(std::string_view name);

    std::map<std::string, Entry, std::less<>> cache_;
    /// Screens built ahead under an inactive holder beside the anchors (woken, never enabled).
    std::vector<std::pair<std::string, engine::GameObject*>> prebuilt_;
    engine::GameObject* prebuiltHolder_ = nullptr;
    std::size_t prebuildNext_ = 0;
    std::vector<std::string> screenStack_;
    std::vector<std::string> popupQueue_;
    std::vector<std::string> delayedPopups_;
    std::set<std::string, std::less<>> missingLogged_;
    std::vector<std::string> screenNamesWithoutBackground_{"FrontUI", "IngameUI"};
    engine::Camera* mainCamera_ = nullptr;
    bool popupActive_ = false;
    bool gameIsFocused_ = true;
    bool isApplicationResuming_ = false;
    std::int64_t backKeyTakenFrame_ = -1;
    static UIScreenController* instance_;
};

}  // namespace game
