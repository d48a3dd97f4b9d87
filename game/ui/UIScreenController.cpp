/*
 * Keeps two ordered lists of names, a screen stack and a popup queue, and turns each change to
 * them into show, hide and focus calls on screens held in one cache. Screen requests run through
 * ActivateScreen, which edits the stack, and ShowScreen, which raises the events. Popup requests
 * edit the queue; ActivateNextPopup puts its head on display, and RemovePopup closes one and calls
 * it again for the next. The popupActive_ flag decides whether a queued popup shows at once or
 * waits. The game-over screen ties both lists together, since its last setup step can wait for the
 * celebration popup to close.
 */
#include "game/ui/UIScreenController.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIPanel.h"
#include "game/progression/RewardManager.h"
#include "game/ui/BackBtn.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UIButtonChangeScreen.h"
#include "game/ui/UIMessageHelper.h"

namespace game {

UIScreenController::Hooks UIScreenController::hooks;
bool UIScreenController::isGetBtnPressed = false;
engine::Event<void(const std::string&)> UIScreenController::OnNavigateToScreen;
engine::Event<void()> UIScreenController::OnApplicationResumed;
UIScreenController* UIScreenController::instance_ = nullptr;

namespace {

// Calling an empty std::function throws, so the hook is tested first; one that is not wired counts
// as false.
bool GameExists() { return UIScreenController::hooks.gameExists && UIScreenController::hooks.gameExists(); }
bool RunnerDead() { return UIScreenController::hooks.isRunnerDead && UIScreenController::hooks.isRunnerDead(); }

// The popup "SaveMePopup" gives "Prefabs/popups/SaveMePopup" with the suffix appended; a screen
// differs only in the folder.
std::string TemplatePath(const std::string& name, bool isPopup, const std::string& suffix) {
    return std::string(isPopup ? "Prefabs/popups/" : "Prefabs/screens/") + name + suffix;
}

/// The highest depth of the screen's panels (inactive ones included); -1 without panels.
int HighestPanelDepth(UIBaseScreen& screen) {
    std::vector<engine::UIPanel*> panels;
    screen.gameObject().GetComponentsInChildren<engine::UIPanel>(panels, true);
    int d = -1;
    for (const engine::UIPanel* p : panels) d = std::max(d, p->depth());
    return d;
}

}  // namespace

UIScreenController* UIScreenController::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<UIScreenController>();
    return instance_;
}

bool UIScreenController::isInstanced() { return Instance() != nullptr; }

