/*
 * Moves an upright capsule through the solids around it and reports what it touched. `Move` syncs
 * the physics world, gathers the solids within reach once, and lets a `Mover` push the capsule
 * free and run the up, sideways and down legs against that fixed set. The object's transform is
 * written once, from the summed offset. Flags and velocity are stored before any hit callback
 * runs, so a callback sees the finished move.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr Vec3 kUp(0.0f, 1.0f, 0.0f);
// Normals leaning further than this from horizontal are on a cap (Below or Above).
constexpr float kCapLean = 0.01f;
constexpr int kSlideSteps = 5;

using Solid = Physics::Obstacle;

// A contact held by slot and generation instead of by pointer, so that `Move` can tell whether the
// collider still exists once callbacks have started to run.
struct Touch {
    std::uint32_t slot, generation;
    Vec3 point, normal;
    float moveLength;
};

// Lists a move works in, kept between moves so that a move in steady state allocates nothing. Taken out
// for the length of one move and handed back emptied, because a hit callback may move a controller again.
template <class T>
class ScratchPool {
public:
    // An empty pool gives a fresh list, so a move started inside another's callback works in lists
    // of its own.
    std::vector<T> Take() {
        if (free_.empty()) return {};
        std::vector<T> v = std::move(free_.back());
        free_.pop_back();
        return v;
    }
    void Give(std::vector<T>&& v) {
        v.clear();
        free_.push_back(std::move(v));
    }

private:
    std::vector<std::vector<T>> free_;
};

// Normals point from the solid towards the capsule, so a floor gives a positive y and counts as
// Below.
CollisionFlags Classify(const Vec3& normal) {
    if (normal.y > kCapLean) return CollisionFlags::Below;
    if (normal.y < -kCapLean) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

// One move of the capsule through a fixed set of solids, accumulated as an offset from the start.
class Mover {
public:
    /// Contacts are appended to `touches`, which the caller owns and empties.
    Mover(const WorldShape& capsule, const std::vector<Solid>& solids, float skin, float cosSlope,
          std::vector<Touch>& touches)
        : touches(&touches), capsule_(&capsule), solids_(&solids), skin_(std::max(skin, 0.0f)), cosSlope_(cosSlope) {}

    std::vector<Touch>* touches;
    Vec3 offset{0.0f};
    float travelled = 0.0f;
    CollisionFlags flags = CollisionFlags::None;
    /// The down leg ended on walkable ground.
    bool landed = false;

    // Pushes the capsule out of solids it overlaps and leaves the skin as clearance: with a skin
    // of 0.08 and a gap of -0.05 it moves 0.13 along the normal. Leaving one solid can press it
    // into another, hence the repeated rounds, which end early once nothing overlaps by more than
    // the tolerance.
    void Depenetrate() {
        const float tolerance = 1e-4f * std::max(capsule_->radius, 1e-3f);
        for (int round = 0; round < 4; ++round) {
            bool pushed = false;
            for (const Solid& s : *solids_) {
                const ShapeContact c = ContactOf(*capsule_, offset, s.shape);
                if (c.gap >= -tolerance) continue;
                offset += c.normal * (skin_ - c.gap);
                Record(s, c);
                pushed = true;
            }
            if (!pushed) break;
        }
    }

    /// Straight up by `amount`; contacts count only when they stop the first `reported` units.
    float Up(float amount, float reported) {
        if (amount <= 0.0f) return 0.0f;
        const Vec3 motion = kUp * amount;
        std::size_t index;
        float t;
        ShapeContact c;
        if (!FirstHit(motion, index, t, c)) {
            Advance(motion, 1.0f);
            return amount;
        }
        Advance(motion, t);
        // With an upward motion of 0.2 and a step of 0.3, a ceiling met after 0.1 is recorded, but
        // one met after 0.35 merely shortens the step and must not show up as Above.
        if (amount * t < reported) Record((*solids_)[index], c);
        return amount * t;
    }

    // Slides along what it meets: each pass advances to the first hit, then bends the unused
    // motion along the surface. The number of passes is capped, so motion left over in a tight
    // corner is dropped.
    void Sideways(const Vec3& motion) {
        Vec3 remaining = motion;
        Vec3 lastNormal(0.0f);
        bool haveLast = false;
        for (int i = 0; i < kSlideSteps && glm::length(remaining) > 1e-7f; ++i) {
            std::size_t index;
            float t;
            ShapeContact c;
            if (!FirstHit(remaining, index, t, c)) {
                Advance(remaining, 1.0f);
                return;
            }
            Advance(remaining, t);
            Record((*solids_)[index], c);
            const Vec3 left = remaining * (1.0f - t);
            Vec3 n = c.normal;
            // At a limit of 45 degrees the cosine is about 0.707, so a normal with y 0.5 is
            // flattened to horizontal. Without that, the slide below would carry the capsule up
            // the slope.
            if (n.y > 0.0f && n.y < cosSlope_) {
                // Too steep to climb: push back like a wall.
                const Vec3 flat(n.x, 0.0f, n.z);
                if (glm::length(flat) > 1e-6f) n = glm::normalize(flat);
            }
            // Removes just the part heading into the surface; the `min` leaves motion away from it
            // untouched. A rest of (1, 0, 0) against the normal (-0.6, 0.8, 0) becomes (0.64,
            // 0.48, 0), which climbs the slope.
            Vec3 next = left - n * std::min(glm::dot(left, n), 0.0f);
            if (haveLast && glm::dot(next, lastNormal) < 0.0f) {
                // In a crease: only the line along both surfaces is free.
                const Vec3 crease = glm::cross(lastNormal, n);
                const float len = glm::length(crease);
                next = len > 1e-6f ? crease / len * glm::dot(left, crease / len) : Vec3(0.0f);
            }
            // A slide that no longer gains along the requested motion ends here, which keeps the
            // capsule from bouncing back and forth in a corner.
            if (glm::dot(next, motion) <= 0.0f) return;
            remaining = next;
            lastNormal = n;
            haveLast = true;
        }
    }

    // Lowers the capsule until it meets walkable ground, and slides it down along steeper
    // surfaces. `landed` stays false when the leg runs out in the air or on a steep slope, which
    // is how `Move` judges a step.
    void Down(float amount) {
        if (amount <= 0.0f) return;
        const Vec3 down = -kUp * amount;
        Vec3 remaining = down;
        for (int i = 0; i < kSlideSteps && glm::length(remaining) > 1e-7f; ++i) {
            std::size_t index;
            float t;
            ShapeContact c;
            if (!FirstHit(remaining, index, t, c)) {
                Advance(remaining, 1.0f);
                return;
            }
            Advance(remaining, t);
            Record((*solids_)[index], c);
            // The small allowance keeps a slope exactly at the limit walkable despite rounding.
            if (c.normal.y >= cosSlope_ - 1e-4f) {
                landed = true;
                return;
            }
            const Vec3 left = remaining * (1.0f - t);
            const Vec3 next = left - c.normal * std::min(glm::dot(left, c.normal), 0.0f);
            if (glm::dot(next, down) <= 0.0f) return;
            remaining = next;
        }
    }

private:
    // Sweeps against every gathered solid and keeps the earliest hit; on a tie the solid listed
    // first wins. The outputs are meaningful to callers only when it answers true.
    bool FirstHit(const Vec3& motion, std::size_t& index, float& bestT, ShapeContact& best) const {
        bool found = false;
        // Starts beyond 1, the fraction that stands for the whole motion, so a hit at the very end
        // still counts.
        bestT = 2.0f;
        for (std::size_t i = 0; i < solids_->size(); ++i) {
            float t;
            ShapeContact c;
            if (!Sweep(*capsule_, offset, skin_, motion, (*solids_)[i].shape, t, c) || t >= bestT) continue;
            found = true;
            bestT = t;
            best = c;
            index = i;
        }
        return found;
    }

    // `travelled` adds up the path along the slides, not the straight distance from the start.
    // Pushes in `Depenetrate` change the offset without adding to it.
    void Advance(const Vec3& motion, float t) {
        offset += motion * t;
        travelled += glm::length(motion) * t;
    }

    void Record(const Solid& s, const ShapeContact& c) {
        touches->push_back({s.slot, s.generation, c.point, c.normal, travelled});
        flags |= Classify(c.normal);
    }

    const WorldShape* capsule_;
    const std::vector<Solid>* solids_;
    float skin_;
    float cosSlope_;
};

}  // namespace

CharacterController::~CharacterController() {
    if (bodyWorld_) bodyWorld_->RemoveBody(*this);
    bodyWorld_ = nullptr;
}

void CharacterController::Awake() {
    bodyWorld_ = &Physics::Instance();
    bodyWorld_->AddBody(*this);
}

// The body link is made in `Awake` and lasts while the component is disabled, unlike the collider
// registration, so it is undone here. Clearing the pointer keeps the destructor from removing the
// body again.
void CharacterController::OnDestroy() {
    if (bodyWorld_) bodyWorld_->RemoveBody(*this);
    bodyWorld_ = nullptr;
    Collider::OnDestroy();
}

void CharacterController::SetRadius(float r) {
    if (radius_ == r) return;
    radius_ = r;
    ShapeChanged();
}

void CharacterController::SetHeight(float h) {
    if (height_ == h) return;
    height_ = h;
    ShapeChanged();
}

void CharacterController::SetDetectCollisions(bool on) {
    if (detectCollisions_ == on) return;
    detectCollisions_ = on;
    RefreshRegistration();
}

WorldShape CharacterController::BuildShape(const WorldPose& pose) const {
    const Vec3 s = glm::abs(pose.scale);
    const float r = std::abs(radius_) * std::max(s.x, s.z);
    const float halfCore = std::max(std::abs(height_) * s.y * 0.5f - r, 0.0f);
    const Vec3 c = pose.TransformPoint(center());
    return WorldShape::Capsule(c - kUp * halfCore, c + kUp * halfCore, r);
}

CollisionFlags CharacterController::Move(const Vec3& motion) {
    if (!isActiveAndEnabled()) return CollisionFlags::None;
    Transform& tr = transform();
    const Vec3 start = tr.position();
    const float dt = Time::deltaTime();
    // Outside the physics world nothing can block: the object takes the full motion, and no hit
    // callbacks follow.
    if (!world_) {
        tr.SetPosition(start + motion);
        flags_ = CollisionFlags::None;
        velocity_ = dt > 0.0f ? motion / dt : Vec3(0.0f);
        return flags_;
    }
    Physics& world = *world_;
    // Transforms and shapes may have changed since the last sync, so the proxies are brought up to
    // date before this capsule's shape is copied and the obstacles are gathered.
    world.SyncAll();
    const WorldShape capsule = world.proxies_[slot_].shape;

    const Vec3 sideways(motion.x, 0.0f, motion.z);
    const float step =
        isGrounded() && glm::length(sideways) > 1e-7f ? std::clamp(stepOffset_, 0.0f, std::abs(height_)) : 0.0f;
    // Covers the farthest the legs should need: a motion of 0.1, a step of 0.3 and a skin of 0.08
    // give 0.1 + 0.3 + 0.16 + 0.001 = 0.561.
    const float reach = glm::length(motion) + step + 2.0f * std::max(skinWidth_, 0.0f) + 1e-3f;
    static ScratchPool<Solid> obstaclePool;
    static ScratchPool<Touch> touchPool;
    std::vector<Solid> solids = obstaclePool.Take();
    world.GatherObstacles(capsule.Aabb().Expanded(reach), &gameObject(), solids);

    const float cosSlope = std::cos(glm::radians(std::clamp(slopeLimit_, 0.0f, 90.0f)));
    std::vector<Touch> stepped = touchPool.Take(), flat = touchPool.Take();
    // Runs a whole move from the start position, lifted by `rise` on top of the upward motion. The
    // down leg gives back just the lift actually gained: a motion of -0.1 with 0.2 of the rise
    // achieved goes down by 0.3.
    auto attempt = [&](float rise, std::vector<Touch>& touches) {
        Mover m(capsule, solids, skinWidth_, cosSlope, touches);
        m.Depenetrate();
        const float up = std::max(motion.y, 0.0f);
        const float rose = m.Up(up + rise, up);
        m.Sideways(sideways);
        m.Down(std::max(-motion.y, 0.0f) + std::max(rose - up, 0.0f));
        return m;
    };
    Mover mover = attempt(step, stepped);
    // A step that does not end on walkable ground is not taken: sliding off an edge that is too high
    // must not lift the controller bit by bit.
    if (step > 0.0f && !mover.landed) mover = attempt(0.0f, flat);
    obstaclePool.Give(std::move(solids));

    tr.SetPosition(start + mover.offset);
    flags_ = mover.flags;
    velocity_ = dt > 0.0f ? mover.offset / dt : Vec3(0.0f);
    // `mover.touches` points into `stepped` or `flat`, so both lists go back to the pool only
    // after the hits have been copied out.
    world.AfterMove(*this);

    // One call per collider touched, with its first contact.
    std::vector<Touch> hits = touchPool.Take();
    for (const Touch& t : *mover.touches)
        if (std::none_of(hits.begin(), hits.end(), [&](const Touch& h) { return h.slot == t.slot; })) hits.push_back(t);
    touchPool.Give(std::move(stepped));
    touchPool.Give(std::move(flat));
    const float length = glm::length(motion);
    const Vec3 direction = length > 0.0f ? motion / length : Vec3(0.0f);
    for (const Touch& t : hits) {
        // An earlier callback may have removed this collider, and its slot may since hold another
        // one.
        if (!world.Alive(t.slot, t.generation)) continue;
        ControllerColliderHit hit;
        hit.controller = this;
        hit.collider = world.proxies_[t.slot].collider;
        hit.point = t.point;
        hit.normal = t.normal;
        hit.moveDirection = direction;
        hit.moveLength = t.moveLength;
        const auto& components = gameObject().components();
        // Walks by index and rereads the size, because a callback may add components and so
        // invalidate iterators.
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (components[i]->destroyed()) continue;
            components[i]->OnControllerColliderHit(hit);
            if (!world.Alive(t.slot, t.generation)) break;
        }
    }
    touchPool.Give(std::move(hits));
    world.Dispatch();
    return flags_;
}

}  // namespace engine
