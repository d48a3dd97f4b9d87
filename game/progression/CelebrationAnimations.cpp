// The celebration popup's small tweens (fades, colours, moves, turns), its coin count-up, the box bob, the
// rising stripes, the screen flash and the super box's effect.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/presentation/SuperChestEffect.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/CelebrationLabels.h"
#include "game/progression/CelebrationPopup.h"
#include "game/progression/TasksManager.h"

namespace game {

namespace {

using engine::Vec3;
using engine::Vec4;
constexpr float kPiF = 3.141593f;

/// Steps t from 0 to 1 over `duration` (one frame for none) and hands each value to `apply`; the last
/// value given is exactly 1.
template <class Apply>
engine::Routine Tween(float duration, Apply apply) {
    // Progress grows by the frame's share of the duration: with 0.5 seconds and frames of 0.1, t
    // goes 0.2, 0.4 and so on up to 1.
    float t = 0;
    for (;;) {
        t = duration > 0 ? std::clamp(t + engine::Time::deltaTime() / duration, 0.0f, 1.0f) : 1.0f;
        apply(t);
        co_yield 0;
        // Tested after the yield, so the routine ends one step after it has applied the value 1.
        if (t >= 1) co_return;
    }
}

// Mixes all four channels, alpha included. It does not clamp t, so callers have to keep it within
// 0 to 1.
Vec4 Lerp(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * t; }

/// The rising stripe: a soft vertical streak, brightest in its middle.
std::shared_ptr<engine::Texture> StripeTexture(const std::string& name) {
    // Built on the first call and then shared by all stripes, also when the animation is started
    // again.
    static std::shared_ptr<engine::Texture> texture;
    if (!texture) {
        texture = std::make_shared<engine::Texture>(6, 96);
        texture->name = name;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 6; ++x) {
                // The sine is 0 at row 0, peaks between rows 47 and 48 and is back near 0 at row
                // 95. Across, the alpha factor falls from about 0.83 in columns 2 and 3 to 0.17 at
                // the edges. The pixels stay white, so the widget's colour sets the tint.
                const float v = std::sin(kPiF * static_cast<float>(y) / 95.0f);
                const float h = 1 - std::abs(static_cast<float>(x) - 2.5f) / 3.0f;
                texture->SetPixel(x, y, {1, 1, 1, v * h});
            }
        texture->Apply();
    }
    return texture;
}

}  // namespace

// Slow at both ends: 0 gives 0, 0.25 gives about 0.15, 0.5 gives 0.5 and 1 gives 1.
float CelebrationPopup::MoveEase(float t) { return (std::sin((t - 0.5f) * kPi) + 1) / 2; }
// The same curve as MoveEase, written with a cosine: cos(pi) makes it 0 at the start and cos(2 pi)
// makes it 1 at the end.
float CelebrationPopup::ScaleEase(float t) { return 0.5f + 0.5f * std::cos(kPi + t * kPi); }
// The angle runs from three quarters of a circle to a full one, so the result goes from 0.5 at t =
// 0 to 1 at t = 1.
float CelebrationPopup::RotateEase(float t) { return 0.5f + 0.5f * std::cos(4.712389f + t * kPi / 2); }

// The map is keyed by plain address, so labels, widgets and materials share it, and each target
// has at most one tween entered. An entry stays after its tween ends and is overwritten by the
// next one.
void CelebrationPopup::StartTween(const void* target, engine::Routine routine) {
    // A newer fade or colour on the same target replaces the one running: the two would fight over it.
    auto it = tweens_.find(target);
    if (it != tweens_.end()) StopRoutine(it->second);
    tweens_[target] = StartRoutine(std::move(routine));
}

void CelebrationPopup::AnimateAlpha(CelebrationPopupLabelTemplate* target, float duration, float alpha) {
    if (!target) return;
    // Taken from the current state, so a fade that replaces another halfway, say at 0.4, goes on
    // from 0.4 without a jump.
    const float from = target->Alpha();
    StartTween(target, Tween(duration, [target, from, alpha](float t) { target->SetAlpha(from + (alpha - from) * t); }));
}

void CelebrationPopup::AnimateAlpha(engine::UIWidget* label, float duration, float alpha) {
    if (!label) return;
    const float from = label->alpha();
    StartTween(label, Tween(duration, [label, from, alpha](float t) { label->SetAlpha(from + (alpha - from) * t); }));
}

