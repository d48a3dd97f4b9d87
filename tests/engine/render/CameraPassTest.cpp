#include "engine/render/CameraPass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace {

using engine::QuadBatch;
using engine::QuadVertex;
using engine::Vec2;
using engine::Vec4;

const Vec4 kScreen(0, 0, 100, 200);

void Quad(QuadBatch& b, const engine::Texture* texture, Vec2 lo, Vec2 hi, float alpha = 1) {
    const Vec4 c(1, 1, 1, alpha);
    b.AddQuad(texture, false, {lo, {0, 0}, c}, {{hi.x, lo.y}, {1, 0}, c}, {hi, {1, 1}, c}, {{lo.x, hi.y}, {0, 1}, c});
}

struct HiddenCase {
    std::string name;
    std::vector<int> shapes;  // drawn in order, by index into the shapes below
    bool covered;
    std::size_t verticesLeft;
};

// Cheap to draw is only what would have shown: everything under the last opaque quad that fills the clip
// goes, and so do triangles with no opacity; a quad that lets anything through keeps what is under it.
TEST(QuadBatch, DropsOnlyWhatCannotShow) {
    auto atlas = std::make_shared<engine::Texture>(4, 4);  // opaque white but for one clear pixel
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) atlas->SetPixel(x, y, Vec4(1, 1, 1, x == 3 && y == 3 ? 0 : 1));
    auto solid = std::make_shared<engine::Texture>(2, 2);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) solid->SetPixel(x, y, Vec4(1));
    const auto shape = [&](QuadBatch& b, int which) {
        switch (which) {
            case 0: return Quad(b, nullptr, {10, 10}, {40, 40});                   // a small button
            case 1: return Quad(b, nullptr, {0, 0}, {100, 200});                   // an opaque backdrop
            case 2: return Quad(b, nullptr, {-5, -5}, {120, 210});                 // the same, past the edges
            case 3: return Quad(b, nullptr, {0, 0}, {100, 200}, 0.99f);            // nearly opaque
            case 4: return Quad(b, nullptr, {0, 0}, {100, 150});                   // not the whole height
            case 5: return Quad(b, atlas.get(), {0, 0}, {100, 200});               // a picture with a hole
            case 6: return Quad(b, solid.get(), {0, 0}, {100, 200});               // an opaque picture
            case 7: return Quad(b, nullptr, {20, 20}, {30, 30}, 0);                // invisible
            case 8: {                                                              // one diagonal half, twice
                const Vec4 c(1);
                const QuadVertex a{{0, 0}, {}, c}, r{{100, 0}, {}, c}, t{{100, 200}, {}, c};
                return b.AddTriangles(nullptr, false, std::vector<QuadVertex>{a, r, t, a, r, t}.data(), 6);
            }
            default: FAIL();
        }
    };
    const std::vector<HiddenCase> cases = {
        {"nothing covers", {0, 0}, false, 12},
        {"a backdrop hides what is before it", {0, 1, 0}, true, 12},
        {"past the edges still covers", {0, 0, 2}, true, 6},
        {"nearly opaque keeps what is under it", {0, 3}, false, 12},
        {"a backdrop short of the clip", {0, 4}, false, 12},
        {"a picture with a clear pixel", {0, 5}, false, 12},
        {"an opaque picture covers", {0, 6, 0}, true, 12},
        {"the last backdrop counts", {1, 0, 1, 0}, true, 12},
        {"invisible triangles go", {7, 0, 7}, false, 6},
        {"two triangles over the same half leave a gap", {0, 8}, false, 12},
    };
    for (const HiddenCase& c : cases) {
        SCOPED_TRACE(c.name);
        QuadBatch b;
        for (int s : c.shapes) shape(b, s);
        const std::size_t lastFirst = b.vertices().size() - 6;
        const QuadVertex last = b.vertices()[lastFirst];
        EXPECT_EQ(b.DropHidden(kScreen), c.covered);
        ASSERT_EQ(b.vertices().size(), c.verticesLeft);
        // What is kept stays in order and in runs that add up to it.
        std::size_t inRuns = 0;
        for (const QuadBatch::Run& r : b.runs()) {
            EXPECT_EQ(r.first, inRuns);
            inRuns += r.count;
        }
        EXPECT_EQ(inRuns, b.vertices().size());
        if (c.shapes.back() != 7) {
            EXPECT_EQ(b.vertices()[b.vertices().size() - 6].position, last.position);
        }
    }
}

TEST(Texture, OpacityFollowsTheAppliedPicture) {
    engine::Texture t(2, 2);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) t.SetPixel(x, y, Vec4(1));
    EXPECT_TRUE(t.opaque());
    t.SetPixel(1, 1, Vec4(1, 1, 1, 0.5f));
    t.Apply();
    EXPECT_FALSE(t.opaque());
    EXPECT_TRUE(engine::Texture::White()->opaque());
}

}  // namespace
