/*
 * Places a transform's children in equal cells or in a table sized by their content. Both layouts
 * get their children from the same filter and sort, then write local positions: x grows to the
 * right, y goes negative downwards and z is kept. Start lays out once; after that, setting
 * repositionNow makes the next Update do it once more, however often it was set in between.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

std::vector<Transform*> Children(const Transform& t, bool sorted, bool hideInactive) {
    std::vector<Transform*> out;
    for (Transform* c : t.children())
        if (!hideInactive || c->gameObject().activeSelf()) out.push_back(c);
    // Names compare character by character, so "item10" comes before "item2"; the stable sort
    // leaves equal names in child order.
    if (sorted)
        std::stable_sort(out.begin(), out.end(),
                         [](const Transform* a, const Transform* b) { return a->gameObject().name < b->gameObject().name; });
    return out;
}

/// A child's widget bounds relative to its own position: x min, y min, x max, y max.
// In the grid's own space, where its children's positions are set: a scaled popup scales both alike.
Vec4 RelativeBounds(const Transform& grid, Transform& child) {
    std::vector<UIWidget*> widgets;
    child.gameObject().GetComponentsInChildren<UIWidget>(widgets);
    // A child without widgets gets an empty cell instead of the inverted 1e30 bounds.
    if (widgets.empty()) return Vec4(0.0f);
    // Taking off the child's own position makes the bounds independent of where it stands now, so
    // a repeated layout gives the same result.
    const Vec3 origin = grid.InverseTransformPoint(child.position());
    Vec2 lo(1e30f), hi(-1e30f);
    for (const UIWidget* w : widgets)
        for (const Vec3& c : w->worldCorners()) {
            const Vec2 p = Vec2(grid.InverseTransformPoint(c) - origin);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    return {lo.x, lo.y, hi.x, hi.y};
}

}  // namespace

void UIGrid::Start() { Reposition(); }

void UIGrid::Update() {
    if (!repositionNow) return;
    repositionNow = false;
    Reposition();
}

std::vector<Transform*> UIGrid::GetChildList() const { return Children(transform(), sorted, hideInactive); }

void UIGrid::Reposition() {
    int x = 0, y = 0;
    for (Transform* c : GetChildList()) {
        const Vec3 p = c->localPosition();
        // x counts along a line and y counts the lines, whichever way they run. With maxPerLine 3
        // and 200 x 200 cells in horizontal arrangement, the fifth child has x = 1, y = 1 and
        // lands at (200, -200).
        c->SetLocalPosition(arrangement == Arrangement::Horizontal
                                ? Vec3(cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), p.z)
                                : Vec3(cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), p.z));
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
}

void UITable::Start() { Reposition(); }

void UITable::Update() {
    if (!repositionNow) return;
    repositionNow = false;
    Reposition();
}

std::vector<Transform*> UITable::GetChildList() const { return Children(transform(), sorted, hideInactive); }

void UITable::Reposition() {
    const std::vector<Transform*> list = GetChildList();
    // Without a column count all children share one row; the minimum of 1 keeps the divisions
    // below valid for an empty list.
    const std::size_t cols = columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(list.size(), 1);
    std::vector<Vec4> bounds;
    for (Transform* c : list) bounds.push_back(RelativeBounds(transform(), *c));
    // Each column as wide as its widest cell, each row as high as its highest.
    std::vector<float> colWidth(cols, 0), rowHeight((list.size() + cols - 1) / cols, 0);
    // Children fill row by row: with 2 columns, child 4 falls in column 0 of row 2, and 5 children
    // need (5 + 1) / 2 = 3 rows.
    for (std::size_t i = 0; i < list.size(); ++i) {
        colWidth[i % cols] = std::max(colWidth[i % cols], bounds[i].z - bounds[i].x);
        rowHeight[i / cols] = std::max(rowHeight[i / cols], bounds[i].w - bounds[i].y);
    }
    float y = 0;
    for (std::size_t row = 0; row < rowHeight.size(); ++row) {
        float x = 0;
        for (std::size_t col = 0; col < cols; ++col) {
            const std::size_t i = row * cols + col;
            if (i >= list.size()) break;
            // The bounds are relative to the child's position, so its left and top edges are taken
            // off: bounds (-50, -10, 50, 10) placed at (0, 0) give the position (50, -10).
            const Vec3 p = list[i]->localPosition();
            // The cell's top-left corner at (x, y).
            list[i]->SetLocalPosition(Vec3(x - bounds[i].x, y - bounds[i].w, p.z));
            x += colWidth[col] + padding.x;
        }
        y -= rowHeight[row] + padding.y;
    }
}

}  // namespace engine
