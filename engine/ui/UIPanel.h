#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/CameraPass.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Camera;
class UIWidget;

enum class UIClipping { None, SoftClip, ConstrainButDontClip };

/// A group of widgets drawn together: everything below it in the tree up to the next panel. Panels
/// draw in increasing depth (equal depths in the order they were enabled), their widgets in increasing
/// widget depth. A panel's alpha multiplies its widgets' (and the panels inside it). With `SoftClip` its
/// widgets are cut to the clip region: `baseClipRegion` (centre x, y, width, height in the panel's own
/// space) moved by `clipOffset`. A panel whose widgets are static keeps what it drew until one of its
/// widgets changes or `Refresh` is called: moving a widget's transform alone does not show.
class UIPanel final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int depth() const { return depth_; }
    void SetDepth(int d);
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    /// The panel's alpha times those of the panels above it.
    float finalAlpha() const;

    UIClipping clipping() const { return clipping_; }
    void SetClipping(UIClipping c);
    const Vec4& baseClipRegion() const { return baseClipRegion_; }
    void SetBaseClipRegion(const Vec4& centreAndSize);
    const Vec2& clipOffset() const { return clipOffset_; }
    void SetClipOffset(const Vec2& offset);
    Vec2 clipSoftness{0.0f};
    bool hasClipping() const { return clipping_ == UIClipping::SoftClip; }
    /// The clip region in the panel's own space: x min, y min, x max, y max (the base region moved by the
    /// offset).
    Vec4 clipRect() const;
    /// Whether a world point lies inside the clip region (always, without clipping).
    bool IsVisible(const Vec3& world) const;

    bool widgetsAreStatic() const { return static_; }
    void SetWidgetsAreStatic(bool s);
    /// Draws everything again in the next frame.
    void Refresh() { cacheValid_ = false; }

    /// The widgets drawn in this panel, in drawing order.
    const std::vector<UIWidget*>& widgets();
    /// The enclosing panel, if any.
    UIPanel* parentPanel() const;
    std::uint64_t order() const { return order_; }

    /// Every enabled panel.
    static const std::vector<UIPanel*>& All();
    /// The enabled panels on the layers of the mask, in drawing order.
    static std::vector<UIPanel*> InDrawingOrder(std::uint32_t layerMask);

    /// Appends this frame's triangles to `out`; `toPixels` takes world positions to screen pixels and
    /// `screenClip` is the camera's viewport (x min, y min, x max, y max in pixels).
    void Emit(const Mat4& toPixels, const Vec4& screenClip, QuadBatch& out);
    /// The panel's clip rectangle in pixels, cut to the viewport.
    Vec4 PixelClip(const Mat4& toPixels, const Vec4& screenClip) const;
    /// Widgets emitted the last time the panel was built.
    int drawnWidgets() const { return drawn_; }
    /// Whether the last `Emit` reused what was built before.
    bool reusedLastFrame() const { return reused_; }

private:
    friend class UIWidget;
    void Add(UIWidget& w);
    void Remove(UIWidget& w);
    void WidgetChanged() { cacheValid_ = false; }
    void OrderChanged() {
        orderDirty_ = true;
        cacheValid_ = false;
    }
    void Rebuild(const Mat4& toPixels, const Vec4& screenClip, float alpha);

    int depth_ = 0;
    float alpha_ = 1;
    UIClipping clipping_ = UIClipping::None;
    Vec4 baseClipRegion_{0.0f};
    Vec2 clipOffset_{0.0f};
    bool static_ = false;
    std::vector<UIWidget*> widgets_;
    bool orderDirty_ = false;
    std::uint64_t order_ = 0;
    // What was drawn last, reused while nothing changed for a static panel.
    QuadBatch cache_;
    bool cacheValid_ = false;
    Mat4 cachedToPixels_{0.0f};
    Vec4 cachedClip_{0.0f};
    float cachedAlpha_ = -1;
    int drawn_ = 0;
    bool reused_ = false;
};

}  // namespace engine
