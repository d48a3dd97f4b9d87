/*
 * Keeps two memberships for each renderer, the registry from construction to destruction and the
 * render space from `Awake` to `OnDestroy`, and manages its material list. Changes of state or
 * geometry only queue the renderer there; its bounds are read again in `RenderSpace::Update`.
 */
#include "engine/render/RenderComponent.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/RenderSpace.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
std::vector<RenderComponent*>& Registry() {
    static std::vector<RenderComponent*> all;
    return all;
}
}  // namespace

RenderComponent::RenderComponent() {
    MarkRenderer();
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

RenderComponent::~RenderComponent() {
    // Covers a renderer destroyed without `OnDestroy`; after a normal removal the slot is already
    // `kNoSlot`.
    if (spaceSlot_ != kNoSlot) RenderSpace::Instance().Remove(*this);
    auto& all = Registry();
    RenderComponent* last = all.back();
    // The last entry fills the gap, so removal needs no search but changes the order: removing A
    // from [A, B, C] leaves [C, B]. The moved renderer must learn its new index, or its own
    // removal would hit the wrong entry.
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
}

const std::vector<RenderComponent*>& RenderComponent::All() { return Registry(); }

void RenderComponent::Awake() {
    if (spaceSlot_ == kNoSlot) RenderSpace::Instance().Add(*this);
}

void RenderComponent::OnEnable() { GeometryChanged(); }
void RenderComponent::OnDisable() { GeometryChanged(); }

void RenderComponent::OnDestroy() {
    if (spaceSlot_ != kNoSlot) RenderSpace::Instance().Remove(*this);
}

void RenderComponent::GeometryChanged() {
    if (spaceSlot_ != kNoSlot) RenderSpace::Instance().Touch(*this);
}

Bounds RenderComponent::TransformBounds(const Bounds& local, const Mat4& m) {
    const Vec3 centre(m * Vec4(local.center(), 1.0f)), e = local.extents();
    Vec3 reach(0.0f);
    // Absolute values make each axis add up its largest reach. A quarter turn about z takes
    // extents (1, 2, 3) to (2, 1, 3).
    for (int i = 0; i < 3; ++i) reach[i] = std::abs(m[0][i]) * e.x + std::abs(m[1][i]) * e.y + std::abs(m[2][i]) * e.z;
    return Bounds{centre - reach, centre + reach};
}

Bounds RenderComponent::bounds() const { return BoundsFor(transform().localToWorldMatrix()); }

void RenderComponent::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsMaterials_ = false;
}

std::shared_ptr<Material> RenderComponent::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void RenderComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterials({std::move(material)});
}

void RenderComponent::SetSharedMaterialAt(std::size_t index, std::shared_ptr<Material> material) {
    if (index >= materials_.size()) return;
    materials_[index] = std::move(material);
    // The next `materials()` call copies the whole list again, not just this entry.
    ownsMaterials_ = false;
}

const std::vector<std::shared_ptr<Material>>& RenderComponent::materials() {
    if (!ownsMaterials_) {
        // Null entries stay null, and a material listed twice becomes two separate copies.
        for (auto& m : materials_)
            if (m) {
                auto copy = std::make_shared<Material>(*m);
                copy->name = m->name + " (Instance)";
                m = std::move(copy);
            }
        ownsMaterials_ = true;
    }
    return materials_;
}

std::shared_ptr<Material> RenderComponent::material() {
    const auto& m = materials();
    return m.empty() ? nullptr : m.front();
}

void RenderComponent::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownsMaterials_ = true;
}

void RenderComponent::SetMaterial(std::shared_ptr<Material> material) { SetMaterials({std::move(material)}); }

}  // namespace engine
