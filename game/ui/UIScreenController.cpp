#include "game/ui/UIScreenController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/profile/LoadScene.h"
#include "game/progression/RewardManager.h"
#include "game/progression/TasksManager.h"
#include "game/screens/IngameScreen.h"
#include "game/ui/UIBaseScreen.h"

namespace game {

UIScreenController::Hooks UIScreenController::hooks;
bool UIScreenController::isGetBtnPressed = false;
engine::Event<void(const std::string&)> UIScreenController::OnNavigateToScreen;
engine::Event<void()> UIScreenController::OnApplicationResumed;
UIScreenController* UIScreenController::instance_ = nullptr;

namespace {

bool GameExists() { return UIScreenController::hooks.gameExists && UIScreenController::hooks.gameExists(); }
bool RunnerDead() { return UIScreenController::hooks.isRunnerDead && UIScreenController::hooks.isRunnerDead(); }

}  // namespace

UIScreenController* UIScreenController::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<UIScreenController>();
    return instance_;
}

bool UIScreenController::isInstanced() { return Instance() != nullptr; }

void UIScreenController::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void UIScreenController::Start() {
    if (LoadMenuOnStart) StartRoutine(FrontScreenRoutine(), "ShowMainMenu");
    // A set whose three tasks were completed before the application last stopped advances now.
    TasksManager& tasks = TasksManager::Instance();
    if (tasks.taskSetCount() > 0) {
        const auto infos = tasks.GetTaskInfo();
        if (std::all_of(infos.begin(), infos.end(), [](const TasksManager::TaskInfo& i) { return i.complete; }))
            tasks.SetCurrentTaskSet(tasks.currentTaskSet() + 1);
    }
}

// ---- cache ----

UIScreenController::Entry* UIScreenController::Find(std::string_view name) {
    auto it = cache_.find(name);
    return it == cache_.end() ? nullptr : &it->second;
}

const UIScreenController::Entry* UIScreenController::Find(std::string_view name) const {
    auto it = cache_.find(name);
    return it == cache_.end() ? nullptr : &it->second;
}

namespace {

std::string TemplatePath(std::string_view name, bool isPopup) {
    return std::string(isPopup ? "Prefabs/popups/" : "Prefabs/screens/") + std::string(name);
}

}  // namespace

bool UIScreenController::HasTemplate(std::string_view name, bool isPopup) {
    return engine::Templates::Exists(TemplatePath(name, isPopup));
}

UIScreenController::Entry& UIScreenController::Load(const std::string& name, bool isPopup) {
    if (Entry* known = Find(name)) return *known;
    Entry& entry = cache_[name];
    const std::string path = TemplatePath(name, isPopup);
    engine::Transform* anchor = isPopup ? popupAnchor : screenAnchor;
    if (!anchor) anchor = &transform();
    if (!engine::Templates::Exists(path) &&
        std::find(missingLogged_.begin(), missingLogged_.end(), name) == missingLogged_.end()) {
        missingLogged_.push_back(name);
        engine::Log::Warning("UIScreenController: no template " + path +
                             (isPopup ? "; the popup is answered as closed." : "; the screen is a plain entry."));
    }
    if (engine::Templates::Exists(path))
        if (engine::GameObject* object = engine::Templates::Instantiate(path, anchor)) {
            entry.screen = object->GetComponent<UIBaseScreen>();
            if (!entry.screen) engine::Log::Error("UIScreenController: the template " + path + " has no screen.");
        }
    if (entry.screen) {
        entry.screen->Init();
        entry.active = entry.screen->isActive();
    }
    return entry;
}

UIBaseScreen* UIScreenController::GetScreenFromCache(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->screen : nullptr;
}

bool UIScreenController::IsActive(const std::string& name) const {
    const Entry* e = Find(name);
    if (!e) return false;
    return e->screen ? e->screen->isActive() : e->active;
}

void UIScreenController::ShowEntry(const std::string& name) {
    Entry* e = Find(name);
    if (!e) return;
    e->active = true;
    if (e->screen) e->screen->Show();
}

void UIScreenController::HideEntry(const std::string& name) {
    Entry* e = Find(name);
    if (!e) return;
    e->active = false;
    if (e->screen) e->screen->Hide();
}

void UIScreenController::Focus(const std::string& name, bool gain) {
    Entry* e = Find(name);
    if (!e || !e->screen) return;
    if (gain)
        e->screen->GainFocus();
    else
        e->screen->LooseFocus();
}

// ---- state ----

std::string UIScreenController::GetTopScreenName() const {
    return screenStack_.empty() ? std::string() : screenStack_.back();
}

