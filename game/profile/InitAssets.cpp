/*
 * Awake clones the configured materials, Start tunes the glow clone and raises the event, and
 * NotifyInitMaterials swaps clones into renderers' material lists. The map materialReplacements
 * links these steps: its keys decide which materials are swapped, so until Awake has filled it no
 * renderer changes its look.
 */
#include "game/profile/InitAssets.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/Scene.h"
#include "game/presentation/CameraCulling.h"

namespace game {

InitAssets* InitAssets::Instance() {
    // A failed search is not remembered: the next call searches, and logs, again.
    if (instance) return instance;
    instance = engine::Scene::Current().FindObjectOfType<InitAssets>();
    if (!instance) engine::Log::Error("Could not find InitAssets instance.");
    return instance;
}

void InitAssets::Awake() {
    if (!instance) instance = this;
    cameraCulling = gameObject().scene().FindObjectOfType<CameraCulling>();
    for (const MaterialRef& m : uniqueCloneMaterials) {
        if (!m) continue;
        uniqueCloneMaterialSet.insert(m);
        // For listed materials this entry mainly makes the lookup in NotifyInitMaterials succeed;
        // renderers receive further clones.
        materialReplacements[m] = CloneMaterial(m);
    }
    if (glowGold && !materialReplacements.contains(glowGold)) materialReplacements[glowGold] = CloneMaterial(glowGold);
}

void InitAssets::Start() {
    // A null glowGold also yields end(), so one test covers both cases.
    auto glow = glowGold ? materialReplacements.find(glowGold) : materialReplacements.end();
    if (glow != materialReplacements.end() && glow->second) {
        glow->second->SetColor("_MainColor", glowGoldColor);
        glow->second->SetFloat("_Falloff", glowGoldFalloff);
        if (!cameraCulling) cameraCulling = gameObject().scene().FindObjectOfType<CameraCulling>();
        if (cameraCulling) cameraCulling->TransparentFXCullingDistance(glowGoldFalloff);
    }
    engine::Resources::UnloadUnusedAssets();
    OnInitMaterials.Raise();
}

void InitAssets::OnDestroy() {
    // Destroying a second InitAssets must not unregister the one in use.
    if (instance == this) instance = nullptr;
}

void InitAssets::NotifyInitMaterials(const std::vector<engine::RenderComponent*>& renderers) {
    for (engine::RenderComponent* renderer : renderers) {
        if (!renderer) continue;
        std::vector<MaterialRef> list = renderer->sharedMaterials();
        for (MaterialRef& m : list)
            if (m && materialReplacements.contains(m)) m = GetReplacementMaterial(m);
        renderer->SetMaterials(std::move(list));
    }
}

InitAssets::MaterialRef InitAssets::GetReplacementMaterial(const MaterialRef& material) {
    // Tested before the map, because listed materials are in both; the other way round, renderers
    // would share one clone.
    if (uniqueCloneMaterialSet.contains(material)) return CloneMaterial(material);
    auto it = materialReplacements.find(material);
    return it == materialReplacements.end() ? nullptr : it->second;
}

InitAssets::MaterialRef InitAssets::CloneMaterial(const MaterialRef& material) {
    if (!material) return nullptr;
    auto copy = std::make_shared<engine::Material>(*material);
    copy->name = "clone_" + material->name;
    return copy;
}

}  // namespace game
