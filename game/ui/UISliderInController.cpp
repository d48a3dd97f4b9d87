#include "game/ui/UISliderInController.h"

#include "engine/scene/Scene.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/TasksManager.h"
#include "game/ui/UIScreenController.h"

namespace game {

UISliderInController* UISliderInController::instance_ = nullptr;

UISliderInController* UISliderInController::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<UISliderInController>();
    return instance_;
}

void UISliderInController::Awake() {
    if (!instance_) instance_ = this;
}

void UISliderInController::Start() {
    stopping_ = false;
    slideInActive_ = false;
    TasksManager& tasks = TasksManager::Instance();
    taskComplete_ = tasks.onTaskComplete.Add([this](const std::string& msg) { OnTaskCompleted(msg); });
    taskSetComplete_ = tasks.onTaskSetComplete.Add([this] {
        TasksManager::Instance().PlayerDidThis(TaskTarget::ReachTaskSet, 1);
        QueueSlideIn(SlideIn(SlideInType::TaskSet));
    });
}

void UISliderInController::OnDestroy() {
    taskComplete_.Reset();
    taskSetComplete_.Reset();
    if (instance_ == this) instance_ = nullptr;
}

void UISliderInController::QueueSlideIn(SlideIn slideIn) {
    const bool dedupable = slideIn.type == SlideInType::TopRunTip || slideIn.type == SlideInType::ErrorMessage;
    if (dedupable && !queueSliderIn_.empty() && queueSliderIn_.back().type == slideIn.type &&
        queueSliderIn_.back().payload == slideIn.payload)
        return;
    queueSliderIn_.push_back(std::move(slideIn));
    if (!stopping_ && !slideInActive_) ShowSlideIn();
}

void UISliderInController::ShowSlideIn() {
    if (queueSliderIn_.empty()) return;
    current_ = std::move(queueSliderIn_.front());
    queueSliderIn_.pop_front();
    const bool plain = current_->type == SlideInType::TopRunTip || current_->type == SlideInType::Letters ||
                       current_->type == SlideInType::ErrorMessage;
    if (current_->type != SlideInType::ItemHunt)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(plain ? slideInSound : slideInFanfare);
    slideInActive_ = true;
    OnSlideInShown.Raise(*current_);
}

void UISliderInController::ReadyForNextSlide() {
    slideInActive_ = false;
    if (!stopping_) ShowSlideIn();
}

void UISliderInController::SetStop(bool stop) {
    stopping_ = stop;
    if (!stop) {
        slideInActive_ = false;
        ShowSlideIn();
    }
}

void UISliderInController::QueueMessage(const std::string& message) {
    queueMessage_.push_back(message);
    if (!messageIsShowing_) ShowNextMessage();
    if (!slideInActive_) ShowSlideIn();
}

void UISliderInController::ShowNextMessage() {
    if (queueMessage_.empty()) return;
    const std::string message = std::move(queueMessage_.front());
    queueMessage_.pop_front();
    messageIsShowing_ = true;
    OnMessageShown.Raise(message);
}

void UISliderInController::ReadyForNextMessage() {
    messageIsShowing_ = false;
    ShowNextMessage();
}

void UISliderInController::OnTaskCompleted(const std::string& message) {
    QueueSlideIn(SlideIn(SlideInType::Task, message));
}

void UISliderInController::OnAchieveCompleted(const std::string& message) {
    QueueSlideIn(SlideIn(SlideInType::AchieveTip, message));
}

void UISliderInController::OnNetErrorPickedUp() {
    UIScreenController* ui = UIScreenController::Instance();
    if (ui && ui->GetTopScreenName() == "GameoverUI") return;
    QueueSlideIn(SlideIn(SlideInType::ErrorMessage, std::string("Net Error.")));
}

int UISliderInController::NumberOfTaskSetSlideIns() const {
    int n = 0;
    for (const SlideIn& s : queueSliderIn_) n += s.type == SlideInType::TaskSet ? 1 : 0;
    return n;
}

}  // namespace game
