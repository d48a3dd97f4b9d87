#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class Texture;

/// Flat text and quads drawn over the 3D scene. Calls queue items during a frame; the renderer draws
/// them after the scene, in call order, and empties the queue. Positions are pixels with the origin at
/// the bottom left (as touches and `Camera::WorldToScreenPoint`); (x, y) is the bottom-left corner of
/// the item. Text is one line of UTF-8 in DejaVu Sans at `size` pixels; each distinct text and size is
/// rasterised once and kept while it is drawn (released after 120 frames unused), so only changed text
/// costs an upload; colour changes are free.
class Overlay {
public:
    struct Item {
        std::string text;                  // empty for a quad
        std::shared_ptr<Texture> texture;  // quads only; none: plain colour
        float x = 0, y = 0, w = 0, h = 0;  // text: w and h unused
        float size = 0;
        Vec4 colour{1.0f};
    };

    static void DrawText(std::string_view text, float x, float y, float size, const Vec4& colour);
    static void DrawQuad(float x, float y, float w, float h, const Vec4& colour);
    static void DrawTexture(std::shared_ptr<Texture> texture, float x, float y, float w, float h,
                            const Vec4& colour = Vec4(1.0f));
    /// The pixel size (width, height) that `DrawText` would cover.
    static Vec2 MeasureText(std::string_view text, float size);

    /// The items queued in the current frame (items of earlier frames that no renderer took are dropped).
    static const std::vector<Item>& Queued();
    static void Clear();
};

}  // namespace engine
