// The screen controller's game flow, application notifications, back key, background panel and
// utilities.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/profile/LoadScene.h"
#include "game/progression/TasksManager.h"
#include "game/screens/IngameScreen.h"
#include "game/ui/BackBtn.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UICameraScreenClipping.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

// The hooks are optional function objects, and one that isn't set reads as false. So with no game
// wired in there is no run and no dead runner, and callers need no null checks of their own.
bool GameExists() { return UIScreenController::hooks.gameExists && UIScreenController::hooks.gameExists(); }
bool RunnerDead() { return UIScreenController::hooks.isRunnerDead && UIScreenController::hooks.isRunnerDead(); }

// One row of the back-key table. AddBackButtonBehavior copies a row into a screen's BackBtn, and
// BackKeyFallback reads it directly for a screen that isn't cached. A null target leaves the
// button's ScreenNameToOpen as it was.
struct BackBehaviour {
    const char* screen;
    BackBtn::ScreenChangeType type;
    const char* target;  // none: unchanged
};

/// What the back key does on each screen that has a set behaviour.
constexpr BackBehaviour backBehaviours[] = {
    {"FrontUI", BackBtn::ScreenChangeType::ExitGame, nullptr},
    {"FriendsUI", BackBtn::ScreenChangeType::PushScreen, "FrontUI"},
    {"AwardsScreen", BackBtn::ScreenChangeType::PushScreen, "FrontUI"},
    {"LeaderhelmUI", BackBtn::ScreenChangeType::PushScreen, "FrontUI"},
    {"CharacterScreen", BackBtn::ScreenChangeType::PushScreen, "FrontUI"},
    {"UpgradesUI_shop", BackBtn::ScreenChangeType::PushScreen, "FrontUI"},
    {"CoinsUI_shopPopup", BackBtn::ScreenChangeType::PushScreen, "FrontUI"},
    {"GameoverUI", BackBtn::ScreenChangeType::PushScreen, "FrontUI"},
    {"HelmScreen", BackBtn::ScreenChangeType::PushScreen, "FrontUI"},
    {"EarnCoinsScreen", BackBtn::ScreenChangeType::PushScreen, "FrontUI"},
    {"TopRunUI", BackBtn::ScreenChangeType::PushScreen, "FrontUI"},
    {"PauseUI", BackBtn::ScreenChangeType::PushScreen, "IngameUI"},
    {"IngameUI", BackBtn::ScreenChangeType::PushScreen, "PauseUI"},
};

// Linear search by exact name. The result points into the constant table, so it stays valid for
// the whole run; a screen without a row gives null, which both callers check.
const BackBehaviour* BackBehaviourOf(std::string_view screen) {
    for (const BackBehaviour& b : backBehaviours)
        if (screen == b.screen) return &b;
    return nullptr;
}

}  // namespace

void UIScreenController::Awake() {
    // Called for its side effect: it fills mainCamera_ if the tagged camera is already there.
    // Otherwise the next call searches again.
    MainCamera();
    // The glyphs the menus write most, measured once so both faces are loaded before the first screen.
    for (engine::FontFace face : {engine::FontFace::Regular, engine::FontFace::Bold})
        engine::TextRasterizer::Measure(text, size, face);
    curDeviceType = DeviceType::Android;
    // The height grows with the screen density: 160 dpi gives 50 pixels, 320 dpi gives 100, and an
    // unknown density of 0 gives 0.
    bannerHeight = engine::Screen::dpi() / 160.0f * 50.0f;
}

void UIScreenController::Start() {
    if (LoadMenuOnStart) StartRoutine(FrontScreenRoutine(), "ShowMainMenu");
    // A set whose three tasks were completed before the application last stopped advances now.
    TasksManager& tasks = TasksManager::Instance();
    // all_of is true for an empty range, so the count is checked first and nothing advances when
    // there are no sets. The step is a single one per start, even if the following set is complete
    // as well.
    if (tasks.taskSetCount() > 0) {
        const auto infos = tasks.GetTaskInfo();
        if (std::all_of(infos.begin(), infos.end(), [](const TasksManager::TaskInfo& i) { return i.complete; }))
            tasks.SetCurrentTaskSet(tasks.currentTaskSet() + 1);
    }
    const float dpi = engine::Screen::dpi();
    // A tenth of an inch of finger travel, so the feel is the same on different densities: 320 dpi
    // gives 32 pixels. Without a usable dpi it falls back to 30. Drag and click share the value,
    // so the movement that begins a drag is also the one that ends a click.
    const float threshold = dpi > 0 ? dpi * 0.1f : 30.0f;
    if (uiInputCamera) {
        uiInputCamera->dragThreshold = threshold;
        uiInputCamera->clickThreshold = threshold;
    }
}

