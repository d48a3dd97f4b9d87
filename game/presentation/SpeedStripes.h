#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class Animator;
class Material;
class RenderComponent;
}  // namespace engine

namespace game {

/// Speed lines in front of the camera, faded in while the runner goes fast (the headstart, the sprint,
/// the speed boards) and out again.
class SpeedStripes final : public engine::Component {
public:
    float _fadeInTime = 0.5f;
    std::vector<engine::RenderComponent*> _renderes;
    std::shared_ptr<engine::Material> _OriginalMaterial;
    /// The copy every stripe draws with, and its colour when made.
    std::shared_ptr<engine::Material> _material;
    engine::Vec4 _originalColor{1.0f};
    engine::Animator* _animator = nullptr;
    int id_Active = 0;

    /// Subscribes, makes the material copy and hides the stripes.
    void Awake() override;
    void OnDestroy() override;

    /// Fade in (over `_fadeInTime` when no time is given).
    void Activate(float time = -1);
    void Deactivate(float time = -1);
    /// Off at once.
    void Reset();
    void OnStopTuboHeadstart();
    void OnStartFlypack(bool isHeadStart);
    void OnStopFlypack();
    void OnSpringStart();
    void OnSpringStop();

    /// Some stripe is drawn.
    bool showing() const;

    /// The stripes in front of the camera: thin streaks at the edges of the view that rush past while
    /// "Active" holds.
    static SpeedStripes& Build(engine::Transform& camera);

private:
    engine::Routine Fade(float time, bool in);
    void SetRenderers(bool on);
    bool BoardWith(bool highSpeed, bool speed) const;
    engine::ConnectionSet connections_;
};

}  // namespace game
