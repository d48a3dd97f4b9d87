// Shader programs, mesh buffers and textures of the GL renderer.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/GlRendererImpl.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A template: ProgramFor puts the texture property's name in place of @TEX@ and a depth statement
// or nothing in place of @FAR@. The sign factor is that of the determinant and keeps normals right
// under mirroring: for scale (-1, 1, 1) the cofactor matrix is diag(1, -1, -1), and times -1 it
// gives diag(-1, 1, 1).
const char* const vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform vec4 @TEX@_ST;
out vec3 vNormal;
out vec3 vWorldPos;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    // The cofactor matrix is the inverse transpose times the determinant: the same normal directions
    // (non-uniform scale included) for three cross products instead of an inverse per vertex.
    mat3 m = mat3(aModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal * sign(dot(m[0], cofactor[0]));
    vUv = aUv * @TEX@_ST.xy + @TEX@_ST.zw;
    vColor = aColor;
    gl_Position = uViewProj * world;
    @FAR@
}
)";

// Surfaces facing away from uLightDir get a factor of 0 and keep only the ambient part. The normal
// is normalized here because neither the cofactor matrix nor interpolation keeps its length. Light
// leaves alpha unchanged.
const char* const litFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorldPos;
in vec2 vUv;
in vec4 vColor;
uniform vec4 @COLOR@;
uniform sampler2D @TEX@;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 base = @COLOR@ * texture(@TEX@, vUv) * vColor;
    float ndl = max(dot(normalize(vNormal), uLightDir), 0.0);
    fragColor = vec4(base.rgb * (uAmbient + uLightColor * ndl), base.a);
}
)";

// Takes only uv and colour; the vertex shader's other outputs go unread, which GLSL allows.
const char* const unlitFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform vec4 @COLOR@;
uniform sampler2D @TEX@;
out vec4 fragColor;
void main() {
    fragColor = @COLOR@ * texture(@TEX@, vUv) * vColor;
}
)";

// The search goes on behind the inserted text, so a replacement that contains the marker does not
// loop. The marker itself must not be empty, as an empty string is found at every position.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