// Finds the camera on first use and keeps the plain pointer for later calls. Null means no tagged
// camera was found; that isn't remembered, so the search repeats on the next call. Callers must
// check for null.
engine::Camera* UIScreenController::MainCamera() {
    // Only the camera tagged as the main one: any other first camera could be one of the interface's.
    if (!mainCamera_)
        for (engine::Camera* c : engine::Camera::All())
            if (c->gameObject().CompareTag("MainCamera")) {
                mainCamera_ = c;
                break;
            }
    return mainCamera_;
}

// ---- background panel ----

void UIScreenController::SetBackground(bool state) {
    // The panel is made on the first request to show it and then reused from the cache. Hiding
    // never creates it. The main camera is switched the opposite way to the panel: off with the
    // background, on without it.
    static constexpr const char* name = "NotebookPanel";
    Entry* panel = Find(name);
    if (state) {
        if (!panel) {
            // Creates the cache entry before the object exists, so the result of the attempt is
            // stored under the panel's name.
            Entry& e = cache_[name];
            const std::string path = std::string("Prefabs/Screens/") + name + uiTemplateNameSuffix;
            engine::Transform* anchor = backgroundAnchor ? backgroundAnchor : &transform();
            // A prebuilt object wins over the template and is only moved under the anchor; the
            // template is instantiated when there is none.
            engine::GameObject* o = TakePrebuilt(name);
            if (o)
                o->transform().SetParent(anchor, false);
            else if (engine::Templates::Exists(path))
                o = engine::Templates::Instantiate(path, anchor);
            if (o) e.screen = o->GetComponent<UIBaseScreen>();
            // Init runs once, when the panel is made and before its first Show. An object without
            // a UIBaseScreen component counts as missing, just like no object at all.
            if (e.screen) e.screen->Init();
            else NoteMissing(name, false);
            panel = &e;
        }
        // The active check makes repeated calls with the same state harmless: Show runs only on a
        // hidden panel, as Hide below runs only on a shown one.
        if (panel->screen && !panel->screen->isActive()) panel->screen->Show();
        if (engine::Camera* cam = MainCamera()) cam->SetEnabled(false);
    } else {
        if (panel && panel->screen && panel->screen->isActive()) panel->screen->Hide();
        if (engine::Camera* cam = MainCamera()) cam->SetEnabled(true);
    }
}

// The two hooks take opposite values: active true turns the model anchors on and passes false as
// the pause flag for the menu animations, active false does the reverse.
void UIScreenController::ActivateAnchors(bool active) {
    if (hooks.setModelAnchorsActive) hooks.setModelAnchorsActive(active);
    if (hooks.pauseMenuAnimations) hooks.pauseMenuAnimations(!active, MenuElements3D);
}

// ---- game flow ----

void UIScreenController::ShowMainMenu() { StartRoutine(FrontScreenRoutine(), "ShowMainMenu"); }

engine::Routine UIScreenController::FrontScreenRoutine() {
    while (!LoadScene::finished) co_yield 0;
    // Unused assets are released once loading has finished and before FrontUI is opened, so the
    // release can't fall in the middle of the load.
    engine::Resources::UnloadUnusedAssets();
    ActivateScreen("FrontUI");
}

void UIScreenController::GameOverTriggered() {
    // A second trigger while the game-over screen is on top is ignored, so runCompleted isn't
    // called twice for the same run.
    if (GetTopScreenName() == "GameoverUI") return;
    // The completion hook runs while the tasks still count as in a run; SetInRun(false) follows
    // it, and the screen comes last so that it opens on the finished state.
    if (hooks.runCompleted) hooks.runCompleted();
    TasksManager::Instance().SetInRun(false);
    ActivateScreen("GameoverUI");
    // A game-over screen that was never made is answered as closed: back to the front screen.
    if (!HasTemplate("GameoverUI", false)) GoToMainMenuFromGame(nullptr);
}

