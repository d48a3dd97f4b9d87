#pragma once
#include "engine/scene/Component.h"
#include "game/presentation/AudioClipInfo.h"

namespace engine {
class Animation;
class AudioSource;
class RenderComponent;
class ParticleSystem;
}  // namespace engine

namespace game {

// The track's simple activators: objects that stay in the scene while their piece waits to be laid again
// switch something on when the piece is laid and off when it is dropped, following the activation and
// deactivation of the `TrackObject` on their own object (added when missing). Each starts switched off.

/// Plays the clip player's default clip while laid.
class AnimationActivator final : public engine::Component {
public:
    /// The object's own clip player when not set.
    engine::Animation* anim = nullptr;
    void Awake() override;
};

/// Plays the object's particle system while laid.
class ParticleActivator final : public engine::Component {
public:
    void Awake() override;

private:
    engine::ParticleSystem* particles_ = nullptr;
};

/// Plays a looping 3D sound while laid; without a sound to play it has no source and does nothing.
class SoundActivator final : public engine::Component {
public:
    engine::AudioSource* source = nullptr;
    /// The sound; its volume and pitch are drawn once, at creation.
    AudioClipInfo clipInfo;
    void Awake() override;
};

/// Shows the object's renderer only while laid.
class RendererActivator final : public engine::Component {
public:
    void Awake() override;

private:
    engine::RenderComponent* renderer_ = nullptr;
};

}  // namespace game
