#include "engine/ui/UIAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"

namespace engine {

void UIAnchor::Start() { Apply(); }

void UIAnchor::Update() {
    if (runOnlyOnce && done_) return;
    Apply();
}

void UIAnchor::Apply() {
    Camera* cam = uiCamera;
    if (!cam)
        if (UICamera* uc = UICamera::ForLayer(gameObject().layer())) cam = uc->camera();
    if (!cam) return;
    done_ = true;
    const auto r = cam->pixelRect();
    Vec2 f(0.5f);
    switch (side) {
        case Side::BottomLeft: f = {0, 0}; break;
        case Side::Left: f = {0, 0.5f}; break;
        case Side::TopLeft: f = {0, 1}; break;
        case Side::Top: f = {0.5f, 1}; break;
        case Side::TopRight: f = {1, 1}; break;
        case Side::Right: f = {1, 0.5f}; break;
        case Side::BottomRight: f = {1, 0}; break;
        case Side::Bottom: f = {0.5f, 0}; break;
        case Side::Center: f = {0.5f, 0.5f}; break;
    }
    f += relativeOffset;
    const Vec2 px(static_cast<float>(r[0]) + f.x * static_cast<float>(r[2]) + pixelOffset.x,
                  static_cast<float>(r[1]) + f.y * static_cast<float>(r[3]) + pixelOffset.y);
    // Kept at its own distance in front of the camera.
    const Vec3 pos = transform().position();
    const float z = glm::dot(pos - cam->transform().position(), cam->transform().forward());
    transform().SetPosition(cam->ScreenToWorldPoint(Vec3(px, z)));
}

}  // namespace engine
