#pragma once

namespace engine {

class Scene;

/// What a window reports between frames.
struct WindowEvents {
    bool quit = false;
    bool focusLost = false, focusGained = false;
    bool minimised = false, restored = false;
};

/// The window (none when headless). The frame loop pumps it once per frame.
class Window {
public:
    virtual ~Window() = default;
    virtual void PumpEvents(WindowEvents& events) = 0;
    virtual void Present() = 0;
    /// The display's refresh rate in Hz when `Present` waits for it (a swap interval in effect), else 0.
    virtual int pacedRefreshRate() const { return 0; }
};

/// Draws the scene once per frame.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(Scene& scene) = 0;
};

/// Moves colliders and delivers trigger and contact calls; stepped once per frame.
class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    virtual void Step(Scene& scene, float deltaTime) = 0;
};

/// Mixes and outputs sound; updated once per frame.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void Update(float deltaTime) = 0;
};

/// Steps clip players or particle emitters once per frame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Step(Scene& scene, float deltaTime) = 0;
};

class NullWindow final : public Window {
public:
    void PumpEvents(WindowEvents&) override {}
    void Present() override {}
};
class NullRenderer final : public Renderer {
public:
    void Render(Scene&) override {}
};
class NullPhysicsWorld final : public PhysicsWorld {
public:
    void Step(Scene&, float) override {}
};
class NullAudioDevice final : public AudioDevice {
public:
    void Update(float) override {}
};
class NullFrameSystem final : public FrameSystem {
public:
    void Step(Scene&, float) override {}
};

}  // namespace engine
