/*
 * Drives trains from the runner's distance to a fixed anchor, so a train's place follows from the
 * approach and not from elapsed time. Awake fits the collider, parks the train child and hooks
 * activation, which lists the train, starts its sound and enables updates; deactivation reverses
 * this. Autopilot replaces the distance rule with steps of frame time. A separate component shows
 * a piece's renderers only while it is laid.
 */
#include "game/track/MovingTrain.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/run/Character.h"
#include "game/run/Game.h"
#include "game/track/TrackObject.h"

namespace game {

std::vector<MovingTrain*> MovingTrain::activeTrains;

namespace {

/// The passing rumble: low filtered noise that loops.
engine::AudioClipPtr PassClip() {
    // Registered once under this name, so later trains share the clip instead of synthesizing it
    // again.
    constexpr const char* kName = "trainPass";
    if (engine::ClipLibrary::Contains(kName)) return engine::ClipLibrary::Get(kName);
    engine::SynthRecipe r;
    r.waveform = engine::Waveform::Noise;
    r.frequency = r.endFrequency = 420;
    r.duration = 1.5f;
    r.volume = 0.6f;
    r.loop = true;
    r.seed = 23;
    return engine::ClipLibrary::Register(kName, r);
}

}  // namespace

void MovingTrain::Awake() {
    // Pieces are built with the scene; the game may not have woken yet.
    game = engine::Scene::Current().FindObjectOfType<Game>(true);
    if (game) {
        // If the game has not woken, the runner is looked up later, on activation or in an update.
        if (game->awakeDone) Init();
        if (transform().childCount() == 0) {
            engine::Log::Error("No train child", &gameObject());
        } else {
            train = transform().GetChild(0);
            train->SetLocalPosition({0, -200, 0});
        }
        trainCollider = GetComponent<engine::BoxCollider>();
        if (trainCollider && trainType == TrainType::train) {
            const engine::Vec3 c = trainCollider->center(), s = trainCollider->size();
            if (direction == Direction::vertical) {
                // The collider stays on the anchor while the child moves. At distance d the train
                // stands d * speed beyond the anchor, so the gap to the runner is d * (speed + 1)
                // and closes that many times faster than the runner moves. Dividing length and
                // centre by the same factor makes the runner cross the still box just as it would
                // pass the moving train: a length of 120 at speed 2 becomes 40.
                trainCollider->SetSize({s.x, s.y, s.z / (speed + 1)});
                trainCollider->SetCenter({0, c.y, (trainCount * kCarriageLength + 1) / (speed + 1)});
            } else {
                // Crossing trains get a wider box instead: speed 5 makes it 1.5 times as wide. The
                // centre shifts by twice the speed, up to 8, so speed 3 gives -6 and anything from
                // 4 gives -8.
                trainCollider->SetSize({s.x * (speed * 0.1f + 1), s.y, s.z});
                trainCollider->SetCenter({-std::min(8.0f, 2 * speed), c.y, c.z});
            }
        }
        anim = GetComponentInChildren<engine::Animation>(true);
        TrackObject& hooks = TrackObject::On(gameObject());
        hooks.OnActivate.AddForever([this] { OnActivate(); });
        hooks.OnDeactivate.AddForever([this] { OnDeactivate(); });
        trainPassSource = GetComponent<engine::AudioSource>();
        if (!trainPassSource) trainPassSource = &gameObject().AddComponent<engine::AudioSource>();
        if (!trianPassClip) trianPassClip = PassClip();
        trainPassSource->minDistance = 0;
        trainPassSource->maxDistance = 200;
        trainPassSource->playOnAwake = false;
        trainPassSource->loop = true;
        trainPassSource->clip = trianPassClip;
    }
    // No updates run until the piece is laid.
    SetEnabled(false);
}

void MovingTrain::OnDestroy() {
    // A destroyed train (or an unloaded scene) must not stay in the shared list.
    std::erase(activeTrains, this);
    // The pause handler captures this train, so its connection must not outlive it.
    pauseConnection_.Reset();
}

// Safe to repeat: it does nothing once the runner is found, and tries again on the next call if
// there is none yet.
void MovingTrain::Init() {
    if (isInitialized || !game) return;
    if (Character* runner = game->character ? game->character : Character::Instance()) {
        characterController = &runner->transform();
        isInitialized = true;
    }
}

// The axis along which the approach is measured. A crossing train's approach is read along its
// sideways axis, although the child still slides along local z.
engine::Vec3 MovingTrain::Axis() const {
    switch (direction) {
        case Direction::vertical: return transform().forward();
        case Direction::acrossLTR: return transform().right();
        case Direction::acrossRTL: return -transform().right();
    }
    return transform().forward();
}

float MovingTrain::Distance() const {
    if (!characterController) return 0;
    const float d = glm::dot(transform().position() - characterController->position(), Axis());
    // Moves the zero point towards the runner: with a stop distance of 20, a train whose anchor is
    // 50 away counts as 30 away and reaches its anchor while the runner is still 20 short of it.
    return willStop ? d - stopDistance : d;
}

void MovingTrain::OnActivate() {
    // The check keeps a train activated twice in a row from being listed twice.
    if (std::find(activeTrains.begin(), activeTrains.end(), this) == activeTrains.end()) activeTrains.push_back(this);
    autoPilot = false;
    if (anim) anim->Play();
    if (game) pauseConnection_ = game->OnPauseChange.Add([this](bool pause) { HandleOnPauseChange(pause); });
    Init();
    if (train) train->SetLocalPosition({0, 0, Distance() * speed});
    if (trainPassSource && trainPassSource->isActiveAndEnabled()) {
        // Random pitch and volume keep neighbouring trains from sounding alike.
        trainPassSource->pitch = engine::Random::RangeFloat(0.8f, 1.1f);
        trainPassSource->volume = engine::Random::RangeFloat(0.1f, 0.5f);
        // A source already playing jumps to a random point before its current sample; a silent one
        // starts at zero, which also avoids drawing from an empty range.
        const int at = trainPassSource->isPlaying() ? trainPassSource->timeSamples() : 0;
        trainPassSource->SetTimeSamples(at > 0 ? engine::Random::RangeInt(0, at) : 0);
        trainPassSource->spatialBlend = 1;
        trainPassSource->rolloffMode = engine::AudioRolloffMode::Linear;
        trainPassSource->Play();
    }
    SetEnabled(true);
}

void MovingTrain::OnDeactivate() {
    // A dropped train no longer reacts to pausing; the next activation connects it again.
    pauseConnection_.Reset();
    if (trainPassSource) trainPassSource->Stop();
    std::erase(activeTrains, this);
    SetEnabled(false);
    if (train) train->SetLocalPosition({0, -100, 0});
}

void MovingTrain::Update() {
    Init();
    if (!train) return;
    if (autoPilot) {
        // The same pace as under the distance rule with the runner moving at the game's speed, so
        // the switch to autopilot does not change the train's speed.
        const float step = engine::Time::deltaTime() * (game ? game->currentSpeed : 0) * speed;
        train->SetLocalPosition(train->localPosition() - engine::Vec3(0, 0, 1) * step);
        return;
    }
    dis = Distance();
    // Only a stopping train halts at zero. Others go on to negative values: at speed 1, a distance
    // of -10 puts the train 10 behind its anchor.
    if (dis <= 0 && willStop) {
        Stop();
        return;
    }
    position = {0, 0, dis * speed};
    train->SetLocalPosition(position);
}

// The train rests where the last update left it and stays in the active list until it is
// deactivated.
void MovingTrain::Stop() {
    if (trainPassSource) trainPassSource->Stop();
    SetEnabled(false);
}

void MovingTrain::HandleOnPauseChange(bool pause) {
    if (!trainPassSource) return;
    if (pause) {
        if (trainPassSource->isPlaying()) {
            trainPassSource->Pause();
            // Remembers that the pause silenced this source, so that resuming does not start one
            // that was already quiet.
            isPaused = true;
        }
    } else if (isPaused) {
        trainPassSource->UnPause();
        isPaused = false;
    }
}

void MovingTrain::ActivateAutoPilot() {
    const Character* runner = Character::Instance();
    if (!runner) return;
    const engine::Transform& frame = runner->transform();
    const engine::Quat back = glm::inverse(frame.rotation());
    for (MovingTrain* t : activeTrains) {
        if (!t->trainCollider) continue;
        const engine::Bounds b = t->trainCollider->bounds();
        const engine::Vec3 centre = frame.InverseTransformPoint(b.center());
        // Turns the box size into the runner's frame; the absolute value is needed because
        // rotation can make components negative. After a quarter turn about the vertical, a size
        // of (10, 5, 60) becomes (60, 5, 10).
        const engine::Vec3 size = glm::abs(back * b.size());
        // Tests the near face, not the centre: a centre 220 ahead with a depth of 60 gives 190.
        // Trains behind the runner pass as well.
        if (centre.z - size.z * 0.5f < autoPilotActivationDistance) t->autoPilot = true;
    }
}

void TrainRendererActivator::Awake() {
    TrackObject& hooks = TrackObject::On(gameObject());
    hooks.OnActivate.AddForever([this] { Show(true); });
    hooks.OnDeactivate.AddForever([this] { Show(false); });
    // Gathered before the first hide below, which works on this list. Renderers added to the
    // object later are not switched.
    gameObject().GetComponentsInChildren(renderers, true);
    Show(false);
}

void TrainRendererActivator::Show(bool on) {
    for (engine::RenderComponent* r : renderers) r->SetEnabled(on);
}

}  // namespace game
