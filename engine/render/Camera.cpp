/*
 * Keeps a list of living cameras and converts points between world, viewport and screen. The
 * matrices follow OpenGL's view along -z, while the scene looks along +z, so the flip sits in
 * worldToCameraMatrix alone. Viewport size, aspect and screen points all derive from pixelRect and
 * so agree with each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }
Camera::~Camera() {
    auto& all = Registry();
    // std::remove keeps the others in creation order, which main() relies on for its choice.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Camera*>& Camera::All() { return Registry(); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    const auto r = pixelRect();  // once: each side is at least one pixel
    return static_cast<float>(r[2]) / static_cast<float>(r[3]);
}

float Camera::CullDistance(int layer) const {
    // The mask keeps the index within the 32 entries: layer 33 reads entry 1. With a far plane of
    // 1000, an entry of 200 gives 200, while 0 or 5000 gives 1000.
    float d = layerCullDistances_[static_cast<std::size_t>(layer & 31)];
    return d > 0 && d < farClipPlane ? d : farClipPlane;
}

std::array<int, 4> Camera::pixelRect() const {
    const float w = static_cast<float>(std::max(Screen::width(), 1)), h = static_cast<float>(std::max(Screen::height(), 1));
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    // Edges are rounded, not sizes, so neighbouring viewports meet without gap or overlap. At a
    // width of 541 the halves share the edge lround(270.5) = 271: the left is 271 wide, the right
    // 270.
    const int px = static_cast<int>(std::lround(x0 * w)), py = static_cast<int>(std::lround(y0 * h));
    return {px, py, std::max(static_cast<int>(std::lround(x1 * w)) - px, 1),
            std::max(static_cast<int>(std::lround(y1 * h)) - py, 1)};
}

int Camera::pixelWidth() const { return pixelRect()[2]; }
int Camera::pixelHeight() const { return pixelRect()[3]; }

Mat4 Camera::cameraToWorld() const {
    const Transform& t = transform();
    // The object's scale is left out, so it does not distort the view.
    return glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

Mat4 Camera::worldToCameraMatrix() const {
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld());
}

Mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                          nearClipPlane, farClipPlane);
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 view = worldToCameraMatrix() * Vec4(world, 1.0f);
    Vec4 clip = projectionMatrix() * view;
    float w = std::abs(clip.w) > 1e-20f ? clip.w : 1e-20f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& vp) const {
    const float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1, d = vp.z, a = aspect();
    // Half the view's height at distance d: at 60 degrees and d = 10 it is 10 * tan(30°), about
    // 5.77. An orthographic view has the same height at any distance.
    float halfH = orthographic ? orthographicSize : d * std::tan(glm::radians(fieldOfView) * 0.5f);
    // Scene camera space: +z forward.
    return Vec3(cameraToWorld() * Vec4(nx * halfH * a, ny * halfH, d, 1.0f));
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const auto r = pixelRect();
    return {static_cast<float>(r[0]) + v.x * static_cast<float>(r[2]), static_cast<float>(r[1]) + v.y * static_cast<float>(r[3]),
            v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
    // Undoes WorldToScreenPoint. The divisions are defined because pixelRect never returns a side
    // below 1.
    const auto r = pixelRect();
    return ViewportToWorldPoint({(s.x - static_cast<float>(r[0])) / static_cast<float>(r[2]),
                                 (s.y - static_cast<float>(r[1])) / static_cast<float>(r[3]), s.z});
}

}  // namespace engine
