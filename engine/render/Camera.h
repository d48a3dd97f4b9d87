#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// A part of the screen in fractions of its size, from the bottom left.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
    bool operator==(const ViewportRect&) const = default;
};

class CameraPass;

/// A view of the scene from the object's position, looking along its +z with +y up, drawn into its
/// viewport rectangle of the screen (the whole screen unless set). Screen points are in pixels of the
/// whole screen with the origin at the bottom left and z the distance in front of the camera along its
/// forward axis; viewport points are the same in [0, 1] of the camera's rectangle.
///
/// Culling: a renderer is drawn (and counts as visible) when its object's layer is in `cullingMask` and
/// its world bounds meet the view volume, whose far end for that layer is `layerCullDistances[layer]`,
/// or `farClipPlane` where that is 0 (or larger than the far plane).
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60;  ///< vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the view's height, in world units
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Cameras draw in increasing depth (creation order among equals).
    float depth = 0;
    /// The part of the screen drawn into; the clear only touches it.
    ViewportRect rect;
    /// Flat geometry drawn after this camera's scene objects, in its viewport (the interface's pass).
    CameraPass* pass = nullptr;

    /// Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    /// Back to following the screen.
    void ResetAspect() { aspect_ = 0; }

    const std::array<float, 32>& layerCullDistances() const { return layerCullDistances_; }
    void SetLayerCullDistances(const std::array<float, 32>& distances) { layerCullDistances_ = distances; }
    /// The far distance used for this layer (the far plane where none is set).
    float CullDistance(int layer) const;

    /// The viewport's size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    /// The viewport in whole pixels: x, y, width, height.
    std::array<int, 4> pixelRect() const;

    /// World to view space in the OpenGL convention (right-handed, looking along -z): the scene's z is
    /// flipped here.
    Mat4 worldToCameraMatrix() const;
    /// View space to clip space (OpenGL, depth -1 to 1).
    Mat4 projectionMatrix() const;
    /// World to clip space.
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    /// The same for `n` points at once: the pose and the aspect are worked out once for all of them.
    void ViewportToWorldPoints(const Vec3* viewport, Vec3* world, std::size_t n) const;

    /// The first active and enabled camera tagged "MainCamera", else the first active and enabled camera,
    /// else none.
    static Camera* main();
    /// Every camera alive, in creation order.
    static const std::vector<Camera*>& All();

private:
    Mat4 cameraToWorld() const;
    float aspect_ = 0;
    std::array<float, 32> layerCullDistances_{};
};

}  // namespace engine
