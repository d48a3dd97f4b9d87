/*
 * Keeps a pointer target hidden until it is wanted, then parents it to a hand bone so that it
 * moves with the hand, and passes press and release on as two events.
 */
#include "game/run/RightHandCollider.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/ICharacterModel.h"

namespace game {

void RightHandCollider::Awake() { gameObject().SetActive(false); }

void RightHandCollider::Enable() {
    gameObject().SetActive(true);
    engine::Transform* hand = _characterModel ? _characterModel->BoneRightHand() : nullptr;
    if (!hand) {
        engine::Log::Error("RightHandCollider: no character model with a right hand to ride on", &gameObject());
        return;
    }
    engine::Transform& t = transform();
    t.SetParent(hand, false);
    // Local values count from the parent, so they are set after the mounting.
    t.SetLocalPosition({0.8f, 0, 0});
    t.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    t.SetLocalScale(engine::Vec3(1.0f));
}

void RightHandCollider::OnPointerDown() {
    if (!OnHi5Pressed.Empty()) OnHi5Pressed.Raise();
}

void RightHandCollider::OnPointerUp() {
    if (!OnHi5Released.Empty()) OnHi5Released.Raise();
}

}  // namespace game
