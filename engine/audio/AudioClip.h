#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SynthRecipe.h"

namespace engine {

class AudioClip;
/// Clips are immutable once made and shared by every source that plays them.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound in memory: interleaved float samples in [-1, 1] with 1 or 2 channels at its own sample rate.
/// Clips come from WAV data or are synthesized from a `SynthRecipe`.
class AudioClip {
public:
    /// `data` holds `frames × channels` interleaved samples; channels must be 1 or 2, frequency above 0.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    /// Sample rate in Hz.
    int frequency() const { return frequency_; }
    /// Length in sample frames (one frame holds a sample per channel).
    int samples() const { return frames_; }
    /// Length in seconds.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    /// The samples; a deferred clip renders them here on first use.
    const std::vector<float>& data() const {
        if (render_) Render();
        return data_;
    }
    /// The samples are in memory (always, except for a deferred clip not yet used).
    bool rendered() const { return !render_; }
    /// Renders a deferred clip's samples now; nothing for one already rendered.
    void Render() const;

    /// A clip from samples; none (logged as an error) for a channel count other than 1 or 2, a rate of 0
    /// or less, or a sample count that is not a whole number of frames.
    static AudioClipPtr Create(std::string name, int channels, int frequency, std::vector<float> data);
    /// Parses a RIFF/WAVE file image: PCM 8-bit (unsigned) or 16-bit (signed), mono or stereo. None, with
    /// an error logged, for anything else or a truncated file.
    static AudioClipPtr FromWav(std::string name, std::string_view bytes);
    /// Loads a WAV file; the clip is named after the file name without folder and extension.
    static AudioClipPtr LoadWav(const std::string& path);
    /// Renders a recipe into a mono clip at the recipe's sample rate.
    static AudioClipPtr Synthesize(std::string name, const SynthRecipe& recipe);
    /// The samples `Synthesize` gives the clip, without making one.
    static std::vector<float> SynthesizeSamples(const SynthRecipe& recipe);
    /// The same clip, its samples rendered on first use (or by `Render`): a start-up need not pay for
    /// every sound at once. Its length is known at once.
    static AudioClipPtr SynthesizeLater(std::string name, const SynthRecipe& recipe);
    /// A mono clip of `frames` sample frames that `render` produces (exactly that many) on first use.
    static AudioClipPtr Deferred(std::string name, int frequency, int frames, std::function<std::vector<float>()> render);

private:
    std::string name_;
    int channels_;
    int frequency_;
    int frames_;
    // The samples of a deferred clip are filled once, on the main thread, then never change.
    mutable std::vector<float> data_;
    mutable std::function<std::vector<float>()> render_;
};

}  // namespace engine
