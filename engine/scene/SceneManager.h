#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Progress of an asynchronous scene load.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
};

/// Scenes by build index (0 boot, 1 game), each a function that builds its objects. A load runs over
/// a few frames (`Tick`, called once per frame by the frame loop) so callers can show progress.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(int buildIndex, std::string name, Builder build);
    /// Builds the scene now (inside a creation batch). Single mode first removes every object that is not
    /// kept across loads (`Scene::DontDestroyOnLoad`), whichever scene it came from, and makes this scene
    /// the one new objects belong to.
    static void LoadScene(int buildIndex, bool additive = false);
    /// Queues a load: each `Tick` raises `progress` (below 0.9 while loading); the `asyncFrames`-th tick
    /// after the request builds the scene and sets `progress` 1 and `isDone`. Loads queue one after another.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, bool additive = true);
    static void Tick();
    static bool IsLoaded(int buildIndex);
    static std::string NameOf(int buildIndex);
    static void Reset();

    /// Frames an asynchronous load takes before the scene is built.
    static constexpr int asyncFrames = 3;
};

}  // namespace engine
