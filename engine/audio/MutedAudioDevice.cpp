#include "engine/audio/MutedAudioDevice.h"

#include <algorithm>

namespace engine {
namespace {
// A longer stall is not caught up, as with a real device.
constexpr int kMaxFramesPerUpdate = Mixer::kSampleRate / 4;
}  // namespace

void MutedAudioDevice::Update(float deltaTime) {
    carry_ += std::max(0.0f, deltaTime) * static_cast<double>(Mixer::kSampleRate);
    const int frames = static_cast<int>(std::min<double>(carry_, kMaxFramesPerUpdate));
    carry_ = std::min(carry_ - frames, 1.0);
    if (!capture_) {
        mixer_.Advance(frames);
        return;
    }
    const std::size_t at = capture_->size();
    capture_->resize(at + static_cast<std::size_t>(frames) * Mixer::kChannels);
    mixer_.Render(capture_->data() + at, frames);
    limiter_.Process(capture_->data() + at, frames, Mixer::kSampleRate);
}

}  // namespace engine
