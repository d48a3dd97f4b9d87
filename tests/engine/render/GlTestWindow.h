/*
 * Gives GL tests a hidden-window fixture and a tolerant pixel check. SetUp makes the window first,
 * since the renderer needs its context; a skip there leaves the pointers null, which TearDown's
 * resets tolerate. Tests then draw through the renderer and compare the resulting image with
 * PixelNear.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/GlRenderer.h"

namespace tests {

/// A small offscreen window with the GL renderer; tests skip when no GL 3.3 context can be had.
class GlTestWindow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WindowOptions o;
        o.width = width;
        o.height = height;
        o.vsync = false;
        window = engine::SdlWindow::Create(o);
        if (!window) GTEST_SKIP() << "no SDL window with an OpenGL 3.3 context (set SDL_VIDEODRIVER=offscreen)";
        renderer = engine::GlRenderer::Create();
        if (!renderer) GTEST_SKIP() << "the context does not offer OpenGL 3.3";
    }
    void TearDown() override {
        // The renderer goes before the window, because its GL objects belong to the window's
        // context.
        renderer.reset();
        window.reset();
        // The screen size is global state, so it is put back for tests that run later.
        engine::Screen::SetSize(540, 960);
    }

    static constexpr int width = 160, height = 240;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::GlRenderer> renderer;
};

/// Each channel within `tolerance` of the expected value.
inline ::testing::AssertionResult PixelNear(const engine::Image& img, int x, int y, std::array<int, 3> want,
                                            int tolerance = 3) {
    // Alpha is not compared; only red, green and blue count.
    auto p = img.At(x, y);
    for (int c = 0; c < 3; ++c)
        if (std::abs(p[static_cast<std::size_t>(c)] - want[static_cast<std::size_t>(c)]) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << "," << int(p[2])
                   << ", want " << want[0] << "," << want[1] << "," << want[2];
    return ::testing::AssertionSuccess();
}

}  // namespace tests
