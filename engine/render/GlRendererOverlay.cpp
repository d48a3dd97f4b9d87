// The overlay pass of the GL renderer: queued quads and cached text pictures over the scene.
#include <epoxy/gl.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/GlRendererImpl.h"
#include "engine/render/Overlay.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Positions arrive in pixels and are scaled to clip space: with uScreen.x = 800, x = 200 gives 200
// / 800 * 2 - 1 = -0.5. A y of 0 lands at -1, the bottom edge, so y grows upwards.
const char* const overlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With uAlphaOnly set, the texture's colour is ignored and its alpha only scales the vertex alpha;
// otherwise texture and vertex colour are multiplied in all four channels.
const char* const overlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uAlphaOnly != 0 ? vec4(vColor.rgb, vColor.a * t.a) : t * vColor;
}
)";

/// Text pictures unused for this many frames are released.
constexpr std::int64_t textKeepFrames = 120;

}  // namespace

// The vertex array records the attribute layout together with overlayVbo, so later passes only
// bind the array and refill the buffer. One vertex is eight floats: position 2, uv 2, colour 4.
void GlRenderer::Impl::InitOverlay() {
    overlayProgram = LinkProgram(overlayVertex, overlayFragment, "overlay");
    glUseProgram(overlayProgram);
    // glUniform calls write to the program in use, hence glUseProgram first. The sampler stays on
    // unit 0, which is why BeginFlat makes that unit active.
    glUniform1i(glGetUniformLocation(overlayProgram, "uTexture"), 0);
    overlayScreen = glGetUniformLocation(overlayProgram, "uScreen");
    overlayAlphaOnly = glGetUniformLocation(overlayProgram, "uAlphaOnly");
    glGenVertexArrays(1, &overlayVao);
    glGenBuffers(1, &overlayVbo);
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(4 * sizeof(float)));
    glBindVertexArray(0);
}

// Looks the picture up by size and text, and rasterizes and uploads it on a miss. A failed
// rasterization returns null and is not cached, so the next call tries again. The pointer leads
// into textCache and must not be used after EvictText has erased its entry.
GlRenderer::Impl::CachedText* GlRenderer::Impl::Text(const std::string& text, int size) {
    // The line break ends the digits of the size, so size 1 with "2a" and size 12 with "a" cannot
    // share a key.
    std::string key = std::to_string(size) + '\n' + text;
    auto it = textCache.find(key);
    if (it == textCache.end()) {
        Image img;
        if (!TextRasterizer::Rasterize(text, size, img)) return nullptr;
        CachedText c;
        c.width = img.width;
        c.height = img.height;
        glGenTextures(1, &c.texture);
        glBindTexture(GL_TEXTURE_2D, c.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Kept top row first: the overlay maps v = 0 to the top of the text.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     img.pixels.data());
        // Only level 0 is uploaded, while OpenGL's default minifying filter expects mipmaps;
        // without a plain filter here the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        stats.textUploads++;
        it = textCache.emplace(std::move(key), c).first;
    }
    // Set on hits and misses alike, since EvictText measures age from this frame.
    it->second.lastFrame = Time::frameCount();
    return &it->second;
}

void GlRenderer::Impl::EvictText() {
    const std::int64_t now = Time::frameCount();
    for (auto it = textCache.begin(); it != textCache.end();) {
        // A picture last used in frame 100 is kept through frame 220 and released in 221. The
        // second test catches a frame counter that has gone back, where the age would be negative
        // and the entry would linger.
        if (now - it->second.lastFrame > textKeepFrames || now < it->second.lastFrame) {
            glDeleteTextures(1, &it->second.texture);
            it = textCache.erase(it);
        } else {
            ++it;
        }
    }
}

