#include "engine/render/VisibilitySystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"

namespace engine {

void VisibilitySystem::Step(Scene& scene) {
    views_.clear();
    entries_.clear();
    changed_.clear();

    std::vector<Frustum> frusta;
    for (Camera* c : Camera::All())
        if (&c->gameObject().scene() == &scene && c->isActiveAndEnabled()) views_.push_back({c, {}});
    std::stable_sort(views_.begin(), views_.end(),
                     [](const View& a, const View& b) { return a.camera->depth < b.camera->depth; });
    frusta.reserve(views_.size());
    for (const View& v : views_) frusta.emplace_back(*v.camera);

    for (RenderComponent* r : RenderComponent::All()) {
        if (r->destroyed() || &r->gameObject().scene() != &scene) continue;
        bool seen = false;
        if (r->isActiveAndEnabled() && r->HasGeometry()) {
            const Mat4 m = r->transform().localToWorldMatrix();
            const Bounds b = r->BoundsFor(m);
            const int layer = r->gameObject().layer();
            const std::size_t index = entries_.size();
            for (std::size_t i = 0; i < views_.size(); ++i) {
                const Camera& cam = *views_[i].camera;
                if (!(cam.cullingMask & (1u << layer)) || !frusta[i].Intersects(b, cam.CullDistance(layer))) continue;
                if (!seen) entries_.push_back({r, m, b});
                seen = true;
                views_[i].visible.push_back(index);
            }
        }
        if (seen != r->visible_) {
            r->visible_ = seen;
            changed_.push_back(r);
        }
    }

    // Calls come after the pass so that handlers may create or enable renderers freely; objects are
    // only freed at the end of a frame, so the pointers stay valid here.
    for (RenderComponent* r : changed_) {
        const bool seen = r->visible_;
        const auto& components = r->gameObject().components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->destroyed()) continue;
            if (seen)
                c->OnBecameVisible();
            else
                c->OnBecameInvisible();
        }
    }
}

}  // namespace engine
