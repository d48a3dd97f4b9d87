#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ColliderPointer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace tests {

/// Clean engine globals (clock in fixed step, no scenes, no templates, no input) and a fresh current scene
/// for one test; the scene is cleared and no longer current at the end.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        ResetGlobals();
        engine::Scene::SetCurrent(&scene);
    }
    // Cleared here, while the test's own members (logs the components write to) still live.
    void TearDown() override { scene.Clear(); }
    ~EngineTest() override {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        ResetGlobals();
    }
    static void ResetGlobals() {
        engine::Time::Reset();
        engine::Time::SetFixedStep(true);
        engine::SceneManager::Reset();
        engine::Templates::Clear();
        engine::Input::Reset();
        engine::ColliderPointer::Reset();
    }
    /// One frame of the real loop with the null devices.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) app.RunFrame();
    }

    engine::Scene scene;
    engine::Application app{scene};
};

/// Writes "<label>:<callback>" into a shared list for every lifecycle callback.
class Probe : public engine::Component {
public:
    Probe(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Unfocus"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& what) { log_.push_back(label_ + ":" + what); }
    const std::string& label() const { return label_; }

private:
    std::vector<std::string>& log_;
    std::string label_;
};

}  // namespace tests
