/*
 * Keeps one registered receiver for UI button messages and broadcasts each one, scripted or sent
 * by a caller, down its object's subtree.
 */
#include "game/profile/MessageCenter.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

MessageCenter* MessageCenter::Instance() {
    if (_instance) return _instance;
    // The object found here is not registered, so until Awake runs each call searches again and
    // IsInstanced stays false.
    if (MessageCenter* found = engine::Scene::Current().FindObjectOfType<MessageCenter>()) return found;
    engine::Log::Error("MessageCenter not found in the scene.");
    return nullptr;
}

bool MessageCenter::IsInstanced() { return _instance != nullptr; }

void MessageCenter::Awake() { _instance = this; }

void MessageCenter::Update() {
    for (const std::string& button : engine::Input::scriptedButtons()) Send(button);
}

void MessageCenter::Send(std::string_view operation) {
    engine::Log::Info("Button " + std::string(operation));
    // Under the message centre: the screens and popups below it hear it too.
    gameObject().BroadcastMessage(operation, {}, engine::SendMessageOptions::RequireReceiver);
}

void MessageCenter::OnDestroy() {
    // A later Awake may have replaced the pointer; destroying the earlier object must not
    // unregister the newer one.
    if (_instance == this) _instance = nullptr;
}

}  // namespace game
