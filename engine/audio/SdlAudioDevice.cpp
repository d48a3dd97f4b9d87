/*
 * Opens the output in the constructor, then lets Update keep SDL's queue filled: it measures what
 * is queued, renders the shortfall, limits it and pushes it. A `device_` of 0 is the one sign of
 * running muted, whether opening or a later queueing failed, and it sends each Update to the muted
 * device instead.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kLeadFrames = Mixer::kSampleRate / 20;  // queue this far ahead of the device
constexpr int kMaxFramesPerUpdate = Mixer::kSampleRate / 4;
constexpr int kBytesPerFrame = Mixer::kChannels * static_cast<int>(sizeof(float));
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no audio driver (") + SDL_GetError() + "); running muted");
        return;
    }
    // Set before the device is opened, so the destructor shuts the subsystem down even when no
    // device was found.
    sdlStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = 1024;
    want.callback = nullptr;  // queue mode: the main thread pushes rendered blocks
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert to the hardware's format, so the mixer's rate and
    // layout hold.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Info(std::string("Audio: no output device (") + SDL_GetError() + "); running muted");
        return;
    }
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device_, 0);
    mixer_.SetHeard(true);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Update(float deltaTime) {
    if (device_ == 0) {
        muted_.Update(deltaTime);
        return;
    }
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame);
    // At 60 updates a second 2.5 updates are 2000 frames, so the 2400 minimum wins; at 30 the lead
    // is 4000. With 1000 queued that leaves 3000 to render.
    const int lead = std::max(kLeadFrames, static_cast<int>(2.5f * deltaTime * Mixer::kSampleRate));
    const int frames = std::min(kMaxFramesPerUpdate, lead - queued);
    if (frames <= 0) return;
    buffer_.resize(static_cast<std::size_t>(frames) * Mixer::kChannels);
    mixer_.Render(buffer_.data(), frames);
    limiter_.Process(buffer_.data(), frames, Mixer::kSampleRate);
    for (float& s : buffer_) s = std::clamp(s, -1.0f, 1.0f);
    if (SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float))) != 0) {
        Log::Warning(std::string("Audio: queueing failed (") + SDL_GetError() + "); running muted");
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        // This mixer no longer produces sound, so it must leave the count behind Mixer::AnyHeard.
        mixer_.SetHeard(false);
    }
}

}  // namespace engine
