/*
 * Turns game events into notices and passes them one at a time to the view of their kind.
 * QueueSlideIn appends, ShowSlideIn takes the front entry and marks the controller active, and
 * ReadyForNextSlide, called when the view's cycle ends, clears that mark and moves on. Centre
 * messages run through a separate queue with the same hand-over, ended by ReadyForNextMessage.
 * Both chains depend on that closing call: without it, later entries pile up behind the one
 * showing.
 */
#include "game/ui/UISliderInController.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIAnchor.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/AchievesManager.h"
#include "game/progression/TasksManager.h"
#include "game/ui/UIMessageHelper.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISlideInTaskSetHelper.h"
#include "game/ui/UISlideInViews.h"

namespace game {

namespace {

// The names are indexed by the enum's value, so the table must keep the order of SlideInType; a
// value beyond its end gives "?".
const char* KindName(UISliderInController::SlideInType t) {
    static const char* const names[] = {"top run tip", "task", "task set", "letters", "letters chest",
                                        "letters coins", "unlock", "error message", "item hunt",
                                        "offer wall", "brag", "bundles pack", "achievement tip"};
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(names) ? names[i] : "?";
}

/// A log line stamped with the real time, so that a headless run shows how long a notice stays.
void LogNotice(const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, " (real time %.2f s)", engine::Time::realtimeSinceStartup());
    engine::Log::Info("UI: notice " + what + at);
}

}  // namespace

UISliderInController* UISliderInController::instance_ = nullptr;

// The lookup covers callers that come before Awake has run. While no controller is found, the
// search is repeated on each call.
UISliderInController* UISliderInController::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<UISliderInController>();
    return instance_;
}

void UISliderInController::Awake() {
    // The first controller registered stays; a second one does not replace it.
    if (!instance_) instance_ = this;
}

void UISliderInController::Start() {
    stopping_ = false;
    slideInActive_ = false;
    // The handlers capture this, so their connections are held in members and released in
    // OnDestroy.
    if (UIScreenController* ui = UIScreenController::Instance())
        subscriptions_.Add(ui->OnChangedScreen.Add([this](const std::string& name) { OnChangedScreen(name); }));
    TasksManager& tasks = TasksManager::Instance();
    taskComplete_ = tasks.onTaskComplete.Add([this](const std::string& msg) { OnTaskCompleted(msg); });
    taskSetComplete_ = tasks.onTaskSetComplete.Add([this] { OnTaskSetCompleted(); });
    PlayerInfo& profile = PlayerInfo::Instance();
    subscriptions_.Add(profile.OnPickedUpLetter.Add([this] { OnLetterPickedUp(); }));
    subscriptions_.Add(profile.OnSymbolCollected.Add([this](Characters::CharacterType t) { OnSymbolPickUp(t); }));
    // The flag lets a repeated Start skip the preload.
    if (!hasPreloadAllSlide_) {
        hasPreloadAllSlide_ = true;
        StartRoutine(PreloadViews(), "PreloadViews");
    }
}

void UISliderInController::OnDestroy() {
    taskComplete_.Reset();
    taskSetComplete_.Reset();
    subscriptions_.Clear();
    // Only the registered controller clears the pointer, so destroying a second one leaves the
    // first reachable.
    if (instance_ == this) instance_ = nullptr;
}

engine::Routine UISliderInController::PreloadViews() {
    UISlideIn* views[] = {taskHelperSlide, taskSetHelperSlide, letterHelperSlide, unlockSlide,
                          errorMessageSlide, bragSlide, offerPayoutHelperSlide, bundlesPackSlide,
                          topRunTipSlide, achieveTipSlide};
    // The views are preloaded one after another, each awaited before the next begins; unset ones
    // are skipped.
    for (UISlideIn* view : views)
        if (view) co_await view->PreloadSlideIn();
}

void UISliderInController::OnChangedScreen(const std::string&) {
    if (!anchor) return;
    UIScreenController* ui = UIScreenController::Instance();
    // The top screen is asked for afresh rather than taken from the event's argument. With a
    // banner height of 50 the offset is -50 in a run and 0 elsewhere.
    const bool inRun = ui && ui->GetTopScreenName() == "IngameUI";
    anchor->pixelOffset = {0, inRun ? -ui->bannerHeight : 0.0f};
}

