#include "game/services/InAppManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

InAppManager* InAppManager::instance_ = nullptr;

void InAppManager::Init() {
    if (instance_ || engine::Scene::Current().FindObjectOfType<InAppManager>(true)) return;
    engine::GameObject& object = engine::Scene::Current().CreateObject("InAppManager");
    engine::Scene::Current().DontDestroyOnLoad(object);
    object.AddComponent<InAppManager>();
}

InAppManager& InAppManager::instance() {
    Init();
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<InAppManager>(true);
    return *instance_;
}

void InAppManager::Awake() {
    if (instance_ && instance_ != this) {
        gameObject().scene().Destroy(*this);
        return;
    }
    instance_ = this;
}

void InAppManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace game