// Turns the queue into one vertex array and a list of runs, then draws it between BeginFlat and
// EndFlat. Queue order is drawing order: there is no depth test, so later items cover earlier
// ones.
void GlRenderer::Impl::DrawOverlay(int screenWidth, int screenHeight) {
    const auto& queued = Overlay::Queued();
    stats.overlayItems = static_cast<int>(queued.size());
    struct Run {
        GLuint texture;
        GLint first;
        GLsizei count;
    };
    std::vector<Run> runs;
    overlayVertices.clear();
    auto quad = [this, &runs](GLuint tex, float x, float y, float w, float h, const Vec4& c, float vBottom,
                              float vTop) {
        // Two triangles from the corner (x, y) up to (x + w, y + h). The caller picks v for each
        // edge, because text is uploaded top row first and other textures are flipped on upload.
        const float v[6][4] = {{x, y, 0, vBottom}, {x + w, y, 1, vBottom},  {x + w, y + h, 1, vTop},
                               {x, y, 0, vBottom}, {x + w, y + h, 1, vTop}, {x, y + h, 0, vTop}};
        const auto first = static_cast<GLint>(overlayVertices.size() / 8);
        for (const auto& p : v)
            overlayVertices.insert(overlayVertices.end(), {p[0], p[1], p[2], p[3], c.r, c.g, c.b, c.a});
        // Only neighbours with the same texture are merged, which keeps the queue's order.
        // Textures A, A, B, A give three runs of 12, 6 and 6 vertices.
        if (!runs.empty() && runs.back().texture == tex)
            runs.back().count += 6;
        else
            runs.push_back({tex, first, 6});
    };
    for (const Overlay::Item& item : queued) {
        if (!item.text.empty()) {
            // Sizes are rounded before the lookup, so 13.6 and 14.2 share the picture of size 14.
            // Text that yields no picture is skipped.
            CachedText* t = Text(item.text, static_cast<int>(std::lround(item.size)));
            // Whole pixels keep the glyphs sharp.
            if (t)
                quad(t->texture, std::round(item.x), std::round(item.y), static_cast<float>(t->width),
                     static_cast<float>(t->height), item.colour, 1, 0);
        } else {
            // An item without a texture is drawn with the white one, through the same program.
            const Texture& tex = item.texture ? *item.texture : *Texture::White();
            quad(TextureName(tex), item.x, item.y, item.w, item.h, item.colour, 0, 1);
        }
    }
    // The queue is emptied even when nothing gets drawn, or its items would come back in the next
    // frame. The queued reference is not read after this.
    Overlay::Clear();
    // Runs hold texture names that are drawn further down. Text drawn in this frame has just had
    // lastFrame set to the current frame, so its texture is not deleted here.
    EvictText();
    if (runs.empty()) return;

    BeginFlat(screenWidth, screenHeight, overlayVertices.data(), overlayVertices.size() * sizeof(float));
    for (const Run& r : runs) {
        glBindTexture(GL_TEXTURE_2D, r.texture);
        ++stats.textureBinds;
        glDrawArrays(GL_TRIANGLES, r.first, r.count);
    }
    EndFlat();
}

// Sets the state shared by DrawOverlay and DrawQuadBatch and uploads their vertices, which must
// follow the layout of InitOverlay. The viewport is left to the caller, and each call needs a
// matching EndFlat.
void GlRenderer::Impl::BeginFlat(int screenWidth, int screenHeight, const void* vertices, std::size_t bytes) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(overlayProgram);
    ++stats.programSwitches;
    glUniform2f(overlayScreen, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glUniform1i(overlayAlphaOnly, 0);
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
}

// Turns depth testing and depth writing back on and blending off. The uniform is reset because it
// keeps its value in the program after a run that set it.
void GlRenderer::Impl::EndFlat() {
    glUniform1i(overlayAlphaOnly, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

// Draws a batch in screen pixels, cut to the clip rectangle given as x, y, width and height. An
// empty batch returns before any GL state is touched.
void GlRenderer::Impl::DrawQuadBatch(const QuadBatch& batch, const std::array<int, 4>& clip) {
    if (batch.empty()) return;
    // The batch's vertices are uploaded as they are and read through the attribute offsets of
    // InitOverlay, so a change of QuadVertex has to be made there too.
    static_assert(sizeof(QuadVertex) == 8 * sizeof(float), "the overlay's vertex layout");
    stats.passTriangles += static_cast<int>(batch.vertices().size() / 3);
    // Positions are pixels of the whole screen; the camera's viewport only clips.
    glViewport(0, 0, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip[0], clip[1], clip[2], clip[3]);
    BeginFlat(width, height, batch.vertices().data(), batch.vertices().size() * sizeof(QuadVertex));
    // Both variables mirror GL state to skip repeated calls: BeginFlat has just set the uniform to
    // 0, and 0 is no generated texture name, so the first run binds its texture.
    int alphaOnly = 0;
    unsigned bound = 0;
    for (const QuadBatch::Run& r : batch.runs()) {
        const unsigned name = TextureName(r.texture ? *r.texture : *Texture::White());
        if (name != bound) {
            glBindTexture(GL_TEXTURE_2D, name);
            ++stats.textureBinds;
            bound = name;
        }
        if (alphaOnly != static_cast<int>(r.alphaOnly)) {
            alphaOnly = static_cast<int>(r.alphaOnly);
            glUniform1i(overlayAlphaOnly, alphaOnly);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
    }
    EndFlat();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
