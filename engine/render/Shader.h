#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class Texture;

enum class ShaderLighting { Lit, Unlit };
enum class BlendMode { Opaque, AlphaBlend, Additive };
enum class ShaderPropertyType { Color, Float, Vector, Texture };

/// A named material property that a shader reads, with the value a material has until it sets its own.
struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vec4 defaultValue{0.0f};                  // a float in x
    std::shared_ptr<Texture> defaultTexture;  // none: white
};

/// How a shader draws. The built-in programs multiply the colour property, the texture property (with
/// its "<name>_ST" scale and offset) and the vertex colours; lit ones add a directional light and the
/// ambient light.
///
/// `fragmentSource` replaces the built-in fragment program (GLSL "#version 330 core"). It receives
/// `in vec3 vNormal, vWorldPos; in vec2 vUv; in vec4 vColor;`, writes `out vec4 fragColor`, and may
/// declare uniforms named after material properties or global shader values (float, vec2-4, sampler2D)
/// and the renderer's `uLightDir`, `uLightColor`, `uAmbient`, `uCameraPos`, `uTime`.
struct ShaderDesc {
    std::string name;
    ShaderLighting lighting = ShaderLighting::Lit;
    BlendMode blend = BlendMode::Opaque;
    /// -1: 2000 when opaque, 3000 when blended. Queues of 2500 and above are drawn back to front.
    int renderQueue = -1;
    bool cullBackFaces = true;
    /// Drawn at the far plane after the rest of the opaque geometry, writing no depth (a sky): it shows only
    /// where nothing else was drawn, however far, and the pixels that something covers are never shaded.
    bool background = false;
    std::string colorProperty = "_Color";
    Vec4 defaultColor{1.0f};
    std::string textureProperty = "_MainTex";
    std::shared_ptr<Texture> defaultTexture;  // none: white
    std::vector<ShaderProperty> properties;   // besides the colour and the texture
    std::string fragmentSource;
};

/// A shader known by name. The built-in ones are "Lit", "Lit/Transparent", "Unlit", "Unlit/Transparent",
/// "Unlit/Additive", "Particles/Additive" and "Particles/AlphaBlended" (colour "_TintColor", soft spot
/// texture). Shaders live for the whole process.
///
/// Global shader values are named floats, colours and vectors that every shader reading a uniform of that
/// name sees when the material does not set it.
class Shader {
public:
    explicit Shader(ShaderDesc desc);

    const std::string& name() const { return desc_.name; }
    const ShaderDesc& desc() const { return desc_; }
    int renderQueue() const;
    bool HasProperty(std::string_view property) const;
    /// The declared property (the colour and texture included); none when not declared.
    const ShaderProperty* FindProperty(std::string_view property) const;

    /// None when no shader has that name.
    static Shader* Find(std::string_view name);
    /// Adds a shader; one with the same name already defined is kept (with a warning) and returned.
    static Shader& Define(ShaderDesc desc);
    /// The "Lit" shader.
    static Shader& Standard();

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalColor(std::string_view name, const Vec4& value);
    static void SetGlobalVector(std::string_view name, const Vec4& value);
    /// 0 (or a zero vector) when never set.
    static float GetGlobalFloat(std::string_view name);
    static Vec4 GetGlobalColor(std::string_view name);
    static Vec4 GetGlobalVector(std::string_view name);
    /// The value set under this name (a float in x), or none.
    static const Vec4* FindGlobal(std::string_view name);
    static void ClearGlobals();

private:
    ShaderDesc desc_;
    std::vector<ShaderProperty> all_;
};

}  // namespace engine
