/*
 * Builds the platform in its headless and windowed forms and checks which renderer and input
 * source come out. The windowed test goes on to run application frames with a simulated F1 press,
 * then lets the application go out of scope and checks that the debug GUI went with it. Both tests
 * change the global screen size and restore it at the end.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/debug/DebugGui.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlInputSource.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Scene.h"

namespace {

TEST(PlatformTest, HeadlessGetsTheVisibilityOnlyRendererAndKeepsTheCallersInput) {
    engine::Application::Devices devices;
    std::unique_ptr<engine::InputSource> input;
    engine::PlatformOptions options;
    options.headless = true;
    options.width = 320;
    options.height = 480;
    ASSERT_TRUE(engine::CreatePlatform(options, devices, input));
    EXPECT_NE(dynamic_cast<engine::HeadlessRenderer*>(devices.renderer.get()), nullptr);
    EXPECT_NE(dynamic_cast<engine::NullInputSource*>(input.get()), nullptr);
    EXPECT_EQ(engine::Screen::width(), 320);
    engine::Screen::SetSize(540, 960);
}

TEST(PlatformTest, WindowedRunsFramesWithTheDebugGuiAndTearsDownCleanly) {
    engine::Scene scene;
    {
        engine::Application::Devices devices;
        std::unique_ptr<engine::InputSource> input;
        engine::PlatformOptions options;
        options.width = 200;
        options.height = 300;
        if (!engine::CreatePlatform(options, devices, input))
            GTEST_SKIP() << "no SDL window with an OpenGL 3.3 context (set SDL_VIDEODRIVER=offscreen)";
        ASSERT_NE(dynamic_cast<engine::GlRenderer*>(devices.renderer.get()), nullptr);
        ASSERT_NE(dynamic_cast<engine::SdlInputSource*>(input.get()), nullptr);
        // The source must be installed before the first frame, or the application would not see
        // the SDL events queued below.
        engine::Input::SetSource(std::move(input));
        engine::Application app(scene, std::move(devices));

        // This reference is good only inside the block; afterwards Instance() yields the null GUI.
        engine::DebugGui& gui = engine::DebugGui::Instance();
        app.RunFrame();
        EXPECT_FALSE(gui.visible()) << "hidden until F1";
        // No key-up follows, so F1 still counts as held after the three frames.
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F1;
        SDL_PushEvent(&e);
        for (int i = 0; i < 3; ++i) {
            app.RunFrame();
            gui.Label("label", 10, 10);
            // Nothing presses the pointer, so the button must report no click.
            EXPECT_FALSE(gui.Button("button", 10, 40, 80, 30, engine::Vec4(0.2f, 0.4f, 0.8f, 1)));
            engine::Overlay::DrawText("text", 10, 10, 18, engine::Vec4(1));
        }
        EXPECT_TRUE(gui.visible());
        EXPECT_TRUE(engine::Input::GetKey(engine::Key::F1)) << "F1 still reaches the game";
    }
    // The GUI went with the window's context.
    EXPECT_NE(dynamic_cast<engine::NullDebugGui*>(&engine::DebugGui::Instance()), nullptr);
    engine::Input::Reset();
    engine::Screen::SetSize(540, 960);
}

}  // namespace
