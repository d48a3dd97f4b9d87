/*
 * Draws one frame of a scene with OpenGL. Render refreshes visibility, builds the cameras' flat
 * passes to find which cameras are covered, draws the rest in view order, then the overlay, the
 * hook and requested screenshots. DrawCamera turns a view's visible renderers into a sorted list
 * of items, uploads their matrices in that same order, and DrawItems makes one instanced draw of
 * each run that shares mesh, sub-mesh and material. The Impl object carries the frame's matrices,
 * light values, statistics and cached GL state between these steps, so sorting must be finished
 * before the upload, and the cached state is reset for each camera.
 */
#include "engine/render/GlRenderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRendererImpl.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {

GlRenderer::Impl::Impl() {
    glGenBuffers(1, &instanceVbo);
    InitOverlay();
    InitParticles();
}

GlRenderer::Impl::~Impl() {
    // Programs with id 0 have no GL object to delete.
    for (auto& [shader, p] : programs)
        if (p.id) glDeleteProgram(p.id);
    for (auto& [key, t] : textCache) glDeleteTextures(1, &t.texture);
    glDeleteBuffers(1, &instanceVbo);
    if (fragmentQuery) glDeleteQueries(1, &fragmentQuery);
    glDeleteProgram(overlayProgram);
    glDeleteVertexArrays(1, &overlayVao);
    glDeleteBuffers(1, &overlayVbo);
    glDeleteVertexArrays(1, &particleVao);
    glDeleteBuffers(1, &particleVbo);
    // Meshes and textures outlive the renderer; their buffers go with the context.
    *alive = false;
}

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    if (!SDL_GL_GetCurrentContext()) {
        Log::Error("GL renderer: no current OpenGL context");
        return nullptr;
    }
    // The version comes as major times ten plus minor: 3.3 gives 33, and 21 is logged as 2.1.
    // OpenGL ES contexts are refused whatever their number.
    const int version = epoxy_gl_version();
    if (version < 33 || epoxy_is_desktop_gl() == 0) {
        Log::Error("GL renderer: OpenGL 3.3 is needed, the context offers " + std::to_string(version / 10) + "." +
                   std::to_string(version % 10));
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<GlRenderer>(new GlRenderer());
}

void GlRenderer::SetAfterOverlay(std::function<void()> hook) { impl_->afterOverlay = std::move(hook); }
void GlRenderer::SetCountFragments(bool on) {
    impl_->countFragments = on;
    // The query object is made when counting is first turned on and is kept when it is turned off,
    // so later switches reuse it. Render reads the flag both to begin and to end the query, so it
    // should change between frames.
    if (on && !impl_->fragmentQuery) glGenQueries(1, &impl_->fragmentQuery);
}
const RenderStats& GlRenderer::stats() const { return impl_->stats; }
const VisibilitySystem& GlRenderer::visibility() const { return impl_->visibility; }
void GlRenderer::Finish() { glFinish(); }

