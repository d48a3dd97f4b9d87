// Renders the sound catalogue and reports each clip's length, peak and loudness (RMS over the clip,
// in dB below full scale), so levels can be checked without a sound card; with --wav DIR it also writes
// every clip as a 16-bit WAV file to listen to elsewhere.
//
//   tool_sound_report [--content-dir C] [--wav DIR]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/io/Resources.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/QelmoJson.h"

namespace {

// Writes the low `bytes` bytes of v, lowest first, the order WAV needs whatever the host's own:
// 0x1234 in 2 bytes goes out as 34 12.
void Put(std::ofstream& f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const engine::AudioClip& clip) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    const auto channels = static_cast<std::uint32_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.frequency());
    const auto bytes = static_cast<std::uint32_t>(clip.data().size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    Put(f, 36 + bytes, 4);
    f.write("WAVEfmt ", 8);
    Put(f, 16, 4);
    Put(f, 1, 2);
    Put(f, channels, 2);
    Put(f, rate, 4);
    // Bytes per second, then bytes per sample frame: stereo at 44100 gives 176400 and 4.
    Put(f, rate * channels * 2, 4);
    Put(f, channels * 2, 2);
    Put(f, 16, 2);
    f.write("data", 4);
    Put(f, bytes, 4);
    for (float s : clip.data()) {
        // Clamping comes before scaling so that a sample beyond full scale saturates instead of
        // wrapping in 16 bits: 1.5 becomes 32767 and -1.5 becomes -32767.
        const long v = std::lround(std::fmax(-1.0f, std::fmin(1.0f, s)) * 32767.0f);
        Put(f, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
    }
    return static_cast<bool>(f);
}

// Full scale 1.0 gives 0 dB and 0.5 about -6.0; a level of 0 has no logarithm, so silence reads
// -120.
double Db(double level) { return level > 0 ? 20.0 * std::log10(level) : -120.0; }

}  // namespace

int main(int argc, char** argv) {
    std::string wavDir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value falls through to the usage text and status 2.
        if (a == "--content-dir" && i + 1 < argc) {
            engine::Resources::SetContentRoot(argv[++i]);
        } else if (a == "--wav" && i + 1 < argc) {
            wavDir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: tool_sound_report [--content-dir C] [--wav DIR]\n");
            return 2;
        }
    }
    const std::optional<std::string> text = engine::Resources::LoadText(game::SoundCatalogue::path());
    if (!text || !game::SoundCatalogue::LoadFromText(*text)) return 1;
    const std::optional<game::JsonValue> root = game::QelmoJson::Deserialize(*text);
    if (!wavDir.empty()) std::filesystem::create_directories(wavDir);
    std::printf("%-16s %8s %9s %9s\n", "clip", "seconds", "peak dB", "rms dB");
    for (const auto& [name, value] : root->Find("sounds")->AsObject()) {
        const engine::AudioClipPtr clip = engine::ClipLibrary::Get(name);
        // A name without a clip gets no row and no WAV, and doesn't change the exit status.
        if (!clip) continue;
        double peak = 0, sum = 0;
        for (float s : clip->data()) {
            peak = std::fmax(peak, std::fabs(s));
            sum += static_cast<double>(s) * s;
        }
        // Samples of all channels count alike: 0.5 and -0.5 sum to 0.5 in squares, so the RMS is
        // 0.5. An empty clip skips the division by zero.
        const double rms = clip->data().empty() ? 0 : std::sqrt(sum / static_cast<double>(clip->data().size()));
        std::printf("%-16s %8.3f %9.1f %9.1f\n", name.c_str(), clip->length(), Db(peak), Db(rms));
        // The first file that fails ends the report, after its row is printed.
        if (!wavDir.empty() && !WriteWav(wavDir + "/" + name + ".wav", *clip)) {
            std::fprintf(stderr, "cannot write %s\n", (wavDir + "/" + name + ".wav").c_str());
            return 1;
        }
    }
    return 0;
}
