/*
 * Keeps the shaders and the global shader values in one registry, which is built with the built-in
 * shaders on first use. Shaders are looked up by walking the registry for their name, and each one
 * gathers its properties into a single list when constructed, which property lookups then walk.
 * Global floats and colours are stored as vectors in the same map, so a name set through one
 * setter can be read through any getter.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Registry {
    std::deque<Shader> shaders;  // deque: addresses stay valid as shaders are added
    std::map<std::string, Vec4, std::less<>> globals;
    // The built-ins are put straight into the deque: `Define` would call `R()` again while its
    // static is still being constructed.
    Registry() {
        auto add = [this](std::string name, ShaderLighting lighting, BlendMode blend) {
            ShaderDesc d;
            d.name = std::move(name);
            d.lighting = lighting;
            d.blend = blend;
            shaders.emplace_back(std::move(d));
        };
        add("Lit", ShaderLighting::Lit, BlendMode::Opaque);
        add("Lit/Transparent", ShaderLighting::Lit, BlendMode::AlphaBlend);
        add("Unlit", ShaderLighting::Unlit, BlendMode::Opaque);
        add("Unlit/Transparent", ShaderLighting::Unlit, BlendMode::AlphaBlend);
        add("Unlit/Additive", ShaderLighting::Unlit, BlendMode::Additive);
        for (auto [name, blend] : {std::pair{"Particles/Additive", BlendMode::Additive},
                                   std::pair{"Particles/AlphaBlended", BlendMode::AlphaBlend}}) {
            ShaderDesc d;
            d.name = name;
            d.lighting = ShaderLighting::Unlit;
            d.blend = blend;
            d.cullBackFaces = false;
            d.colorProperty = "_TintColor";
            d.defaultTexture = Texture::SoftDot();
            shaders.emplace_back(d);
        }
    }
};
Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

Shader::Shader(ShaderDesc desc) : desc_(std::move(desc)) {
    // An empty name leaves the property out altogether. The colour and texture go first, so they
    // win over an entry of the same name in `properties`, because `FindProperty` returns the first
    // match.
    if (!desc_.colorProperty.empty())
        all_.push_back({desc_.colorProperty, ShaderPropertyType::Color, desc_.defaultColor, nullptr});
    if (!desc_.textureProperty.empty())
        all_.push_back({desc_.textureProperty, ShaderPropertyType::Texture, Vec4(0.0f), desc_.defaultTexture});
    all_.insert(all_.end(), desc_.properties.begin(), desc_.properties.end());
}

int Shader::renderQueue() const {
    // Queue 0 counts as set; only negative values fall back on the blend mode. An alpha-blended
    // shader with -1 gets 3000, with 2450 it keeps 2450.
    if (desc_.renderQueue >= 0) return desc_.renderQueue;
    return desc_.blend == BlendMode::Opaque ? 2000 : 3000;
}

const ShaderProperty* Shader::FindProperty(std::string_view property) const {
    for (const auto& p : all_)
        if (p.name == property) return &p;
    return nullptr;
}

bool Shader::HasProperty(std::string_view property) const { return FindProperty(property) != nullptr; }

Shader* Shader::Find(std::string_view name) {
    for (auto& s : R().shaders)
        if (s.name() == name) return &s;
    return nullptr;
}

Shader& Shader::Define(ShaderDesc desc) {
    // This check keeps names unique. The caller may get a shader that differs from the description
    // passed in.
    if (Shader* s = Find(desc.name)) {
        Log::Warning("Shader " + desc.name + " is already defined; the first definition stays");
        return *s;
    }
    return R().shaders.emplace_back(std::move(desc));
}

// The dereference relies on the registry's constructor adding "Lit" and on shaders not being
// removed.
Shader& Shader::Standard() { return *Find("Lit"); }

void Shader::SetGlobalFloat(std::string_view name, float value) { SetGlobalVector(name, Vec4(value, 0, 0, 0)); }
void Shader::SetGlobalColor(std::string_view name, const Vec4& value) { SetGlobalVector(name, value); }
void Shader::SetGlobalVector(std::string_view name, const Vec4& value) {
    auto& g = R().globals;
    auto it = g.find(name);
    // Overwriting in place keeps pointers handed out by `FindGlobal` valid, and they see the new
    // value; `ClearGlobals` ends their validity.
    if (it != g.end())
        it->second = value;
    else
        g.emplace(std::string(name), value);
}
const Vec4* Shader::FindGlobal(std::string_view name) {
    auto& g = R().globals;
    auto it = g.find(name);
    return it == g.end() ? nullptr : &it->second;
}
float Shader::GetGlobalFloat(std::string_view name) {
    const Vec4* v = FindGlobal(name);
    return v ? v->x : 0.0f;
}
Vec4 Shader::GetGlobalColor(std::string_view name) { return GetGlobalVector(name); }
Vec4 Shader::GetGlobalVector(std::string_view name) {
    const Vec4* v = FindGlobal(name);
    return v ? *v : Vec4(0.0f);
}
void Shader::ClearGlobals() { R().globals.clear(); }

}  // namespace engine
