#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class Mesh;

/// Base of the components that draw something: the enable flag (`Component::enabled`), the material
/// list, the world bounds, and whether any camera saw it in the last visibility pass.
///
/// Shared and own materials: `sharedMaterials` are the materials as assigned, possibly used by many
/// renderers. The first call of `materials()` (or `material()`) replaces them with copies of this
/// renderer's own, named "<name> (Instance)", and returns those from then on; changing them leaves the
/// shared materials untouched. `SetMaterials` installs a list as this renderer's own (no copy is made);
/// `SetSharedMaterials` installs a shared list again.
class RenderComponent : public Component {
public:
    RenderComponent();
    ~RenderComponent() override;

    /// World-space bounds for the given local-to-world matrix.
    virtual Bounds BoundsFor(const Mat4& localToWorld) const = 0;
    /// True when the bounds change without the transform changing (particles): such renderers are
    /// tested every frame.
    virtual bool DynamicBounds() const { return false; }
    /// False when there is nothing to draw (no mesh, no live particle); such renderers are never visible.
    virtual bool HasGeometry() const = 0;
    /// The triangles the scene pass draws with the materials, or none (particles draw their own way).
    virtual const Mesh* DrawnMesh() const { return nullptr; }
    /// World-space bounds at the object's current pose.
    Bounds bounds() const;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The first shared material, or none.
    std::shared_ptr<Material> sharedMaterial() const;
    /// Replaces the whole list with this one material.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// Replaces entry `index` of the shared list in place (nothing when out of range). On a renderer
    /// holding its own materials the list becomes its shared list again, as `SetSharedMaterials` does.
    void SetSharedMaterialAt(std::size_t index, std::shared_ptr<Material> material);

    const std::vector<std::shared_ptr<Material>>& materials();
    /// The first own material (copied on first use), or none.
    std::shared_ptr<Material> material();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetMaterial(std::shared_ptr<Material> material);
    /// True once this renderer holds materials of its own.
    bool ownsMaterials() const { return ownsMaterials_; }

    /// Seen by a camera in the last visibility pass.
    bool isVisible() const { return visible_; }

    /// The axis-aligned box around a local box moved by an affine matrix.
    static Bounds TransformBounds(const Bounds& local, const Mat4& m);

    /// Every renderer alive, in no particular order.
    static const std::vector<RenderComponent*>& All();

    /// Joins the render space (where the visibility pass looks for it).
    void Awake() override;
    /// The render space keeps only active and enabled renderers in its cells: it hears of each change.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// The geometry changed: the visibility pass must read the bounds again.
    void GeometryChanged();

private:
    friend class VisibilitySystem;
    friend class RenderSpace;
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
    std::uint32_t spaceSlot_ = kNoSlot;
    std::uint32_t visibleIndex_ = kNoSlot;
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsMaterials_ = false;
    bool visible_ = false;
    std::size_t registryIndex_ = 0;
};

}  // namespace engine
