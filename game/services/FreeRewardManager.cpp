/*
 * Holds a single pending gift and opens the popup that claims it. The gift lives in the manager,
 * so the popup is pushed by name alone.
 */
#include "game/services/FreeRewardManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/UIScreenController.h"

namespace game {

FreeRewardManager* FreeRewardManager::instance_ = nullptr;

FreeRewardManager& FreeRewardManager::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<FreeRewardManager>();
    if (!instance_) {
        engine::GameObject& object = engine::Scene::Current().CreateObject("FreeRewardManager");
        engine::Scene::Current().DontDestroyOnLoad(object);
        // This class has no Awake to record it, so the pointer is set here.
        instance_ = &object.AddComponent<FreeRewardManager>();
    }
    return *instance_;
}

void FreeRewardManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void FreeRewardManager::SetFreeRewardType(FreeRewardType type, int amount, bool showAd, bool showAdDelay,
                                          bool useCloseBtn, std::function<void()> getCallback,
                                          std::function<void()> closeCallback) {
    // Stored before the push, so the popup finds the new gift when it opens. A gift still held is
    // replaced, and its callbacks are dropped without being run.
    popupData = FreeRewardPopupData{
        type, amount, showAd, showAdDelay, useCloseBtn, std::move(getCallback), std::move(closeCallback)};
    if (UIScreenController* ui = UIScreenController::Instance()) ui->PushPopup("GetFreeRewardPopup");
}

}  // namespace game
