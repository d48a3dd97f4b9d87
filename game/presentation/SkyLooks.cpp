#include "game/presentation/SkyLooks.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/presentation/Sky.h"

namespace game {

namespace {

using engine::Vec3;
using engine::Vec4;

// Tint 1 shows the tint colour as a clear gradient (lighter at the horizon); tint 0 the picture times the
// tint colour. "_AMultiplier" (0 until the sky sets it) brightens or darkens the whole dome.
const char* const kDomeFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _TintValue;
uniform float _AMultiplier;
void main() {
    float h = pow(clamp((vUv.y - 0.5) * 2.0, 0.0, 1.0), 0.55);
    vec3 pictured = texture(_MainTex, vUv).rgb * _Color.rgb * 1.08;
    vec3 clear = mix(mix(_Color.rgb, vec3(1.0), 0.55), _Color.rgb, h);
    vec3 c = mix(pictured, clear, clamp(_TintValue, 0.0, 1.0));
    float a = _AMultiplier > 0.0 ? _AMultiplier : 1.0;
    fragColor = vec4(c * a, 1.0);
}
)";

engine::Shader& DomeShader() {
    if (engine::Shader* s = engine::Shader::Find("Sky/Dome")) return *s;
    engine::ShaderDesc d;
    d.name = "Sky/Dome";
    d.lighting = engine::ShaderLighting::Unlit;
    // Everything in front draws over it, however far.
    d.background = true;
    d.renderQueue = 1000;
    d.cullBackFaces = false;
    d.properties.push_back({"_TintValue", engine::ShaderPropertyType::Float, Vec4(0.0f), nullptr});
    d.fragmentSource = kDomeFragment;
    return engine::Shader::Define(std::move(d));
}

float Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

/// Smooth value noise, wrapping around the dome every `period` cells.
float Noise(float x, float y, int period) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
    auto at = [&](int i, int j) { return Hash(((xi + i) % period + period) % period, yi + j); };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    return glm::mix(glm::mix(at(0, 0), at(1, 0), sx), glm::mix(at(0, 1), at(1, 1), sx), sy);
}

std::shared_ptr<engine::Texture> Picture(const char* name, Vec3 horizon, Vec3 zenith, Vec3 cloud, float cover) {
    constexpr int w = 128, h = 64;
    auto t = std::make_shared<engine::Texture>(w, h);
    t->name = name;
    t->wrapMode = engine::TextureWrapMode::Repeat;
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / h;
        const float up = std::clamp((v - 0.5f) * 2.0f, 0.0f, 1.0f);
        const Vec3 sky = glm::mix(horizon, zenith, std::pow(up, 0.6f));
        for (int x = 0; x < w; ++x) {
            const float u = static_cast<float>(x) / w;
            const float n = 0.65f * Noise(u * 16, v * 24, 16) + 0.35f * Noise(u * 40, v * 60, 40);
            // Clouds gather a little above the horizon and thin out towards the zenith.
            const float band = std::clamp(1.0f - std::abs(up - 0.22f) * 3.2f, 0.0f, 1.0f);
            const float amount = std::clamp((n - (1.0f - cover)) * 3.0f, 0.0f, 1.0f) * band;
            t->SetPixel(x, y, Vec4(glm::mix(sky, cloud, amount * 0.85f), 1));
        }
    }
    t->Apply();
    return t;
}

}  // namespace

std::shared_ptr<engine::Texture> SkyLooks::ClearSky() {
    static const auto kClear = Picture("ClearSky", {0.97f, 0.96f, 0.94f}, {0.66f, 0.74f, 0.90f}, {1, 1, 1}, 0.45f);
    return kClear;
}

std::shared_ptr<engine::Texture> SkyLooks::SnowSky() {
    static const auto kSnow = Picture("SnowSky", {0.93f, 0.94f, 0.96f}, {0.64f, 0.67f, 0.74f}, {0.82f, 0.84f, 0.88f}, 0.75f);
    return kSnow;
}

std::shared_ptr<engine::Material> SkyLooks::DomeMaterial() {
    auto m = std::make_shared<engine::Material>(&DomeShader(), "SkyDome");
    m->SetTexture("_MainTex", ClearSky());
    m->SetColor("_Color", {0.40f, 0.64f, 0.95f, 1});
    m->SetFloat("_TintValue", 1);
    return m;
}

void SkyLooks::Apply(Sky& sky) {
    sky.normalTexture = ClearSky();
    sky.snowTexture = SnowSky();
    // Forest: a clear blue over the green hedges and the sandy path.
    sky.forestColor = {0.38f, 0.62f, 0.95f, 1};
    // Mine: a dusky rose evening over the brown earth and timber.
    sky.mineColor = {0.90f, 0.56f, 0.62f, 1};
    sky.mineAmultiplier = 0.9f;
    // Rock: a turquoise desert sky with clouds, away from the sandstone and the red cliffs.
    sky.rockColor = {0.42f, 0.80f, 0.84f, 1};
    // Snow: a steel-blue overcast, darker than the snow on the road.
    sky.snowColor = {0.64f, 0.72f, 0.88f, 1};
    sky.normalAmultiplier = 0.96f;
}

engine::GameObject& SkyLooks::BuildDome(engine::Scene& scene) {
    auto material = DomeMaterial();
    engine::GameObject& dome =
        engine::Primitives::CreateObject(scene, engine::PrimitiveType::Sphere, "Sky", material, nullptr);
    // Well inside the camera's far plane, with the camera (behind and above the runner) inside it.
    dome.transform().SetLocalScale(Vec3(1500.0f));
    Sky& sky = dome.AddComponent<Sky>();
    sky.mat = material;
    Apply(sky);
    return dome;
}

}  // namespace game
