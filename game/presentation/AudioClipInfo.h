#pragma once
#include <string>

#include "engine/audio/AudioSource.h"

namespace game {

/// How a sound grows quieter with distance from the listener.
using AudioRolloffMode = engine::AudioRolloffMode;

/// A sound as configured on a scene component: the clip and the bounds between which each play draws
/// its volume and pitch uniformly.
struct AudioClipInfo {
    /// Name of the clip; empty means there is nothing to play.
    std::string Clip;
    float minPitch = 0.8f;
    float maxPitch = 1.1f;
    float minVolume = 0.5f;
    float maxVolume = 0.7f;
    AudioRolloffMode Rollof = AudioRolloffMode::Linear;
};

}  // namespace game
