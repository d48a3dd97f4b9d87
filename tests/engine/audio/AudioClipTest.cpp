/*
 * Checks how clips come to be: read from WAV bytes, synthesized from recipes, rendered from songs,
 * and kept by name in the library. The WAV tests build their files in memory, so each header field
 * is under the test's control. The synth tests mostly compare two ways to the same samples, eager
 * against deferred or shared against separate, and ask for exact equality, so rendering has to be
 * repeatable. The library is one static store, so the tests that use it clear it before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SynthSong.h"
#include "engine/io/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AudioClip;
using engine::SynthRecipe;

// RIFF numbers are stored low byte first whatever the host's order, so the bytes are shifted out
// one by one: 8000 (0x1F40) becomes 40 1F 00 00.
void PutU32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

// A WAV image with an odd-sized extra chunk before "fmt " to check chunk skipping and padding.
std::string Wav(std::uint16_t format, int channels, int rate, int bits, const std::string& samples,
                bool extensible = false) {
    std::string fmt;
    // An extensible header carries the marker 0xFFFE here, and the real format moves into the
    // extension written below.
    PutU16(fmt, extensible ? 0xFFFE : format);
    PutU16(fmt, static_cast<std::uint16_t>(channels));
    PutU32(fmt, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
    PutU32(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8));
    PutU16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
    PutU16(fmt, static_cast<std::uint16_t>(bits));
    if (extensible) {
        // The extension's size leaves out this field itself: 2 bytes of valid bits, 4 of channel
        // mask, 2 of format and 14 more make 22.
        PutU16(fmt, 22);
        PutU16(fmt, static_cast<std::uint16_t>(bits));
        PutU32(fmt, 0);
        PutU16(fmt, format);
        fmt.append(14, '\0');
    }
    std::string body = "WAVE";
    body += "LIST";
    // The size says 3 though 4 bytes follow, since a pad byte is not counted. A reader that does
    // not round up to even would look for "fmt " one byte too early.
    PutU32(body, 3);
    body += "abc";
    body.push_back('\0');
    body += "fmt ";
    PutU32(body, static_cast<std::uint32_t>(fmt.size()));
    body += fmt;
    body += "data";
    PutU32(body, static_cast<std::uint32_t>(samples.size()));
    body += samples;
    std::string out = "RIFF";
    // The RIFF size counts from "WAVE" on, without the 8 bytes of tag and size before it.
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

TEST(AudioClipWav, Reads16BitStereoAnd8BitMono) {
    std::string pcm16;
    for (std::int16_t v : {std::int16_t(0), std::int16_t(16384), std::int16_t(-32768), std::int16_t(32767)})
        PutU16(pcm16, static_cast<std::uint16_t>(v));
    // Four values in two channels are two samples per channel. Dividing by 32768 takes 16384 to
    // 0.5 and -32768 to exactly -1, so the largest positive value stays just below 1.
    auto stereo = AudioClip::FromWav("s", Wav(1, 2, 22050, 16, pcm16));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->frequency(), 22050);
    EXPECT_EQ(stereo->samples(), 2);
    EXPECT_EQ(stereo->data(), (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}));

    // 8-bit samples are unsigned around 128: 0x80 is silence, 0xFF is 127/128 and 0x00 is -1. The
    // length 3 must be given, or the string would end before its zero byte. This case also takes
    // the extensible header.
    auto mono = AudioClip::FromWav("m", Wav(1, 1, 8000, 8, std::string("\x80\xFF\x00", 3), true));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->samples(), 3);
    EXPECT_FLOAT_EQ(mono->length(), 3.0f / 8000.0f);
    EXPECT_EQ(mono->data(), (std::vector<float>{0.0f, 127.0f / 128.0f, -1.0f}));
}

TEST(AudioClipWav, RejectsWhatItCannotPlay) {
    const std::string two(4, '\0');
    std::string truncated = Wav(1, 1, 8000, 16, two);
    // The data chunk still announces 4 bytes, but only 1 of them is left.
    truncated.resize(truncated.size() - 3);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The sample bytes of the format cases make up whole frames, such as 12 bytes for one frame of
    // six 16-bit channels, so the format alone is the reason to refuse them.
    const Case cases[] = {
        {"not RIFF", "RIFX" + Wav(1, 1, 8000, 16, two).substr(4)},
        {"empty", ""},
        {"float samples", Wav(3, 1, 8000, 32, two)},
        {"24-bit", Wav(1, 1, 8000, 24, std::string(6, '\0'))},
        {"six channels", Wav(1, 6, 8000, 16, std::string(12, '\0'))},
        {"truncated data", truncated},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the one expected error belongs to this case and not
        // to an earlier one.
        tests::LogCapture log;
        EXPECT_EQ(AudioClip::FromWav("bad", c.bytes), nullptr) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.what;
    }
}

TEST(AudioClipWav, LoadsAFileNamedAfterIt) {
    tests::TempDir dir;
    std::string pcm;
    PutU16(pcm, 100);
    ASSERT_TRUE(engine::Files::WriteAll(dir / "coin.wav", Wav(1, 1, 44100, 16, pcm)));
    auto clip = AudioClip::LoadWav(dir / "coin.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "coin");
    // Capturing starts only after the good load, so the error found must come from the missing
    // file.
    tests::LogCapture log;
    EXPECT_EQ(AudioClip::LoadWav(dir / "missing.wav"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "missing"));
}

// Largest absolute sample, 0 for a clip without samples.
float Peak(const AudioClip& c) {
    float p = 0;
    for (float s : c.data()) p = std::max(p, std::fabs(s));
    return p;
}

TEST(AudioClipSynth, RecipesGiveClipsOfTheirLengthAndLevel) {
    struct Case {
        const char* name;
        SynthRecipe recipe;
    };
    const Case cases[] = {
        {"blip", SynthRecipe::Blip()},
        {"chime", SynthRecipe::Chime()},
        {"crash", SynthRecipe::NoiseBurst()},
        {"jump", SynthRecipe::Sweep(300, 900, 0.25f)},
        {"whoosh", SynthRecipe::Sweep(6000, 500, 0.5f, engine::Waveform::Noise)},
        {"pad", SynthRecipe::Chord(220, {0, 4, 7}, 2.0f)},
        {"tune", SynthRecipe::Arpeggio(220, {0, 4, 7, 12}, 0.125f)},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::Synthesize(c.name, c.recipe);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 48000);
        // The length may be off by 1e-4 s, just under 5 samples at 48000 Hz, which leaves room for
        // rounding to whole samples.
        EXPECT_NEAR(clip->length(), c.recipe.duration, 1e-4f) << c.name;
        EXPECT_NEAR(Peak(*clip), c.recipe.volume, 1e-5f) << c.name;
        // Exact equality holds for the noise recipes too, so their noise has to come out the same
        // on each render.
        EXPECT_EQ(clip->data(), AudioClip::Synthesize(c.name, c.recipe)->data()) << c.name << " not repeatable";
        // A looping clip goes on at its first sample, so its last one need not be near zero; the
        // next test checks that seam instead.
        if (!c.recipe.loop) {
            EXPECT_LT(std::fabs(clip->data().back()), 0.01f) << c.name << " ends with a click";
        }
    }
}

// The seam counts as smooth when the jump from the last sample back to the first is no larger than
// the largest step between neighbours inside the clip, with 1% to spare.
TEST(AudioClipSynth, LoopRecipesJoinWithoutAClick) {
    for (const SynthRecipe& r :
         {SynthRecipe::Chord(233, {0, 3, 7}, 1.0f), SynthRecipe::Arpeggio(196, {0, 5, 9}, 0.1f)}) {
        auto clip = AudioClip::Synthesize("loop", r);
        const auto& d = clip->data();
        float largestStep = 0;
        for (std::size_t i = 1; i < d.size(); ++i) largestStep = std::max(largestStep, std::fabs(d[i] - d[i - 1]));
        EXPECT_LE(std::fabs(d.front() - d.back()), largestStep * 1.01f);
    }
}

// A deferred clip knows its length at once and renders the very samples of the eager one on first use.
TEST(AudioClipSynth, DeferredClipsRenderTheSameSamplesOnFirstUse) {
    engine::SynthSong song;
    song.bpm = 150;
    song.beats = 4;
    engine::SynthTrack track;
    // A note is start beat, length in beats, pitch and an optional velocity. The last one runs
    // from beat 3.5 to 4.5, past the song's 4 beats, so the deferred render has a wrapped tail to
    // get right as well.
    ASSERT_TRUE(engine::ParseNotes("0:1:0 1.5:2:7:0.5 3.5:1:12", track.notes));
    song.tracks.push_back(track);
    song.loop = true;
    struct Case {
        const char* name;
        engine::AudioClipPtr later, now;
    };
    const Case cases[] = {
        {"noise", AudioClip::SynthesizeLater("noise", SynthRecipe::NoiseBurst()), AudioClip::Synthesize("noise", SynthRecipe::NoiseBurst())},
        {"tune", AudioClip::SynthesizeLater("tune", SynthRecipe::Arpeggio(220, {0, 4, 7, 12}, 0.125f)),
         AudioClip::Synthesize("tune", SynthRecipe::Arpeggio(220, {0, 4, 7, 12}, 0.125f))},
        {"song", song.RenderLater("song"), song.Render("song")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.later && c.now) << c.name;
        // This has to be asked before data(), because reading the samples is what renders them.
        EXPECT_FALSE(c.later->rendered()) << c.name;
        EXPECT_EQ(c.later->samples(), c.now->samples()) << c.name;
        EXPECT_EQ(c.later->frequency(), c.now->frequency()) << c.name;
        EXPECT_EQ(c.later->name(), c.name);
        EXPECT_EQ(c.later->data(), c.now->data()) << c.name;
        EXPECT_TRUE(c.later->rendered()) << c.name;
    }
    tests::LogCapture log;
    // With no beats there is nothing to render, and the deferred path must refuse at once with one
    // error, not hand out a clip that fails later.
    song.beats = 0;
    EXPECT_EQ(song.RenderLater("empty"), nullptr) << "a song of no length, as when rendered at once";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// A song puts each note on the beat grid at its voice's pitch; a looping song's last note goes on at the
// start, so the clip joins without a gap.
TEST(SynthSongTest, NotesLandOnTheBeatGridAndALoopWrapsTheLastNote) {
    engine::SynthSong song;
    song.bpm = 120;  // half a second a beat
    song.beats = 4;
    song.peak = 0.5f;
    engine::SynthTrack track;
    track.voice.waveform = engine::Waveform::Square;
    track.voice.frequency = track.voice.endFrequency = 1000;
    // Without attack and release the square wave has its full level from its first sample to its
    // last, so single samples can be compared with exact levels. The loop flag is left at its
    // default, which the wrap checked below needs to be on.
    track.voice.attack = track.voice.release = 0;
    ASSERT_TRUE(engine::ParseNotes("1:1:0 3.5:1:12:0.5", track.notes));
    song.tracks.push_back(track);
    const engine::AudioClipPtr clip = song.Render("song");
    ASSERT_NE(clip, nullptr);
    // 4 beats of half a second at 48000 Hz.
    EXPECT_EQ(clip->samples(), 96000);
    const auto& d = clip->data();
    // One beat is 24000 samples. The first note fills 24000 to 48000; the second starts at 84000
    // and would end at 108000, so its last 12000 samples land on 0 to 11999. Index 12000 is thus
    // the first silent one, and 6000 lies inside the wrapped part.
    EXPECT_EQ(d[12000], 0.0f) << "silent before beat 1";
    EXPECT_FLOAT_EQ(std::fabs(d[24000 + 10]), 0.5f) << "the first note at beat 1, at the song's peak";
    EXPECT_FLOAT_EQ(std::fabs(d[6000]), 0.25f) << "the second note, half as loud, wraps to the start";
    std::vector<engine::SynthNote> notes;
    std::string bad;
    // In order: two notes with too few fields, a length of zero, a negative start, a start that is
    // no number, and one field too many. The text refused is handed back through the last
    // argument.
    for (const char* text : {"1", "1:2", "1:0:3", "-1:1:0", "a:1:0", "1:1:0:1:9"}) {
        notes.clear();
        EXPECT_FALSE(engine::ParseNotes(text, notes, &bad)) << text;
        EXPECT_EQ(bad, text);
    }
    // The defaults give 16 beats of 24000 samples, 384000 in all.
    EXPECT_EQ(engine::SynthSong{}.Render("x")->samples(), 0 + 16 * 24000) << "a song without tracks is silence";
}

// A note a track plays again at the same pitch and length is rendered once and only scaled by its
// velocity: the song sounds exactly as with every note on a track of its own.
TEST(SynthSongTest, RepeatedNotesSoundAsIfEachWereRenderedOnItsOwn) {
    engine::SynthTrack bell, drum;
    bell.voice = SynthRecipe::Chime(440, 1);
    bell.gain = 0.8f;
    // The same pitch at two lengths, two pitches at one length, repeats at other loudnesses, one past the end.
    ASSERT_TRUE(engine::ParseNotes("0:1:0 1:1:0:0.5 2:2:0 3:1:7 4:1:0:0.3 5:1:7 6:2.5:0 7.5:1:-12", bell.notes));
    drum.voice = SynthRecipe::NoiseBurst(0.1f, 2000);
    ASSERT_TRUE(engine::ParseNotes("0:0.5:0 2:0.5:0:0.4 4:0.5:0 6:0.25:0", drum.notes));
    // Two bell notes end at beat 8.5 of 8, so looping and not looping treat their tails
    // differently, and both ways must agree.
    for (const bool loop : {true, false}) {
        engine::SynthSong shared, apart;
        for (engine::SynthSong* s : {&shared, &apart}) {
            s->bpm = 240;
            s->beats = 8;
            s->peak = 0.6f;
            s->loop = loop;
        }
        shared.tracks = {bell, drum};
        for (const engine::SynthTrack& track : shared.tracks)
            for (const engine::SynthNote& note : track.notes) {
                // The copy keeps the track's voice and gain and only swaps its notes, which gives
                // 12 tracks of one note each. They are added in the order of the shared song's
                // tracks and notes, as float sums depend on order and the comparison is exact.
                engine::SynthTrack alone = track;
                alone.notes = {note};
                apart.tracks.push_back(alone);
            }
        EXPECT_EQ(shared.Render("song")->data(), apart.Render("song")->data()) << loop;
    }
}

TEST(ClipLibraryTest, RegistersAndLooksUpByName) {
    engine::ClipLibrary::Clear();
    auto coin = engine::ClipLibrary::Register("coin", SynthRecipe::Chime());
    EXPECT_EQ(engine::ClipLibrary::Get("coin"), coin);
    engine::ClipLibrary::Register(AudioClip::Create("coin", 1, 48000, {0.5f}));  // same name: replaced
    EXPECT_EQ(engine::ClipLibrary::Get("coin")->samples(), 1);
    EXPECT_TRUE(engine::ClipLibrary::Contains("coin"));

    // The capture starts after the lookups that succeed, so the warning comes from the name that
    // was never registered.
    tests::LogCapture log;
    EXPECT_EQ(engine::ClipLibrary::Get("jump"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "jump"));
    engine::ClipLibrary::Clear();
    EXPECT_FALSE(engine::ClipLibrary::Contains("coin"));
}

}  // namespace

// AudioClip and SynthRecipe still resolve out here, because the using declarations of an unnamed
// namespace are visible in the scope around it.
TEST(ClipLibraryTest, SynthesizedClipsRenderLaterToTheSameSamples) {
    engine::ClipLibrary::Clear();
    auto chime = engine::ClipLibrary::Register("chime", SynthRecipe::Chime());
    const auto now = AudioClip::Synthesize("chime", SynthRecipe::Chime());
    ASSERT_TRUE(chime && now);
    EXPECT_FALSE(chime->rendered()) << "registering does not pay for the samples";
    EXPECT_EQ(chime->samples(), now->samples()) << "the length is known at once";
    // RenderSome answers whether nothing is left to render, not whether it rendered something. A
    // budget of 0 therefore gives false while the chime waits and true once it is done.
    EXPECT_FALSE(engine::ClipLibrary::RenderSome(0)) << "no budget: nothing rendered, some left";
    EXPECT_FALSE(chime->rendered());
    EXPECT_TRUE(engine::ClipLibrary::RenderSome(1e9));
    EXPECT_TRUE(chime->rendered());
    EXPECT_EQ(chime->data(), now->data());
    EXPECT_TRUE(engine::ClipLibrary::RenderSome(0)) << "nothing left";
    engine::ClipLibrary::Clear();
}
