#include "game/profile/MessageCenter.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace game {

MessageCenter* MessageCenter::Instance() {
    if (_instance) return _instance;
    if (MessageCenter* found = engine::Scene::Current().FindObjectOfType<MessageCenter>()) return found;
    engine::Log::Error("MessageCenter not found in the scene.");
    return nullptr;
}

bool MessageCenter::IsInstanced() { return _instance != nullptr; }

void MessageCenter::Awake() { _instance = this; }

void MessageCenter::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

}  // namespace game
