// The JSON reader on catalogue-shaped texts, side by side with nlohmann::json on the same texts.
// Run: build/<dir>/bench_json_bench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "game/profile/QelmoJson.h"

using game::JsonArray;
using game::JsonObject;
using game::JsonValue;
using game::QelmoJson;

namespace {

// Prefixes for the catalogue keys, picked by piece number modulo 4 and not by the record's random
// EnvType. Piece 5 becomes "RockPiece5", and the number keeps the keys distinct although the
// prefixes repeat.
const char* const kEnvNames[] = {"Mine", "Rock", "Forest", "Snow"};

// The piece-type catalogue: an object of piece names, each value the text of an inner record object (so
// the loader reads every value a second time).
std::string PieceTypeCatalogue() {
    // The seed is fixed and the draws are plain remainders, so each run measures the same text.
    // Adding, dropping or reordering a draw changes the values after it, which makes earlier
    // figures hard to compare.
    std::mt19937 random(1);
    JsonObject catalogue;
    for (int piece = 0; piece < 58; ++piece) {
        JsonObject record;
        record.Set("pieceType", piece);
        record.Set("isNormal", random() % 2 == 0);
        record.Set("EnvType", static_cast<int>(random() % 4));
        record.Set("LastEnvType", static_cast<int>(random() % 4));
        for (const char* flag : {"IsSquare", "IsTurnLeft", "IsTurnRight", "IsJunction", "IsSlope"})
            record.Set(flag, random() % 5 == 0);
        record.Set("TrackCategory", static_cast<int>(random() % 6));
        record.Set("AfterJunctionPiece", static_cast<int>(random() % 58));
        record.Set("CompoundPieceMiddleType", static_cast<int>(random() % 58));
        record.Set("CompoundPieceEndType", static_cast<int>(random() % 58));
        record.Set("CompoundPieceMinMiddleCount", static_cast<int>(random() % 3));
        record.Set("CompoundPieceMaxMiddleCount", static_cast<int>(random() % 6));
        JsonArray pre, post;
        // The bound is drawn again before each pass, so the list ends when a fresh draw is not
        // above i. It holds zero to three numbers: a pass with i = 3 would need a remainder above
        // 3.
        for (unsigned i = 0; i < random() % 4; ++i) pre.emplace_back(static_cast<int>(random() % 58));
        for (unsigned i = 0; i < random() % 4; ++i) post.emplace_back(static_cast<int>(random() % 58));
        record.Set("PrePieces", std::move(pre));
        record.Set("PostPieces", std::move(post));
        record.Set("probability", static_cast<int>(random() % 20));
        // The record goes in as text, so the outer Serialize has to escape its quotes. A reader
        // must undo that escaping before it can parse the record itself.
        catalogue.Set(std::string(kEnvNames[piece % 4]) + "Piece" + std::to_string(piece),
                      QelmoJson::Serialize(JsonValue(std::move(record))));
    }
    return QelmoJson::Serialize(JsonValue(std::move(catalogue)));
}

// Achievements-shaped records: an array of objects with texts, integers, floats and flags.
std::string AchievementList(int count) {
    std::mt19937 random(2);
    JsonArray list;
    for (int i = 0; i < count; ++i) {
        JsonObject record;
        // Names repeat after 85 records, so record 85 is "Achieve0" again. That is harmless here
        // because the list is an array and not keyed by type.
        record.Set("type", "Achieve" + std::to_string(i % 85));
        // Steps of one half, from 0 to 2499.5, which a float holds exactly.
        record.Set("goal", static_cast<float>(random() % 5000) * 0.5f);
        // The escaped bytes are one character of three bytes in UTF-8, so every description takes
        // both sides through text outside ASCII.
        record.Set("description", "Collect " + std::to_string(random() % 10000) + " coins in one run \xE2\x98\x85");
        record.Set("degree", static_cast<int>(random() % 5));
        record.Set("rewardType", i % 3 == 0 ? "coins" : "keys");
        record.Set("rewardNum", static_cast<int>(random() % 2000));
        // Dividing by seven gives fractions that mostly do not end, so these numbers need many
        // digits, unlike the halves in "goal".
        record.Set("currentGoal", static_cast<double>(random() % 100000) / 7.0);
        record.Set("singleRun", random() % 2 == 0);
        record.Set("complete", static_cast<int>(random() % 2));
        list.emplace_back(std::move(record));
    }
    return QelmoJson::Serialize(JsonValue(std::move(list)));
}

// A hand-edited catalogue: indented, with nested lists of numbers and colour texts.
std::string ThemeCatalogue() {
    // The text is put together by hand and not by Serialize, since the indentation and line breaks
    // are part of what the readers have to get through.
    std::mt19937 random(3);
    std::string text = "{\n";
    for (int theme = 0; theme < 40; ++theme) {
        if (theme > 0) text += ",\n";
        text += "  \"Theme" + std::to_string(theme) + "\": {\n";
        text += "    \"name\": \"Theme number " + std::to_string(theme) + "\",\n";
        text += "    \"price\": " + std::to_string(random() % 100000) + ",\n";
        text += "    \"colors\": [";
        for (int c = 0; c < 6; ++c) {
            // The opening quote is written together with the separator. The closing one follows
            // the fixed 255 below, giving entries such as "12,200,7,255".
            text += c ? ", \"" : "\"";
            for (int channel = 0; channel < 3; ++channel) text.append(std::to_string(random() % 256)).append(",");
            text += "255\"";
        }
        text += "],\n    \"speeds\": [";
        // The fixed ".25" turns each speed into a number with a fraction, such as 417.25, so the
        // readers cannot treat it as an integer.
        for (int s = 0; s < 8; ++s) text.append(s ? ", " : "").append(std::to_string(random() % 1000)).append(".25");
        text += "],\n    \"unlocked\": " + std::string(random() % 2 ? "true" : "false") + "\n  }";
    }
    text += "\n}\n";
    return text;
}

struct Text {
    const char* name;
    std::string json;
};

// Built on the first call and kept until the program ends, so the references the benchmarks take
// stay valid. The position in the list is the benchmark argument: an added text also needs the
// DenseRange calls at the end widened.
const std::vector<Text>& Texts() {
    static const std::vector<Text> texts = {
        {"envdata_2KB", [] {
             JsonArray envs;
             for (int e = 0; e < 5; ++e) {
                 // For e = 4 this gives lengths 1600 and 2400 and the following sets 1 and 2,
                 // because the remainder wraps the set numbers into 0 to 3.
                 JsonObject env{{"envType", e},           {"allowTurn", e % 2 == 0},
                                {"minLength", 400 * e},   {"maxLength", 1200 + 300 * e},
                                {"postEnvSets", JsonArray{(e + 1) % 4, (e + 2) % 4}},
                                {"MinDistanceBetweenTurns", 200}, {"MaxDistanceBetweenTurns", 1000},
                                {"MinDistanceBetweenJunctions", 1000}};
                 envs.emplace_back(QelmoJson::Serialize(JsonValue(std::move(env))));
             }
             std::string text = QelmoJson::Serialize(JsonValue(std::move(envs)));
             while (text.size() < 2000) text += " ";  // blanks after the value, as an editor leaves them
             return text;
         }()},
        {"themes_12KB", ThemeCatalogue()},
        {"piecetypes_40KB", PieceTypeCatalogue()},
        {"achievements_100KB", AchievementList(420)},
    };
    return texts;
}

// Reads a catalogue as its loader does: the whole text, then each string value that holds a record.
std::size_t ReadOurs(const std::string& json) {
    // A text that does not parse counts as 0, which no text in the list gives when it is read
    // properly.
    std::optional<JsonValue> value = QelmoJson::Deserialize(json);
    std::size_t n = 0;
    if (!value) return 0;
    // Adds one for the outer entry, plus the number of fields when the entry is a string holding a
    // record. The piece types give 58 * (18 + 1) = 1102 and the themes just 40, their values being
    // objects already. A record that fails to parse adds no fields, so the total shows it.
    const auto inner = [&n](const JsonValue& v) {
        if (v.IsString() && !v.AsString().empty() && v.AsString().front() == '{') {
            std::optional<JsonValue> record = QelmoJson::Deserialize(v.AsString());
            n += record ? record->AsObject().size() : 0;
        }
        ++n;
    };
    if (value->IsArray())
        for (const JsonValue& v : value->AsArray()) inner(v);
    if (value->IsObject())
        for (const auto& [key, v] : value->AsObject()) inner(v);
    return n;
}

// Has to count exactly as ReadOurs does, since BM_QelmoJsonRead compares the two totals. The last
// two arguments of parse turn off exceptions and comment support, so bad input comes back as a
// discarded value.
std::size_t ReadNlohmann(const std::string& json) {
    nlohmann::json value = nlohmann::json::parse(json.begin(), json.end(), nullptr, false, false);
    std::size_t n = 0;
    if (value.is_discarded()) return 0;
    for (const auto& v : value) {
        if (v.is_string()) {
            // Taken by reference, so that copying the string does not add to the time of this
            // side.
            const std::string& s = v.get_ref<const std::string&>();
            if (!s.empty() && s.front() == '{') {
                nlohmann::json record = nlohmann::json::parse(s, nullptr, false);
                n += record.is_discarded() ? 0 : record.size();
            }
        }
        ++n;
    }
    return n;
}

void BM_QelmoJsonRead(benchmark::State& state) {
    const Text& text = Texts()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(text.name);
    // Checked once, ahead of the timed loop. After SkipWithError the loop body does not run, so a
    // disagreement yields an error and no timing.
    if (ReadOurs(text.json) != ReadNlohmann(text.json)) state.SkipWithError("the readers disagree");
    for (auto _ : state) benchmark::DoNotOptimize(ReadOurs(text.json));
    // Counts the outer text once per iteration. The second reading of the inner records costs time
    // but adds no bytes, so the rate is per byte of catalogue.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.json.size()));
}

void BM_NlohmannRead(benchmark::State& state) {
    const Text& text = Texts()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(text.name);
    for (auto _ : state) benchmark::DoNotOptimize(ReadNlohmann(text.json));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.json.size()));
}

void BM_QelmoJsonWrite(benchmark::State& state) {
    const Text& text = Texts()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(text.name);
    // Parsed once outside the loop, so writing alone is timed. The optional is dereferenced
    // without a test, so each text has to parse. Inner records remain strings here and are escaped
    // again, not rebuilt from fields.
    const JsonValue value = *QelmoJson::Deserialize(text.json);
    for (auto _ : state) benchmark::DoNotOptimize(QelmoJson::Serialize(value));
}

void BM_NlohmannWrite(benchmark::State& state) {
    const Text& text = Texts()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(text.name);
    const nlohmann::json value = nlohmann::json::parse(text.json.begin(), text.json.end(), nullptr, false, false);
    // Called without an indent, dump writes compact text, so the themes come out shorter than they
    // were read.
    for (auto _ : state) benchmark::DoNotOptimize(value.dump());
}

BENCHMARK(BM_QelmoJsonRead)->DenseRange(0, 3);
BENCHMARK(BM_NlohmannRead)->DenseRange(0, 3);
BENCHMARK(BM_QelmoJsonWrite)->DenseRange(0, 3);
BENCHMARK(BM_NlohmannWrite)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
