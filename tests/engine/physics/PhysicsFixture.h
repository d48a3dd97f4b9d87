/*
 * Gives each physics test its own scene and world, installed as the current ones so that static
 * calls such as Physics::Raycast reach them. Tests build objects through the helpers, attach a
 * recorder to a collider's object, run passes by hand and then compare what was recorded. The
 * recorder keeps plain pointers, which say nothing about whether a collider still exists.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

namespace tests {

/// Writes down the physics calls its object receives; `onEnter` runs inside the enter call.
class PhysicsRecorder : public engine::Component {
public:
    std::vector<engine::Collider*> enters, exits;
    std::vector<engine::ControllerColliderHit> hits;
    std::function<void(engine::Collider&)> onEnter;

    void OnTriggerEnter(engine::Collider& other) override {
        // Logged before the callback runs, so the entry is there even if onEnter moves or disables
        // colliders.
        enters.push_back(&other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(engine::Collider& other) override { exits.push_back(&other); }
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override { hits.push_back(hit); }
    // Empties the three logs but leaves onEnter installed.
    void Clear() {
        enters.clear();
        exits.clear();
        hits.clear();
    }
};

/// A scene and a physics world of the test's own, made current for its length.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::SetCurrent(&scene);
        engine::Physics::SetInstance(&world);
        engine::Time::Reset();
        engine::Time::SetFixedStep(true, 0.02f);
        engine::Time::BeginFrame(0.02f);
    }
    void TearDown() override {
        // The objects go while their scene and world are still installed; the pointers are reset
        // only afterwards.
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Physics::SetInstance(nullptr);
        // The step setting is static and would carry over into later tests, so the 0.02 from SetUp
        // is replaced here.
        engine::Time::SetFixedStep(true, 1.0f / 60.0f);
        engine::Time::Reset();
    }

    engine::GameObject& Object(const std::string& name, const engine::Vec3& position,
                               engine::Transform* parent = nullptr) {
        engine::GameObject& o = scene.CreateObject(name, parent);
        // A world position, even under a parent: a child placed at x 10 below a parent at x 10
        // sits at 10, not 20.
        o.transform().SetPosition(position);
        return o;
    }
    // The size is in full edge lengths: size 2 centred at z 20 has its near face at z 19.
    engine::BoxCollider& Box(const std::string& name, const engine::Vec3& position, const engine::Vec3& size,
                             bool trigger = false) {
        auto& box = Object(name, position).AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    engine::SphereCollider& Sphere(const std::string& name, const engine::Vec3& position, float radius,
                                   bool trigger = false) {
        auto& sphere = Object(name, position).AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(trigger);
        return sphere;
    }
    /// Radius 0.5, height 2: the capsule's bottom is 1 below the object's position.
    engine::CharacterController& Controller(const engine::Vec3& position) {
        return Object("Runner", position).AddComponent<engine::CharacterController>();
    }
    static PhysicsRecorder& Recorder(engine::Component& on) { return on.gameObject().AddComponent<PhysicsRecorder>(); }
    // Runs one pass directly, without the frame loop, using the same 0.02 step as SetUp.
    void Step() { world.Step(scene, 0.02f); }

    // Declared before the scene, so it is destroyed after it.
    engine::Physics world;
    engine::Scene scene;
};

}  // namespace tests
