/*
 * Turns gameplay events into speed lines that fade in and out. Awake subscribes to the flypack,
 * board, sprint and stage menu events, and the handlers end in Activate, Deactivate or Reset.
 * Activate and Deactivate set the "Active" animator bool, which chooses between rushing and
 * resting streaks, and start a Fade on one material shared by all stripes. Build creates the
 * stripes, their clips and the animator; Awake works from the renderers and material it fills in,
 * so these must be in place first.
 */
#include "game/presentation/SpeedStripes.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/Sprint.h"
#include "game/profile/myTween.h"
#include "game/run/Game.h"

namespace game {

namespace {
constexpr const char* kColor = "_MainColor";
// The stripe shader blends additively, so black adds nothing to the picture and serves as the
// invisible end of each fade.
const engine::Vec4 kBlack{0, 0, 0, 1};
}  // namespace

void SpeedStripes::Awake() {
    connections_ += Flypack::OnDeactivateTurboHeadstart.Add([this] { OnStopTuboHeadstart(); });
    connections_ += Flypack::OnStart.Add([this](bool headStart) { OnStartFlypack(headStart); });
    connections_ += Flypack::OnStop.Add([this] { OnStopFlypack(); });
    Helmet& board = *Helmet::Instance();
    connections_ += board.OnSpeedStart.Add([this] { Activate(); });
    connections_ += board.OnSpeedEnd.Add([this] { Deactivate(); });
    // The game's headstart and the sprint run on the sprint state: the runner goes fast there too.
    if (Sprint* sprint = Sprint::Instance()) {
        connections_ += sprint->OnSprintStart.Add([this] { Activate(); });
        connections_ += sprint->OnSprintEnd.Add([this] { Deactivate(); });
    }
    // Opening the stage menu cuts the stripes off at once instead of fading them.
    if (Game* game = Game::Instance()) connections_ += game->OnStageMenuSequence.Add([this] { Reset(); });
    // Fades write to this copy, so the original material keeps its colour. The full colour is read
    // before the copy is blackened, because Fade needs it as its bright end.
    if (_OriginalMaterial) {
        _material = std::make_shared<engine::Material>(*_OriginalMaterial);
        _originalColor = _material->GetColor(kColor);
        _material->SetColor(kColor, kBlack);
    }
    _animator = GetComponent<engine::Animator>();
    id_Active = engine::Animator::StringToHash("Active");
    for (engine::RenderComponent* r : _renderes) {
        if (!r) continue;
        if (_material) r->SetSharedMaterial(_material);
        r->SetEnabled(false);
    }
}

// The handlers capture `this`, so they must be disconnected before the component is gone.
void SpeedStripes::OnDestroy() { connections_.Clear(); }

void SpeedStripes::SetRenderers(bool on) {
    for (engine::RenderComponent* r : _renderes)
        if (r) r->SetEnabled(on);
}

// Stays true during a fade out, since the renderers are switched off only at its end; false with
// no renderers.
bool SpeedStripes::showing() const {
    return std::any_of(_renderes.begin(), _renderes.end(), [](engine::RenderComponent* r) { return r && r->enabled(); });
}

// Blends the shared colour between black and the original. Halfway, an original of (0.55, 0.60,
// 0.66, 1) gives (0.275, 0.30, 0.33, 1).
engine::Routine SpeedStripes::Fade(float time, bool in) {
    const engine::Vec4 from = in ? kBlack : _originalColor, to = in ? _originalColor : kBlack;
    co_await myTween::To(time, [this, from, to, in](float t) {
        if (_material) _material->SetColor(kColor, glm::mix(from, to, t));
        // Hiding waits for the last step, or the stripes would vanish before the fade out could be
        // seen.
        if (!in && t >= 1) SetRenderers(false);
    });
}

// The renderers go on before the fade so that its first steps are visible. A negative time selects
// `_fadeInTime`; zero is passed on as given.
void SpeedStripes::Activate(float time) {
    SetRenderers(true);
    if (_animator) _animator->SetBool(id_Active, true);
    // Fades run side by side: a fade in during a fade out does not cancel it.
    StartRoutine(Fade(time < 0 ? _fadeInTime : time, true));
}

// Uses `_fadeInTime` as its default too, so both directions take equally long unless a time is
// given.
void SpeedStripes::Deactivate(float time) {
    if (_animator) _animator->SetBool(id_Active, false);
    StartRoutine(Fade(time < 0 ? _fadeInTime : time, false));
}

void SpeedStripes::Reset() {
    if (_animator) _animator->SetBool(id_Active, false);
    // Running fades must end first; otherwise their next step would overwrite the black set below.
    StopAllRoutines();
    if (_material) _material->SetColor(kColor, kBlack);
    SetRenderers(false);
}

// True when the board is active and is of one of the kinds asked for; the flags select which kinds
// count.
bool SpeedStripes::BoardWith(bool highSpeed, bool speed) const {
    const Helmet& board = *Helmet::Instance();
    return board.isActive && ((highSpeed && board.isHighSpeedHelm) || (speed && board.isSpeedHelm));
}

// Only an active high speed board keeps the stripes on here; a plain speed board does not.
void SpeedStripes::OnStopTuboHeadstart() {
    if (!BoardWith(true, false)) Deactivate();
}

// A flypack that is not a headstart fades the stripes out, even with a speed board active.
void SpeedStripes::OnStartFlypack(bool isHeadStart) {
    if (isHeadStart)
        Activate();
    else
        Deactivate();
}

// Either kind of speed board brings the stripes back after the flight.
void SpeedStripes::OnStopFlypack() {
    if (BoardWith(true, true))
        Activate();
    else
        Deactivate();
}

// Without a speed board a spring leaves the stripes untouched; with one they fade out in 0.1 s,
// and OnSpringStop restores them as quickly.
void SpeedStripes::OnSpringStart() {
    if (BoardWith(true, true)) Deactivate(0.1f);
}

void SpeedStripes::OnSpringStop() {
    if (BoardWith(true, true)) Activate(0.1f);
}

SpeedStripes& SpeedStripes::Build(engine::Transform& camera) {
    engine::Scene& scene = engine::Scene::Current();
    // A later Build finds the shader defined by the first one and reuses it.
    engine::Shader* shader = engine::Shader::Find("Effects/SpeedStripe");
    if (!shader) {
        engine::ShaderDesc d;
        d.name = "Effects/SpeedStripe";
        d.lighting = engine::ShaderLighting::Unlit;
        d.blend = engine::BlendMode::Additive;
        d.colorProperty = kColor;
        d.defaultColor = {0.55f, 0.60f, 0.66f, 1};
        shader = &engine::Shader::Define(std::move(d));
    }
    engine::GameObject& root = scene.CreateObject("SpeedStripes", &camera);
    // A negative layer number for an unknown name becomes layer 0.
    const int fx = std::max(engine::LayerMask::NameToLayer("TransparentFX"), 0);
    engine::GameObject& streaks = scene.CreateObject("Streaks", &root.transform());
    SpeedStripes& stripes = root.AddComponent<SpeedStripes>();
    stripes._OriginalMaterial = std::make_shared<engine::Material>(shader, "SpeedStripe");
    // Fixed places (seeded), so every run shows the same streaks; none crosses the middle of the view.
    engine::Random place(0x57121u);
    // Even stripes get a negative x and odd ones a positive x, at least 14 units from the centre
    // line. The draws run x, y, z, then length, so changing their order changes the whole layout.
    for (int i = 0; i < 16; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float x = side * place.Range(14.0f, 34.0f), y = place.Range(-40.0f, 30.0f), z = place.Range(40.0f, 110.0f);
        engine::GameObject& s = engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cube,
                                                                 "Stripe" + std::to_string(i), nullptr, &streaks.transform());
        s.SetLayer(fx);
        s.transform().SetLocalPosition({x, y, z});
        s.transform().SetLocalScale({0.35f, 0.35f, place.Range(18.0f, 30.0f)});
        stripes._renderes.push_back(s.GetComponent<engine::MeshRenderer>());
    }
    // While active the streaks rush towards the camera and start again.
    auto rush = std::make_shared<engine::AnimationClip>("stripesRush");
    rush->wrapMode = engine::WrapMode::Loop;
    constexpr float kRushTime = 0.18f, kRushLength = 30;
    const float slope = -kRushLength / kRushTime;  // an even rush, no easing at the ends
    // The curve moves the parent "Streaks", so the stripes keep their places relative to each
    // other. Both tangents equal the slope, about -167 units per second: z is -15 at 0.09 s and
    // -30 at 0.18 s, then jumps back to 0.
    rush->SetCurve("Streaks", engine::AnimatedProperty::PositionZ,
                   engine::AnimationCurve({{0, 0, slope, slope}, {kRushTime, -kRushLength, slope, slope}}));
    rush->SetLength(kRushTime);
    // Holds the parent at its origin while "Active" is false.
    auto still = std::make_shared<engine::AnimationClip>("stripesStill");
    still->AddPositionKey("Streaks", 0, {0, 0, 0});
    auto& player = root.AddComponent<engine::Animation>();
    player.playAutomatically = false;
    player.AddClip(rush, rush->name);
    player.AddClip(still, still->name);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.AddBoolState("Active", true, rush->name, 0.1f);
    animator.AddBoolState("Active", false, still->name, 0.3f);
    return stripes;
}

}  // namespace game