// The argument isn't used. It lets the method take the sender that OnMessageWith passes, and
// GameOverTriggered gives null.
void UIScreenController::GoToMainMenuFromGame(const void*) {
    // Without a game there is no run to leave, and only the change of screen remains.
    if (GameExists()) {
        TasksManager::Instance().SetInRun(false);
        if (hooks.leaveRunForMenu) hooks.leaveRunForMenu();
        // A shield still available or running is ended here, so it doesn't outlast the run. The
        // HUD pointer may be null.
        if (IngameScreen* hud = IngameScreen::instance; hud && (hud->canUserSkill || hud->inSkillTime))
            hud->EndDoubleShield();
    }
    ActivateScreen("FrontUI");
}

// Turns messages sent by name into controller calls. True means the name was known, not that a
// screen opened; an unknown name returns false. PushScreen, ClosePopup and GoToMainMenuFromGame
// get the sender itself, while SwitchScreen, QueuePopup and PushPopup get the screen name read
// from it.
bool UIScreenController::OnMessageWith(std::string_view operation, const engine::MessageArg& argument) {
    engine::GameObject* sender = engine::MessageSender(argument);
    if (operation == "PushScreen") PushScreen(sender);
    else if (operation == "SwitchScreen") SwitchScreen(ScreenNameOf(sender));
    else if (operation == "BackToPrevious") BackToPrevious();
    else if (operation == "QueuePopup") QueuePopup(ScreenNameOf(sender));
    else if (operation == "ClosePopup") ClosePopup(sender);
    else if (operation == "PushPopup") PushPopup(ScreenNameOf(sender));
    else if (operation == "GoToMainMenuFromGame") GoToMainMenuFromGame(sender);
    else return false;
    return true;
}

// ---- the back key ----

bool UIScreenController::ClaimBackKey(const BackBtn& backKey) {
    // One key press may be used once. The frame number of the last claim is kept, and whoever asks
    // later in that frame is refused, so a press that closes a popup can't also leave the screen
    // under it.
    if (backKeyTakenFrame_ == engine::Time::frameCount()) return false;
    // Leaving the game has its own claim, ClaimBackKeyForExitPopup, with stricter conditions.
    if (backKey.screenChangeType == BackBtn::ScreenChangeType::ExitGame) return false;
    // A popup lies over the screens, so while one is queued it owns the key and the top screen
    // doesn't.
    const UIBaseScreen* front = popupQueue_.empty() ? GetScreenFromCache(GetTopScreenName())
                                                    : GetScreenFromCache(GetCurrentPopupName());
    // The button must sit on or under the front screen, which keeps buttons of covered screens
    // that are still active from answering.
    if (!front || backKey.gameObject().GetComponentInParent<UIBaseScreen>() != front) return false;
    // Recorded only on success: a refused claim leaves the key free for another button in the same
    // frame.
    backKeyTakenFrame_ = engine::Time::frameCount();
    return true;
}

bool UIScreenController::ClaimBackKeyForExitPopup() {
    if (backKeyTakenFrame_ == engine::Time::frameCount()) return false;
    // The exit question is allowed only on the bare front screen. With a popup open, the key
    // belongs to that popup.
    if (!popupQueue_.empty() || GetTopScreenName() != "FrontUI") return false;
    backKeyTakenFrame_ = engine::Time::frameCount();
    return true;
}

void UIScreenController::BackKeyFallback() {
    // A screen that has no template yet has no back key of its own: it follows the table, when the
    // screen it leads to can show.
    if (!engine::Input::GetKeyDown(engine::Key::Escape) || backKeyTakenFrame_ == engine::Time::frameCount()) return;
    // A cached top screen is left to its own BackBtn, and open popups or an empty stack leave
    // nothing to go back from.
    if (!popupQueue_.empty() || screenStack_.empty() || GetScreenFromCache(GetTopScreenName())) return;
    const BackBehaviour* b = BackBehaviourOf(GetTopScreenName());
    // A PauseUI that isn't cached leads to IngameUI if that has a template. FrontUI stops here,
    // since its row has no target and isn't a PushScreen.
    if (!b || !b->target || b->type != BackBtn::ScreenChangeType::PushScreen || !HasTemplate(b->target, false)) return;
    // Claimed before the push, so a button on the newly opened screen can't use the same press.
    backKeyTakenFrame_ = engine::Time::frameCount();
    PushScreen(b->target);
}

