#include "engine/render/VisibilitySystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/FrameProfiler.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderSpace.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// The box around the part of the camera's view volume that reaches `far`.
Bounds ViewBox(const Camera& camera, float far) {
    Vec3 corners[8];
    std::size_t n = 0;
    for (float depth : {camera.nearClipPlane, far})
        for (float x : {0.0f, 1.0f})
            for (float y : {0.0f, 1.0f}) corners[n++] = Vec3(x, y, depth);
    camera.ViewportToWorldPoints(corners, corners, n);
    Bounds box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Vec3& c : corners) box.Encapsulate(c);
    return box;
}

/// What asked to be posed, in the order it first asked; an entry no longer asked leaves at the next pass.
std::vector<PosedInSight*>& AskedPoses() {
    // Never freed: an asker may outlive every other static.
    static auto* asked = new std::vector<PosedInSight*>();
    return *asked;
}

}  // namespace

PosedInSight::~PosedInSight() {
    if (!listed_) return;
    auto& asked = AskedPoses();
    asked.erase(std::find(asked.begin(), asked.end(), this));
}

void PosedInSight::PoseWhenSeen() {
    asked_ = true;
    if (listed_) return;
    listed_ = true;
    AskedPoses().push_back(this);
}

void VisibilitySystem::PoseWhatIsSeen() {
    auto& asked = AskedPoses();
    std::size_t kept = 0;
    for (PosedInSight* p : asked) {
        if (p->asked_) {
            const PosedInSight::Ball ball = p->SightBall();
            const Bounds box{ball.centre - Vec3(ball.radius), ball.centre + Vec3(ball.radius)};
            bool seen = false;
            for (std::size_t i = 0; i < views_.size() && !seen; ++i) {
                const Volume& v = volumes_[i];
                const std::uint32_t layers = views_[i].camera->cullingMask & ball.layers;
                if (v.reach <= 0 || layers == 0 || !v.frustum.IntersectsSides(box)) continue;
                for (std::size_t layer = 0; layer < 32 && !seen; ++layer)
                    seen = (layers & (1u << layer)) && v.frustum.WithinFar(box, v.cull[layer]);
            }
            if (!seen) {
                asked[kept++] = p;
                continue;
            }
            p->asked_ = false;
            p->PoseInSight();
        }
        p->listed_ = false;
    }
    asked.resize(kept);
}

VisibilitySystem::Sight VisibilitySystem::SightOf(const Camera& camera) {
    const Transform& t = camera.transform();
    return {t.position(),         t.rotation(),           camera.fieldOfView, camera.nearClipPlane,
            camera.farClipPlane,  camera.orthographicSize, camera.aspect(),   camera.orthographic,
            camera.cullingMask,   camera.layerCullDistances()};
}

void VisibilitySystem::Step(Scene& scene) {
    entries_.clear();
    changed_.clear();
    ++step_;

    // The views and their lists are kept from step to step, so that a step in the steady state allocates
    // nothing.
    std::size_t count = 0;
    for (Camera* c : Camera::All())
        if (&c->gameObject().scene() == &scene && c->isActiveAndEnabled()) {
            if (count == views_.size()) views_.push_back({c, {}});
            views_[count].camera = c;
            views_[count].visible.clear();
            ++count;
        }
    views_.resize(count);
    // In depth order, creation order among equals; an insertion sort, which needs no buffer (there are few
    // cameras).
    for (std::size_t i = 1; i < views_.size(); ++i)
        for (std::size_t j = i; j > 0 && views_[j].camera->depth < views_[j - 1].camera->depth; --j)
            std::swap(views_[j], views_[j - 1]);
    // Most cameras stand still from step to step (the interface's always do): their volumes are kept.
    if (volumes_.size() > views_.size())
        volumes_.erase(volumes_.begin() + static_cast<std::ptrdiff_t>(views_.size()), volumes_.end());
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const Camera& cam = *views_[i].camera;
        const Sight sight = SightOf(cam);
        if (i < volumes_.size() && volumes_[i].sight == sight) continue;
        std::array<float, 32> cull;
        float reach = 0;
        for (int layer = 0; layer < 32; ++layer) {
            cull[static_cast<std::size_t>(layer)] = cam.CullDistance(layer);
            if (cam.cullingMask & (1u << layer)) reach = std::max(reach, cull[static_cast<std::size_t>(layer)]);
        }
        Volume volume{sight, Frustum(cam), reach > 0 ? ViewBox(cam, reach) : Bounds{}, reach, cull};
        if (i < volumes_.size())
            volumes_[i] = volume;
        else
            volumes_.push_back(volume);
    }

    RenderSpace& space = RenderSpace::Instance();
    {
        FrameProfiler::Scope moved(FrameProfiler::MovedBounds);
        // Before the moves are taken, so that the poses written now are among them.
        PoseWhatIsSeen();
        space.Update();
    }
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const Camera& cam = *views_[i].camera;
        const Frustum& frustum = volumes_[i].frustum;
        const float reach = volumes_[i].reach;
        const std::array<float, 32>& cull = volumes_[i].cull;
        if (reach <= 0) continue;
        const auto outside = [&](const Bounds& cell) {
            return !frustum.IntersectsSides(cell) || !frustum.WithinFar(cell, reach);
        };
        space.Query(volumes_[i].box, outside, [&](RenderComponent& r, const Bounds& b) {
            // The bounds first: they lie with the render space, while the renderer and its object would
            // each be a fetch from memory, and most renderers near the view are outside it.
            if (!frustum.IntersectsSides(b) || !frustum.WithinFar(b, reach)) return;
            if (r.destroyed() || &r.gameObject().scene() != &scene || !r.isActiveAndEnabled() || !r.HasGeometry()) return;
            const int layer = r.gameObject().layer();
            if (!(cam.cullingMask & (1u << layer)) || !frustum.WithinFar(b, cull[static_cast<std::size_t>(layer & 31)]))
                return;
            const std::uint32_t slot = r.spaceSlot_;
            if (slot >= seenStep_.size()) {
                seenStep_.resize(slot + 1, 0);
                entryOf_.resize(slot + 1, 0);
            }
            if (seenStep_[slot] != step_) {
                seenStep_[slot] = step_;
                entryOf_[slot] = static_cast<std::uint32_t>(entries_.size());
                entries_.push_back({&r, b});
            }
            views_[i].visible.push_back(entryOf_[slot]);
        });
    }

    // Seen now and not before, seen before and not now; the others keep their state.
    auto seenNow = [&](const RenderComponent& r) {
        return r.spaceSlot_ < seenStep_.size() && seenStep_[r.spaceSlot_] == step_;
    };
    std::vector<RenderComponent*>& visible = space.visible();
    for (std::size_t i = 0; i < visible.size();) {
        RenderComponent* r = visible[i];
        // Seen now first: it needs no fetch of the renderer's object.
        if (seenNow(*r) || &r->gameObject().scene() != &scene) {
            ++i;
            continue;
        }
        r->visible_ = false;
        r->visibleIndex_ = RenderComponent::kNoSlot;
        changed_.push_back(r);
        visible[i] = visible.back();
        if (visible[i] != r) visible[i]->visibleIndex_ = static_cast<std::uint32_t>(i);
        visible.pop_back();
    }
    for (const Entry& e : entries_) {
        RenderComponent* r = e.renderer;
        if (r->visible_) continue;
        r->visible_ = true;
        r->visibleIndex_ = static_cast<std::uint32_t>(visible.size());
        visible.push_back(r);
        changed_.push_back(r);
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