void GlRenderer::Render(Scene& scene) {
    Impl& d = *impl_;
    d.stats = RenderStats();
    int w = 0, h = 0;
    // The drawable size is in pixels and can exceed the window's size on high-density displays.
    // Without a window, or with a zero size, the Screen values stand in.
    if (SDL_Window* win = SDL_GL_GetCurrentWindow()) SDL_GL_GetDrawableSize(win, &w, &h);
    d.width = w > 0 ? w : Screen::width();
    d.height = h > 0 ? h : Screen::height();

    // Bent meshes first: their bounds decide what the cameras see.
    SkinnedMeshRenderer::UpdateAll(scene);
    d.visibility.Step(scene);
    d.stats.cameras = static_cast<int>(d.visibility.views().size());
    d.stats.visibleRenderers = static_cast<int>(d.visibility.entries().size());

    if (d.countFragments) glBeginQuery(GL_SAMPLES_PASSED, d.fragmentQuery);
    glViewport(0, 0, d.width, d.height);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    // With no view, no camera would clear the back buffer, so it is made black here.
    if (d.visibility.views().empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    Light* light = Light::ForScene(scene);
    // The vector points towards the light, against its forward axis. Without a light it points up,
    // and the black light colour leaves the ambient value.
    d.lightDir = light ? -light->transform().forward() : Vec3(0, 1, 0);
    d.lightColor = light ? Vec3(light->color) * light->intensity : Vec3(0.0f);
    d.ambient = Vec3(RenderSettings::ambientLight);
    // The interface is built first: a camera whose flat pass covers the whole screen with an opaque quad
    // hides every camera drawn before it, which is then not drawn at all.
    const auto& views = d.visibility.views();
    // The list only grows, so batches keep their vertex storage from frame to frame. Entry i
    // belongs to view i.
    if (d.passBatches.size() < views.size()) d.passBatches.resize(views.size());
    std::size_t firstShown = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        QuadBatch& batch = d.passBatches[i];
        // Cleared before the pass check, so a camera without a pass does not draw triangles left
        // from an earlier frame.
        batch.Clear();
        const Camera& cam = *views[i].camera;
        if (!cam.pass) continue;
        cam.pass->BuildPass(cam, batch);
        const std::array<int, 4> r = cam.pixelRect();
        // From left, bottom, width, height to left, bottom, right, top: {100, 50, 800, 600}
        // becomes (100, 50, 900, 650).
        const Vec4 clip(static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[0] + r[2]),
                        static_cast<float>(r[1] + r[3]));
        const bool wholeScreen = r[0] <= 0 && r[1] <= 0 && r[0] + r[2] >= d.width && r[1] + r[3] >= d.height;
        // DropHidden stands first in the condition because it also trims the batch, which must
        // happen for viewports smaller than the screen too. The last match wins: covering passes
        // in views 0 and 2 leave firstShown at 2.
        if (batch.DropHidden(clip) && wholeScreen) firstShown = i;
    }
    // The index of the first camera drawn is also the number skipped: 2 means that views 0 and 1
    // are left out.
    d.stats.camerasHidden = static_cast<int>(firstShown);
    // The cameras left out would have cleared the depth that the later ones may draw against.
    if (firstShown > 0) glClear(GL_DEPTH_BUFFER_BIT);
    for (std::size_t i = firstShown; i < views.size(); ++i) d.DrawCamera(scene, views[i], d.passBatches[i]);

    // Each camera sets its own viewport, so the whole screen is restored for the overlay.
    glViewport(0, 0, d.width, d.height);
    d.DrawOverlay(d.width, d.height);
    if (d.afterOverlay) d.afterOverlay();
    if (d.countFragments) {
        // The query ends after the hook, so the fragments of the overlay and the hook are counted
        // as well. Asking for the result blocks until the GPU has it.
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint64 passed = 0;
        glGetQueryObjectui64v(d.fragmentQuery, GL_QUERY_RESULT, &passed);
        d.stats.fragments = static_cast<long long>(passed);
    }

    for (const std::string& path : Screenshot::TakeRequests()) {
        Image img = ReadPixels();
        if (img.SavePng(path)) {
            Log::Info("Screenshot written: " + path + " (" + std::to_string(img.width) + "x" +
                      std::to_string(img.height) + ")");
            Screenshot::SetLastWritten(path);
        } else {
            Log::Error("Screenshot: cannot write " + path);
            // An empty path replaces the one from an earlier success.
            Screenshot::SetLastWritten({});
        }
    }
}

Image GlRenderer::ReadPixels() const {
    const int w = impl_->width, h = impl_->height;
    Image img(w, h);
    // The size is that of the last Render; before the first one it is zero and the empty image is
    // returned.
    if (w <= 0 || h <= 0) return img;
    std::vector<std::uint8_t> raw(img.pixels.size());
    // Rows are packed without padding, as the row size computed below assumes, whatever alignment
    // was set before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // OpenGL returns the bottom row first, so rows are copied in reverse: with h = 3, output row 0
    // comes from raw row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(&raw[static_cast<std::size_t>(h - 1 - y) * row], row,
                    &img.pixels[static_cast<std::size_t>(y) * row]);
    for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

