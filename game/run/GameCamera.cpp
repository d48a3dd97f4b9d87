#include "game/run/GameCamera.h"

#include "engine/scene/GameObject.h"
#include "game/profile/Utils.h"

namespace game {

GameCamera* GameCamera::instance = nullptr;

GameCamera* GameCamera::Instance() {
    if (!instance) instance = Utils::FindObject<GameCamera>();
    return instance;
}

void GameCamera::Awake() { instance = this; }
void GameCamera::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameCamera::OnLateUpdate(bool) {}
void GameCamera::StartReset() { state = 0; }
void GameCamera::BetweenReset() {}
void GameCamera::SetCamRotation() {}
void GameCamera::Shake(float, float, float, float) {}

void GameCamera::PlayClip(const std::string& name, float) { currentClip_ = name; }
void GameCamera::CrossFadeClip(const std::string& name, float) { currentClip_ = name; }

engine::Transform& GameCamera::animatedTransform() const {
    engine::Transform* p = transform().parent();
    return p ? *p : transform();
}

}  // namespace game
