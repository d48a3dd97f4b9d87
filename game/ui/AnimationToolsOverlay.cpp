/*
 * Draws debug buttons while the debug overlay is visible and, on a press, attaches, shows or hides
 * test components on the runner's model. The clip checker and the clip buttons are made together
 * the first time the tools open and are only enabled or disabled after that, while the blend
 * component is added and destroyed at every change. The model is looked up afresh at each call,
 * since it may be absent; without it only the flags change.
 */
#include "game/ui/AnimationToolsOverlay.h"

#include "engine/anim/Animation.h"
#include "engine/debug/DebugGui.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/presentation/AnimationTestTools.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/run/FollowingGuard.h"
#include "game/ui/TopMenuAnimations.h"

namespace game {

namespace {

constexpr float kWidth = 240;
/// Where the tools' column ends, from the top edge.
constexpr float kColumnBottom = 664;
const engine::Vec4 kClosed{0.25f, 0.25f, 0.30f, 0.9f};
const engine::Vec4 kOpen{0.85f, 0.55f, 0.15f, 0.95f};

}  // namespace

engine::Animation* AnimationToolsOverlay::RunnerAnimation() {
    CharacterRendering* rendering = CharacterRendering::Instance();
    CharacterModel* model = rendering ? rendering->CharacterModel() : nullptr;
    return model ? model->GetAnimation() : nullptr;
}

void AnimationToolsOverlay::LateUpdate() {
    engine::DebugGui& gui = engine::DebugGui::Instance();
    if (!gui.visible()) return;
    const auto x = static_cast<float>(engine::Screen::width()) - kWidth - 10;
    if (open_) {
        // A dark column under the tools (the overlay counts from the bottom left), so their labels read
        // over any scene.
        const auto h = static_cast<float>(engine::Screen::height());
        // The quad's origin is its bottom edge, while the buttons count from the top. On a screen
        // 720 high it starts at 720 - 664 = 56 and is 580 tall, so it covers 84 to 664 from the
        // top.
        engine::Overlay::DrawQuad(x - 6, h - kColumnBottom, kWidth + 12, kColumnBottom - 84, engine::Vec4(0, 0, 0, 0.55f));
    }
    if (gui.Button(open_ ? "Close animation tools" : "Animation tools", x, 90, kWidth, 26, open_ ? kOpen : kClosed))
        SetToolsOpen(!open_);
    // Tests `open_` again after the first button may have changed it, so this button follows an
    // opening or closing in the same frame.
    if (open_ && gui.Button(blend_ ? "Blend test: on" : "Blend test: off", x, 122, kWidth, 24, blend_ ? kOpen : kClosed))
        SetBlend(!blend_);
}

void AnimationToolsOverlay::SetToolsOpen(bool open) {
    open_ = open;
    engine::Animation* clips = RunnerAnimation();
    if (!clips) return;
    engine::GameObject& model = clips->gameObject();
    auto* check = model.GetComponent<CheckAnimation>();
    auto* buttons = model.GetComponent<TestAnimation>();
    if (open && !check) {
        // Made on first use, on the model whose clips they play.
        engine::SceneBatch batch(model.scene());
        check = &model.AddComponent<CheckAnimation>();
        check->animation = clips;
        buttons = &model.AddComponent<TestAnimation>();
        buttons->Animations = {"run", "jump", "roll", "hangtime"};
        buttons->topMenu = model.scene().FindObjectOfType<TopMenuAnimations>();
        if (FollowingGuard* guard = model.scene().FindObjectOfType<FollowingGuard>()) buttons->_other = guard->guardAnimation;
    }
    // Worked out at each call, so reopening the tools places them for the current screen width.
    const auto x = static_cast<float>(engine::Screen::width()) - kWidth - 10;
    if (check) {
        check->left = x;
        check->top = 156;
        check->SetEnabled(open);
    }
    if (buttons) {
        buttons->left = x;
        buttons->top = 600;
        buttons->SetEnabled(open);
    }
    if (!open) SetBlend(false);
}

void AnimationToolsOverlay::SetBlend(bool on) {
    // The blend can't be on while the tools are closed: a request for it then counts as off.
    blend_ = on && open_;
    engine::Animation* clips = RunnerAnimation();
    if (!clips) return;
    auto* scratch = clips->gameObject().GetComponent<test>();
    if (blend_ && !scratch) {
        clips->gameObject().AddComponent<test>();
    } else if (!blend_ && scratch) {
        scratch->SetDisable();
        clips->gameObject().scene().Destroy(*scratch);
    }
}

}  // namespace game