void CelebrationPopup::AnimateColor(engine::UIWidget* widget, float duration, const Vec4& colour) {
    if (!widget) return;
    const Vec4 from = widget->color();
    StartTween(widget, Tween(duration, [widget, from, colour](float t) { widget->SetColor(Lerp(from, colour, t)); }));
}

void CelebrationPopup::AnimateColor(const std::shared_ptr<engine::Material>& material, float duration, const Vec4& colour) {
    if (!material) return;
    const Vec4 from = material->color();
    // The tween holds a plain pointer, which is also its key in the map. It does not keep the
    // material alive, so the owner has to do that until the tween ends.
    engine::Material* m = material.get();
    StartTween(m, Tween(duration, [m, from, colour](float t) { m->SetColor(Lerp(from, colour, t)); }));
}

// The speed is progress per second, so 10 takes a tenth of a second. It must be above 0 unless
// instant is set, because the factor would otherwise never reach 1. The instant form ignores both
// from and speed.
void CelebrationPopup::AnimateEffectColor(engine::UIWidget* sprite, const Vec4& from, const Vec4& to, float speed,
                                          bool instant) {
    if (!sprite) return;
    if (instant) {
        // A tween still running would overwrite the colour on its next step, so it is stopped
        // before the colour is set.
        auto it = tweens_.find(sprite);
        if (it != tweens_.end()) StopRoutine(it->second);
        sprite->SetColor(to);
        return;
    }
    // Each colour tween counts its own progress.
    StartTween(sprite, [](engine::UIWidget* s, Vec4 a, Vec4 b, float sp) -> engine::Routine {
        float factor = 0;
        while (factor < 1) {
            factor = std::min(1.0f, factor + engine::Time::deltaTime() * sp);
            s->SetColor(Lerp(a, b, factor));
            co_yield 0;
        }
    }(sprite, from, to, speed));
}

// Moves, scalings and turns are started directly and not entered in tweens_, so all three can run
// on one object at the same time.
void CelebrationPopup::MoveObject(engine::GameObject* object, float duration, const Vec3& target) {
    if (!object) return;
    const std::uint64_t id = object->id();
    engine::Scene* scene = &object->scene();
    const Vec3 from = object->transform().localPosition();
    // The values are passed as parameters because a coroutine copies those into its frame.
    // Captures would live in the lambda object, which is gone once this statement ends.
    StartRoutine([](engine::Scene* sc, std::uint64_t oid, engine::GameObject* o, Vec3 a, Vec3 b, float d) -> engine::Routine {
        float t = 0;
        // The id is looked up before the pointer is followed, so a move whose object has left the
        // scene ends without touching it.
        auto alive = [&] { return sc->FindById(oid) == o && !o->destroyed(); };
        while (t < 1) {
            if (!alive()) co_return;
            t = d > 0 ? std::min(1.0f, t + engine::Time::deltaTime() / d) : 1.0f;
            o->transform().SetLocalPosition(a + (b - a) * MoveEase(t));
            co_yield 0;
        }
        // Sets the exact target one step after the last eased position, which removes any rounding
        // left by the interpolation.
        if (alive()) o->transform().SetLocalPosition(b);
    }(scene, id, object, from, target, duration));
}

void CelebrationPopup::ScaleObject(engine::GameObject* object, float duration, const Vec3& target) {
    if (!object) return;
    engine::Scene* scene = &object->scene();
    const std::uint64_t id = object->id();
    const Vec3 from = object->transform().localScale();
    StartRoutine([](engine::Scene* sc, std::uint64_t oid, engine::GameObject* o, Vec3 a, Vec3 b, float d) -> engine::Routine {
        float t = 0;
        while (t < 1) {
            if (sc->FindById(oid) != o || o->destroyed()) co_return;
            // A duration of 0 or less reaches the end in a single step and avoids the division.
            t = d > 0 ? std::min(1.0f, t + engine::Time::deltaTime() / d) : 1.0f;
            o->transform().SetLocalScale(a + (b - a) * ScaleEase(t));
            co_yield 0;
        }
    }(scene, id, object, from, target, duration));
}

