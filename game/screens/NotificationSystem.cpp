#include "game/screens/NotificationSystem.h"

#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/progression/TasksManager.h"
#include "game/ui/UIBaseScreen.h"

namespace game {

std::function<int()> NotificationSystem::affordableCount;
NotificationSystem* NotificationSystem::instance_ = nullptr;

NotificationSystem& NotificationSystem::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<NotificationSystem>();
    if (!instance_)
        instance_ = &engine::Scene::Current().CreateObject("NotificationSystem").AddComponent<NotificationSystem>();
    return *instance_;
}

void NotificationSystem::Awake() {
    if (!instance_) instance_ = this;
    const engine::KeyValueStore& store = engine::KeyValueStore::Instance();
    taskSetCompleted_ = store.GetInt("TaskSetCompleted", 0) != 0;
    newHighScore_ = store.GetInt("NewHighScore", 0) != 0;
}

void NotificationSystem::Start() {
    taskSetComplete_ = TasksManager::Instance().onTaskSetComplete.Add([this] { SetTaskSetCompleted(true); });
}

void NotificationSystem::OnDestroy() {
    taskSetComplete_.Reset();
    if (instance_ == this) instance_ = nullptr;
}

void NotificationSystem::SetNewHighScore(bool value) {
    newHighScore_ = value;
    engine::KeyValueStore::Instance().SetInt("NewHighScore", value ? 1 : 0);
}

void NotificationSystem::SetTaskSetCompleted(bool value) {
    taskSetCompleted_ = value;
    engine::KeyValueStore::Instance().SetInt("TaskSetCompleted", value ? 1 : 0);
}

void NotificationSystem::SetNotificationIconsForThisPage(const std::string& screenName, UIBaseScreen* screen,
                                                         bool force) {
    int affordable = 0;
    if (force) {
        SetNewHighScore(true);
        affordable = 1;
    } else if (affordableCount) {
        affordable = affordableCount();
    }
    if (!screen) return;
    if (screenName == "FrontUI") {
        screen->SetNotificationIcons(0, affordable > 0);
        screen->SetNotificationIcons(1, taskSetCompleted_);
        screen->SetNotificationIcons(2, newHighScore_);
        screen->SetNotificationIcons(3, achieveCompleted_);
    } else if (screenName == "GameoverUI") {
        screen->SetNotificationIcons(0, newHighScore_);
    }
}

}  // namespace game
