#pragma once
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
class Material;
class RenderComponent;
}  // namespace engine

namespace game {

class CameraCulling;

/// The scene's material set-up (one per scene): listed materials get a copy per renderer, the gold glow
/// material gets one shared copy tuned with the scene's colour and falloff. Renderers are switched over
/// by `InitMaterials`.
class InitAssets final : public engine::Component {
public:
    using MaterialRef = std::shared_ptr<engine::Material>;

    /// The gold glow material (set on the scene object).
    MaterialRef glowGold;
    /// Colour given to the glow copy's "_MainColor" (set on the scene object).
    engine::Vec4 glowGoldColor{1.0f};
    /// Falloff of the glow copy and cull distance of the transparent-effects layer.
    float glowGoldFalloff = 200;
    /// Materials of which every renderer gets a copy of its own (set on the scene object).
    std::vector<MaterialRef> uniqueCloneMaterials;
    std::unordered_set<MaterialRef> uniqueCloneMaterialSet;
    /// Source material -> its shared copy.
    std::unordered_map<MaterialRef, MaterialRef> materialReplacements;
    /// The scene's camera culling component, when there is one.
    CameraCulling* cameraCulling = nullptr;
    /// Raised once the glow copy is set up.
    engine::Event<void()> OnInitMaterials;

    /// The scene's instance, found on first use; none (logged as the error "Could not find InitAssets
    /// instance.") when there is none.
    static InitAssets* Instance();

    /// Gives each renderer its own material list: its shared materials in order, each one that has a
    /// replacement swapped for `GetReplacementMaterial` of it.
    void NotifyInitMaterials(const std::vector<engine::RenderComponent*>& renderers);
    /// A fresh copy for a material of `uniqueCloneMaterialSet`; otherwise its shared copy, none when it
    /// has no replacement.
    MaterialRef GetReplacementMaterial(const MaterialRef& material);
    /// A new material copied from material and named "clone_" + its name; none for none.
    static MaterialRef CloneMaterial(const MaterialRef& material);

    /// Finds the camera culling and makes the copies.
    void Awake() override;
    /// Tunes the glow copy and the transparent-effects cull distance, unloads unused assets and raises
    /// `OnInitMaterials`.
    void Start() override;
    void OnDestroy() override;

private:
    static inline InitAssets* instance = nullptr;
};

}  // namespace game
