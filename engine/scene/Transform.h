#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Position, rotation and scale of one scene object, relative to its parent.
///
/// Axes: +x right, +y up, +z forward (left-handed, as the game's data is authored). Euler angles are in
/// degrees and apply z, then x, then y; read back they lie in [0, 360), x within [0, 90] or [270, 360)
/// (a pitch past the vertical reads as the equivalent turn), and at the poles (x = 90 or 270) z reads 0.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const { return parent_; }
    Transform& root();
    /// Moves under a new parent (none: to the root). With `worldPositionStays` the world pose is kept,
    /// otherwise the local values are kept. The object goes last among the new parent's children.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    /// Room for this many children, made ahead (while loading) for an object that takes pooled children later.
    void ReserveChildren(std::size_t n) { children_.reserve(n); }
    /// A direct child by name, or a path of names joined by "/"; none when missing.
    Transform* Find(std::string_view nameOrPath) const;
    /// A descendant at any depth by name (depth first), none when missing.
    Transform* FindDeep(std::string_view name) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    const Vec3& localPosition() const { return localPosition_; }
    // Setting the value a transform already has changes nothing: cached matrices and the systems
    // watching it stay as they are.
    void SetLocalPosition(const Vec3& p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        MarkDirty();
    }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) {
        const Quat n = glm::normalize(q);
        if (n == localRotation_) return;
        localRotation_ = n;
        MarkDirty();
    }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        MarkDirty();
    }

    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    void SetForward(const Vec3& f);

    /// Cached: recomputed only after this transform or an ancestor changed.
    const Mat4& localToWorldMatrix() const;
    const Mat4& worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Rotation only (scale ignored).
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }
    /// Rotation and scale, no translation.
    Vec3 TransformVector(const Vec3& local) const;
    Vec3 InverseTransformVector(const Vec3& world) const;

    void Translate(const Vec3& delta, bool worldSpace = false);
    /// Rotates by Euler degrees about the local axes (or world axes).
    void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    /// Rotates about a world axis through a world point by degrees.
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));

    /// Systems that keep copies of poses (physics) watch the transforms whose changes they must see: the
    /// ones they read and all their ancestors. `WatchedChangeCount` counts every local pose or parent
    /// change of a watched transform, so such a system can tell at once that nothing it reads has moved.
    void Watch() const { ++watchers_; }
    void Unwatch() const {
        if (watchers_ > 0) --watchers_;
    }
    static std::uint64_t WatchedChangeCount() { return watchedChanges_; }
    /// Watched by such a system: one below that reads nothing of a transform that is not watched.
    bool watched() const { return watchers_ > 0; }
    /// The part of that count made by changes of this transform.
    std::uint64_t ownWatchedChanges() const { return ownWatchedChanges_; }
    /// Hands over the watched transforms changed since the last call (each once), so that a system can
    /// look only below them. `reader` is the caller's mark: it is false when another reader took changes
    /// since this one's last call (then some are missing and the caller must look at everything).
    static bool TakeWatchedChanges(std::vector<const Transform*>& out, std::uint64_t& reader);

    /// Systems that keep world-space data of a transform (render bounds) hear when its world pose goes
    /// stale: once watched, the transform joins the stale list whenever its cached world matrix goes out
    /// of date (its own change or an ancestor's), until that list is taken. It joins at once when it is
    /// stale already.
    void WatchWorld() const;
    void UnwatchWorld() const { worldWatched_ = false; }
    /// Hands over the watched transforms whose world pose went stale since the last call (each once).
    static void TakeStaleTransforms(std::vector<const Transform*>& out);

    /// World matrices worked out so far (a cost counter for benchmarks).
    static std::uint64_t WorldMatrixCount() { return worldMatrices_; }

    static Quat QuatFromEuler(const Vec3& degrees);
    static Vec3 EulerFromQuat(const Quat& q);
    /// Rotation whose +z is `forward` and whose +y leans to `up`. With `up` along `forward`, the shortest
    /// turn from +z to `forward`; with no forward, no rotation.
    static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

private:
    friend class GameObject;
    GameObject* owner_;
    /// This transform's pose or parent changed: counts the change when watched and marks the cached world
    /// matrices stale.
    void MarkDirty();
    /// Marks the cached world matrices of this transform and its descendants stale. A stale transform's
    /// descendants are always stale too, so the walk stops at one that already is.
    void MarkTreeDirty();

    Transform* parent_ = nullptr;
    mutable Mat4 world_{1.0f};
    mutable Mat4 worldInverse_{1.0f};
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    mutable std::uint32_t watchers_ = 0;
    mutable bool worldWatched_ = false;
    mutable bool staleQueued_ = false;
    /// Where it is in `stale_` while queued.
    mutable std::size_t staleIndex_ = 0;
    inline static std::vector<const Transform*> stale_;
    void QueueStale() const;
    std::uint64_t ownWatchedChanges_ = 0;
    inline static std::uint64_t watchedChanges_ = 0;
    mutable bool changeQueued_ = false;
    mutable std::size_t changeIndex_ = 0;
    inline static std::vector<const Transform*> changed_;
    inline static std::uint64_t changesTaken_ = 0;
    inline static std::uint64_t worldMatrices_ = 0;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
};

}  // namespace engine
