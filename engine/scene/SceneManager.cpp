/*
 * Keeps a table of scene builders by build index and runs them against the current `Scene`, either
 * at once or from a queue that `Tick` advances. Both routes end in `LoadScene`, so a queued load
 * clears, builds and marks just as a direct one does. The table and the queue share one
 * function-local static, which `Reset` replaces whole.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
struct Entry {
    std::string name;
    SceneManager::Builder build;
    bool loaded = false;
};
struct Pending {
    int index;
    bool additive;
    int frames = 0;
    std::shared_ptr<AsyncOperation> op;
};
struct State {
    std::map<int, Entry> scenes;
    std::vector<Pending> pending;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void SceneManager::Register(int buildIndex, std::string name, Builder build) {
    S().scenes[buildIndex] = Entry{std::move(name), std::move(build), false};
}

void SceneManager::LoadScene(int buildIndex, bool additive) {
    auto it = S().scenes.find(buildIndex);
    if (it == S().scenes.end()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    Scene& scene = Scene::Current();
    if (!additive) {
        // Every object that is not kept goes, loaded through here or not (objects made before any load,
        // or by hand, belong to no registered scene).
        for (auto& [index, e] : S().scenes) e.loaded = false;
        scene.UnloadNonPersistentObjects();
        scene.FlushDestroyed();
    }
    const int previous = scene.activeSceneIndex();
    // Set before the builder runs, since objects take the index in force at their creation. The
    // batch closes before the index changes back, so objects made while components wake there
    // still get this one.
    scene.SetActiveSceneIndex(buildIndex);
    {
        SceneBatch batch(scene);
        it->second.build();
    }
    scene.SetActiveSceneIndex(previous);
    if (!additive) scene.SetActiveSceneIndex(buildIndex);
    it->second.loaded = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, bool additive) {
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back(Pending{buildIndex, additive, 0, op});
    return op;
}

void SceneManager::Tick() {
    auto& pending = S().pending;
    if (pending.empty()) return;
    Pending& p = pending.front();
    // Only the front request advances: with three frames its progress reads 0.3, 0.6, then 1, and
    // a second request starts counting on the fourth tick.
    ++p.frames;
    if (p.frames < asyncFrames) {
        p.op->progress = 0.9f * static_cast<float>(p.frames) / asyncFrames;
        return;
    }
    // Moved out and erased before the load, because a builder may queue another load and a growing
    // vector would invalidate `p`.
    Pending done = std::move(p);
    pending.erase(pending.begin());
    LoadScene(done.index, done.additive);
    done.op->progress = 1.0f;
    done.op->isDone = true;
}

bool SceneManager::IsLoaded(int buildIndex) {
    auto it = S().scenes.find(buildIndex);
    return it != S().scenes.end() && it->second.loaded;
}

std::string SceneManager::NameOf(int buildIndex) {
    auto it = S().scenes.find(buildIndex);
    return it == S().scenes.end() ? std::string() : it->second.name;
}

void SceneManager::Reset() { S() = State{}; }

}  // namespace engine
