/*
 * Plays a looping glow on the road while the stored SideCount is three or less, and registers the
 * template that builds this glow from six cube arms. The template's factory wires the animation
 * into the component; Awake and Update then both go through Refresh. The count is read afresh on
 * each call, so a change made during a run shows at the next update.
 */
#include "game/presentation/GuangQiaoController.h"

#include "engine/anim/Animation.h"
#include "engine/io/KeyValueStore.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace game {

GuangQiaoController* GuangQiaoController::instance = nullptr;

void GuangQiaoController::Awake() {
    // The first one awake keeps the slot; later copies still refresh their own glow.
    if (!instance) instance = this;
    Refresh();
}

void GuangQiaoController::Update() { Refresh(); }

void GuangQiaoController::OnDestroy() {
    // Only the holder clears the slot, so destroying another copy leaves the pointer in place.
    if (instance == this) instance = nullptr;
}

void GuangQiaoController::Refresh() {
    if (!GuangQiaoEffect) return;
    // Counts 0 to 3 play the glow; 4 hides it, and nothing in this class shows it again.
    if (engine::KeyValueStore::Instance().GetInt("SideCount", 0) > 3) {
        GuangQiaoEffect->gameObject().SetActive(false);
        return;
    }
    if (!GuangQiaoEffect->isPlaying()) GuangQiaoEffect->Play();
}

void GuangQiaoController::Register() {
    if (engine::Templates::Exists(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) -> engine::GameObject& {
        engine::Scene& scene = engine::Scene::Current();
        engine::GameObject& root = scene.CreateObject("GuangQiao", parent);
        engine::GameObject& glow = scene.CreateObject("Glow", &root.transform());
        glow.SetLayer(engine::LayerMask::NameToLayer("TransparentFX"));
        // Blended, not added: on the light sand an added glow would wash out to white.
        auto light = std::make_shared<engine::Material>("Unlit/Transparent", "SideRunHint");
        light->SetColor({0.15f, 0.70f, 1.0f, 0.85f});
        for (int i = 0; i < 3; ++i) {
            // Arrows pointing along the road: two arms meeting ahead.
            for (int side : {-1, 1}) {
                engine::GameObject& arm = engine::Primitives::CreateObject(
                    scene, engine::PrimitiveType::Cube, "Chevron" + std::to_string(i), light, &glow.transform());
                arm.transform().SetLocalPosition({static_cast<float>(side) * 5.0f, 0.5f, 14.0f * static_cast<float>(i)});
                arm.transform().SetLocalEulerAngles({0, static_cast<float>(side) * -40.0f, 0});
                arm.transform().SetLocalScale({3, 0.4f, 14});
                // Its own colour near and far: the piece's fade leaves it alone.
                arm.tag = "DontChangeMat";
            }
        }
        auto pulse = std::make_shared<engine::AnimationClip>("pulse");
        pulse->wrapMode = engine::WrapMode::Loop;
        // The keys at 0 and 0.8 are equal so the loop wraps without a jump; y stays 1, so the glow
        // swells only along the ground.
        pulse->AddScaleKey("", 0, {1, 1, 1});
        pulse->AddScaleKey("", 0.4f, {1.15f, 1, 1.15f});
        pulse->AddScaleKey("", 0.8f, {1, 1, 1});
        auto& player = glow.AddComponent<engine::Animation>();
        player.clip = pulse;
        auto& hint = root.AddComponent<GuangQiaoController>();
        // Refresh returns early while this is null, so an Awake that ran inside AddComponent would
        // do nothing yet.
        hint.GuangQiaoEffect = &player;
        return root;
    });
}

}  // namespace game
