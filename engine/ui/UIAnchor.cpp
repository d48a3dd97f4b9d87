/*
 * Pins the object to a point of a camera's view by working out a screen pixel and projecting it
 * back into the world. Start and Update both go through Apply, which gathers its inputs in a
 * Placed record and repeats the projection only when that record differs from the last one.
 */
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
    // Set only after a camera was found, so with `runOnlyOnce` Update keeps trying until one
    // exists.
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
    // Side::Right with a relative x of -0.1 gives 0.9: pixel 720 in a view 800 wide starting at 0.
    f += relativeOffset;
    const Vec2 px(static_cast<float>(r[0]) + f.x * static_cast<float>(r[2]) + pixelOffset.x,
                  static_cast<float>(r[1]) + f.y * static_cast<float>(r[3]) + pixelOffset.y);
    const Transform& eye = cam->transform();
    Placed now;
    now.camera = cam;
    now.rect = r;
    now.pixel = px;
    // Read before the move below, so a placement that shifts the object is worked out once more on
    // the next call.
    now.position = transform().position();
    now.cameraPosition = eye.position();
    now.cameraRotation = eye.rotation();
    now.aspect = cam->aspect();
    now.fieldOfView = cam->fieldOfView;
    now.orthographicSize = cam->orthographicSize;
    now.orthographic = cam->orthographic;
    now.valid = true;
    if (!(now == placed_)) {
        // Kept at its own distance in front of the camera.
        const float z = glm::dot(now.position - now.cameraPosition, now.cameraRotation * Vec3(0, 0, 1));
        now.target = cam->ScreenToWorldPoint(Vec3(px, z));
        placed_ = now;
    }
    // Set each time: the parent may have moved under the same world point.
    transform().SetPosition(placed_.target);
}

}  // namespace engine
