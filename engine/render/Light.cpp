/*
 * Keeps a list of lights in construction order, joined in the constructor and left in the
 * destructor, and searches it for a scene's first active, enabled light.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}
}  // namespace

Vec4 RenderSettings::ambientLight{0.21f, 0.23f, 0.26f, 1.0f};

Light::Light() { Registry().push_back(this); }
Light::~Light() {
    auto& all = Registry();
    // Removal keeps the order of the rest, so ForScene's preference among them doesn't change.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Light* Light::ForScene(const Scene& scene) {
    for (Light* l : Registry())
        if (&l->gameObject().scene() == &scene && l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