void GlRenderer::Impl::ApplyShaderState(const Shader& shader) {
    // Consecutive batches with one shader skip all the state calls. This holds only while nothing
    // else changes that state, so DrawCamera sets stateShader to null before its items.
    if (stateShader == &shader) return;
    stateShader = &shader;
    const ShaderDesc& d = shader.desc();
    if (d.cullBackFaces)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    // DrawCamera resets stateBlend to -1, so the first shader of each camera counts as a switch.
    if (stateBlend != static_cast<int>(d.blend)) ++stats.blendSwitches;
    stateBlend = static_cast<int>(d.blend);
    switch (d.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::AlphaBlend:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Blended surfaces are still depth tested but leave no depth, so they do not block
            // what is drawn after them.
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
    // Must follow the switch, whose opaque case turns depth writes on.
    if (d.background) glDepthMask(GL_FALSE);
}

void GlRenderer::Impl::DrawCamera(Scene& scene, const VisibilitySystem::View& view, const QuadBatch& pass) {
    const Camera& cam = *view.camera;
    const std::array<int, 4> rect = cam.pixelRect();
    glViewport(rect[0], rect[1], rect[2], rect[3]);
    // The clear stays inside the viewport.
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport and obeys the scissor rectangle.
    glScissor(rect[0], rect[1], rect[2], rect[3]);
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor: {
            const Vec4& c = cam.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            // glClear also obeys the depth mask: with writes off, the depth would stay uncleared.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    viewProj = cam.viewProjectionMatrix();
    cameraPos = cam.transform().position();
    const Vec3 forward = cam.transform().forward();

    items.clear();
    const auto& entries = visibility.entries();
    for (std::size_t index : view.visible) {
        const VisibilitySystem::Entry& e = entries[index];
        RenderComponent* r = e.renderer;
        const Mesh* mesh = r->DrawnMesh();
        if (!mesh) continue;
        MeshBuffers* buffers = Buffers(*mesh);
        if (!buffers) continue;
        // Distance along the view axis to the centre of the bounds, not straight-line distance: a
        // camera at the origin looking along +z gives a centre at (3, 4, 10) depth 10.
        const float depth = glm::dot(e.bounds.center() - cameraPos, forward);
        const auto& mats = r->sharedMaterials();
        const int subs = mesh->subMeshCount();
        for (std::size_t i = 0; i < mats.size(); ++i) {
            const Material* m = mats[i].get();
            if (!m) continue;
            // Materials beyond the last sub-mesh draw that sub-mesh again: three materials on two
            // sub-meshes use 0, 1, 1.
            const int sub = std::min(static_cast<int>(i), subs - 1);
            if (buffers->counts[static_cast<std::size_t>(sub)] == 0) continue;
            Program& p = ProgramFor(m->shader());
            if (p.failed) continue;
            // The item holds pointers, not copies. The program's stays valid while others are
            // added, because an unordered_map does not move its elements; the matrix is read once
            // sorting is done.
            items.push_back({mesh, buffers, sub, m, &p, &r->transform().localToWorldMatrix(), depth, m->renderQueue(),
                             m->shader().desc().background});
        }
    }
    auto firstBlended =
        std::stable_partition(items.begin(), items.end(), [](const DrawItem& i) { return i.queue < Material::kFirstTransparentQueue; });
    // Puts items that can share a draw next to each other. Comparing program and mesh addresses
    // only serves grouping, so the order among different ones has no meaning.
    std::sort(items.begin(), firstBlended, [](const DrawItem& a, const DrawItem& b) {
        // Backgrounds last among the opaque: at the far plane, the depth test then spares what covers them.
        if (a.background != b.background) return b.background;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.program != b.program) return a.program < b.program;
        if (a.material != b.material) return a.material->id() < b.material->id();
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        // Near to far inside a batch: hidden fragments then fail the depth test early.
        return a.depth < b.depth;
    });
    NearBatchesFirst(static_cast<std::size_t>(firstBlended - items.begin()));
    // Blended items go far to near within a queue, since each blends over what is already there.
    // The stable sort keeps items of equal depth in the order they were collected.
    std::stable_sort(firstBlended, items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.depth > b.depth;
    });

    // Matrix i belongs to item i, and DrawItems computes its buffer offsets from that, so items
    // must not be reordered after this.
    instanceData.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) instanceData[i] = *items[i].localToWorld;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(Mat4)), instanceData.data(),
                 GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a background at the far plane can still show where the depth buffer
    // holds its cleared value.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // The previous camera's particles and flat pass may have changed GL state, so nothing
    // remembered is relied on. Zeroing lastMaterial does the same for the material values loaded
    // in each program.
    stateShader = nullptr;
    stateBlend = -1;
    for (auto& [shader, p] : programs) p.lastMaterial = 0;
    boundTextures.clear();
    const auto split = static_cast<std::size_t>(firstBlended - items.begin());
    DrawItems(0, split);
    DrawItems(split, items.size());

    DrawParticles(scene, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    DrawQuadBatch(pass, rect);
}

