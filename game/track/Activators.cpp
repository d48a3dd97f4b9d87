/*
 * Ties one effect per component to the laying and dropping of a track piece. `Awake` looks for the
 * target on the object, puts it in its off state and then adds two handlers to the object's
 * `TrackObject`, one that switches the effect on and one that switches it off. The handlers
 * capture `this` and test the pointer at each call, so an object without the target still
 * subscribes but nothing happens.
 */
#include "game/track/Activators.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "game/track/TrackObject.h"

namespace game {

void AnimationActivator::Awake() {
    if (!anim) anim = GetComponent<engine::Animation>();
    if (anim) {
        // The flag keeps the clip from starting by itself, and `Stop` ends one that already plays.
        anim->playAutomatically = false;
        anim->Stop();
    }
    TrackObject& hooks = TrackObject::On(gameObject());
    hooks.OnActivate.AddForever([this] {
        if (anim) anim->Play();
    });
    hooks.OnDeactivate.AddForever([this] {
        if (anim) anim->Stop();
    });
}

void ParticleActivator::Awake() {
    particles_ = GetComponent<engine::ParticleSystem>();
    if (particles_) {
        particles_->playOnAwake = false;
        particles_->Stop();
    }
    TrackObject& hooks = TrackObject::On(gameObject());
    hooks.OnActivate.AddForever([this] {
        if (particles_) particles_->Play();
    });
    hooks.OnDeactivate.AddForever([this] {
        if (particles_) particles_->Stop();
    });
}

void SoundActivator::Awake() {
    // The name is checked before a source is looked up or added, so an empty or unknown name
    // leaves the object as it was.
    if (!clipInfo.Clip.empty() && engine::ClipLibrary::Contains(clipInfo.Clip)) {
        source = GetComponent<engine::AudioSource>();
        if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
        source->minDistance = 0;
        source->maxDistance = 200;
        source->playOnAwake = false;
        source->spatialBlend = 1;
        source->rolloffMode = clipInfo.Rollof;
        source->loop = true;
        source->clip = engine::ClipLibrary::Get(clipInfo.Clip);
        // Objects with the same range can differ in volume and pitch, while one object sounds the
        // same from lay to lay.
        source->volume = engine::Random::RangeFloat(clipInfo.minVolume, clipInfo.maxVolume);
        source->pitch = engine::Random::RangeFloat(clipInfo.minPitch, clipInfo.maxPitch);
        source->Stop();
    }
    TrackObject& hooks = TrackObject::On(gameObject());
    hooks.OnActivate.AddForever([this] {
        if (source) source->Play();
    });
    hooks.OnDeactivate.AddForever([this] {
        if (source) source->Stop();
    });
}

void RendererActivator::Awake() {
    renderer_ = GetComponent<engine::RenderComponent>();
    if (renderer_) renderer_->SetEnabled(false);
    TrackObject& hooks = TrackObject::On(gameObject());
    hooks.OnActivate.AddForever([this] {
        if (renderer_) renderer_->SetEnabled(true);
    });
    hooks.OnDeactivate.AddForever([this] {
        if (renderer_) renderer_->SetEnabled(false);
    });
}

}  // namespace game
