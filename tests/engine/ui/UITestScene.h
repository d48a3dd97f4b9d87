/*
 * Gives UI tests a small scene with a root and a camera, helpers to fill it, and two ways to work
 * it: scripted pointer input and a pass built on request. Node makes a placed object on the UI
 * layer, and Panel and Rect build on it. Play installs an input script that takes effect as frames
 * run, while DrawnNames builds the pass at once and leaves it in the batch for closer checks.
 * Screen size, input source and the UI camera's input state are static and shared between tests.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "tests/support/EngineTest.h"

namespace tests {

/// A UI root on a 540 x 960 screen where one UI unit is one pixel: the root's origin is the screen's
/// centre (270, 480). Its UI camera sees layer 5.
class UITestScene : public EngineTest {
protected:
    static constexpr int uiLayer = 5;

    UITestScene() {
        engine::Screen::SetSize(540, 960);
        // Cleared here and again in the destructor, so that no pointer state passes from one test
        // to another.
        engine::UICamera::ResetInput();
        rootObject = &scene.CreateObject("UIRoot");
        rootObject->SetLayer(uiLayer);
        root = &rootObject->AddComponent<engine::UIRoot>();
        // Equal to the screen's height, which is what makes one unit one pixel; a test that
        // resizes the screen has to change both to keep that.
        root->manualHeight = 960;
        camera = &root->AddCamera("UICamera", uiLayer, 10, true);
        cameraObject = &camera->gameObject();
        uiCamera = cameraObject->GetComponent<engine::UICamera>();
        uiCamera->dragThreshold = uiCamera->clickThreshold = 10;
    }
    ~UITestScene() override { engine::UICamera::ResetInput(); }

    engine::GameObject& Node(const std::string& name, engine::Transform* parent = nullptr, engine::Vec2 at = {}) {
        // Without a parent the object goes under the UI root, and the position is relative to
        // whichever parent it gets.
        engine::GameObject& o = scene.CreateObject(name, parent ? parent : &rootObject->transform());
        // An object left off this layer would not be seen by the UI camera.
        o.SetLayer(uiLayer);
        o.transform().SetLocalPosition({at, 0});
        return o;
    }
    engine::UIPanel& Panel(const std::string& name, int depth, engine::Transform* parent = nullptr) {
        auto& p = Node(name, parent).AddComponent<engine::UIPanel>();
        p.SetDepth(depth);
        return p;
    }
    /// A textured rectangle whose texture carries its name, so the pass's runs show what was drawn.
    engine::UITexture& Rect(const std::string& name, engine::Transform& parent, engine::Vec2 at, engine::Vec2 size,
                            int depth, bool collider = false) {
        engine::GameObject& o = Node(name, &parent, at);
        auto& t = o.AddComponent<engine::UITexture>();
        auto tex = std::make_shared<engine::Texture>(1, 1);
        tex->name = name;
        t.SetMainTexture(tex);
        // Dimensions are whole units, so a fraction in the size is cut off.
        t.SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
        t.SetDepth(depth);
        if (collider) o.AddComponent<engine::UICollider>();
        return t;
    }
    /// The texture names of the pass's runs, in drawing order.
    std::vector<std::string> DrawnNames() {
        batch.Clear();
        uiCamera->BuildPass(*camera, batch);
        std::vector<std::string> names;
        // A run without a texture still gets an entry, so it shows up in a test's list.
        for (const auto& r : batch.runs()) names.push_back(r.texture ? r.texture->name : std::string("(none)"));
        return names;
    }
    void Play(const std::string& script) {
        auto s = engine::ScriptedInput::Parse(script);
        // A failed assertion leaves only this function: the test goes on with the input source it
        // had before.
        ASSERT_TRUE(s) << script;
        engine::Input::SetSource(std::make_unique<engine::ScriptedInput>(std::move(*s)));
    }

    engine::GameObject* rootObject = nullptr;
    engine::GameObject* cameraObject = nullptr;
    engine::UIRoot* root = nullptr;
    engine::Camera* camera = nullptr;
    engine::UICamera* uiCamera = nullptr;
    engine::QuadBatch batch;
};

}  // namespace tests
