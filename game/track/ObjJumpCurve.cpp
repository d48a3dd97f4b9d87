/*
 * Lays pooled coins along the runner's jump arc when the owning track object is activated, spreads
 * them again when the level speed changes, and hands them back to the pool on deactivation. Awake
 * finds the pool and the game and hooks both events, so it has to run before the first lay. Laying
 * and respacing both place coins through CalcJumpCurve, which turns a ratio along the jump into a
 * world point.
 */
#include "game/track/ObjJumpCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/profile/Utils.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/track/SpawnPool.h"
#include "game/track/TrackObject.h"

namespace game {

void ObjJumpCurve::Awake() {
    pool = PoolManager::Pools[poolName];
    game = gameObject().scene().FindObjectOfType<Game>(true);
    TrackObject& hooks = TrackObject::On(gameObject());
    hooks.OnActivate.AddForever([this] { OnActivate(); });
    hooks.OnDeactivate.AddForever([this] { OnDeactivate(); });
}

void ObjJumpCurve::OnDestroy() { speedChanged_.Reset(); }

float ObjJumpCurve::LevelSpeed() const { return game ? game->currentLevelSpeed : 0.0f; }

float ObjJumpCurve::JumpHeight() const {
    return character ? character->jumpHeightNormal : Character::Defaults::jumpHeightNormal;
}

float ObjJumpCurve::JumpLength(float atSpeed) const {
    if (character) return character->JumpLength(atSpeed, JumpHeight());
    // Rising to height h takes sqrt(2hg) / g and falling takes as long again, hence the factor 2.
    // With h = 20, g = 200 and speed 100, that is about 0.447 each way and a length of about 89.
    const float g = Character::Defaults::gravity;
    return 2 * atSpeed * std::sqrt(2 * JumpHeight() * g) / g;
}

float ObjJumpCurve::InvertedSpeed(float z) {
    // The slope is the derivative of 4z(1 - z), so the height is divided by the length of the
    // tangent (1, slope): 1 at z = 0.5, 0 at both ends.
    const float slope = 4 - 8 * z;
    return 4 * z * (1 - z) / std::sqrt(slope * slope + 1);
}

engine::Vec3 ObjJumpCurve::CalcJumpCurve(float ratio) const { return CalcJumpCurve(ratio, LevelSpeed()); }

engine::Vec3 ObjJumpCurve::CalcJumpCurve(float ratio, float atSpeed) const {
    const float length = JumpLength(atSpeed);
    return transform().position() + transform().forward() * (length * (ratio - curveOffset)) +
           transform().up() * (NormalizedJumpCurve(ratio) * JumpHeight());
}

void ObjJumpCurve::OnActivate() {
    if (!character) character = Character::Instance();
    if (activation >= 1) {
        engine::Log::Warning("CoinJumpCurve has been activate twice. " + Utils::GetLongName(&transform()));
        return;
    }
    ++activation;
    const float length = JumpLength(LevelSpeed());
    if (pool && length > 0 && objSpacing > 0) {
        // Room for the whole arc at once (it grows with the speed): one request, not one per doubling.
        const auto count = static_cast<std::size_t>(std::max(0.0f, length * (endRatio - beginRatio) / objSpacing)) + 1;
        objs.reserve(count);
        transform().ReserveChildren(transform().childCount() + count);
    }
    // A positive spacing also keeps this loop finite. A length of 90 with spacing 15 and ratios 0
    // to 1 lays six coins, at 0 to 75.
    if (pool && length > 0 && objSpacing > 0)
        for (float b = length * beginRatio; b < length * endRatio; b += objSpacing) {
            engine::Transform* t = pool->GetObj();
            if (!t) break;
            t->SetParent(&transform(), true);
            t->SetPosition(CalcJumpCurve(b / length));
            t->SetLocalRotation(engine::Quat(1, 0, 0, 0));
            TrackObject& o = TrackObject::On(t->gameObject());
            o.Activate();
            objs.push_back(&o);
        }
    if (game) speedChanged_ = game->OnSpeedChanged.Add([this](float s) { PositionObjs(s); });
}

void ObjJumpCurve::PositionObjs(float atSpeed) {
    const std::size_t n = objs.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Six coins get the ratios 0, 0.2 and so on up to 1; a single one would divide by zero, so
        // it takes 0.5.
        const float ratio = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
        objs[i]->transform().SetPosition(CalcJumpCurve(ratio, atSpeed));
    }
}

void ObjJumpCurve::OnDeactivate() {
    speedChanged_.Reset();
    // A dropped piece deactivates all its track objects, laid or not: the count stays at 0 or above, so
    // that the next lay is not taken for a second one.
    activation = std::max(0, activation - 1);
    for (TrackObject* o : objs) o->Deactivate();
    if (pool) pool->Put(objs);
    // Emptied so that a repeated deactivation hands nothing back twice.
    objs.clear();
}

}  // namespace game
