/*
 * Stores property values by name in a small list searched linearly, and falls back to the shader
 * for names not set. Colours and floats are stored as vectors, so they share one path: setters go
 * through SetVector to Slot, getters through GetVector to Lookup. Textures use the same slots,
 * told apart by a flag, so one name holds either a vector or a texture. Texture scale and offset
 * are two halves of one "_ST" vector.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
}
// The name needs something before the suffix: "_MainTex_ST" matches, a bare "_ST" does not.
bool IsScaleOffsetName(std::string_view property) {
    return property.size() > 3 && property.substr(property.size() - 3) == "_ST";
}
}  // namespace

Material::Material(Shader* shader, std::string materialName)
    : name(std::move(materialName)), shader_(shader ? shader : &Shader::Standard()), id_(NextId()) {}

Material::Material(std::string_view shaderName, std::string materialName)
    : name(std::move(materialName)), shader_(Shader::Find(shaderName)), id_(NextId()) {
    if (!shader_) {
        Log::Warning("Material " + name + ": unknown shader " + std::string(shaderName) + ", using Lit");
        shader_ = &Shader::Standard();
    }
}

// The copy takes a fresh id, so it never shares one with its source; textures are shared by
// pointer, not duplicated.
Material::Material(const Material& o)
    : name(o.name), shader_(o.shader_), values_(o.values_), renderQueue_(o.renderQueue_), id_(NextId()) {}

Material::Value* Material::Find(std::string_view property) {
    for (auto& v : values_)
        if (v.name == property) return &v;
    return nullptr;
}
const Material::Value* Material::Find(std::string_view property) const {
    for (const auto& v : values_)
        if (v.name == property) return &v;
    return nullptr;
}
// Finds the property's entry or appends an empty one. The reference holds only until the next
// append, which may move the list's storage.
Material::Value& Material::Slot(std::string_view property) {
    if (Value* v = Find(property)) return *v;
    Value v;
    v.name = std::string(property);
    return values_.emplace_back(std::move(v));
}

void Material::SetColor(std::string_view property, const Vec4& colour) { SetVector(property, colour); }
Vec4 Material::GetColor(std::string_view property) const { return GetVector(property); }
void Material::SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value, 0, 0, 0)); }
float Material::GetFloat(std::string_view property) const { return GetVector(property).x; }

void Material::SetVector(std::string_view property, const Vec4& value) {
    Value& v = Slot(property);
    v.value = value;
    v.isTexture = false;
    // Drops this material's hold on a texture previously set under the same name.
    v.texture.reset();
}

Vec4 Material::GetVector(std::string_view property) const { return Lookup(property).value_or(Vec4(0.0f)); }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Value& v = Slot(property);
    v.texture = std::move(texture);
    v.isTexture = true;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    // A texture set to null still counts as set: null is returned, not the shader's default.
    if (const Value* v = Find(property); v && v->isTexture) return v->texture;
    const ShaderProperty* p = shader_->FindProperty(property);
    return p && p->type == ShaderPropertyType::Texture ? p->defaultTexture : nullptr;
}

void Material::SetTextureOffset(std::string_view property, const Vec2& offset) {
    std::string st = std::string(property) + "_ST";
    // Both halves are read first so that the scale survives. On an untouched texture whose shader
    // declares no "_ST" default, an offset of (0.5, 0) stores (1, 1, 0.5, 0).
    Vec4 v = GetVector(st);
    SetVector(st, Vec4(v.x, v.y, offset.x, offset.y));
}
Vec2 Material::GetTextureOffset(std::string_view property) const {
    Vec4 v = GetVector(std::string(property) + "_ST");
    return {v.z, v.w};
}
void Material::SetTextureScale(std::string_view property, const Vec2& scale) {
    std::string st = std::string(property) + "_ST";
    Vec4 v = GetVector(st);
    SetVector(st, Vec4(scale.x, scale.y, v.z, v.w));
}
Vec2 Material::GetTextureScale(std::string_view property) const {
    Vec4 v = GetVector(std::string(property) + "_ST");
    return {v.x, v.y};
}

// Tries the set value, then the shader's default, then the identity scale and offset for "_ST"
// names. An entry holding a texture is passed over, so its name can still yield a vector default.
// None lets a caller tell an unknown property from one that is zero, a difference GetVector hides.
std::optional<Vec4> Material::Lookup(std::string_view property) const {
    if (const Value* v = Find(property); v && !v->isTexture) return v->value;
    if (const ShaderProperty* p = shader_->FindProperty(property); p && p->type != ShaderPropertyType::Texture)
        return p->defaultValue;
    if (IsScaleOffsetName(property)) return Vec4(1, 1, 0, 0);
    return std::nullopt;
}

std::shared_ptr<Texture> Material::LookupTexture(std::string_view property) const { return GetTexture(property); }

const std::shared_ptr<Material>& Material::Default() {
    // Every caller gets this same object, so a change made through it shows wherever it is used.
    static const std::shared_ptr<Material> m = std::make_shared<Material>(nullptr, "Default-Material");
    return m;
}

}  // namespace engine