std::string UIScreenController::GetCurrentPopupName() const {
    return popupQueue_.empty() ? std::string() : popupQueue_.front();
}

bool UIScreenController::IsPopupAlreadyQueued(std::string_view name) const {
    return std::find(popupQueue_.begin(), popupQueue_.end(), name) != popupQueue_.end();
}

// ---- screen stack ----

void UIScreenController::PushScreen(const std::string& name) {
    if (name == "FrontUI" && GetTopScreenName() == "GameoverUI") {
        GoToMainMenuFromGame();
        return;
    }
    if (name == "PauseUI" && (!GameExists() || RunnerDead())) return;
    if (name == "IngameUI" && GetTopScreenName() == "PauseUI" && hooks.isPauseResumeWaiting &&
        hooks.isPauseResumeWaiting())
        return;
    ActivateScreen(name);
}

void UIScreenController::SwitchScreen(const std::string& name) {
    if (!screenStack_.empty()) {
        const std::string top = screenStack_.back();
        screenStack_.pop_back();
        HideEntry(top);
    }
    ActivateScreen(name);
}

void UIScreenController::BackToPrevious() {
    if (screenStack_.size() < 2) {
        engine::Log::Error("Tried to remove the only screen in the stack. You dun goofed.", &gameObject());
        return;
    }
    const std::string top = screenStack_.back();
    screenStack_.pop_back();
    HideEntry(top);
    ShowEntry(screenStack_.back());
}

void UIScreenController::ActivateScreen(const std::string& name) {
    if (Find(name)) {
        auto it = std::find(screenStack_.rbegin(), screenStack_.rend(), name);
        if (it != screenStack_.rend()) {
            const auto keep = static_cast<std::size_t>(std::distance(it, screenStack_.rend()));
            for (std::size_t i = keep; i < screenStack_.size(); ++i) HideEntry(screenStack_[i]);
            screenStack_.resize(keep);
            ShowScreen(name);
            return;
        }
    } else {
        Load(name, false);
    }
    if (!screenStack_.empty()) HideEntry(screenStack_.back());
    screenStack_.push_back(name);
    ShowScreen(name);
}

void UIScreenController::ShowScreen(const std::string& name) {
    ShowEntry(name);
    if (name == "GameoverUI") {
        UIBaseScreen* screen = GetScreenFromCache(name);
        if (hooks.gameOverSetupBeforeChest) hooks.gameOverSetupBeforeChest(screen);
        if (RewardManager::rewardsToUnlockCount() <= 0) {
            if (hooks.gameOverSetupAfterChest) hooks.gameOverSetupAfterChest(screen);
        } else {
            QueuePopup("CelebrationPopup");
        }
    }
    OnChangedScreen.Raise(name);
    OnNavigateToScreen.Raise(name);
}

// ---- popup queue ----

void UIScreenController::QueuePopup(const std::string& popupName) {
    popupQueue_.push_back(popupName);
    if (!popupActive_) ActivateNextPopup("");
}

void UIScreenController::PushPopup(const std::string& name) {
    popupQueue_.insert(popupQueue_.begin(), name);
    ActivateNextPopup(GetTopScreenName());
}

void UIScreenController::ClosePopup(const void*) { RemovePopup(""); }

void UIScreenController::ActivateNextPopup(const std::string& oldPopupName) {
    OnPopupShown.Raise();
    if (popupQueue_.empty()) return;
    for (std::size_t i = 0; i < popupQueue_.size(); ++i)
        if (IsActive(popupQueue_[i])) Focus(popupQueue_[i], i == 0);
    const std::string head = popupQueue_.front();
    Load(head, true);
    if (!HasTemplate(head, true)) {
        // No one can answer a popup that was never made.
        RemovePopup(head);
        return;
    }
    if (head == "CelebrationPopup" && GetTopScreenName() == "GameoverUI")
        RewardManager::canShowMultipleQueuedCelebrations = true;
    if (popupQueue_.size() == 1 && !screenStack_.empty()) Focus(screenStack_.back(), false);
    if (!IsActive(head)) {
        if (!oldPopupName.empty())
            if (UIBaseScreen* s = GetScreenFromCache(head)) s->parentScreen = oldPopupName;
        ShowEntry(head);
    }
    popupActive_ = true;
    OnChangedScreen.Raise(head);
}

