#pragma once
#include <functional>
#include <memory>

#include "engine/app/Devices.h"
#include "engine/render/Image.h"
#include "engine/render/VisibilitySystem.h"

namespace engine {

/// What the last frame drew.
struct RenderStats {
    int cameras = 0;
    int visibleRenderers = 0;
    int drawCalls = 0;  ///< scene draw calls (each draws a batch of instances)
    int instances = 0;  ///< mesh instances drawn, over all cameras
    int particles = 0;
    int overlayItems = 0;
    int textUploads = 0;  ///< text pictures rasterised and uploaded this frame
    int textureUploads = 0;  ///< textures (interface text and art included) uploaded this frame
    int passTriangles = 0;   ///< triangles of the cameras' flat passes (the interface), hidden ones dropped
    int camerasHidden = 0;   ///< cameras not drawn: a later one's interface covers the screen opaquely
    int programSwitches = 0;  ///< programs made current (the scene's, the flat drawing's)
    int textureBinds = 0;     ///< textures bound for drawing
    int blendSwitches = 0;    ///< blending turned on, off or to another mode by the scene's shaders
    /// Fragments that passed the depth test over the frame (only while `SetCountFragments`); divided by
    /// the screen's pixels, the overdraw.
    long long fragments = 0;
};

/// Draws the scene with OpenGL 3.3 core on the current context: for each camera in depth order, inside
/// its viewport, the opaque geometry grouped by shader, material and mesh and drawn instanced, then the
/// backgrounds (`ShaderDesc::background`), then transparent geometry back to front, then particles, then
/// the camera's flat pass (the interface, without what it covers itself). Cameras before one whose pass
/// covers the whole screen with an opaque quad are not drawn. After the cameras,
/// the overlay, the after-overlay hook (the debug GUI) and any requested screenshot. The scene is left-handed; its z is flipped into OpenGL's view space,
/// and front faces are clockwise on screen.
class GlRenderer final : public Renderer {
public:
    /// Needs a current OpenGL 3.3 (or later) context; answers none, with a logged error, otherwise.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(Scene& scene) override;
    /// Called once per frame after the overlay is drawn and before a screenshot is taken.
    void SetAfterOverlay(std::function<void()> hook);
    /// Counts the frame's fragments into `stats().fragments`; each frame then waits for the driver.
    void SetCountFragments(bool on);
    const RenderStats& stats() const;
    const VisibilitySystem& visibility() const;
    /// The pixels drawn so far in this frame's back buffer, top row first, alpha 255.
    Image ReadPixels() const;
    /// Waits until the driver has finished every command given so far.
    void Finish();

    struct Impl;

private:
    GlRenderer();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
