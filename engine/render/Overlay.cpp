/*
 * Collects text and quads into one static queue shared by all callers. Every access goes through
 * Current(), which first drops items left from another frame, so even reading or clearing the
 * queue can empty it. Text and quads share one item type and keep their call order.
 */
#include "engine/render/Overlay.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
struct Queue {
    std::vector<Overlay::Item> items;
    std::int64_t frame = -1;
};
Queue& Q() {
    static Queue q;
    return q;
}
std::vector<Overlay::Item>& Current() {
    Queue& q = Q();
    // With no renderer emptying the queue (tests on the null devices), it would grow without end.
    if (q.frame != Time::frameCount()) {
        q.items.clear();
        q.frame = Time::frameCount();
    }
    return q.items;
}
}  // namespace

void Overlay::DrawText(std::string_view text, float x, float y, float size, const Vec4& colour) {
    if (text.empty() || size <= 0) return;
    Item it;
    it.text = std::string(text);
    it.x = x;
    it.y = y;
    it.size = size;
    it.colour = colour;
    Current().push_back(std::move(it));
}

void Overlay::DrawQuad(float x, float y, float w, float h, const Vec4& colour) {
    // A plain quad is a textured one without a texture, so both share the size check.
    DrawTexture(nullptr, x, y, w, h, colour);
}

void Overlay::DrawTexture(std::shared_ptr<Texture> texture, float x, float y, float w, float h, const Vec4& colour) {
    if (w <= 0 || h <= 0) return;
    Item it;
    it.texture = std::move(texture);
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = h;
    it.colour = colour;
    Current().push_back(std::move(it));
}

Vec2 Overlay::MeasureText(std::string_view text, float size) {
    // The size is rounded to whole pixels before measuring: 15.5 measures as 16.
    return TextRasterizer::Measure(text, static_cast<int>(std::lround(size)));
}

// The reference is to the live queue: later draws add to it, and the first access in a new frame
// empties it.
const std::vector<Overlay::Item>& Overlay::Queued() { return Current(); }
void Overlay::Clear() { Current().clear(); }

}  // namespace engine
