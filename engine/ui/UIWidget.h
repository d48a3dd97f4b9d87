#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Texture;
class UIPanel;

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A corner of a widget's geometry in its own space (UI units).
struct UIVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Vec4 colour{1.0f};
};

/// Triangles of one texture and mode (three vertices each).
struct UIDrawPart {
    const Texture* texture = nullptr;
    bool alphaOnly = false;
    std::vector<UIVertex> vertices;
};

/// Something the interface draws: a rectangle of `width` x `height` UI units around its pivot, with a
/// colour (whose alpha is the widget's alpha, multiplied by its panel's) and an integer depth. Widgets
/// draw in the nearest panel above them, by panel depth and then by widget depth (equal depths in the
/// order the widgets were enabled). Setting a property marks the geometry for rebuilding.
class UIWidget : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const Vec4& color() const { return color_; }
    void SetColor(const Vec4& c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a);
    /// The alpha drawn: the widget's times its panel's.
    float finalAlpha() const;
    int depth() const { return depth_; }
    void SetDepth(int d);
    int width() const { return width_; }
    int height() const { return height_; }
    virtual void SetDimensions(int w, int h);
    void SetWidth(int w) { SetDimensions(w, height_); }
    void SetHeight(int h) { SetDimensions(width_, h); }
    UIPivot pivot() const { return pivot_; }
    void SetPivot(UIPivot p);
    /// The pivot as a fraction of the size: (0, 0) bottom left, (1, 1) top right.
    Vec2 pivotOffset() const { return PivotOffset(pivot_); }
    static Vec2 PivotOffset(UIPivot p);

    /// The rectangle in the widget's own space: x min, y min, x max, y max.
    Vec4 localRect() const;
    /// Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    /// The panel it draws in; none while it has none above it.
    UIPanel* panel() const { return panel_; }

    /// What `ui-dump` calls this kind of widget, and the text it shows (empty for most kinds).
    virtual std::string_view kind() const { return "widget"; }
    virtual std::string text() const { return {}; }
    /// Size to the widget's natural size (a sprite's picture, a label's text).
    virtual void MakePixelPerfect() {}

    /// The geometry must be rebuilt before the next draw.
    void MarkAsChanged();
    /// Rebuilds the geometry when it changed; answers the current one.
    const std::vector<UIDrawPart>& Geometry();
    /// Called by the drawing pass, only when the widget is drawn, before `Geometry`: textures that only
    /// a drawing renderer needs (text pictures) are prepared here.
    virtual void PrepareDraw() {}
    /// Order of enabling, for equal depths.
    std::uint64_t order() const { return order_; }

protected:
    /// Fills the geometry in the widget's own space (colour already applied); nothing by default (a
    /// plain widget is an invisible rectangle, a container or a hit area).
    virtual void OnFill(std::vector<UIDrawPart>& /*parts*/) {}
    /// Colour with the widget's alpha, for the vertices.
    Vec4 drawColor() const { return color_; }
    /// Appends a rectangle (corners in own space, texture coordinates of its bottom-left and top-right).
    static void AddRect(UIDrawPart& part, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Vec4& colour);

private:
    friend class UIPanel;
    void AttachToPanel();
    void DetachFromPanel();

    Vec4 color_{1.0f};
    int depth_ = 0;
    int width_ = 100, height_ = 100;
    UIPivot pivot_ = UIPivot::Center;
    UIPanel* panel_ = nullptr;
    bool live_ = false;  // between OnEnable and OnDisable (a widget not woken yet is not)
    bool changed_ = true;
    std::uint64_t order_ = 0;
    std::vector<UIDrawPart> geometry_;
};

}  // namespace engine
