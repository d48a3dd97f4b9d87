/*
 * Keeps the UI cameras matched to a screen height given in UI units. Enabled roots stand in a
 * shared registry, and each sets the size of the orthographic cameras beneath it when enabled, on
 * every update and after adding one. The size follows from `activeHeight`, so a resized window
 * takes effect at the next update.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UICamera.h"

namespace engine {
namespace {
std::vector<UIRoot*>& Registry() {
    static std::vector<UIRoot*> all;
    return all;
}
}  // namespace

const std::vector<UIRoot*>& UIRoot::All() { return Registry(); }
UIRoot* UIRoot::First() { return Registry().empty() ? nullptr : Registry().front(); }

void UIRoot::OnEnable() {
    Registry().push_back(this);
    UpdateCameras();
}

void UIRoot::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void UIRoot::Update() { UpdateCameras(); }

int UIRoot::activeHeight() const {
    if (!fitWidth) return std::max(manualHeight, 1);
    const float w = static_cast<float>(std::max(Screen::width(), 1)), h = static_cast<float>(std::max(Screen::height(), 1));
    // The height keeps the screen's proportions: 480 units of width on 1080 by 1920 pixels give
    // 853. The lower limit of 1 keeps the size above zero.
    return std::max(static_cast<int>(std::lround(static_cast<float>(manualWidth) * h / w)), 1);
}

float UIRoot::pixelSizeAdjustment() const {
    return static_cast<float>(activeHeight()) / static_cast<float>(std::max(Screen::height(), 1));
}

void UIRoot::UpdateCameras() {
    // Every frame: the few cameras there are, not a walk of the whole interface tree beneath the root.
    const float size = static_cast<float>(activeHeight()) * 0.5f;
    // A camera covering half the screen's height gets half the size, so a unit is equally large in
    // each viewport.
    for (Camera* c : Camera::All())
        if (c->orthographic && c->transform().IsChildOf(transform())) c->orthographicSize = size * c->rect.height;
}

}  // namespace engine

namespace engine {

Camera& UIRoot::AddCamera(std::string name, int layer, float depth, bool takesInput) {
    GameObject& o = gameObject().scene().CreateObject(std::move(name), &transform());
    o.SetLayer(layer);
    o.transform().SetLocalPosition({0, 0, -500});
    auto& cam = o.AddComponent<Camera>();
    cam.orthographic = true;
    cam.nearClipPlane = 1;
    cam.farClipPlane = 1000;
    cam.clearFlags = CameraClearFlags::Depth;
    cam.cullingMask = 1u << (layer & 31);
    cam.depth = depth;
    if (takesInput) o.AddComponent<UICamera>();
    UpdateCameras();
    return cam;
}

}  // namespace engine
