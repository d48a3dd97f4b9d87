#pragma once

namespace game {

/// A long-running sound (music, jingle or power-up loop) that the sound manager starts and stops.
class SoundLoop {
public:
    virtual ~SoundLoop() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace game
