/*
 * Finds a pickup's halo renderer once and then switches it on request, or removes the halo when it
 * belongs to a coin on a low-performance device.
 */
#include "game/track/Glow.h"

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/profile/DeviceInfo.h"

namespace game {

namespace {

// The match is case-sensitive and may fall anywhere in the name: "coin_3" counts, "Coin" does not.
bool NamedCoin(const engine::Transform* t) { return t && t->gameObject().name.find("coin") != std::string::npos; }

}  // namespace

void Glow::SetUp() {
    if (setUp_) return;
    // Set before the work, so a second call, from whichever side, neither strips nor searches
    // again.
    setUp_ = true;
    const engine::Transform* parent = transform().parent();
    const bool coin = NamedCoin(parent) || (parent && NamedCoin(parent->parent()));
    if (DeviceInfo::Instance().performanceLevel == DeviceInfo::PerformanceLevel::Low && coin) {
        engine::Scene& scene = gameObject().scene();
        for (engine::Transform* child : transform().children()) scene.Destroy(child->gameObject());
        if (auto* r = GetComponentInChildren<engine::MeshRenderer>(true)) {
            r->SetEnabled(false);
            scene.Destroy(*r);
        }
        // A null renderer turns later SetVisible calls into no-ops, so a stripped halo is not
        // enabled again.
        meshRenderer = nullptr;
        SetEnabled(false);
        return;
    }
    meshRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
}

void Glow::SetVisible(bool visible) {
    if (!meshRenderer) return;
    meshRenderer->SetEnabled(visible);
    SetEnabled(visible);
}

}  // namespace game
