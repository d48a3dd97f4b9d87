#include "engine/render/ColliderPointer.h"

#include <glm/geometric.hpp>
#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/PointerEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Finger id to the id of the object that took its press.
std::map<int, std::uint64_t>& Pressed() {
    static std::map<int, std::uint64_t> pressed;
    return pressed;
}

template <class Call>
void Notify(std::uint64_t id, Call call) {
    GameObject* o = Scene::Current().FindById(id);
    if (!o) return;
    std::vector<PointerReceiver*> receivers;
    o->GetComponents(receivers);
    // A receiver may take the object away at once (its scene cleared); the rest are then not called.
    for (PointerReceiver* r : receivers) {
        if (!Scene::Current().FindById(id)) return;
        call(*r);
    }
}

}  // namespace

Collider* ColliderPointer::Raycast(Vec2 point) {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const auto r = cam->pixelRect();
    if (point.x < static_cast<float>(r[0]) || point.y < static_cast<float>(r[1]) ||
        point.x > static_cast<float>(r[0] + r[2]) || point.y > static_cast<float>(r[1] + r[3]))
        return nullptr;
    const Vec3 from = cam->ScreenToWorldPoint({point, cam->nearClipPlane});
    const Vec3 to = cam->ScreenToWorldPoint({point, cam->farClipPlane});
    const float length = glm::length(to - from);
    if (!(length > 0)) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(from, (to - from) / length, length, static_cast<int>(cam->cullingMask), hit, true))
        return nullptr;
    return hit.collider;
}

void ColliderPointer::ProcessInput() {
    auto& pressed = Pressed();
    if (PointerReceiver::alive() == 0 && pressed.empty()) return;
    // The finger's press, if it made one, ends: its object hears the release.
    const auto release = [&pressed](int finger) {
        const auto it = pressed.find(finger);
        if (it == pressed.end()) return;
        const std::uint64_t id = it->second;
        pressed.erase(it);
        Notify(id, [](PointerReceiver& r) { r.OnPointerUp(); });
    };
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Began) {
            // A finger that comes down again without having been seen to come up releases first, so
            // every press still has its release.
            release(t.fingerId);
            if (PointerReceiver::alive() == 0) continue;
            Collider* hit = Raycast(t.position);
            if (!hit) continue;
            const std::uint64_t id = hit->gameObject().id();
            pressed[t.fingerId] = id;
            Notify(id, [](PointerReceiver& r) { r.OnPointerDown(); });
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            release(t.fingerId);
        }
    }
}

void ColliderPointer::Reset() { Pressed().clear(); }

}  // namespace engine
