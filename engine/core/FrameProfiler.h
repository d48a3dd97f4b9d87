#pragma once
#include <array>
#include <chrono>
#include <cstdint>

namespace engine {

/// Where a frame's time goes, by engine system: off unless a benchmark turns it on, and then a clock read
/// at each boundary. Sections may nest (the render space's bounds update is part of visibility).
class FrameProfiler {
public:
    enum Section : std::uint8_t {
        Input,           // window events, clock, input, pointer presses on colliders
        Scripts,         // starts and updates
        Routines,
        Physics,
        Animation,
        Particles,
        LateScripts,     // late updates, deferred destroys and scene loads
        Audio,           // mixing and synthesis
        Visibility,      // culling, drawing (none headless)
        MovedBounds,     // part of visibility: world bounds of the renderers whose transforms moved
        EndOfFrame,
        Saves,           // part of whichever section made them: the profile, achievements and settings saved
        kCount
    };
    static constexpr std::array<const char*, kCount> kNames = {
        "input", "scripts", "routines", "physics", "animation", "particles", "late_scripts",
        "audio", "visibility", "moved_bounds", "end_of_frame", "saves"};

    static void Enable(bool on) { enabled_ = on; }
    static bool enabled() { return enabled_; }
    static void Reset() { seconds_ = {}; }
    static double seconds(Section s) { return seconds_[s]; }

    /// Adds the time from its creation to its end to the section (nothing while disabled). Within a scope
    /// of the same section it adds nothing: the outer one counts that time already.
    class Scope {
    public:
        explicit Scope(Section s) : section_(s) {
            if (enabled_ && !open_[s]) {
                open_[s] = true;
                start_ = std::chrono::steady_clock::now();
            }
        }
        ~Scope() {
            if (start_.time_since_epoch().count() == 0) return;
            open_[section_] = false;
            if (enabled_)
                seconds_[section_] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Section section_;
        std::chrono::steady_clock::time_point start_{};
    };

private:
    inline static bool enabled_ = false;
    inline static std::array<double, kCount> seconds_{};
    inline static std::array<bool, kCount> open_{};
};

}  // namespace engine
