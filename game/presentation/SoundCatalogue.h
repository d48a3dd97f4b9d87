#pragma once
#include <string>
#include <string_view>

#include "game/presentation/AudioClipInfo.h"

namespace game {

/// The game's sounds as content: the text asset "Audio/Sounds" describes every clip as a synthesis
/// recipe (one-shots, loops and jingles) or a song on a beat grid (the music), with the volume and pitch
/// bounds its plays draw from. `Load` renders them once per process into the clip library, where the
/// sound manager and the loop players find them by name.
///
/// Format: a JSON object with the member "sounds", an object of entries by clip name. An entry holds the
/// recipe members "wave" (Sine, Square, Triangle, Saw or Noise), "from" and "to" (Hz), "seconds",
/// "attack", "decay", "release", "peak" (the clip's peak level), "notes" (semitones), "arpeggio", "loop",
/// "lowPass" (Hz) and "seed", or "song": {"bpm", "beats", "peak", "loop", "tracks": [{"voice": a recipe,
/// "gain", "notes": "beat:beats:semitone[:velocity] ..."}]}; and, for the plays, "volume" and "pitch" as
/// [min, max].
class SoundCatalogue {
public:
    static std::string_view path() { return "Audio/Sounds"; }

    /// Reads the catalogue and puts its clips into the clip library, once per process (the clips are
    /// kept, and registered again if the library was cleared); each clip's samples are rendered on its first
    /// use or by `RenderSome`. False, logged, when the asset is missing
    /// or malformed; the entries read before a bad one stay.
    static bool Load();
    /// The same from a catalogue text (the one place it is parsed); makes every entry again.
    static bool LoadFromText(std::string_view text);
    /// A sound to configure a component with: the clip of that name and its play bounds. A name the
    /// catalogue lacks gives a description without clip, which plays nothing (logged once per name).
    static AudioClipInfo Info(std::string_view name);
    /// Renders the samples of catalogue sounds not yet rendered (each is also rendered on first play),
    /// stopping once `budgetSeconds` of wall time are spent; true when every sound is rendered.
    static bool RenderSome(double budgetSeconds);
    static bool Has(std::string_view name);
    /// Forgets what was loaded (tests).
    static void Clear();
};

}  // namespace game
