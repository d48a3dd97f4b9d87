#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace tests {

/// A scene with a physics world of its own, a main camera at the origin looking along +z over a
/// 200 x 100 screen, and a pointer the test presses and releases; each step runs one frame.
class PointerScene : public EngineTest {
protected:
    PointerScene() : screenWas_(engine::Screen::width(), engine::Screen::height()) {
        engine::Physics::SetInstance(&world);
        engine::Screen::SetSize(200, 100);
        engine::GameObject& eye = scene.CreateObject("MainCamera");
        eye.tag = "MainCamera";
        camera = &eye.AddComponent<engine::Camera>();
        auto owned = std::make_unique<Feed>();
        feed_ = owned.get();
        engine::Input::SetSource(std::move(owned));
    }
    ~PointerScene() override {
        scene.Clear();
        engine::Physics::SetInstance(nullptr);
        engine::Screen::SetSize(screenWas_.first, screenWas_.second);
    }

    /// The screen's centre: straight ahead of the camera.
    static constexpr engine::Vec2 kCentre{100, 50};

    void Press(engine::Vec2 at, int finger = 0) { Step(engine::TouchPhase::Began, at, finger); }
    void Release(engine::Vec2 at, int finger = 0, engine::TouchPhase how = engine::TouchPhase::Ended) {
        Step(how, at, finger);
    }
    /// A frame with the pointer up.
    void Idle() {
        feed_->touches.clear();
        Frame();
    }

    engine::Physics world;
    engine::Camera* camera = nullptr;

private:
    class Feed final : public engine::InputSource {
    public:
        void Poll(engine::InputFrame& f) override { f.touches = touches; }
        std::vector<engine::Touch> touches;
    };
    void Step(engine::TouchPhase phase, engine::Vec2 at, int finger) {
        engine::Touch t;
        t.fingerId = finger;
        t.position = at;
        t.phase = phase;
        feed_->touches = {t};
        Frame();
    }
    std::pair<int, int> screenWas_;
    Feed* feed_ = nullptr;
};

}  // namespace tests
