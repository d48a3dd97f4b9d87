#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

namespace engine {

class Texture;

/// A shader and the values of its named properties (colours, floats, vectors, textures).
///
/// Property rules: `HasProperty` answers whether the material's shader declares the property. A value
/// may be set under any name; it is kept and read back by the getters even when the shader does not
/// declare it, but `HasProperty` stays false. Getters fall back to the shader's default, then to zero
/// (no texture). A texture's scale and offset live in the vector "<texture>_ST" (scale xy, offset zw;
/// (1, 1, 0, 0) by default).
class Material {
public:
    /// The "Lit" shader when none is given.
    explicit Material(Shader* shader = nullptr, std::string materialName = {});
    /// A material of the named shader ("Lit" with a warning when unknown).
    explicit Material(std::string_view shaderName, std::string materialName = {});
    /// A copy of every value, the name, shader and render queue included.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    std::string name;

    Shader& shader() const { return *shader_; }
    /// Keeps every value set so far.
    void SetShader(Shader& shader) { shader_ = &shader; }
    bool HasProperty(std::string_view property) const { return shader_->HasProperty(property); }

    void SetColor(std::string_view property, const Vec4& colour);
    Vec4 GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetVector(std::string_view property, const Vec4& value);
    Vec4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vec2& offset);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vec2& scale);
    Vec2 GetTextureScale(std::string_view property) const;

    /// The shader's colour property (usually "_Color").
    Vec4 color() const { return GetColor(shader_->desc().colorProperty); }
    void SetColor(const Vec4& colour) { SetColor(shader_->desc().colorProperty, colour); }
    /// The shader's texture property (usually "_MainTex").
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(shader_->desc().textureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(shader_->desc().textureProperty, std::move(t)); }

    /// The shader's queue unless set here; -1 resets it to the shader's.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    /// Queues from this one on are drawn after the opaque geometry, back to front.
    static constexpr int kFirstTransparentQueue = 2500;
    bool transparent() const { return renderQueue() >= kFirstTransparentQueue; }

    /// The value a shader uniform of this name gets from the material (set or shader default; textures
    /// excluded), or none.
    std::optional<Vec4> Lookup(std::string_view property) const;
    /// The texture a sampler of this name gets (set, shader default, or none).
    std::shared_ptr<Texture> LookupTexture(std::string_view property) const;
    /// Distinct for every material made; renderers sort and batch by it.
    std::uint64_t id() const { return id_; }

    /// The shared default lit white material.
    static const std::shared_ptr<Material>& Default();

private:
    struct Value {
        std::string name;
        Vec4 value{0.0f};
        std::shared_ptr<Texture> texture;
        bool isTexture = false;
    };
    Value* Find(std::string_view property);
    const Value* Find(std::string_view property) const;
    Value& Slot(std::string_view property);

    Shader* shader_;
    std::vector<Value> values_;
    int renderQueue_ = -1;
    std::uint64_t id_;
};

}  // namespace engine
