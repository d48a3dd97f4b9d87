#include "game/profile/RealTimeTracker.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

float RealTimeTracker::time() {
    Spawn();
    return mRealTime;
}

float RealTimeTracker::deltaTime() {
    Spawn();
    return mRealDelta;
}

RealTimeTracker& RealTimeTracker::Spawn() {
    engine::Scene& scene = engine::Scene::Current();
    // One tracker per live world: a tracker left in another scene (a test's) does not count.
    if (mInst && &mInst->gameObject().scene() == &scene) return *mInst;
    engine::GameObject& object = scene.CreateObject("_RealTimeTracker");
    scene.DontDestroyOnLoad(object);
    // Registered here, not only in Awake: inside a creation batch Awake runs later.
    RealTimeTracker& tracker = object.AddComponent<RealTimeTracker>();
    tracker.Register();
    return tracker;
}

void RealTimeTracker::Awake() {
    if (!mInst) Register();
}

void RealTimeTracker::Register() {
    mInst = this;
    mRealTime = engine::Time::realtimeSinceStartup();
    mRealDelta = 0;
}

void RealTimeTracker::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    mRealDelta = std::clamp(now - mRealTime, 0.f, 1.f);
    mRealTime = now;
}

void RealTimeTracker::OnDestroy() {
    if (mInst == this) mInst = nullptr;
}

}  // namespace game
