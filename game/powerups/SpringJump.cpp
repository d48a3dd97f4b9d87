/*
 * Steps the runner through one scripted leap as a coroutine. Begin lays coin rows and a prize box
 * ahead, then sets the runner's height from a curve over the distance covered, until the full
 * distance is reached or isActive goes false. EndSpring leads back to running, while the separate
 * RemovePickups routine outlives the leap and clears what was laid out. Start has to build the box
 * and its weights before a leap can show a prize. The stage menu undoes a leap on its own, without
 * EndSpring.
 */
#include "game/powerups/SpringJump.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "game/powerups/AirLanes.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/Flypack.h"
#include "game/powerups/PickupParticles.h"
#include "game/powerups/PickupTemplates.h"
#include "game/powerups/Pickups.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterRendering.h"
#include "game/profile/Utils.h"
#include "game/progression/Upgrades.h"
#include "game/run/Character.h"
#include "game/run/FollowMath.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/GameStats.h"
#include "game/run/Running.h"
#include "game/track/SpawnPool.h"
#include "game/track/Track.h"
#include "game/track/TrackObject.h"

namespace game {

SpringJump* SpringJump::instance = nullptr;

namespace {

/// How far past the planned landing the rows and the box stay.
constexpr float kClearUpDistance = 100;

// Switched off by Begin and on again by EndSpring and the menu handler. A new way out of a leap
// has to switch it on too, or the runner goes on colliding with nothing.
void SetCollisions(Character& runner, bool on) {
    if (runner.characterController) runner.characterController->SetDetectCollisions(on);
}

/// The prize of the box: shown, collectable and with its trigger on.
void ShowPrize(IPickup& p) {
    p.Activate();
    p.OnActivate();
}

}  // namespace

SpringJump* SpringJump::Instance() {
    // Covers calls made before Awake has set the pointer; a search that finds nothing is repeated
    // on the next call.
    if (!instance) instance = Utils::FindObject<SpringJump>();
    return instance;
}

void SpringJump::Awake() {
    instance = this;
    // Used only when no curve was set beforehand: 0 at both ends and 1 halfway, so with a
    // jumpHeight of 95 the runner is 95 above the road at half the distance.
    if (jumpCurve.curve.length() == 0) {
        jumpCurve.curve.AddKey(0, 0);
        jumpCurve.curve.AddKey(0.5f, 1);
        jumpCurve.curve.AddKey(1, 0);
    }
}

void SpringJump::Start() {
    if (Game* g = Game::Instance()) stageMenuConnection_ = g->OnStageMenuSequence.Add([this] { HandleOnStageMenu(); });
    if (!coinsManager) coinsManager = gameObject().scene().FindObjectOfType<SpringJumpCoinsManager>();
    // The box is built once and reused by each leap. mysteryBoxPrefab and weightList must be set
    // before this runs; weights changed later count only after another BuildWeightedList, which
    // searches the list filled just before it.
    if (mysteryBoxPrefab && !mysteryBox) {
        mysteryBox = mysteryBoxPrefab(nullptr);
        if (mysteryBox) {
            mysteryBox->transform().SetPosition({0, -200, 0});
            list.clear();
            mysteryBox->GetComponentsInChildren(list, true);
            BuildWeightedList();
            mysteryBox->SetActive(false);
        }
    }
}

void SpringJump::OnDestroy() {
    stageMenuConnection_.Reset();
    // Clears the pointer only if it is still this object's, so destroying an old one does not
    // unregister a newer one.
    if (instance == this) instance = nullptr;
}

engine::GameObject* SpringJump::BuildPrizeBox(engine::Transform* parent) {
    engine::GameObject& box = engine::Scene::Current().CreateObject("SpringJumpBox", parent);
    // The same three kinds as in PrizeWeights. A kind built here without a weight there is never
    // drawn, so each leap hides it.
    for (PropType kind : {PropType::shield, PropType::coinmagnet, PropType::doubleMultiplier})
        PickupTemplates::Build(kind, &box.transform());
    return &box;
}

std::vector<SpringJump::pickupWeight> SpringJump::PrizeWeights() {
    // The names must equal the names of the pickup objects in the box, since BuildWeightedList
    // pairs them by exact text. A name that matches nothing keeps its weight, and drawing it
    // leaves the box empty.
    return {{"ShieldPickup", PropType::shield}, {"MagnetPickup", PropType::coinmagnet},
            {"DoubleScorePickup", PropType::doubleMultiplier}};
}

void SpringJump::ShowSprings(bool show) {
    CharacterRendering* rendering = CharacterRendering::Instance();
    CharacterModel* model = rendering ? rendering->CharacterModel() : nullptr;
    if (!model) return;
    // The springs hang on one model's foot bones, so a different model gets a new set. A missing
    // bone just leaves that foot without a spring, and it is not looked for again while the model
    // stays the same.
    if (springsModel_ != model) {
        springs_.clear();
        springsModel_ = model;
        engine::Scene& scene = model->gameObject().scene();
        static const auto steel = [] {
            auto m = std::make_shared<engine::Material>("Lit", "SpringCoil");
            m->SetColor({0.80f, 0.82f, 0.86f, 1});
            return m;
        }();
        static const auto sole = [] {
            auto m = std::make_shared<engine::Material>("Lit", "SpringSole");
            m->SetColor({0.95f, 0.55f, 0.10f, 1});
            return m;
        }();
        for (const char* foot : {"FootL", "FootR"}) {
            engine::Transform* bone = model->transform().FindDeep(foot);
            if (!bone) continue;
            // A sole plate under the shoe and a coil of rings below it.
            engine::GameObject& spring = scene.CreateObject("Spring", bone);
            auto part = [&](const char* name, const std::shared_ptr<engine::Material>& look, float y, engine::Vec3 size) {
                engine::GameObject& o =
                    engine::Primitives::CreateObject(scene, engine::PrimitiveType::Cylinder, name, look, &spring.transform());
                o.transform().SetLocalPosition({0, y, 0.8f});
                o.transform().SetLocalScale(size);
            };
            part("Sole", sole, -0.9f, {4.2f, 0.35f, 5.5f});
            // Four rings 1.2 apart, at -2.0, -3.2, -4.4 and -5.6, which fill the space between the
            // sole at -0.9 and the foot plate at -7.0.
            for (int i = 0; i < 4; ++i) part("Coil", steel, -2.0f - 1.2f * static_cast<float>(i), {3.2f, 0.25f, 3.2f});
            part("Foot", sole, -7.0f, {3.8f, 0.3f, 3.8f});
            spring.SetActive(false);
            springs_.push_back(&spring);
        }
    }
    for (engine::GameObject* spring : springs_) spring->SetActive(show);
}

void SpringJump::BuildWeightedList() {
    prizes.clear();
    prizeWeights.Clear();
    // Each entry adds one prize and one weight, even when it has no pickup or no catalogue entry
    // (weight 0). Begin uses the drawn index directly on prizes, so skipping an entry in one of
    // the two would shift the prizes after it. If several pickups share a name, the first in list
    // is taken.
    for (const pickupWeight& w : weightList) {
        const auto it = Upgrades::upgrades.find(w.type);
        // A weight whose name matches no pickup is a prize of nothing.
        IPickup* prize = nullptr;
        for (IPickup* p : list)
            if (p->gameObject().name == w.pickupName) {
                prize = p;
                break;
            }
        prizes.push_back(prize);
        prizeWeights.Add(it == Upgrades::upgrades.end() ? 0 : it->second.spawnProbability);
    }
}

void SpringJump::HandleSwipe(SwipeDir swipeDir) {
    Character* runner = Character::Instance();
    Game* g = Game::Instance();
    if (!runner || !g) return;
    // The time needed to cover a fixed length of road, so a lane change takes the same distance at
    // any speed: 60 at speed 120 gives 0.5. A runner standing still gets 0 instead of a division
    // by zero.
    const float duration = g->currentSpeed > 0 ? characterChangeTrackLength / g->currentSpeed : 0.0f;
    switch (swipeDir) {
        case SwipeDir::Down:
            // The leap is ended first, so collisions are back on and the change to running has
            // been requested before the roll starts.
            EndSpring();
            runner->Roll();
            break;
        case SwipeDir::Left:
        case SwipeDir::Right:
            // A new swipe replaces the lane change under way; two steps running together would
            // both move the runner sideways.
            StopRoutine("AirLane");
            StartRoutine(airlanes::Step(*runner, swipeDir == SwipeDir::Right ? 1 : -1, duration), "AirLane");
            break;
        default: break;
    }
}

void SpringJump::Stop() {
    // Begin's loop tests this flag, so clearing it ends the leap. Stop alone does not change the
    // state or turn collisions back on; EndSpring does.
    isActive = false;
    ShowSprings(false);
    OnStop.Raise();
}

engine::Routine SpringJump::Begin() {
    Game* g = Game::Instance();
    Character* runner = Character::Instance();
    Track* track = Track::Instance();
    if (!g || !runner) co_return;
    engine::Transform& body = runner->transform();
    GameCamera* camera = GameCamera::Instance();

    isActive = true;
    ShowSprings(true);
    if (CharacterRendering* r = CharacterRendering::Instance(); r && r->CharacterModel()) r->CharacterModel()->HideBlobShadow();
    runner->inAirJump = false;
    runner->IsGrounded.SetValue(false);
    runner->verticalSpeed = 0;
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(powerType);
    if (g->Attachment()) g->Attachment()->PauseInFlypackMode();
    SetCollisions(*runner, false);
    OnStart.Raise();

    const float startY = body.position().y;
    const float startZ = runner->z;
    const float end = runner->z + jumpDistance;
    // The clear-up of an earlier leap may still be waiting and would take away this leap's coins
    // and box. Coins still out from that leap stay in the coins manager's list and go back with
    // the new ones.
    StopRoutine("RemovePickups");
    StartRoutine(RemovePickups(end), "RemovePickups");
    if (coinsManager && rows > 0)
        for (int i = std::max(startRowPosition + 1, 0); i < endRowPosition; ++i)
            coinsManager->placeRow(jumpDistance / static_cast<float>(rows) * static_cast<float>(i) + runner->z,
                                   jumpCurve.curve.Evaluate(static_cast<float>(i) / static_cast<float>(rows)) * jumpHeight);
    // The box stands in one of the three lanes.
    const int lane = engine::Random::RangeInt(0, 3);
    if (mysteryBox && track) {
        // Stands 20 past the end of the leap, well inside the 100 that RemovePickups waits, so the
        // box is still there when the runner comes down.
        const engine::Vec3 at = track->GetPosition(track->GetTrackX(lane), end + 20) +
                                engine::Vec3(0, jumpCurve.curve.Evaluate(1), 0);
        mysteryBox->transform().SetPosition(at);
        mysteryBox->transform().SetRotation(body.rotation());
        mysteryBox->SetActive(true);
        const std::size_t drawn = prizeWeights.Draw(engine::Random::Shared());
        // An index outside the list counts as no prize, and the loop below then hides every
        // pickup.
        IPickup* prize = drawn < prizes.size() ? prizes[drawn] : nullptr;
        for (IPickup* p : list)
            if (p == prize)
                ShowPrize(*p);
            else
                p->Deactivate();
    }

    // The running state's first step comes next frame: the frame the leap ends in still carries the
    // runner on.
    auto carryOn = [&] {
        runner->MoveForwardMixture();
        if (camera) camera->OnLateUpdate(false);
        g->UpdateMeters();
    };
    while (isActive && runner->z < end) {
        // Controls are read before the move because a swipe can run EndSpring from in here. The
        // flag is therefore tested again at once, before this frame sets a height for a leap that
        // is over.
        g->HandleControls();
        // A swipe down ends the leap at once.
        if (!isActive) {
            carryOn();
            co_return;
        }
        runner->MoveForwardMixture();
        // Progress comes from distance, not time, so a change of speed keeps the arc in line with
        // the coins. 200 into a leap of 800 is 0.25.
        const float t = jumpDistance > 0 ? (runner->z - startZ) / jumpDistance : 1.0f;
        // Above the road under the runner: the movement step leaves the height where it was set.
        float y = runner->CurrentPosition().y + jumpCurve.curve.Evaluate(t) * jumpHeight;
        // Blends from the take-off height into the arc so that the runner does not snap onto it.
        // With fadeInPosition 0.1, progress 0.05 gives the midpoint between startY and the arc.
        if (t <= fadeInPosition && fadeInPosition > 0) y = FollowMath::Lerp(startY, y, t / fadeInPosition);
        // Raised once per leap; the flag is cleared when the leap ends, ready for the next.
        if (t > hangtimePosition && !reachedHangtime) {
            OnHangtime.Raise();
            reachedHangtime = true;
        }
        // Read after the move, so this frame's sideways and forward steps are kept and only the
        // height is replaced.
        const engine::Vec3 at = body.position();
        body.SetPosition({at.x, y, at.z});
        if (camera) camera->OnLateUpdate(false);
        g->UpdateMeters();
        co_yield 0;
    }
    // Still active here means the full distance was covered. If the flag was cleared while the
    // routine was suspended, as the menu handler does, no change to running is made from here.
    if (isActive) {
        EndSpring();
        carryOn();
    }
}

void SpringJump::EndSpring() {
    Game* g = Game::Instance();
    Character* runner = Character::Instance();
    Stop();
    if (runner) SetCollisions(*runner, true);
    StopRoutine("AirLane");
    // Set before the state change so that it is in place when the running state takes over. The
    // vertical speed is set after the change, so a value written during it does not replace the
    // final jump.
    if (g && g->GetRunning()) g->GetRunning()->transitionFromPogostick = true;
    if (g) g->ChangeState(g->GetRunning());
    if (runner) runner->verticalSpeed = runner->CalculateJumpVerticalSpeed(finalJumpSpeed);
    if (g && g->Attachment()) g->Attachment()->Resume();
    reachedHangtime = false;
}

void SpringJump::ResetPickup() {
    for (IPickup* p : list) ShowPrize(*p);
}

engine::Routine SpringJump::RemovePickups(float end) {
    for (;;) {
        const Character* runner = Character::Instance();
        // Also stops waiting when there is no runner, so the coins and the box are still cleared.
        // For an end of 1000 the wait lasts until 1100.
        if (!runner || runner->z >= end + kClearUpDistance) break;
        co_yield 0;
    }
    if (coinsManager) coinsManager->ReleaseCoins();
    if (mysteryBox) {
        // Puts back the pickups that the draw had hidden; the next leap hides all but its own
        // prize again.
        ResetPickup();
        mysteryBox->SetActive(false);
    }
}

void SpringJump::HandleOnStageMenu() {
    // The clear-up is done right here, so the waiting routine is no longer needed. OnStop is not
    // raised on this path, and it runs whether or not a leap was under way.
    StopRoutine("RemovePickups");
    StopRoutine("AirLane");
    if (coinsManager) coinsManager->ReleaseCoins();
    if (mysteryBox) mysteryBox->SetActive(false);
    isActive = false;
    reachedHangtime = false;
    ShowSprings(false);
    if (Character* runner = Character::Instance()) SetCollisions(*runner, true);
}

void SpringJumpCoinsManager::Awake() { pool = PoolManager::Pools.Find("Coin"); }

void SpringJumpCoinsManager::placeRow(float z, float height) {
    const Track* track = Track::Instance();
    if (!track) return;
    for (int lane = 0; lane < 3; ++lane)
        MoveCoin(track->GetPosition(track->GetTrackX(lane), z) + engine::Vec3(0, height, 0));
}

void SpringJumpCoinsManager::MoveCoin(const engine::Vec3& position) {
    // The pool may not have been found in Awake, so it is looked up again. Without a pool, or when
    // it hands out nothing, the coin is left out and the rest of the row goes on.
    if (!pool) pool = PoolManager::Pools.Find("Coin");
    if (!pool) return;
    engine::Transform* coin = pool->GetObj();
    if (!coin) return;
    coin->SetPosition(position);
    if (const Character* runner = Character::Instance()) coin->SetRotation(runner->transform().rotation());
    if (TrackObject* o = coin->gameObject().GetComponent<TrackObject>()) o->Activate();
    // Remembered so that ReleaseCoins can hand it back; a coin missing from this list would never
    // return to the pool.
    coins.push_back(coin);
}

void SpringJumpCoinsManager::ReleaseCoins() {
    if (pool) pool->Drop(coins);
    // Emptied after the hand-back, so a second call, from the menu after the clear-up for
    // instance, returns no coin twice.
    coins.clear();
}

void SpringJumpPickup::NotifyPickup(PickupParticles* effects) {
    Game* game = Game::Instance();
    // Leaves before anything is counted or shown, so a pad touched during a flight has no effect.
    if (!canPickup || (game && game->IsInFlypackMode())) return;
    if (effects) effects->PickedupPowerUp();
    PowerupPickups::Count(PropType::springJump);
    IPickup::NotifyPickup(effects);
    if (game) game->StartSpringJump();
}

}  // namespace game
