#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    Vec3 wp{}, ws{};
    Quat wr{};
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    MarkDirty();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                           ps.z != 0 ? ws.z / ps.z : ws.z);
        MarkDirty();
    }
    owner_->OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_->name == name) return c;
        if (Transform* d = c->FindDeep(name)) return d;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

void Transform::MarkDirty() {
    if (watchers_ > 0) {
        ++watchedChanges_;
        ++ownWatchedChanges_;
        if (!changeQueued_) {
            changeQueued_ = true;
            changeIndex_ = changed_.size();
            changed_.push_back(this);
        }
    }
    MarkTreeDirty();
}

void Transform::MarkTreeDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    inverseDirty_ = true;
    if (worldWatched_) QueueStale();
    for (Transform* c : children_) c->MarkTreeDirty();
}

Transform::~Transform() {
    if (changeQueued_) {
        const Transform* last = changed_.back();
        changed_[changeIndex_] = last;
        last->changeIndex_ = changeIndex_;
        changed_.pop_back();
    }
    if (!staleQueued_) return;
    // The last one takes this one's place: a scene with thousands of stale transforms is cleared in
    // linear time.
    const Transform* last = stale_.back();
    stale_[staleIndex_] = last;
    last->staleIndex_ = staleIndex_;
    stale_.pop_back();
}

void Transform::QueueStale() const {
    if (staleQueued_) return;
    staleQueued_ = true;
    staleIndex_ = stale_.size();
    stale_.push_back(this);
}

void Transform::WatchWorld() const {
    worldWatched_ = true;
    // A stale transform's descendants are stale too, and nothing marks them again until they are read:
    // one already stale joins now.
    if (worldDirty_) QueueStale();
}

bool Transform::TakeWatchedChanges(std::vector<const Transform*>& out, std::uint64_t& reader) {
    const bool complete = reader == changesTaken_;
    out.swap(changed_);
    changed_.clear();
    for (const Transform* t : out) t->changeQueued_ = false;
    reader = ++changesTaken_;
    return complete;
}

void Transform::TakeStaleTransforms(std::vector<const Transform*>& out) {
    out.swap(stale_);
    stale_.clear();
    for (const Transform* t : out) t->staleQueued_ = false;
}

const Mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        // Translation, rotation and scale written straight into the matrix: the same values as multiplying
        // the three matrices out, without two full matrix products.
        const glm::mat3 r = glm::mat3_cast(localRotation_);
        Mat4 m(1.0f);
        for (int c = 0; c < 3; ++c) m[c] = Vec4(r[c] * localScale_[c], 0.0f);
        m[3] = Vec4(localPosition_, 1.0f);
        if (parent_) {
            // The local matrix's bottom row is 0, 0, 0, 1: its first three columns take nothing from the
            // parent's translation.
            const Mat4& p = parent_->localToWorldMatrix();
            for (int c = 0; c < 3; ++c) world_[c] = p[0] * m[c][0] + p[1] * m[c][1] + p[2] * m[c][2];
            world_[3] = p[0] * m[3][0] + p[1] * m[3][1] + p[2] * m[3][2] + p[3];
        } else {
            world_ = m;
        }
        worldDirty_ = false;
        ++worldMatrices_;
    }
    return world_;
}

const Mat4& Transform::worldToLocalMatrix() const {
    if (inverseDirty_ || worldDirty_) {
        worldInverse_ = glm::inverse(localToWorldMatrix());
        inverseDirty_ = false;
    }
    return worldInverse_;
}

Vec3 Transform::position() const {
    return parent_ ? Vec3(parent_->localToWorldMatrix() * Vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(const Vec3& world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quat& world) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetForward(const Vec3& f) { SetRotation(LookRotation(f, Vec3(0, 1, 0))); }

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}
Vec3 Transform::TransformVector(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 0.0f)); }
Vec3 Transform::InverseTransformVector(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 0.0f));
}

void Transform::Translate(const Vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
    Quat q = QuatFromEuler(eulerDegrees);
    if (worldSpace) {
        SetRotation(q * rotation());
    } else {
        localRotation_ = glm::normalize(localRotation_ * q);
        MarkDirty();
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    if (glm::length(axis) == 0) return;
    Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    Vec3 f = worldTarget - position();
    if (glm::length(f) < 1e-6f) return;
    SetRotation(LookRotation(f, worldUp));
}

Quat Transform::QuatFromEuler(const Vec3& d) {
    Quat qy = glm::angleAxis(glm::radians(d.y), Vec3(0, 1, 0));
    Quat qx = glm::angleAxis(glm::radians(d.x), Vec3(1, 0, 0));
    Quat qz = glm::angleAxis(glm::radians(d.z), Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Vec3 Transform::EulerFromQuat(const Quat& q) {
    // For Ry * Rx * Rz the quaternion's sums and differences hold the half sum and the half difference of
    // the y and z angles, each scaled by a factor that vanishes only at the pole where that one no longer
    // matters. Unlike reading the matrix (asin near the poles), this is exact to float precision right up
    // to the poles. In double: the products would lose that precision in float.
    const Quat n = glm::normalize(q);
    const double w = n.w, x = n.x, y = n.y, z = n.z;
    const double a = std::hypot(w + x, y - z);  // cos(x/2) + sin(x/2), zero looking straight up
    const double b = std::hypot(w - x, y + z);  // cos(x/2) - sin(x/2), zero looking straight down
    const double pitch = 2.0 * std::atan2(a - b, a + b);
    double halfSum = std::atan2(y + z, w - x);
    double halfDiff = std::atan2(y - z, w + x);
    // At a pole only one of them is defined; z is then read as 0.
    constexpr double pole = 1e-6;
    if (b < pole)
        halfSum = halfDiff;
    else if (a < pole)
        halfDiff = halfSum;
    auto degrees = [](double radians) { return Wrap360(static_cast<float>(radians * (180.0 / glm::pi<double>()))); };
    return Vec3(degrees(pitch), degrees(halfSum + halfDiff), degrees(halfSum - halfDiff));
}

Quat Transform::LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Up gives no roll: take the shortest turn from +z to forward (looking straight up or down is a
        // pitch, with right staying +x).
        const Vec3 axis = glm::cross(Vec3(0, 0, 1), f);
        if (glm::length(axis) < 1e-6f) return f.z > 0 ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::pi<float>(), Vec3(0, 1, 0));
        return glm::angleAxis(std::acos(std::clamp(f.z, -1.0f, 1.0f)), glm::normalize(axis));
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    const glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
