#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class Material;
class ParticleSystem;
class RenderComponent;
}  // namespace engine

namespace game {

/// The effect around a super mystery box: particles, and glow meshes whose tint fades in over 2 s when
/// it starts and out when it stops.
class SuperChestEffect final : public engine::Component {
public:
    std::vector<engine::ParticleSystem*> particleSystems;
    std::vector<engine::RenderComponent*> glowRenderers;
    float _glowAniFactor = 0;
    std::vector<std::shared_ptr<engine::Material>> _glowMaterials;
    std::vector<engine::Vec4> _glowBaseColors;
    bool _glowShouldBeOn = false;

    bool isRendering() const { return isRendering_; }
    void StartEffect();
    void StopEffect();
    void FastForwardEffect(int seconds);
    void SetVisible(bool visible);
    void ApplyGlowAniFactor();
    void Update() override;

private:
    void FirstFrame();
    bool isRendering_ = false;
    bool prepared_ = false;
};

}  // namespace game