void UIScreenController::RemovePopup(const std::string& name) {
    if (popupQueue_.empty()) return;
    std::string closed;
    if (name.empty()) {
        closed = popupQueue_.front();
        popupQueue_.erase(popupQueue_.begin());
    } else {
        auto it = std::find(popupQueue_.begin(), popupQueue_.end(), name);
        if (it == popupQueue_.end()) return;
        closed = *it;
        popupQueue_.erase(it);
    }
    HideEntry(closed);
    if (UIBaseScreen* s = GetScreenFromCache(closed)) s->parentScreen.clear();
    const std::string top = GetTopScreenName();
    if (popupQueue_.empty() && !top.empty()) Focus(top, true);
    OnPopupClosed.Raise(closed);
    popupActive_ = false;
    if (popupQueue_.empty()) OnChangedScreen.Raise(top);
    if (doSaveAndDelayRemainingPopups) SaveAndDelayPopups();
    ActivateNextPopup("");
    if (closed == "CelebrationPopup" && GetTopScreenName() == "GameoverUI" && hooks.gameOverSetupAfterChest)
        hooks.gameOverSetupAfterChest(GetScreenFromCache("GameoverUI"));
    if (popupQueue_.empty() && !OnLastPopupClosed.Empty()) {
        if (ignoreLastPopupClosed)
            ignoreLastPopupClosed = false;
        else
            OnLastPopupClosed.Raise();
    }
}

void UIScreenController::QueuePopupRightAfterCurrentActivePopup(const std::string& name) {
    if (popupQueue_.empty()) {
        QueuePopup(name);
        return;
    }
    popupQueue_.insert(popupQueue_.begin() + 1, name);
}

void UIScreenController::CloseActivePopups(const std::string& popupToStopAt) {
    if (!IsPopupAlreadyQueued(popupToStopAt)) return;
    std::vector<std::string> toClose;
    for (const std::string& queued : popupQueue_) {
        if (IsActive(queued)) toClose.push_back(queued);
        if (queued == popupToStopAt) break;
    }
    for (const std::string& n : toClose) RemovePopup(n);
}

void UIScreenController::SaveAndDelayPopups() {
    doSaveAndDelayRemainingPopups = false;
    delayedPopups_.insert(delayedPopups_.end(), popupQueue_.begin(), popupQueue_.end());
    popupQueue_.clear();
}

void UIScreenController::RequeueDelayedPopups() {
    std::vector<std::string> delayed;
    delayed.swap(delayedPopups_);
    for (const std::string& n : delayed) QueuePopup(n);
}

void UIScreenController::QueueChest() {
    if (GetCurrentPopupName() != "CelebrationPopup") PushPopup("CelebrationPopup");
}

// ---- game flow ----

void UIScreenController::ShowMainMenu() { StartRoutine(FrontScreenRoutine(), "ShowMainMenu"); }

engine::Routine UIScreenController::FrontScreenRoutine() {
    while (!LoadScene::finished) co_yield 0;
    engine::Resources::UnloadUnusedAssets();
    ActivateScreen("FrontUI");
}

void UIScreenController::GameOverTriggered() {
    if (GetTopScreenName() == "GameoverUI") return;
    if (hooks.runCompleted) hooks.runCompleted();
    TasksManager::Instance().SetInRun(false);
    ActivateScreen("GameoverUI");
    // A game-over screen that was never made is answered as closed: back to the front screen.
    if (!HasTemplate("GameoverUI", false)) PushScreen("FrontUI");
}

void UIScreenController::GoToMainMenuFromGame(const void*) {
    if (GameExists()) {
        TasksManager::Instance().SetInRun(false);
        if (hooks.leaveRunForMenu) hooks.leaveRunForMenu();
        if (IngameScreen* hud = IngameScreen::instance; hud && (hud->canUserSkill || hud->inSkillTime))
            hud->EndDoubleShield();
    }
    ActivateScreen("FrontUI");
}

bool UIScreenController::OnMessage(std::string_view operation) {
    if (operation == "GoToMainMenuFromGame") {
        GoToMainMenuFromGame(nullptr);
        return true;
    }
    return false;
}

// ---- application focus and pause ----

void UIScreenController::OnApplicationFocus(bool focused) {
    gameIsFocused_ = focused;
    if (isGetBtnPressed) return;
    PauseApplication(!focused);
}

void UIScreenController::OnApplicationPause(bool paused) {
    if (isGetBtnPressed) return;
    PauseApplication(paused);
}

void UIScreenController::PauseApplication(bool paused) {
    if (paused) {
        if (hooks.saveProfileIfDirty) hooks.saveProfileIfDirty();
    } else {
        isApplicationResuming_ = true;
    }
}

void UIScreenController::LateUpdate() {
    if (!isApplicationResuming_) return;
    isApplicationResuming_ = false;
    // A run interrupted by the system comes back paused.
    if (!screenStack_.empty() && GetTopScreenName() == "IngameUI" && (!GameExists() || !RunnerDead()))
        PushScreen("PauseUI");
    OnApplicationResumed.Raise();
}

}  // namespace game