void CelebrationPopup::RotateObject(engine::GameObject* object, float duration, const Vec3& angles) {
    if (!object) return;
    engine::Scene* scene = &object->scene();
    const std::uint64_t id = object->id();
    const engine::Quat start = object->transform().localRotation();
    StartRoutine([](engine::Scene* sc, std::uint64_t oid, engine::GameObject* o, engine::Quat q, Vec3 turn, float d) -> engine::Routine {
        float t = 0;
        while (t < 1) {
            if (sc->FindById(oid) != o || o->destroyed()) co_return;
            t = d > 0 ? std::min(1.0f, t + engine::Time::deltaTime() / d) : 1.0f;
            // From the start each frame, about the world axes, by the eased share of the whole turn.
            o->transform().SetLocalRotation(q);
            // Without the reset to the start rotation, each frame's share would be added on top of
            // the one before.
            o->transform().Rotate(turn * RotateEase(t), true);
            co_yield 0;
        }
    }(scene, id, object, start, angles, duration));
}

void CelebrationPopup::AnimateScreenFlash(engine::UIWidget* sprite) {
    if (!sprite) return;
    sprite->SetColor(EFFECT_INITIAL_COLOR);
    AnimateEffectColor(sprite, EFFECT_INITIAL_COLOR, {1, 1, 1, 1}, 0, true);
    // Relies on the instant call above having just set white: the sprite's current colour is the
    // start, and it fades back in about a tenth of a second.
    AnimateEffectColor(sprite, sprite->color(), EFFECT_INITIAL_COLOR, 10, false);
}

engine::Routine CelebrationPopup::CountUpCoins(int amount, CelebrationPopupLabelTemplate* label) {
    PlayerInfo& profile = PlayerInfo::Instance();
    // The coins are booked before the first wait, so a count that is stopped midway loses its
    // display but not the reward.
    profile.SetAmountOfCoins(profile.amountOfCoins() + amount);
    // The time grows with the amount: 20000 coins take 1.5 + 2.5 * 0.2 = 2 seconds, and 100000 or
    // more take 4.
    const float countTime = std::clamp(1.5f + (4 - 1.5f) * static_cast<float>(amount) / 100000.0f, 1.5f, 4.0f);
    co_await engine::WaitSeconds{0.5f};
    float progress = 0;
    while (progress < 1) {
        progress = std::min(1.0f, progress + engine::Time::deltaTime() / countTime);
        // Smooth step: at progress 0.25 it gives about 0.156, so 1000 coins show as 156. At
        // progress 1 it is exactly 1.
        const float s = progress * progress * (3 - 2 * progress);
        if (label) label->UpdateCoins(static_cast<int>(std::nearbyint(s * static_cast<float>(amount))));
        co_yield 0;
    }
    // Reached only when the count has run to its end, unlike the booking above.
    TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, amount);
}

engine::Routine CelebrationPopup::BoxIdleAnim(engine::GameObject* prize) {
    engine::Transform* parent = prize ? prize->transform().parent() : nullptr;
    if (!parent) co_return;
    const Vec3 base = parent->localPosition();
    // Clears an earlier stop request. CharacterIdleAnim waits on the same flag, so setting it ends
    // both.
    stopIdleAnim = false;
    // A random start within the swing keeps several boxes from bobbing in step. The height swings
    // 10 units either way, once in about 3.14 seconds.
    float clock = engine::Random::RangeFloat(0, 6);
    while (!stopIdleAnim) {
        clock += engine::Time::deltaTime();
        parent->SetLocalPosition({base.x, base.y + 10 * std::sin(2 * clock), base.z});
        co_yield 0;
    }
    for (;;) {
        Vec3 p = parent->localPosition();
        const float step = 20 * engine::Time::deltaTime();
        // Returns to the base height at 20 units per second, at most half a second from the full
        // swing. The max and min stop it from overshooting the base on a long frame.
        p.y = p.y > base.y ? std::max(base.y, p.y - step) : std::min(base.y, p.y + step);
        parent->SetLocalPosition(p);
        if (std::abs(p.y - base.y) < 1e-4f) break;
        co_yield 0;
    }
    co_yield 0;
}

// Moves nothing itself and just stays running until the flag is set. It does not clear the flag,
// so it ends at once when a stop is already requested.
engine::Routine CelebrationPopup::CharacterIdleAnim() {
    while (!stopIdleAnim) co_yield 0;
}

