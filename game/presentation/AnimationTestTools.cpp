/*
 * Debug panels for trying clips by name, and a small component that plays two clips on one layer.
 * The panels are drawn from LateUpdate, and only while the debug GUI is visible. CheckAnimation
 * either plays a single named clip or hands a list of names to the Cycle routine, which runs
 * across frames and rereads the list and isPlaying between clips, so the panel can change both
 * while it runs.
 */
#include "game/presentation/AnimationTestTools.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/debug/DebugGui.h"
#include "engine/scene/GameObject.h"
#include "game/ui/TopMenuAnimations.h"

namespace game {

namespace {

// A row of 28 leaves 4 between buttons 24 high; side by side, buttons start 120 apart (110 and a
// space of 10).
constexpr float kRow = 28, kButtonW = 110, kButtonH = 24, kSpace = 10;
const engine::Vec4 kButton{0.20f, 0.32f, 0.55f, 0.9f};
const engine::Vec4 kChosen{0.85f, 0.55f, 0.15f, 0.95f};

// False for a null player too, so a caller that gets true may use the pointer without another
// check.
bool HasClip(const engine::Animation* animation, const std::string& name) {
    return animation && animation->GetState(name) != nullptr;
}

}  // namespace

// ---- CheckAnimation ----

void CheckAnimation::Awake() {
    if (!animation) animation = GetComponentInChildren<engine::Animation>(true);
}

void CheckAnimation::LateUpdate() {
    if (engine::DebugGui::Instance().visible()) OnGUI();
}

// Keeps the names already typed and numbers just the new ones by index: going from 2 to 4 adds
// "name2" and "name3", going back drops them. A negative count is taken as 0.
void CheckAnimation::ResizeNames() {
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    const std::size_t old = anims.size();
    anims.resize(n);
    for (std::size_t i = old; i < n; ++i) anims[i] = "name" + std::to_string(i);
}

void CheckAnimation::OnGUI() {
    engine::DebugGui& gui = engine::DebugGui::Instance();
    float y = top;
    for (int i = 0; i < static_cast<int>(types.size()); ++i)
        if (gui.Button(types[static_cast<std::size_t>(i)], left + static_cast<float>(i) * (kButtonW + kSpace), y, kButtonW, kButtonH,
                       i == type ? kChosen : kButton))
            type = i;
    // Runs once per change of mode, since oldtype catches up at once. It silences the player and
    // clears the missing-clip notice, so neither carries over into the other mode.
    if (type != oldtype) {
        oldtype = type;
        isPlaying = false;
        tip = false;
        if (animation) animation->Stop();
    }
    y += kRow + 4;
    if (type == 0) {
        gui.Label("Animation Name:", left, y);
        gui.TextField("anim", anim, left + 120 + kSpace, y, kButtonW);
        y += kRow;
        if (gui.Button("StartPlay", left, y, kButtonW, kButtonH, kButton)) {
            if (HasClip(animation, anim))
                animation->Play(anim, engine::PlayMode::StopAll);
            else
                tip = true;
        }
        if (gui.Button("StopPlay", left + kButtonW + kSpace, y, kButtonW, kButtonH, kButton) && animation) animation->Stop();
        y += kRow;
    } else {
        gui.Label("Number:", left, y);
        auto slider = static_cast<float>(count);
        gui.Slider("count", slider, 2, 10, left + 60 + kSpace, y, 120);
        // The slider works on a float and the cast cuts the fraction, so 3.9 counts as 3.
        count = static_cast<int>(slider);
        gui.Label(std::to_string(count), left + 200, y);
        // Compares with the list itself, not with the slider's last value, so a count that
        // differed from the list before the first drawing is put right as well.
        if (static_cast<std::size_t>(count) != anims.size()) {
            isPlaying = false;
            if (animation) animation->Stop();
            ResizeNames();
        }
        y += kRow;
        for (std::size_t i = 0; i < anims.size(); ++i) {
            gui.Label("AnimationName_" + std::to_string(i) + " : ", left, y);
            gui.TextField("name" + std::to_string(i), anims[i], left + 130 + kSpace, y, 100);
            y += kRow;
        }
        y += kSpace;
        if (gui.Button("StartPlay", left, y, kButtonW, kButtonH, kButton)) StartCycle();
        if (gui.Button("StopPlay", left + kButtonW + kSpace, y, kButtonW, kButtonH, kButton)) {
            isPlaying = false;
            if (animation) animation->Stop();
        }
        y += kRow;
    }
    if (tip) gui.Label(kNoClip, left, y);
}

// Checks the whole list before touching the player: one unknown name refuses the start and raises
// the notice. An empty list is refused without a notice.
bool CheckAnimation::StartCycle() {
    for (const std::string& name : anims)
        if (!HasClip(animation, name)) {
            tip = true;
            return false;
        }
    if (anims.empty()) return false;
    // One cycle at a time: starting again begins from the first name.
    StopRoutine("Cycle");
    StartRoutine(Cycle(), "Cycle");
    return true;
}

// Plays the first clip alone for its full length, then cross-fades through the rest and round
// again: three names give 0, 1, 2, 0. Each wait is counted from the start of a fade, so the next
// 0.3 s fade begins about when the clip has run its length.
engine::Routine CheckAnimation::Cycle() {
    if (!animation || anims.empty()) co_return;
    animation->Play(anims[0], engine::PlayMode::StopAll);
    if (const engine::AnimationState* s = animation->GetState(anims[0])) co_await engine::WaitSeconds{s->length()};
    isPlaying = true;
    std::size_t index = 0;
    while (isPlaying && animation && !anims.empty()) {
        // The modulo uses the list's present size, so the index stays in range even if the list
        // was shortened during the wait. A single name gives index 0 each time.
        index = (index + 1) % anims.size();
        const engine::AnimationState* s = animation->GetState(anims[index]);
        // The text fields can be edited during a cycle, so a name that passed the check in
        // StartCycle may have no clip by now.
        if (!s) break;
        animation->CrossFade(anims[index], 0.3f);
        // A clip of no length would spin in one frame.
        co_await engine::WaitSeconds{std::max(s->length(), 1.0f / 60)};
    }
}

// ---- TestAnimation ----

void TestAnimation::Start() { _Animation = GetComponent<engine::Animation>(); }

void TestAnimation::LateUpdate() {
    if (engine::DebugGui::Instance().visible()) OnGUI();
}

void TestAnimation::OnGUI() {
    engine::DebugGui& gui = engine::DebugGui::Instance();
    static constexpr std::array<const char*, 4> kNames{"1", "2", "3", "4"};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (gui.Button(kNames[i], left + static_cast<float>(i) * 56, top, 50, kButtonH, kButton)) CrossFadeBoth(i);
    if (gui.Button("RandomContinue", left, top + kRow, 130, kButtonH, kButton) && topMenu)
        topMenu->StartPlayIdleRummagesAnimation();
    if (gui.Button("StopRandom", left + 140, top + kRow, 90, kButtonH, kButton)) StopRandom();
}

void TestAnimation::CrossFadeBoth(std::size_t index) {
    // The four buttons are drawn whatever the list holds; one beyond its end does nothing.
    if (index >= Animations.size()) return;
    const std::string& name = Animations[index];
    // The players are checked separately, so a clip known to one of them fades there while the
    // other carries on.
    for (engine::Animation* a : {_Animation, _other})
        if (HasClip(a, name)) a->CrossFade(name, 0.3f);
}

void TestAnimation::StopRandom() {
    if (!topMenu) return;
    topMenu->isPlay = false;
    topMenu->animationTime = 0;
}

// ---- test ----

void test::Awake() {
    anim_ = GetComponent<engine::Animation>();
    if (!anim_) return;
    if (engine::AnimationState* run = anim_->GetState("run4")) {
        run->layer = 1;
        run->weight = 1;
        run->enabled = true;
    }
    if (engine::AnimationState* fly = anim_->GetState("fly")) {
        fly->layer = 1;
        // Holds only until the first Update, which writes the `weight` field over it each frame.
        fly->weight = 0.5f;
        fly->enabled = true;
    }
}

void test::Update() {
    if (engine::AnimationState* fly = anim_ ? anim_->GetState("fly") : nullptr) fly->weight = weight;
}

// Update goes on setting the weight but does not enable the state, so it stays off until something
// enables it again.
void test::SetDisable() {
    if (engine::AnimationState* fly = anim_ ? anim_->GetState("fly") : nullptr) fly->enabled = false;
}

void test::FindAll() {
    // Emptied first so that repeated calls do not pile up results. The test is strict and keeps
    // the order: 3, 5, 4.9 gives 3, 4.9.
    selected.clear();
    std::copy_if(list.begin(), list.end(), std::back_inserter(selected), [](double v) { return v < 5; });
}

// Gathers all matches as FindAll does, not just the first.
void test::Find() { FindAll(); }

void test::Bianli() {
    for ([[maybe_unused]] const auto& entry : dict) {
    }
}

}  // namespace game