void UIScreenController::OnDestroy() {
    // Drops the pointer only if it is this controller's, so a different one already found by
    // Instance() stays known.
    if (instance_ == this) instance_ = nullptr;
    // Set by a celebration over a game over of this scene: the next scene starts without it.
    RewardManager::canShowMultipleQueuedCelebrations = false;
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

bool UIScreenController::HasTemplate(const std::string& name, bool isPopup) const {
    // A loaded screen answers without a path lookup. An entry without a screen does not count, so
    // a missing template is looked up again on each call.
    if (const Entry* e = Find(name); e && e->screen) return true;
    return engine::Templates::Exists(TemplatePath(name, isPopup, uiTemplateNameSuffix));
}

bool UIScreenController::CanOpen(const std::string& name, bool isPopup) {
    if (HasTemplate(name, isPopup)) return true;
    NoteMissing(name, isPopup);
    return false;
}

void UIScreenController::NoteMissing(const std::string& name, bool isPopup) {
    // The insert fails for a name already in the set, which is what limits the warning to once per
    // name.
    if (!missingLogged_.insert(name).second) return;
    engine::Log::Warning(isPopup ? "UI: no template for the popup " + name + "; it is answered as closed"
                                 : "UI: no template for the screen " + name + "; it stays an empty screen",
                         &gameObject());
}

UIScreenController::Entry& UIScreenController::Load(const std::string& name, bool isPopup) {
    // A known name returns as it is and isPopup is ignored: screens and popups share one cache, so
    // a name keeps the kind it was first loaded with.
    if (Entry* known = Find(name)) return *known;
    // The entry is stored before the template is checked, so a name without one stays known as an
    // empty screen. References into a std::map survive later inserts, so this one holds even if
    // Init loads another screen.
    Entry& entry = cache_[name];
    entry.isPopup = isPopup;
    const std::string path = TemplatePath(name, isPopup, uiTemplateNameSuffix);
    engine::Transform* anchor = isPopup ? popupAnchor : screenAnchor;
    if (!anchor) anchor = &transform();
    if (!engine::Templates::Exists(path)) {
        NoteMissing(name, isPopup);
        return entry;
    }
    engine::GameObject* object = TakePrebuilt(name);
    // Moved in as it stands: joining the live tree enables it, as a new build's creation would.
    if (object)
        object->transform().SetParent(anchor, false);
    else
        object = engine::Templates::Instantiate(path, anchor);
    if (object) {
        entry.screen = object->GetComponent<UIBaseScreen>();
        if (!entry.screen) engine::Log::Error("UIScreenController: the template " + path + " has no screen.");
    }
    if (entry.screen) {
        entry.screen->Init();
        entry.active = entry.screen->isActive();
    }
    return entry;
}

bool UIScreenController::PrebuildNext() {
    struct Known {
        const char* name;
        bool isPopup;
    };
    // In the order a session first shows them; the game-over screen shows over the background panel.
    static constexpr Known kAlwaysShown[] = {{"FrontUI", false},
                                             {"IngameUI", false},
                                             {"SaveMePopup", true},
                                             {"GameoverUI", false},
                                             {"NotebookPanel", false}};
    constexpr std::size_t kCount = sizeof(kAlwaysShown) / sizeof(kAlwaysShown[0]);
    // The index advances before the checks, so a name that is skipped or fails to build is not
    // tried again. Skipped names cost no call; the loop goes on until it has made one build
    // attempt.
    while (prebuildNext_ < kCount) {
        const Known& k = kAlwaysShown[prebuildNext_++];
        const std::string path = TemplatePath(k.name, k.isPopup, uiTemplateNameSuffix);
        if (Find(k.name) || !engine::Templates::Exists(path)) continue;
        if (!prebuiltHolder_) {
            // Beside the anchors, so that what a screen looks up above itself as it wakes is the same.
            engine::Transform* anchor = screenAnchor ? screenAnchor : &transform();
            prebuiltHolder_ = &engine::Scene::Current().CreateObject("PrebuiltScreens", anchor->parent());
            // Switched off before anything is built under it, so that the new trees are not
            // enabled until Load moves them to a live anchor.
            prebuiltHolder_->SetActive(false);
        }
        if (engine::GameObject* object = engine::Templates::Instantiate(path, &prebuiltHolder_->transform()))
            prebuilt_.emplace_back(k.name, object);
        // With all five still to build, the first four calls answer false and the fifth true. If
        // only skipped names remain, the next call finds that out and answers true.
        return prebuildNext_ >= kCount;
    }
    return true;
}

engine::GameObject* UIScreenController::TakePrebuilt(std::string_view name) {
    for (auto it = prebuilt_.begin(); it != prebuilt_.end(); ++it)
        if (it->first == name) {
            engine::GameObject* object = it->second;
            // Erased on handing over, so that one built tree can never serve two loads.
            prebuilt_.erase(it);
            return object;
        }
    return nullptr;
}

UIBaseScreen* UIScreenController::GetScreenFromCache(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->screen : nullptr;
}

bool UIScreenController::IsActive(const std::string& name) const {
    const Entry* e = Find(name);
    if (!e) return false;
    // The screen's own state wins when there is one; the entry's flag stands in for names without
    // a template, which have nothing else to ask.
    return e->screen ? e->screen->isActive() : e->active;
}

void UIScreenController::ShowEntry(const std::string& name) {
    Entry* e = Find(name);
    if (!e) return;
    e->active = true;
    engine::Log::Info(std::string("UI: show ") + (e->isPopup ? "popup " : "screen ") + name);
    if (e->screen) e->screen->Show();
}

void UIScreenController::HideEntry(const std::string& name) {
    Entry* e = Find(name);
    if (!e) return;
    e->active = false;
    engine::Log::Info(std::string("UI: hide ") + (e->isPopup ? "popup " : "screen ") + name);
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

std::string UIScreenController::ScreenNameOf(engine::GameObject* sender) {
    if (!sender) return {};
    const auto* b = sender->GetComponent<UIButtonChangeScreen>();
    return b ? b->ScreenNameToOpen : std::string();
}

void UIScreenController::PushScreen(const std::string& name) { PushScreen(nullptr, name); }

void UIScreenController::PushScreen(engine::GameObject* sender, const std::string& screenOverride) {
    std::string name = screenOverride.empty() ? ScreenNameOf(sender) : screenOverride;
    // A BackBtn on the sender overrides even a non-empty screenOverride.
    if (sender)
        if (const BackBtn* back = sender->GetComponent<BackBtn>()) name = back->ScreenNameToOpen;
    if (name == "FrontUI" && GetTopScreenName() == "GameoverUI") {
        GoToMainMenuFromGame();
        return;
    }
    // With no gameExists hook wired GameExists() is false, so the pause screen is refused.
    if (name == "PauseUI" && (!GameExists() || RunnerDead())) return;
    if (name == "IngameUI" && GetTopScreenName() == "PauseUI" && hooks.isPauseResumeWaiting &&
        hooks.isPauseResumeWaiting())
        return;
    ActivateScreen(name);
}

void UIScreenController::SwitchScreen(const std::string& name) {
    if (name.empty()) {
        engine::Log::Warning("UI: a screen change without a name is ignored", &gameObject());
        return;
    }
    // On a stack of FrontUI and IngameUI, switching to GameoverUI hides and pops IngameUI;
    // ActivateScreen then hides FrontUI and pushes, leaving FrontUI and GameoverUI.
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
    // Copied, not referenced: code run by showing the screen may change the stack and would leave
    // a reference dangling. This path does not go through ShowScreen, so it raises neither
    // OnChangedScreen nor OnNavigateToScreen and does not repeat the game-over setup.
    const std::string now = screenStack_.back();
    ShowEntry(now);
    SetBackground(std::find(screenNamesWithoutBackground_.begin(), screenNamesWithoutBackground_.end(), now) ==
                  screenNamesWithoutBackground_.end());
    ScreenDidChange(now);
}

void UIScreenController::ActivateScreen(const std::string& name) {
    // A button without a name would leave an empty screen on top that nothing can leave.
    if (name.empty()) {
        engine::Log::Warning("UI: a screen change without a name is ignored", &gameObject());
        return;
    }
    // A cached name may or may not be on the stack. If it is, the stack is cut back to it; if not,
    // it falls through and is pushed like a newly loaded one.
    if (Find(name)) {
        auto it = std::find(screenStack_.rbegin(), screenStack_.rend(), name);
        if (it != screenStack_.rend()) {
            // The distance to rend is the match's index plus one, the number of names to keep.
            // With FrontUI, IngameUI and PauseUI on the stack, a request for IngameUI gives 2, so
            // only PauseUI is hidden and dropped. For the name already on top nothing is dropped
            // and it is shown again.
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
    // True when the name is not in the list, so a screen gets the shared background unless it is
    // listed as going without.
    SetBackground(std::find(screenNamesWithoutBackground_.begin(), screenNamesWithoutBackground_.end(), name) ==
                  screenNamesWithoutBackground_.end());
    ShowEntry(name);
    if (name == "GameoverUI") {
        UIBaseScreen* screen = GetScreenFromCache(name);
        if (hooks.gameOverSetupBeforeChest) hooks.gameOverSetupBeforeChest(screen);
        // With a reward pending, the second half of the setup waits for the celebration:
        // RemovePopup runs it on close, or AnswerAsClosed if that popup has no template. A
        // celebration that shows at once raises OnChangedScreen with its own name before this
        // screen's name follows below.
        if (RewardManager::rewardsToUnlockCount() <= 0) {
            if (hooks.gameOverSetupAfterChest) hooks.gameOverSetupAfterChest(screen);
        } else {
            QueuePopup("CelebrationPopup");
        }
    }
    OnChangedScreen.Raise(name);
    OnNavigateToScreen.Raise(name);
    ScreenDidChange(name);
}

void UIScreenController::ScreenDidChange(const std::string& name) {
    if (name != "IngameUI") HideCentreMessage();
}

void UIScreenController::HideCentreMessage() {
    if (messageHelper) messageHelper->DisableShowLabel();
}

// ---- popup queue ----

void UIScreenController::AnswerAsClosed(const std::string& name) {
    // Mirrors the end of RemovePopup for a popup that never joined the queue, so listeners and the
    // game-over setup go on as after a real close.
    OnPopupClosed.Raise(name);
    if (name == "CelebrationPopup" && GetTopScreenName() == "GameoverUI" && hooks.gameOverSetupAfterChest)
        hooks.gameOverSetupAfterChest(GetScreenFromCache("GameoverUI"));
    RaiseLastPopupClosed();
}

void UIScreenController::RaiseLastPopupClosed() {
    // The ignore flag is spent only when the queue is empty and someone listens; otherwise it
    // stays set for a later close.
    if (!popupQueue_.empty() || OnLastPopupClosed.Empty()) return;
    if (ignoreLastPopupClosed)
        ignoreLastPopupClosed = false;
    else
        OnLastPopupClosed.Raise();
}

// More than a test: for a name without a template it raises the closed events before it answers
// false, so callers must leave the queue alone until it has answered true.
bool UIScreenController::CanQueue(const std::string& name) {
    if (name.empty()) {
        engine::Log::Warning("UI: a popup without a name is ignored", &gameObject());
        return false;
    }
    if (HasTemplate(name, true)) return true;
    NoteMissing(name, true);
    AnswerAsClosed(name);
    return false;
}

void UIScreenController::QueuePopup(const std::string& popupName) {
    HideCentreMessage();
    if (!CanQueue(popupName)) return;
    popupQueue_.push_back(popupName);
    // While a popup is active the new one only waits; RemovePopup brings it up when its turn
    // comes.
    if (!popupActive_) ActivateNextPopup("");
}

void UIScreenController::PushPopup(const std::string& name) {
    if (!CanQueue(name)) return;
    // Measured before the insert, while the old head is still first in the queue. An empty queue
    // or stack gives an empty name, which is never cached, and without any panels d stays -1.
    int d = -1;
    if (UIBaseScreen* head = GetScreenFromCache(GetCurrentPopupName())) d = HighestPanelDepth(*head);
    if (UIBaseScreen* top = GetScreenFromCache(GetTopScreenName())) d = std::max(d, HighestPanelDepth(*top));
    popupQueue_.insert(popupQueue_.begin(), name);
    // Loads and shows the new head, so its panels can be read only after this call. The top
    // screen's name is passed on to become the popup's parentScreen.
    ActivateNextPopup(GetTopScreenName());
    UIBaseScreen* pushed = GetScreenFromCache(name);
    if (!pushed) return;
    std::vector<engine::UIPanel*> panels;
    pushed->gameObject().GetComponentsInChildren<engine::UIPanel>(panels, true);
    if (panels.empty()) return;
    int lowest = INT_MAX;
    for (const engine::UIPanel* p : panels) lowest = std::min(lowest, p->depth());
    // Its lowest panel goes exactly one above everything of the previous head and the top screen.
    const int raise = d + 1 - lowest;
    // If the old head reaches depth 12, the top screen 5, and the new popup has panels at 3 and 7,
    // the raise is 10 and they move to 13 and 17. The same step for each panel keeps their order
    // among themselves. A negative raise means they already lie above and stay put.
    if (d >= 0 && raise >= 0)
        for (engine::UIPanel* p : panels) p->SetDepth(p->depth() + raise);
}

void UIScreenController::ClosePopup(const void*) { RemovePopup(""); }

void UIScreenController::ClosePopupByName(const std::string& name) {
    // An empty name means the head to RemovePopup, so it is stopped here rather than closing
    // whatever is on display.
    if (!name.empty()) RemovePopup(name);
}

void UIScreenController::ActivateNextPopup(const std::string& oldPopupName) {
    OnPopupShown.Raise();
    if (popupQueue_.empty()) {
        ActivateAnchors(true);
        return;
    }
    // Reaches only popups already showing: the head gains focus and those behind it lose theirs.
    // One still waiting is skipped.
    for (std::size_t i = 0; i < popupQueue_.size(); ++i)
        if (IsActive(popupQueue_[i])) Focus(popupQueue_[i], i == 0);
    ActivateAnchors(false);
    // A copy, because RemovePopup below erases the queue's own string while this name is still in
    // use.
    const std::string head = popupQueue_.front();
    Load(head, true);
    if (!HasTemplate(head, true)) {
        // No one can answer a popup that was never made.
        RemovePopup(head);
        return;
    }
    // Set before the popup is shown; OnDestroy resets it so it does not carry into the next scene.
    if (head == "CelebrationPopup" && GetTopScreenName() == "GameoverUI")
        RewardManager::canShowMultipleQueuedCelebrations = true;
    // A single queued popup stands directly over the screen. This also runs when a close brings
    // the queue from two down to one, so LooseFocus can reach a screen that has already lost
    // focus.
    if (popupQueue_.size() == 1 && !screenStack_.empty()) Focus(screenStack_.back(), false);
    // A popup that was pushed behind another is still visible when it becomes head again, so it
    // gets only the focus above and is not shown twice.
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
    // The name is already out of the queue here, so code reached from the hide or the events below
    // sees the queue without it.
    HideEntry(closed);
    if (UIBaseScreen* s = GetScreenFromCache(closed)) s->parentScreen.clear();
    const std::string top = GetTopScreenName();
    if (popupQueue_.empty() && !top.empty()) Focus(top, true);
    // Raised while popupActive_ is still set: a listener that queues a popup only appends it, and
    // ActivateNextPopup below shows it in turn.
    OnPopupClosed.Raise(closed);
    popupActive_ = false;
    if (popupQueue_.empty()) OnChangedScreen.Raise(top);
    // The closed popup has left the queue, so only those behind it are put off. ActivateNextPopup
    // then finds the queue empty and switches the menu models back on.
    if (doSaveAndDelayRemainingPopups) SaveAndDelayPopups();
    ActivateNextPopup("");
    // Runs after the next popup has been brought up, and only with the game-over screen on top; a
    // celebration closed over another screen has no setup to finish.
    if (closed == "CelebrationPopup" && GetTopScreenName() == "GameoverUI" && hooks.gameOverSetupAfterChest)
        hooks.gameOverSetupAfterChest(GetScreenFromCache("GameoverUI"));
    RaiseLastPopupClosed();
}

void UIScreenController::QueuePopupRightAfterCurrentActivePopup(const std::string& name) {
    if (popupQueue_.empty()) {
        QueuePopup(name);
        return;
    }
    if (!CanQueue(name)) return;
    // Needs the non-empty queue checked above, since begin() + 1 is past the end otherwise. The
    // popup stays hidden until the head closes.
    popupQueue_.insert(popupQueue_.begin() + 1, name);
}

void UIScreenController::CloseActivePopups(const std::string& popupToStopAt) {
    if (!IsPopupAlreadyQueued(popupToStopAt)) return;
    // Names are gathered first because RemovePopup edits the queue and may show the next popup.
    // With two shown and one waiting, stopping at the second closes those two and leaves the third
    // to come up as head.
    std::vector<std::string> toClose;
    for (const std::string& queued : popupQueue_) {
        if (IsActive(queued)) toClose.push_back(queued);
        if (queued == popupToStopAt) break;
    }
    for (const std::string& n : toClose) RemovePopup(n);
}

void UIScreenController::SaveAndDelayPopups() {
    doSaveAndDelayRemainingPopups = false;
    // Appended, so popups put off earlier keep their place ahead of these.
    delayedPopups_.insert(delayedPopups_.end(), popupQueue_.begin(), popupQueue_.end());
    popupQueue_.clear();
}

void UIScreenController::RequeueDelayedPopups() {
    std::vector<std::string> delayed;
    // Emptied before queuing starts, so popups put off again meanwhile go to a fresh list and the
    // loop's own list does not change under it.
    delayed.swap(delayedPopups_);
    for (const std::string& n : delayed) QueuePopup(n);
}

void UIScreenController::QueueChest() {
    if (GetCurrentPopupName() != "CelebrationPopup") PushPopup("CelebrationPopup");
}

void UIScreenController::ShowUnlockAnimationForCharacter(Characters::CharacterType type, int themeIndex) {
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::CharacterUnlock;
    reward.rewardType = CelebrationRewardType::character;
    reward.characterType = type;
    reward.characterThemeIndex = themeIndex;
    // Stored before QueueChest, which may show the popup at once. If a celebration already heads
    // the queue, only the reward is added.
    RewardManager::AddRewardToUnlock(reward, true);
    QueueChest();
}

}  // namespace game