// The opaque batches (one draw each) from near to far by their nearest instance: what a near batch covers
// then fails the depth test before it is shaded. A few more program switches cost far less than the fill.
void GlRenderer::Impl::NearBatchesFirst(std::size_t opaqueEnd) {
    batches.clear();
    for (std::size_t i = 0; i < opaqueEnd;) {
        std::size_t j = i + 1;
        while (j < opaqueEnd && items[j].mesh == items[i].mesh && items[j].subMesh == items[i].subMesh &&
               items[j].material == items[i].material)
            ++j;
        // A half-open range of items. They arrive sorted near to far inside a batch, so the item
        // at begin is its nearest instance.
        batches.push_back({i, j});
        i = j;
    }
    std::sort(batches.begin(), batches.end(), [this](const Batch& a, const Batch& b) {
        const DrawItem &x = items[a.begin], &y = items[b.begin];
        if (x.background != y.background) return y.background;
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.depth != y.depth) return x.depth < y.depth;
        // Begin differs between batches, so ties always resolve the same way.
        return a.begin < b.begin;
    });
    // Whole ranges move, through a second list because they may overlap in place. Ranges {0, 3} at
    // depth 9 and {3, 5} at depth 2, in one queue, give the item order 3, 4, 0, 1, 2.
    sortedItems.clear();
    for (const Batch& b : batches) sortedItems.insert(sortedItems.end(), items.begin() + static_cast<std::ptrdiff_t>(b.begin), items.begin() + static_cast<std::ptrdiff_t>(b.end));
    std::copy(sortedItems.begin(), sortedItems.end(), items.begin());
}

void GlRenderer::Impl::UseProgram(Program& p) {
    glUseProgram(p.id);
    ++stats.programSwitches;
    // Uniforms belong to the program and the camera values change per view, so they are loaded
    // each time it is made current. OpenGL ignores a location of -1, so a shader may lack some of
    // them.
    glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, &viewProj[0][0]);
    glUniform3fv(p.uLightDir, 1, &lightDir[0]);
    glUniform3fv(p.uLightColor, 1, &lightColor[0]);
    glUniform3fv(p.uAmbient, 1, &ambient[0]);
    glUniform3fv(p.uCameraPos, 1, &cameraPos[0]);
    glUniform1f(p.uTime, Time::time());
}

void GlRenderer::Impl::DrawItems(std::size_t begin, std::size_t end) {
    // Starts at none, so each call loads the current camera's values even if the same program was
    // used last.
    const Program* current = nullptr;
    for (std::size_t i = begin; i < end;) {
        const DrawItem& first = items[i];
        std::size_t j = i + 1;
        // Only neighbours are merged, which keeps the back-to-front order of blended items.
        while (j < end && items[j].mesh == first.mesh && items[j].subMesh == first.subMesh &&
               items[j].material == first.material)
            ++j;
        Program& p = *first.program;
        if (current != &p) {
            UseProgram(p);
            current = &p;
        }
        ApplyShaderState(first.material->shader());
        LoadMaterial(p, *first.material);
        glBindVertexArray(first.buffers->vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // Attributes 4 to 7 are the four columns of the instance matrix. The pointers are moved to
        // the batch's first matrix because OpenGL 3.3 has no base-instance draw: for i = 5 and k =
        // 2 the offset is 5 * 64 + 2 * 16 = 352 bytes. They refer to the buffer bound just above.
        for (GLuint k = 0; k < 4; ++k)
            glVertexAttribPointer(4 + k, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                                  BufferOffset(i * sizeof(Mat4) + k * sizeof(Vec4)));
        const auto sub = static_cast<std::size_t>(first.subMesh);
        // Sub-mesh offsets are in indices and become bytes here: 300 gives 1200.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(first.buffers->counts[sub]), GL_UNSIGNED_INT,
                                BufferOffset(first.buffers->offsets[sub] * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(j - i));
        stats.drawCalls++;
        stats.instances += static_cast<int>(j - i);
        i = j;
    }
    // Unbound so that later vertex set-up cannot alter the last mesh's array object.
    glBindVertexArray(0);
}

}  // namespace engine