/// Renderer-side mesh: the vertex array with its vertex and index buffers.
struct GlMesh final : GpuResource {
    // Shared with the renderer that made the buffers. Comparing the pointers tells whether a
    // resource belongs to the present renderer, and a false value keeps the destructor from making
    // GL calls.
    std::shared_ptr<bool> alive;
    std::uint64_t version = 0;
    GLuint vbo = 0, ebo = 0;
    GlRenderer::Impl::MeshBuffers buffers;
    ~GlMesh() override {
        // Reads through the pointer, so alive must be set before a GlMesh can be destroyed;
        // Buffers does that straight after creating it.
        if (!*alive) return;
        glDeleteVertexArrays(1, &buffers.vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

// Remembers the version, filter and wrap mode of the last upload, which TextureName compares with
// the texture's present values. The destructor follows the same alive rule as GlMesh.
struct GlTexture final : GpuResource {
    std::shared_ptr<bool> alive;
    std::uint64_t version = 0;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
    GLuint id = 0;
    ~GlTexture() override {
        if (*alive) glDeleteTextures(1, &id);
    }
};

// These uniforms have their own locations in Program. Leaving them out of the slots keeps
// LoadMaterial from overwriting them with material values or zeros.
bool IsBuiltinUniform(const std::string& n) {
    return n == "uViewProj" || n == "uLightDir" || n == "uLightColor" || n == "uAmbient" || n == "uCameraPos" ||
           n == "uTime";
}

// Returns the shader's name, or 0 after logging the compiler's message; OpenGL never hands out 0
// as a valid shader name. Messages longer than the buffer are cut off.
unsigned Compile(GLenum kind, const std::string& source, const std::string& shaderName) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("Shader " + shaderName + ": " + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " program does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

// Returns 0 on failure with nothing left allocated. Both stages are compiled before either result
// is checked, so errors in both reach the log at once.
unsigned LinkProgram(const std::string& vertex, const std::string& fragment, const std::string& name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // A shader attached to a program is only marked for deletion and goes away with the program,
    // so the names need not be kept.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        Log::Error("Shader " + name + " does not link: " + log);
        glDeleteProgram(id);
        return 0;
    }
    return id;
}

// Programs are built on first use and cached by the shader's address, so later changes to the same
// object's description do not rebuild them.
GlRenderer::Impl::Program& GlRenderer::Impl::ProgramFor(const Shader& shader) {
    auto found = programs.find(&shader);
    if (found != programs.end()) return found->second;
    // The entry is stored before linking, so a failure is remembered too: later calls return it
    // with failed set instead of compiling and logging again.
    Program& p = programs[&shader];
    const ShaderDesc& d = shader.desc();
    const std::string tex = d.textureProperty.empty() ? "_MainTex" : d.textureProperty;
    const std::string colour = d.colorProperty.empty() ? "_Color" : d.colorProperty;
    // A fragment source of the shader's own wins over the lighting mode, and its markers are
    // replaced just like those of the built-in sources.
    std::string fragment = !d.fragmentSource.empty()           ? d.fragmentSource
                           : d.lighting == ShaderLighting::Lit ? litFragment
                                                               : unlitFragment;
    // With the default names, the sampler @TEX@ becomes _MainTex and @COLOR@ becomes _Color. The
    // vertex shader then reads _MainTex_ST, scale in xy and offset in zw.
    fragment = Replace(Replace(fragment, "@TEX@", tex), "@COLOR@", colour);
    // For a background shader z is set to w, so the depth after the division is 1, the far plane.
    const std::string vertex =
        Replace(Replace(vertexSource, "@TEX@", tex), "@FAR@", d.background ? "gl_Position.z = gl_Position.w;" : "");
    p.id = LinkProgram(vertex, fragment, d.name);
    if (!p.id) {
        p.failed = true;
        return p;
    }
    // A uniform the program does not use gets location -1, which glUniform calls silently ignore,
    // so shaders may leave out any of these.
    p.uViewProj = glGetUniformLocation(p.id, "uViewProj");
    p.uLightDir = glGetUniformLocation(p.id, "uLightDir");
    p.uLightColor = glGetUniformLocation(p.id, "uLightColor");
    p.uAmbient = glGetUniformLocation(p.id, "uAmbient");
    p.uCameraPos = glGetUniformLocation(p.id, "uCameraPos");
    p.uTime = glGetUniformLocation(p.id, "uTime");
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    // Needed for the glUniform1i calls in the loop, which assign the texture units.
    glUseProgram(p.id);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        std::string n = name;
        if (IsBuiltinUniform(n)) continue;
        // Only samplers get a unit; -1 marks the other slots.
        Program::Slot slot{n, type, glGetUniformLocation(p.id, name), -1};
        if (type == GL_SAMPLER_2D) {
            // Samplers take units 0, 1, 2 and so on in the order OpenGL lists them. The assignment
            // stays in the program, so LoadMaterial only has to bind textures to those units.
            slot.unit = unit++;
            glUniform1i(slot.location, slot.unit);
        }
        p.slots.push_back(std::move(slot));
    }
    return p;
}

// Expects p to be the program in use. Textures are checked on each call, the other uniforms are
// written only when the material differs from the one last loaded into this program.
void GlRenderer::Impl::LoadMaterial(Program& p, const Material& m) {
    // Texture units are shared by every program, uniforms are not: a program's material may be the one
    // it last loaded while another program has since bound its own textures to the same units.
    for (const Program::Slot& s : p.slots) {
        if (s.type != GL_SAMPLER_2D) continue;
        const auto unit = static_cast<std::size_t>(s.unit);
        // Holds the texture name last bound to each unit through this method; new units start at
        // 0, meaning none.
        if (boundTextures.size() <= unit) boundTextures.resize(unit + 1, 0);
        auto t = m.LookupTexture(s.name);
        // The unit has to be active before TextureName is called, since an upload there binds to
        // the active unit and could otherwise displace another sampler's texture.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(s.unit));
        // A first upload binds the texture to the active unit itself.
        const unsigned name = TextureName(t ? *t : *Texture::White());
        if (boundTextures[unit] != name) {
            glBindTexture(GL_TEXTURE_2D, name);
            ++stats.textureBinds;
        }
        boundTextures[unit] = name;
    }
    // Code that binds without choosing a unit, such as a texture upload, then works on unit 0.
    glActiveTexture(GL_TEXTURE0);
    // Uniform values stay with their program, so switching to another program and back does not
    // lose them.
    if (p.lastMaterial == m.id()) return;
    p.lastMaterial = m.id();
    for (const Program::Slot& s : p.slots) {
        if (s.type == GL_SAMPLER_2D) continue;
        // The material's own value comes first, then the global one, then zeros. All values travel
        // as four floats and are cut to the uniform's type below: a float takes just x.
        std::optional<Vec4> own = m.Lookup(s.name);
        const Vec4* global = own ? nullptr : Shader::FindGlobal(s.name);
        const Vec4 v = own ? *own : global ? *global : Vec4(0.0f);
        switch (s.type) {
            case GL_FLOAT:
                glUniform1f(s.location, v.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(s.location, v.x, v.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(s.location, v.x, v.y, v.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(s.location, v.x, v.y, v.z, v.w);
                break;
            // Matrices, integers and other types are not written and keep the value they have in
            // the program.
            default:
                break;
        }
    }
}

// Returns the mesh's buffers, uploading them when the mesh has a new version or its resource
// belongs to another renderer. Null means the mesh is not valid and must not be drawn.
GlRenderer::Impl::MeshBuffers* GlRenderer::Impl::Buffers(const Mesh& mesh) {
    auto* gl = dynamic_cast<GlMesh*>(mesh.gpuResource());
    if (gl && gl->alive == alive && gl->version == mesh.version()) return gl->buffers.valid ? &gl->buffers : nullptr;
    // A mere change of version keeps the GL names and refills them. A missing or foreign resource
    // is replaced, and the mesh owns the new one; gl stays usable because moving the pointer does
    // not move the object.
    if (!gl || gl->alive != alive) {
        auto fresh = std::make_unique<GlMesh>();
        fresh->alive = alive;
        gl = fresh.get();
        mesh.SetGpuResource(std::move(fresh));
        glGenVertexArrays(1, &gl->buffers.vao);
        glGenBuffers(1, &gl->vbo);
        glGenBuffers(1, &gl->ebo);
    }
    // Recorded before the validity check, so a broken mesh is reported once per version: later
    // calls return null at the top.
    gl->version = mesh.version();
    gl->buffers.valid = false;
    if (!mesh.IsValid()) {
        Log::Error("Mesh " + mesh.name + ": indices or vertex channels do not match its vertices; not drawn");
        return nullptr;
    }

    // Eight floats and four colour bytes make 36 bytes per vertex. Offsets and stride below are
    // taken from this struct.
    struct Vertex {
        float position[3], normal[3], uv[2];
        std::uint8_t colour[4];
    };
    const auto& p = mesh.vertices();
    std::vector<Vertex> vertices(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vertex& v = vertices[i];
        // Missing channels get defaults: an upward normal, uv zero and white. Those present are
        // indexed by the vertex number, so the validity check has to come first.
        Vec3 n = mesh.normals().empty() ? Vec3(0, 1, 0) : mesh.normals()[i];
        Vec2 t = mesh.uv().empty() ? Vec2(0.0f) : mesh.uv()[i];
        Vec4 c = mesh.colors().empty() ? Vec4(1.0f) : glm::clamp(mesh.colors()[i], 0.0f, 1.0f);
        std::memcpy(v.position, &p[i], sizeof v.position);
        std::memcpy(v.normal, &n, sizeof v.normal);
        std::memcpy(v.uv, &t, sizeof v.uv);
        // Clamping beforehand keeps the value within a byte: 0.5 becomes 128, while an unclamped
        // 1.2 would give 306 and wrap to 50.
        for (int k = 0; k < 4; ++k) v.colour[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.indexCount());
    gl->buffers.offsets.clear();
    gl->buffers.counts.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        // Submeshes share one index buffer, and offsets count indices, not bytes. Submeshes with 6
        // and 3 indices get offsets 0 and 6.
        gl->buffers.offsets.push_back(indices.size());
        gl->buffers.counts.push_back(tris.size());
        indices.insert(indices.end(), tris.begin(), tris.end());
    }

    glBindVertexArray(gl->buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    // GL_TRUE maps the bytes 0 to 255 back to 0.0 to 1.0, as the shader's vec4 expects.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(Vertex, colour)));
    // The model matrix comes from the shared instance buffer; its offset is set for each draw.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // A mat4 attribute takes four locations, one per column. Divisor 1 moves on once per instance
    // instead of once per vertex.
    for (GLuint k = 0; k < 4; ++k) {
        glEnableVertexAttribArray(4 + k);
        glVertexAttribDivisor(4 + k, 1);
    }
    // The index buffer binding is part of the vertex array's state, so it must be made while the
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gl->buffers.valid = true;
    return &gl->buffers;
}

// Returns the texture's GL name and uploads first if the content, filter or wrap mode has changed.
// An upload leaves the texture bound to the active unit, replacing whatever was there.
unsigned GlRenderer::Impl::TextureName(const Texture& texture) {
    auto* gl = dynamic_cast<GlTexture*>(texture.gpuResource());
    if (gl && gl->alive == alive && gl->version == texture.version() && gl->filter == texture.filterMode &&
        gl->wrap == texture.wrapMode)
        return gl->id;
    if (!gl || gl->alive != alive) {
        auto fresh = std::make_unique<GlTexture>();
        fresh->alive = alive;
        gl = fresh.get();
        texture.SetGpuResource(std::move(fresh));
        glGenTextures(1, &gl->id);
    }
    gl->version = texture.version();
    gl->filter = texture.filterMode;
    gl->wrap = texture.wrapMode;
    stats.textureUploads++;
    const Image& img = texture.image();
    // Pictures are stored top row first; OpenGL's first row is texture coordinate v = 0, the bottom.
    std::vector<std::uint8_t> flipped(img.pixels.size());
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    // Row y takes source row height - 1 - y: with three rows, row 0 comes from row 2.
    for (int y = 0; y < img.height; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                    &img.pixels[static_cast<std::size_t>(img.height - 1 - y) * row], row);
    glBindTexture(GL_TEXTURE_2D, gl->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // Mipmaps are built only for smooth filtering. They serve minification alone, so the
    // magnifying filter is plain GL_LINEAR; GL_NEAREST reads level 0 and needs none.
    const bool smooth = texture.filterMode == FilterMode::Bilinear;
    if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return gl->id;
}

}  // namespace engine
