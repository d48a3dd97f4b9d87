#pragma once
// Internal to the GL renderer's source files; OpenGL names are plain unsigned integers here so that
// this header needs no OpenGL header.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/CameraPass.h"
#include "engine/render/GlRenderer.h"

namespace engine {

class Material;
class Mesh;
class Scene;
class Shader;
class Texture;

/// A byte offset into the bound buffer, in the pointer form OpenGL's vertex and index calls take.
/// Compiles and links a GL program; 0 (with the compiler's or linker's message logged) when it fails.
unsigned LinkProgram(const std::string& vertex, const std::string& fragment, const std::string& name);

inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

struct GlRenderer::Impl {
    struct Program {
        unsigned id = 0;
        bool failed = false;
        int uViewProj = -1, uLightDir = -1, uLightColor = -1, uAmbient = -1, uCameraPos = -1, uTime = -1;
        struct Slot {
            std::string name;
            unsigned type;
            int location;
            int unit;  // samplers only
        };
        std::vector<Slot> slots;
        std::uint64_t lastMaterial = 0;  // material whose values are loaded (within one frame)
    };
    struct MeshBuffers {
        unsigned vao = 0;
        std::vector<std::size_t> offsets, counts;  // per sub-mesh, in indices
        bool valid = false;
    };
    struct DrawItem {
        const Mesh* mesh;
        MeshBuffers* buffers;
        int subMesh;
        const Material* material;
        Program* program;
        const Mat4* localToWorld;
        float depth;
        int queue;
        bool background;
    };
    struct CachedText {
        unsigned texture = 0;
        int width = 0, height = 0;
        std::int64_t lastFrame = 0;
    };

    Impl();
    ~Impl();

    // Resources (GlRendererResources.cpp).
    Program& ProgramFor(const Shader& shader);
    MeshBuffers* Buffers(const Mesh& mesh);
    unsigned TextureName(const Texture& texture);
    void LoadMaterial(Program& p, const Material& m);
    /// Makes `p` current with the frame's camera, light and time values.
    void UseProgram(Program& p);

    // Scene (GlRenderer.cpp).
    void DrawCamera(Scene& scene, const VisibilitySystem::View& view, const QuadBatch& pass);
    void DrawItems(std::size_t begin, std::size_t end);
    void NearBatchesFirst(std::size_t opaqueEnd);
    void ApplyShaderState(const Shader& shader);

    // Overlay and camera passes (GlRendererOverlay.cpp).
    void InitOverlay();
    /// Draws flat triangles given in screen pixels, clipped to the pixel rectangle.
    void DrawQuadBatch(const QuadBatch& batch, const std::array<int, 4>& clip);
    /// The blended, depth-free state of flat drawing, with the vertices (8 floats each) uploaded.
    void BeginFlat(int screenWidth, int screenHeight, const void* vertices, std::size_t bytes);
    void EndFlat();
    void DrawOverlay(int width, int height);
    CachedText* Text(const std::string& text, int size);
    void EvictText();

    // Particles (GlRendererParticles.cpp).
    void InitParticles();
    void DrawParticles(Scene& scene, const VisibilitySystem::View& view);

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::unordered_map<const Shader*, Program> programs;
    unsigned instanceVbo = 0;
    std::vector<Mat4> instanceData;
    std::vector<DrawItem> items;
    struct Batch {
        std::size_t begin, end;
    };
    std::vector<Batch> batches;         // room kept for ordering the opaque batches
    std::vector<DrawItem> sortedItems;  // the same
    Mat4 viewProj{1.0f};
    Vec3 cameraPos{0.0f}, lightDir{0, 1, 0}, lightColor{0.0f}, ambient{0.0f};
    const Shader* stateShader = nullptr;
    int stateBlend = -1;  // the scene's blend mode in effect, -1 unknown
    bool countFragments = false;
    unsigned fragmentQuery = 0;
    /// The texture bound to each unit by the scene's materials; cleared where other drawing may bind.
    std::vector<unsigned> boundTextures;

    unsigned overlayProgram = 0, overlayVao = 0, overlayVbo = 0;
    int overlayScreen = -1, overlayAlphaOnly = -1;
    std::vector<QuadBatch> passBatches;  // each view's flat pass, built before any camera draws
    std::vector<float> overlayVertices;
    std::unordered_map<std::string, CachedText> textCache;

    unsigned particleVao = 0, particleVbo = 0;
    std::vector<float> particleVertices;

    int width = 0, height = 0;
    RenderStats stats;
    VisibilitySystem visibility;
    std::function<void()> afterOverlay;
};

}  // namespace engine
