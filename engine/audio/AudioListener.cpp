/*
 * Listeners join a shared registry on construction and leave it on destruction, so `Active` scans
 * live objects only and answers the earliest-made one that is active and enabled.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {

float AudioListener::volume = 1.0f;

std::vector<AudioListener*>& AudioListener::Registry() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

AudioListener::AudioListener() { Registry().push_back(this); }

AudioListener::~AudioListener() { std::erase(Registry(), this); }

AudioListener* AudioListener::Active() {
    for (AudioListener* l : Registry())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
