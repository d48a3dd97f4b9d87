#include "game/services/TopRunManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

TopRunManager* TopRunManager::instance_ = nullptr;

TopRunManager& TopRunManager::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<TopRunManager>();
    if (!instance_) instance_ = &engine::Scene::Current().CreateObject("TopRunManager").AddComponent<TopRunManager>();
    return *instance_;
}

void TopRunManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace game