void CelebrationPopup::AnimateStripes() {
    for (engine::UIWidget* s : stripes)
        if (s && !s->destroyed()) gameObject().scene().Destroy(s->gameObject());
    stripes.clear();
    // The running routine holds pointers to the stripes just destroyed, so it has to stop before
    // its next step.
    if (stripesRoutine_) StopRoutine(stripesRoutine_);
    // Without a panel the call has still cleared the old stripes and their routine.
    if (!stripePanel) return;
    struct Stripe {
        engine::UITexture* widget;
        float speed;
        Vec3 baseScale;
    };
    // Speed decides the whole look, so faster stripes are brighter and larger: 1000 gives k = 0.5,
    // alpha 0.6 and scale 0.75. The scale is worked out from the base scale, so repeated resets do
    // not shrink a stripe further.
    auto reset = [](Stripe& s, bool newX, float y) {
        s.speed = static_cast<float>(engine::Random::RangeInt(600, 2000));
        const float k = s.speed / 2000.0f;
        Vec4 c = s.widget->color();
        c.a = 0.3f + (0.9f - 0.3f) * k;
        s.widget->SetColor(c);
        const float scale = 0.5f + 0.5f * k;
        s.widget->transform().SetLocalScale({s.baseScale.x * scale, s.baseScale.y * scale, 1});
        Vec3 p = s.widget->transform().localPosition();
        if (newX) p.x = engine::Random::RangeFloat(-150, 150);
        p.y = y;
        s.widget->transform().SetLocalPosition(p);
    };
    std::vector<Stripe> all;
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& o = gameObject().scene().CreateObject("Stripe" + std::to_string(i), &stripePanel->transform());
        o.SetLayer(stripePanel->layer());
        auto& tex = o.AddComponent<engine::UITexture>();
        tex.SetMainTexture(StripeTexture(itemHuntStripe));
        tex.MakePixelPerfect();
        tex.SetColor({233 / 255.0f, 132 / 255.0f, 196 / 255.0f, 1});
        stripes.push_back(&tex);
        Stripe s{&tex, 0, o.transform().localScale()};
        // The first heights are spread over the full range, so the panel is filled from the start
        // instead of waiting for stripes to rise.
        reset(s, true, engine::Random::RangeFloat(-225, 700));
        all.push_back(s);
    }
    stripesRoutine_ = StartRoutine([](std::vector<Stripe> list, decltype(reset) again) -> engine::Routine {
        for (;;) {
            for (Stripe& s : list) {
                Vec3 p = s.widget->transform().localPosition();
                p.y += s.speed * engine::Time::deltaTime();
                s.widget->transform().SetLocalPosition(p);
                // A stripe past the top starts again at the bottom with a new speed and place, so
                // the same twelve widgets serve for the whole run.
                if (p.y > 700) again(s, true, -225);
            }
            co_yield 0;
        }
    }(std::move(all), reset));
}

void CelebrationPopup::InitEffect() {
    if (superBoxEffectTemplate.empty() || roundGlowTemplate.empty()) {
        engine::Log::Error("CelebrationPopup: the super box effect template is not assigned");
        return;
    }
    // The slots object is preferred as parent, then the box parent; with neither, the holder is
    // null.
    engine::Transform* holder = slots ? &slots->transform() : (boxParent ? &boxParent->transform() : nullptr);
    engine::GameObject* effect = engine::Templates::Instantiate(superBoxEffectTemplate, holder);
    if (!effect) return;
    effect->transform().SetLocalPosition(SUPERBOX_EFFECT_POSITION);
    superChestEffect = effect->GetComponent<SuperChestEffect>();
    if (!superChestEffect) {
        engine::Log::Error("CelebrationPopup: SuperChestEffect component not found on the effect");
        return;
    }
    // This comes after superChestEffect is set, since the toggle does nothing without it. The
    // clamp lets a current reward of -1 count as the first.
    if (!rewardsToUnlock.empty())
        ToggleSuperChestEffect(rewardsToUnlock[static_cast<std::size_t>(std::clamp(_currentReward, 0, _numberOfRewards - 1))]
                                   .CelebrationRewardOrigin);
}

void CelebrationPopup::ToggleSuperChestEffect(CelebrationRewardOrigin origin) {
    if (!superChestEffect) return;
    if (origin == CelebrationRewardOrigin::SuperChest) {
        superChestEffect->FastForwardEffect(3);
        superChestEffect->StartEffect();
    } else {
        superChestEffect->StopEffect();
    }
}

}  // namespace game
