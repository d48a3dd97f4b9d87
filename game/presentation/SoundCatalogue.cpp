/*
 * Turns the catalogue text into named clips with their play bounds. Load fetches the asset and
 * passes it to LoadFromText, which checks each entry with Recipe or Song, registers its clip with
 * the clip library and keeps it in one process-wide State. Info, Has and RenderSome then answer
 * from that State. Clips are created without samples, which RenderSome can fill in over several
 * calls.
 */
#include "game/presentation/SoundCatalogue.h"

#include <chrono>
#include <map>
#include <set>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SynthSong.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/profile/QelmoJson.h"

namespace game {
namespace {

struct Entry {
    engine::AudioClipPtr clip;
    AudioClipInfo info;
};

struct State {
    // The transparent std::less<> lets a string_view look a name up without building a string.
    std::map<std::string, Entry, std::less<>> entries;
    std::set<std::string, std::less<>> missingLogged;
    bool loaded = false;
};

State& Catalogue() {
    static State state;
    return state;
}

// A missing member and one of the wrong type both give the fallback: "seconds" written as a string
// keeps the default duration and is not reported.
float Number(const JsonValue& o, std::string_view key, float fallback) {
    const JsonValue* v = o.Find(key);
    return v && v->IsNumber() ? static_cast<float>(v->AsDouble()) : fallback;
}

bool Flag(const JsonValue& o, std::string_view key) {
    const JsonValue* v = o.Find(key);
    return v && v->IsBool() && v->AsBool();
}

/// A [min, max] pair of numbers, or none.
bool Range(const JsonValue& o, std::string_view key, float& lo, float& hi) {
    const JsonValue* v = o.Find(key);
    // Absent bounds are fine and leave lo and hi at the caller's defaults.
    if (!v) return true;
    if (!v->IsArray() || v->AsArray().size() != 2 || !v->AsArray()[0].IsNumber() || !v->AsArray()[1].IsNumber())
        return false;
    lo = static_cast<float>(v->AsArray()[0].AsDouble());
    hi = static_cast<float>(v->AsArray()[1].AsDouble());
    // Equal bounds are allowed and fix the value: [1, 1] passes, while [1.2, 0.8] fails the entry.
    return lo <= hi;
}

bool Wave(const JsonValue& o, engine::Waveform& out) {
    const JsonValue* v = o.Find("wave");
    if (!v) return true;
    if (!v->IsString()) return false;
    static const std::pair<const char*, engine::Waveform> names[] = {{"Sine", engine::Waveform::Sine},
                                                                     {"Square", engine::Waveform::Square},
                                                                     {"Triangle", engine::Waveform::Triangle},
                                                                     {"Saw", engine::Waveform::Saw},
                                                                     {"Noise", engine::Waveform::Noise}};
    for (const auto& [name, wave] : names)
        if (v->AsString() == name) {
            out = wave;
            return true;
        }
    return false;
}

std::optional<engine::SynthRecipe> Recipe(const JsonValue& o) {
    if (!o.IsObject()) return std::nullopt;
    engine::SynthRecipe r;
    if (!Wave(o, r.waveform)) return std::nullopt;
    r.frequency = Number(o, "from", r.frequency);
    // The fallback is the frequency just read, so "from" must be read first; with "from" at 440
    // and no "to", the pitch stays at 440.
    r.endFrequency = Number(o, "to", r.frequency);
    r.duration = Number(o, "seconds", r.duration);
    r.attack = Number(o, "attack", r.attack);
    r.decay = Number(o, "decay", r.decay);
    r.release = Number(o, "release", r.release);
    r.volume = Number(o, "peak", r.volume);
    r.lowPass = Number(o, "lowPass", 0);
    r.arpeggio = Flag(o, "arpeggio");
    r.loop = Flag(o, "loop");
    // The seed passes through a float, so whole numbers stay exact up to 16777216.
    r.seed = static_cast<std::uint32_t>(Number(o, "seed", 1));
    if (const JsonValue* notes = o.Find("notes")) {
        if (!notes->IsArray()) return std::nullopt;
        // A given list replaces the recipe's default semitones; without "notes" that default
        // stays.
        r.semitones.clear();
        for (const JsonValue& n : notes->AsArray()) {
            if (!n.IsNumber()) return std::nullopt;
            r.semitones.push_back(static_cast<float>(n.AsDouble()));
        }
    }
    if (r.frequency <= 0 || r.endFrequency <= 0 || r.duration <= 0 || r.volume <= 0 || r.volume > 1)
        return std::nullopt;
    return r;
}

std::optional<engine::SynthSong> Song(const JsonValue& o) {
    if (!o.IsObject()) return std::nullopt;
    engine::SynthSong song;
    song.bpm = Number(o, "bpm", song.bpm);
    song.beats = Number(o, "beats", song.beats);
    song.peak = Number(o, "peak", song.peak);
    // A song loops unless told otherwise, whereas a recipe loops only when its flag is true.
    song.loop = !o.Find("loop") || Flag(o, "loop");
    if (song.bpm <= 0 || song.beats <= 0 || song.peak <= 0 || song.peak > 1) return std::nullopt;
    const JsonValue* tracks = o.Find("tracks");
    if (!tracks || !tracks->IsArray()) return std::nullopt;
    for (const JsonValue& t : tracks->AsArray()) {
        const JsonValue* voice = t.Find("voice");
        const JsonValue* notes = t.Find("notes");
        if (!voice || !notes || !notes->IsString()) return std::nullopt;
        // A track's voice is a full recipe, so one bad voice or note list rejects the whole song.
        std::optional<engine::SynthRecipe> r = Recipe(*voice);
        if (!r) return std::nullopt;
        engine::SynthTrack track;
        track.voice = *r;
        track.gain = Number(t, "gain", 1);
        if (!engine::ParseNotes(notes->AsString(), track.notes)) return std::nullopt;
        song.tracks.push_back(std::move(track));
    }
    return song;
}

void RegisterAll() {
    for (const auto& [name, e] : Catalogue().entries)
        if (e.clip && !engine::ClipLibrary::Contains(name)) engine::ClipLibrary::Register(e.clip);
}

}  // namespace

bool SoundCatalogue::Load() {
    State& s = Catalogue();
    if (s.loaded) {
        RegisterAll();
        return !s.entries.empty();
    }
    // Set before reading, so a missing asset is reported once and not looked for again until
    // Clear.
    s.loaded = true;
    const std::optional<std::string> text = engine::Resources::LoadText(path());
    if (!text) {
        engine::Log::Error("SoundCatalogue: no sounds ('" + std::string(path()) + "' is missing); the game is silent.");
        return false;
    }
    return LoadFromText(*text);
}

bool SoundCatalogue::LoadFromText(std::string_view text) {
    State& s = Catalogue();
    s.loaded = true;
    // The old entries go before the text is parsed, so a malformed text leaves the catalogue
    // empty, while clips registered earlier are not taken out of the library here.
    s.entries.clear();
    const std::optional<JsonValue> root = QelmoJson::Deserialize(text);
    const JsonValue* sounds = root ? root->Find("sounds") : nullptr;
    if (!sounds || !sounds->IsObject()) {
        engine::Log::Error("SoundCatalogue: the catalogue is not an object with \"sounds\".");
        return false;
    }
    for (const auto& [name, value] : sounds->AsObject()) {
        Entry e;
        e.info.Clip = name;
        bool good = value.IsObject() && Range(value, "volume", e.info.minVolume, e.info.maxVolume) &&
                    Range(value, "pitch", e.info.minPitch, e.info.maxPitch);
        if (good) {
            // A "song" takes precedence: recipe members beside it are not read.
            if (const JsonValue* song = value.Find("song")) {
                const std::optional<engine::SynthSong> parsed = Song(*song);
                if (parsed) e.clip = parsed->RenderLater(name);
                good = e.clip != nullptr;
            } else if (const std::optional<engine::SynthRecipe> r = Recipe(value)) {
                e.clip = engine::AudioClip::SynthesizeLater(name, *r);
            } else {
                good = false;
            }
        }
        // If A is good, B bad and C good, met in that order, A stays and C is not read.
        if (!good) {
            engine::Log::Error("SoundCatalogue: the sound '" + name + "' cannot be read; the catalogue stops there.");
            RegisterAll();
            return false;
        }
        // This has to come before the next line, which moves e, and its clip with it, into the
        // map.
        engine::ClipLibrary::Register(e.clip);
        s.entries.insert_or_assign(name, std::move(e));
    }
    return true;
}

AudioClipInfo SoundCatalogue::Info(std::string_view name) {
    State& s = Catalogue();
    if (auto it = s.entries.find(name); it != s.entries.end()) return it->second.info;
    if (s.missingLogged.insert(std::string(name)).second)
        engine::Log::Warning("SoundCatalogue: no sound named '" + std::string(name) + "'; it stays silent.");
    return {};
}

bool SoundCatalogue::RenderSome(double budgetSeconds) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [name, e] : Catalogue().entries) {
        if (!e.clip || e.clip->rendered()) continue;
        // The clock is read only before a clip that still needs rendering, and a started clip is
        // finished. With a budget of 0.01 and clips that take 0.006 seconds each, two are rendered
        // and the third waits for the next call. A zero budget gives true only if nothing is left
        // to render.
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= budgetSeconds) return false;
        e.clip->Render();
    }
    return true;
}

bool SoundCatalogue::Has(std::string_view name) { return Catalogue().entries.contains(name); }

void SoundCatalogue::Clear() {
    // This also resets loaded, so the next Load reads the asset again; the clip library is not
    // touched.
    Catalogue() = State{};
}

}  // namespace game
