#pragma once
#include <memory>
#include <string_view>

namespace engine {
class AnimationClip;
class Transform;
}  // namespace engine

namespace game {

class FollowingGuard;

/// The chasing guard's object, built from primitives: a guard in a dark uniform with a cap (on the
/// runner's jointed skeleton, a little larger) and a dog on four legs beside him, one clip player for
/// both, their clip lists and catch sets, and the source of the proximity loop ("guardLoop").
///
/// The guard's clips move the dog too, so the one player animates the pair; the dog's own lists hold
/// clips of the dog alone. The catch sets' runner clips address the runner figure's joints.
class GuardFigure {
public:
    /// Builds the object under `parent` with its `FollowingGuard` added disabled: the scene's owner calls
    /// `Initialize` before enabling it.
    static FollowingGuard& Build(engine::Transform* parent = nullptr);
    /// A clip of the pair, of the dog or of a runner caught, by name; none for an unknown one.
    static std::shared_ptr<engine::AnimationClip> Get(std::string_view name);
};

}  // namespace game
