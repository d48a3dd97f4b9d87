/*
 * Resets the engine's global state, builds the interface in a scene owned by the test and undoes
 * both afterwards, so tests do not affect one another. Tests then advance it with Frames, feed it
 * input through Play, add templates with Stub and ask Showing what is on screen.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/app/Application.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UICamera.h"
#include "game/profile/LoadScene.h"
#include "game/ui/UIBaseScreen.h"
#include "game/ui/UISceneSetup.h"
#include "game/ui/UIScreenController.h"
#include "tests/support/TempDir.h"

namespace game::testing {

/// The game's interface on its own (no run): the UI root with its cameras, the real templates, and a
/// profile in a folder of the test's own. `Stub` adds a template for a screen or popup of later work.
class InterfaceTest : public ::testing::Test {
protected:
    // The data folder and the current scene are set before anything is built on them, and the
    // world camera exists before BuildInterface runs. If the last assertion fails, the test body
    // is skipped but TearDown still runs.
    void SetUp() override {
        engine::Files::SetDataFolder(dataDir.Path());
        engine::Services::Reset();
        engine::Scene::SetCurrent(&scene);
        engine::Time::Reset();
        engine::Time::SetFixedStep(true);
        engine::Input::Reset();
        engine::Templates::Clear();
        engine::Screen::SetSize(540, 960);
        engine::UICamera::ResetInput();
        UIScreenController::hooks = {};
        engine::GameObject& world = scene.CreateObject("GameCamera");
        world.tag = "MainCamera";
        world.AddComponent<engine::Camera>();
        BuildInterface(scene);
        ui = UIScreenController::Instance();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        // Cleared while it is still the current scene, so objects being destroyed can still reach
        // it.
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::Templates::Clear();
        engine::Input::Reset();
        // A test may leave the game paused or slowed; the scale would carry over to the next one.
        engine::Time::SetTimeScale(1);
        engine::Services::Reset();
        engine::AdNetwork::Install(nullptr);
        UIScreenController::hooks = {};
        LoadScene::finished = false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.RunFrame();
    }
    void Play(const std::string& script) {
        auto s = engine::ScriptedInput::Parse(script);
        // A script that does not parse ends only this helper, and the input source stays as it
        // was.
        ASSERT_TRUE(s) << script;
        engine::Input::SetSource(std::make_unique<engine::ScriptedInput>(std::move(*s)));
    }
    /// A template carrying a bare screen, for names whose screens come later.
    static void Stub(const std::string& name, bool popup) {
        // The name is captured by value because the factory runs after Stub has returned; the
        // scene is likewise looked up when the template is created.
        engine::Templates::Register(std::string(popup ? "Prefabs/popups/" : "Prefabs/screens/") + name,
                                    [name](engine::Transform* parent) -> engine::GameObject& {
                                        engine::GameObject& o = engine::Scene::Current().CreateObject(name, parent);
                                        o.AddComponent<UIBaseScreen>();
                                        return o;
                                    });
    }
    bool Showing(const std::string& name) const {
        // A screen that was never created and one that is hidden both give false.
        const UIBaseScreen* s = ui->GetScreenFromCache(name);
        return s && s->isActive();
    }

    // Declaration order matters: app holds the scene, so the scene is built before it and
    // destroyed after it, and the folder outlives both.
    tests::TempDir dataDir;
    engine::Scene scene;
    engine::Application app{scene};
    UIScreenController* ui = nullptr;
};

}  // namespace game::testing