void UIScreenController::AddBackButtonBehavior(const std::string& screenName) {
    UIBaseScreen* screen = GetScreenFromCache(screenName);
    // A button the screen already carries keeps its settings. A new one on a screen without a
    // table row keeps the BackBtn defaults.
    if (!screen || screen->GetComponent<BackBtn>()) return;
    BackBtn& back = screen->gameObject().AddComponent<BackBtn>();
    if (const BackBehaviour* b = BackBehaviourOf(screenName)) {
        back.screenChangeType = b->type;
        if (b->target) back.ScreenNameToOpen = b->target;
    }
}

// Does nothing when the screen isn't cached or its object has no BackBtn.
void UIScreenController::EnableBackButton(const std::string& screenName, bool enable) {
    if (UIBaseScreen* screen = GetScreenFromCache(screenName))
        if (BackBtn* back = screen->GetComponent<BackBtn>()) back->SetEnabled(enable);
}

// ---- application focus and pause ----

void UIScreenController::OnApplicationFocus(bool focused) {
    // The focus state is recorded even when isGetBtnPressed makes the rest be skipped. That flag
    // also silences OnApplicationPause, so neither saving nor resuming happens while it is set.
    gameIsFocused_ = focused;
    if (isGetBtnPressed) return;
    PauseApplication(!focused);
    // A run that loses the focus stands still, when there is a pause screen to come back on (without
    // one, nothing could start it again).
    if (!focused && GetTopScreenName() == "IngameUI" && GameExists() && !RunnerDead() && HasTemplate("PauseUI", false))
        engine::Time::SetTimeScale(0);
}

void UIScreenController::OnApplicationPause(bool paused) {
    if (isGetBtnPressed) return;
    PauseApplication(paused);
}

// Going away saves at once, because the system may end a background process without further
// notice. Coming back only sets a flag for LateUpdate, so focus and pause notifications arriving
// in the same frame give a single resume.
void UIScreenController::PauseApplication(bool paused) {
    if (paused) {
        if (hooks.saveProfileIfDirty) hooks.saveProfileIfDirty();
    } else {
        isApplicationResuming_ = true;
    }
}

void UIScreenController::LateUpdate() {
    for (const std::string& name : engine::Input::scriptedScreenOpens()) OpenByName(name);
    BackKeyFallback();
    if (!isApplicationResuming_) return;
    // Cleared before the push and the event, so a resume requested by a listener is kept for the
    // next frame. The event is raised whether or not the pause screen opens.
    isApplicationResuming_ = false;
    // A run interrupted by the system comes back paused (once the pause screen exists).
    if (!screenStack_.empty() && GetTopScreenName() == "IngameUI" && (!GameExists() || !RunnerDead()) &&
        CanOpen("PauseUI", false))
        PushScreen("PauseUI");
    OnApplicationResumed.Raise();
}

bool UIScreenController::OpenByName(const std::string& name) {
    engine::Log::Info("UI: open " + name);
    // Popups are tried first, so a name that has both kinds of template opens as a popup.
    if (HasTemplate(name, true)) {
        QueuePopup(name);
        return true;
    }
    if (HasTemplate(name, false)) {
        PushScreen(name);
        return true;
    }
    engine::Log::Warning("UI: open " + name + ": no screen or popup of that name; nothing opened", &gameObject());
    return false;
}

// ---- utilities ----

float UIScreenController::GetUIHeight() const {
    if (!root) return 0;
    // Without fitWidth the root's height is fixed. With it, pixels are converted to interface
    // units: 1920 pixels at an adjustment of 0.5 give 960. No root gives 0.
    if (!root->fitWidth) return static_cast<float>(root->manualHeight);
    return static_cast<float>(engine::Screen::height()) * root->pixelSizeAdjustment();
}