void UISliderInController::QueueSlideIn(SlideIn slideIn) {
    // Only the last waiting entry is compared, so tips A, B, A all stay, and a text equal to the
    // one on screen is queued again. The test comes before the size limit, so a dropped duplicate
    // pushes nothing out.
    const bool dedupable = slideIn.type == SlideInType::TopRunTip || slideIn.type == SlideInType::ErrorMessage;
    if (dedupable && !queueSliderIn_.empty() && queueSliderIn_.back().type == slideIn.type &&
        queueSliderIn_.back().payload == slideIn.payload)
        return;
    // With 20 waiting, the front one goes and the new one takes the last place, which keeps the
    // count at 20. The notice on screen is not part of it.
    if (queueSliderIn_.size() >= kMaxQueued) {
        engine::Log::Warning("UISliderInController: " + std::to_string(kMaxQueued) +
                                 " notices wait already; the oldest waiting one is dropped",
                             &gameObject());
        queueSliderIn_.pop_front();
    }
    queueSliderIn_.push_back(std::move(slideIn));
    if (!stopping_ && !slideInActive_) ShowSlideIn();
}

bool UISliderInController::SetupView(const SlideIn& s) {
    switch (s.type) {
        case SlideInType::TopRunTip:
            if (!topRunTipSlide) return false;
            topRunTipSlide->SetupSlideTopRunTip(s.payload);
            return true;
        case SlideInType::Task:
            if (!taskHelperSlide) return false;
            taskHelperSlide->SetupSlideInTask(s.payload);
            return true;
        case SlideInType::TaskSet:
            if (!taskSetHelperSlide) return false;
            // The multiplier is read when the notice is shown, not when it was queued, so it
            // already includes sets whose notices still wait. The view subtracts those.
            taskSetHelperSlide->SetupSlideInTaskSet(PlayerInfo::Instance().rawMultiplier());
            return true;
        case SlideInType::Letters:
            if (!letterHelperSlide) return false;
            letterHelperSlide->SetupLetters();
            return true;
        case SlideInType::LettersCompleteChest:
            if (!taskSetHelperSlide) return false;
            // The chest and coin rewards use the task-set view, so all three kinds need
            // taskSetHelperSlide.
            taskSetHelperSlide->SetupChestForDailyChallenge();
            return true;
        case SlideInType::LettersCompleteCoins:
            if (!taskSetHelperSlide) return false;
            taskSetHelperSlide->SetupCoinForDailyChallenge();
            return true;
        case SlideInType::Unlock:
            if (!unlockSlide) return false;
            unlockSlide->SetupSlideInUnlock(s.payload);
            return true;
        case SlideInType::ErrorMessage:
            if (!errorMessageSlide) return false;
            errorMessageSlide->SetupErrorMessage(s.payload);
            return true;
        case SlideInType::OfferWall:
            if (!offerPayoutHelperSlide) return false;
            offerPayoutHelperSlide->SetupSlideInOffer(s.payload);
            return true;
        case SlideInType::Brag:
            if (!bragSlide) return false;
            bragSlide->SetupSlideInBrag();
            return true;
        case SlideInType::BundlesPack:
            if (!bundlesPackSlide) return false;
            bundlesPackSlide->SetupSlideInOffer(s.payload);
            return true;
        case SlideInType::AchieveTip:
            if (!achieveTipSlide) return false;
            achieveTipSlide->SetupSlideAchievementTip(s.payload);
            return true;
        case SlideInType::ItemHunt: return false;
    }
    return false;
}

void UISliderInController::ShowSlideIn() {
    // A notice kind without a view is passed over for the next one.
    while (!queueSliderIn_.empty() && queueSliderIn_.front().type == SlideInType::ItemHunt) queueSliderIn_.pop_front();
    if (queueSliderIn_.empty()) return;
    // The entry leaves the queue before its view is set up, because the task-set view counts the
    // remaining entries to choose its number.
    current_ = std::move(queueSliderIn_.front());
    queueSliderIn_.pop_front();
    const bool plain = current_->type == SlideInType::TopRunTip || current_->type == SlideInType::Letters ||
                       current_->type == SlideInType::ErrorMessage;
    // Tips, letters and errors get the plain sound; every other kind gets the fanfare.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(plain ? slideInSound : slideInFanfare);
    // Without its view (a scene of tests) the notice still counts as on screen until the owner of the
    // cycle calls `ReadyForNextSlide`.
    SetupView(*current_);
    slideInActive_ = true;
    LogNotice(std::string(KindName(current_->type)) + (current_->payload.empty() ? "" : " \"" + current_->payload + "\"") +
              " shows");
    // Raised last, so a handler sees the notice as current and the controller as active.
    OnSlideInShown.Raise(*current_);
}

