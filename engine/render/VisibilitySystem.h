#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/render/Frustum.h"

namespace engine {

class Camera;
class RenderComponent;
class Scene;

/// Something that moves only to be looked at (turning dressing). Rather than posing itself every frame it
/// asks to be posed (`PoseWhenSeen`), and the next visibility pass poses it, before it takes the frame's
/// moves, only if some view could see the ball it moves within; otherwise it stays asked. What is seen is
/// thus posed as if it were posed every frame, and what is not seen costs no move.
class PosedInSight {
public:
    PosedInSight() = default;
    PosedInSight(const PosedInSight&) = delete;
    PosedInSight& operator=(const PosedInSight&) = delete;
    virtual ~PosedInSight();
    /// Writes the pose asked for.
    virtual void PoseInSight() = 0;
    /// The ball every pose stays within (world centre and radius) and the layers of its renderers.
    struct Ball {
        Vec3 centre;
        float radius;
        std::uint32_t layers;
    };
    virtual Ball SightBall() const = 0;
    /// Asks the next pass for a pose; asking twice asks once.
    void PoseWhenSeen();
    /// The pose was written or is no longer wanted.
    void PoseTaken() { asked_ = false; }
    bool poseAsked() const { return asked_; }

private:
    friend class VisibilitySystem;
    bool asked_ = false;
    bool listed_ = false;
};

/// The per-frame culling pass, with or without a graphics context. For every active and enabled camera
/// of the scene it finds the renderers it sees; then every renderer whose seen state changed gets
/// `OnBecameVisible` or `OnBecameInvisible` called on each component of its object. A renderer that is
/// disabled, inactive or has nothing to draw counts as unseen.
///
/// Cost: the renderers come from the render space (`RenderSpace`), which keeps their bounds in a grid
/// and reads them again only for renderers that changed; each camera tests only the renderers in the
/// cells its view volume reaches, so a frame costs what moves and what is near, not the size of the scene.
class VisibilitySystem {
public:
    /// A renderer seen, with its world bounds. Its pose is the transform's (read where it is drawn: a frame
    /// without drawing, headless, never reads it).
    struct Entry {
        RenderComponent* renderer;
        Bounds bounds;
    };
    struct View {
        Camera* camera;
        std::vector<std::size_t> visible;  // indices into `entries()`
    };

    void Step(Scene& scene);
    /// The scene's cameras of the last step in drawing order (depth, then creation).
    const std::vector<View>& views() const { return views_; }
    /// The drawable renderers of the last step with their world bounds.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<View> views_;
    std::vector<Entry> entries_;
    std::vector<RenderComponent*> changed_;
    /// What a view's volume is made from. A camera whose pose, lens, screen share and reach are all as
    /// they were keeps its volume and the box around it from the step before.
    struct Sight {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 0, nearClip = 0, farClip = 0, orthographicSize = 0, aspect = 0;
        bool orthographic = false;
        std::uint32_t cullingMask = 0;
        std::array<float, 32> layerCullDistances{};
        bool operator==(const Sight&) const = default;
    };
    struct Volume {
        Sight sight;
        Frustum frustum;
        Bounds box;
        float reach;
        /// The far distance of each layer (`Camera::CullDistance`), asked of every renderer seen.
        std::array<float, 32> cull;
    };
    static Sight SightOf(const Camera& camera);
    /// Poses what asked for it and some view could see; keeps the others asked.
    void PoseWhatIsSeen();
    /// Per view of the step, in drawing order; kept from step to step.
    std::vector<Volume> volumes_;
    /// Per renderer slot of the render space: the step that last saw it and where it is in `entries_`.
    std::vector<std::uint64_t> seenStep_;
    std::vector<std::uint32_t> entryOf_;
    std::uint64_t step_ = 0;
};

}  // namespace engine