// The label belongs to its routine, which destroys it after a little over a second. Callers may
// adjust the returned label right away but mustn't keep the pointer.
engine::UILabel* UIScreenController::SpawnCollectText(const engine::Vec3& start, const std::string& textToShow) {
    engine::Transform* parent = superPopupAnchor ? superPopupAnchor : &transform();
    engine::GameObject& o = gameObject().scene().CreateObject("CollectText", parent);
    // Taken from the parent, so the cameras that draw the parent's layer draw the text too.
    o.SetLayer(parent->gameObject().layer());
    o.AddComponent<engine::UIPanel>().SetDepth(11);
    auto& label = o.AddComponent<engine::UILabel>();
    label.SetFont(FloatingTextFont);
    label.SetFontSize(20);
    label.SetSupportEncoding(false);
    label.SetMaxLineCount(1);
    label.SetOverflow(engine::UILabelOverflow::ResizeFreely);
    label.SetText(textToShow);
    // Starts with alpha 0, since AnimateAlpha fades from whatever alpha it finds.
    label.SetColor({250 / 255.0f, 198 / 255.0f, 60 / 255.0f, 0});
    // Takes x and y from the start point but keeps its own depth, so the text stays in the
    // interface's plane.
    o.transform().SetPosition({start.x, start.y, o.transform().position().z});
    StartRoutine(AnimateCollectText(&label), "AnimateCollectText");
    return &label;
}

engine::Routine UIScreenController::AnimateCollectText(engine::UILabel* label) {
    // The object may be destroyed between two frames, leaving the label pointer dangling. The id
    // is therefore taken while it is alive and looked up after each wait, before the label is
    // touched again.
    const std::uint64_t id = label->gameObject().id();
    auto alive = [id] { return engine::Scene::Current().FindById(id) != nullptr; };
    co_await AnimateAlpha(id, label, 0.1f, 1);
    if (!alive()) co_return;
    engine::Transform& t = label->transform();
    const engine::Vec3 from = t.localPosition();
    const engine::Vec3 to(from.x, from.z, 0);
    float clock = 0, fade = -1, fadeFrom = 1;
    // The rise lasts 1 s; 0.8 s in, the fade-out over 0.2 s starts beside it; 0.25 s later it goes.
    while (alive() && clock < 1.05f) {
        const float dt = engine::Time::deltaTime();
        clock += dt;
        t.SetLocalPosition(from + (to - from) * std::min(clock, 1.0f));
        // The negative value means the fade hasn't started. It begins from the current alpha and
        // advances in the same frame: with 0.1 s frames, the one that starts it already brings it
        // to 0.5.
        if (clock >= 0.8f && fade < 0) {
            fade = 0;
            fadeFrom = label->alpha();
        }
        if (fade >= 0) {
            fade = std::min(fade + dt / 0.2f, 1.0f);
            label->SetAlpha(fadeFrom * (1 - fade));
        }
        co_yield 0;
    }
    if (alive()) label->gameObject().scene().Destroy(label->gameObject());
}

// Fades from the current alpha to the given one. The label must be alive at the call, as its alpha
// is read before the first lookup; if it disappears later, the loop just ends.
engine::Routine UIScreenController::AnimateAlpha(std::uint64_t id, engine::UILabel* label, float duration, float to) {
    const float from = label->alpha();
    // The first step already advances.
    for (float t = 0; t < 1 && engine::Scene::Current().FindById(id);) {
        t = std::min(t + engine::Time::deltaTime() / duration, 1.0f);
        label->SetAlpha(from + (to - from) * t);
        // There is no wait after the final step, so the awaiting routine goes on in the same
        // frame. With a duration of 0.1 and frames of 0.03 s, t goes 0.3, 0.6, 0.9, 1.
        if (t < 1) co_yield 0;
    }
}

void UIScreenController::CalculateCameraFieldOfView(engine::Camera& camera, float designedScreenWidth, float distanceToUI) {
    if (camera.orthographic || distanceToUI <= 0) return;
    // Keeps the designed width in view whatever the screen's shape: the half width at the given
    // distance is divided by the aspect to get the half height, which gives the vertical angle in
    // degrees. Width 2 at distance 1 gives 90 degrees at aspect 1 and about 127 at 0.5. The lower
    // limit of 0.01 prevents a division by zero.
    const float halfWidthAngle = std::atan(designedScreenWidth * 0.5f / distanceToUI);
    const float halfHeight = std::tan(halfWidthAngle) / std::max(camera.aspect(), 0.01f);
    camera.fieldOfView = 2.0f * std::atan(halfHeight) * 180.0f / 3.14159265f;
}

void UIScreenController::RecalculateViewportRectForClipCamera(engine::Camera& camera, bool popupSizedClip) {
    if (UICameraScreenClipping* clip = camera.GetComponent<UICameraScreenClipping>()) clip->CalculateClipping(popupSizedClip);
}

}  // namespace game