void UISliderInController::ReadyForNextSlide() {
    // current_ is kept after the notice ends, so the active flag is what tells a running notice
    // from a finished one.
    if (slideInActive_ && current_) LogNotice(std::string(KindName(current_->type)) + " gone");
    slideInActive_ = false;
    if (!stopping_) ShowSlideIn();
}

// Holding leaves the notice on screen alone and only keeps the next from following it. Releasing
// clears the active flag first, so the front of the queue is shown without waiting for
// ReadyForNextSlide.
void UISliderInController::SetStop(bool stop) {
    stopping_ = stop;
    if (!stop) {
        slideInActive_ = false;
        ShowSlideIn();
    }
}

void UISliderInController::QueueMessage(const std::string& message) {
    // A full message queue loses its oldest entry without a log line, unlike the notice queue.
    if (queueMessage_.size() >= kMaxQueued) queueMessage_.pop_front();
    queueMessage_.push_back(message);
    if (!messageIsShowing_) ShowNextMessage();
    if (!slideInActive_) ShowSlideIn();
}

void UISliderInController::ShowMessageNow(const std::string& message) {
    queueMessage_.clear();
    // Marks the centre as occupied, so messages queued from now on wait for ReadyForNextMessage.
    messageIsShowing_ = true;
    OnMessageShown.Raise(message);
}

void UISliderInController::ShowNextMessage() {
    if (queueMessage_.empty()) return;
    // The text is moved into a local before the pop, since the queue's element is gone by the time
    // the event is raised. The flag is set first too, so a handler that queues another message
    // appends it instead of showing it.
    const std::string message = std::move(queueMessage_.front());
    queueMessage_.pop_front();
    messageIsShowing_ = true;
    OnMessageShown.Raise(message);
}

void UISliderInController::ReadyForNextMessage() {
    // The flag is cleared before the queue is tried; if nothing waits it stays false, and the next
    // QueueMessage shows its text at once.
    messageIsShowing_ = false;
    ShowNextMessage();
}

void UISliderInController::OnTaskCompleted(const std::string& message) {
    QueueSlideIn(SlideIn(SlideInType::Task, message));
}

void UISliderInController::OnTaskSetCompleted() {
    TasksManager::Instance().PlayerDidThis(TaskTarget::ReachTaskSet, 1);
    QueueSlideIn(SlideIn(SlideInType::TaskSet));
}

void UISliderInController::OnLetterPickedUp() { QueueSlideIn(SlideIn(SlideInType::Letters)); }

void UISliderInController::OnSymbolPickUp(Characters::CharacterType type) {
    auto it = Characters::characterData.find(type);
    if (it == Characters::characterData.end()) return;
    PlayerInfo& profile = PlayerInfo::Instance();
    // Nothing is counted until the collected symbols reach the character's price: at a price of
    // 50, 49 symbols return here.
    if (profile.GetCollectedSymbols(type) < it->second.Price) return;
    profile.stats().Add(Stat::OwnCharacters, 1);
    // The achievements receive one more than the stat: a stat of 1 becomes 2 above, and all three
    // are given 3.
    const int owned = profile.stats()[Stat::OwnCharacters] + 1;
    AchievesManager& a = AchievesManager::Instance();
    for (AchieveType t : {AchieveType::Partner, AchieveType::party, AchieveType::team}) a.DidAchivements(t, owned);
}

void UISliderInController::OnAchieveCompleted(const std::string& message) {
    QueueSlideIn(SlideIn(SlideInType::AchieveTip, message));
}

void UISliderInController::OnNetErrorPickedUp() {
    // Without a screen controller the notice is still queued. Repeated errors collapse in
    // QueueSlideIn while an equal one is last in line.
    UIScreenController* ui = UIScreenController::Instance();
    if (ui && ui->GetTopScreenName() == "GameoverUI") return;
    QueueSlideIn(SlideIn(SlideInType::ErrorMessage, std::string("Net Error.")));
}

// Counts waiting entries only. After three sets complete at once, the successive set-ups see 2, 1
// and 0.
int UISliderInController::NumberOfTaskSetSlideIns() const {
    int n = 0;
    for (const SlideIn& s : queueSliderIn_) n += s.type == SlideInType::TaskSet ? 1 : 0;
    return n;
}

}  // namespace game
