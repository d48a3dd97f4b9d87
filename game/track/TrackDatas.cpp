/*
 * Fills two static tables from JSON assets, answers look-ups in them, and picks the environment in
 * which a run starts. Both loaders go through LoadOrFallBack, which tries a text reader and calls
 * the matching built-in setter when that fails, so a table never stays half read after a load. In
 * both assets each record is a JSON object kept as a string inside the outer JSON, so it is parsed
 * in a second step by the record's own Load. The order settings are independent of the tables,
 * except that CalcFirstEnvType needs the Tutorial record while the tutorial is open. The writers
 * at the end turn the tables back into text.
 */
#include "game/track/TrackDatas.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/QelmoJson.h"

namespace game {

// Held by pointer, so a record handed out by FindEnvData stays in place while the list grows;
// clearing or reloading the list destroys it.
std::vector<std::unique_ptr<EnvData>> TrackDatas::envsList;
std::map<PieceType, PieceTypeDefine> TrackDatas::pieceDefinesMap;
EnvType TrackDatas::firstEnvType = EnvType::Forest;
bool TrackDatas::FixEnvSetOrder = false;
bool TrackDatas::EnvSetRandom = false;
int TrackDatas::EnvSetIndex = 0;
// The numbers are EnvType values, cast back when CalcFirstEnvType reads them. Clear repeats this
// initial order, so the two must change together.
std::vector<int> TrackDatas::EnvSetOrder{0, 1, 2, 1, 0};
std::vector<int> TrackDatas::EnvRandomType;

bool TrackDatas::Load() {
    // Both results are taken before they are combined; with the calls inside the && a failed first
    // catalogue would skip loading the second.
    const bool env = LoadEnvData();
    const bool pieces = LoadTrackPieceTypeData();
    return env && pieces;
}

// A table filled by its fallback is not empty and so counts as loaded: a broken asset is not read
// again from here.
void TrackDatas::EnsureLoaded() {
    if (!envsList.empty() && !pieceDefinesMap.empty()) return;
    engine::Log::Info("Track catalogues are not loaded yet: loading them now.");
    // Only what is missing: reloading a table that is there would drop the listeners added to its records.
    if (envsList.empty()) LoadEnvData();
    if (pieceDefinesMap.empty()) LoadTrackPieceTypeData();
}

namespace {

constexpr std::string_view kEnvAsset = "Text/EnvData";
constexpr std::string_view kPieceAsset = "Text/TrackPieceTypeData";

int LineAt(std::string_view text, std::size_t position) {
    const std::size_t end = std::min(position, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// A caller that passes no string simply gets no reason. A later reason replaces an earlier one.
void Blame(std::string* why, std::string what) {
    if (why) *why = std::move(what);
}

// The text's one JSON value; none, with the line where reading stopped, when there is none.
std::optional<JsonValue> ReadRoot(std::string_view text, std::string* why) {
    QelmoJson::Parser parser(text);
    std::optional<JsonValue> root = parser.Parse();
    if (!root) Blame(why, "no JSON value can be read (line " + std::to_string(LineAt(text, parser.position())) + ")");
    return root;
}

// An entry of the piece catalogue, named with the line its name stands on.
std::string EntryName(std::string_view text, const std::string& name) {
    // The name is searched in its quoted JSON form, so "Rock" does not match inside "RockJetpack".
    // The first match gives the line; if the text spells the name with other escapes, nothing
    // matches and the line is left out.
    const std::size_t at = text.find(QelmoJson::Serialize(JsonValue(name)));
    return "the entry \"" + name + "\"" +
           (at == std::string_view::npos ? std::string() : " (line " + std::to_string(LineAt(text, at)) + ")");
}

// A broken catalogue would leave the track with nothing to lay (and the log with errors every frame): it
// is reported once, and the built-in table takes its place.
bool LoadOrFallBack(std::string_view asset, bool (*read)(std::string_view, std::string*), void (*builtIn)()) {
    // Stands as the reason when there is no text, since the reader, which would replace it, is not
    // run then.
    std::string why = "not found";
    const std::optional<std::string> text = engine::Resources::LoadText(asset);
    if (text && read(*text, &why)) return true;
    engine::Log::Error("Track catalogue " + std::string(asset) + " under " + engine::Resources::ContentRoot() + ": " +
                       why + "; the built-in table is used instead");
    // The reader may have stored some records before its fault; the built-in setters empty the
    // table first, so the two sets never mix.
    builtIn();
    return false;
}

}  // namespace

bool TrackDatas::LoadEnvData() { return LoadOrFallBack(kEnvAsset, LoadEnvDataText, SetDefaultEnvData); }

bool TrackDatas::LoadTrackPieceTypeData() {
    return LoadOrFallBack(kPieceAsset, LoadTrackPieceTypeDataText, SetDefaultTrackPieceTypeData);
}

bool TrackDatas::LoadEnvDataText(std::string_view text, std::string* why) {
    // Emptied before anything is checked, so even an unreadable text drops the old records, and
    // pointers from FindEnvData end here.
    envsList.clear();
    const std::optional<JsonValue> root = ReadRoot(text, why);
    if (!root) return false;
    // Blame returns nothing; the comma makes false the value of the whole return, here and in the
    // lines like it.
    if (!root->IsArray()) return Blame(why, "the text is not a JSON array"), false;
    if (root->AsArray().empty()) return Blame(why, "the array holds no record"), false;
    int number = 0;
    for (const JsonValue& element : root->AsArray()) {
        // Counted before the checks, so the first element is reported as element 1.
        ++number;
        if (!element.IsString()) return Blame(why, "element " + std::to_string(number) + " is not a text"), false;
        auto record = std::make_unique<EnvData>();
        if (!record->Load(element.AsString()))
            return Blame(why, "element " + std::to_string(number) + " does not hold a JSON object"), false;
        envsList.push_back(std::move(record));
    }
    return true;
}

// Stops at the first bad entry, keeping those before it in the map.
bool TrackDatas::LoadTrackPieceTypeDataText(std::string_view text, std::string* why) {
    pieceDefinesMap.clear();
    const std::optional<JsonValue> root = ReadRoot(text, why);
    if (!root) return false;
    if (!root->IsObject()) return Blame(why, "the text is not a JSON object"), false;
    if (root->AsObject().empty()) return Blame(why, "the object holds no record"), false;
    for (const auto& [name, value] : root->AsObject()) {
        const std::optional<PieceType> type = ParsePieceType(name);
        if (!type) return Blame(why, EntryName(text, name) + " names no piece type"), false;
        PieceTypeDefine record;
        if (!value.IsString() || !record.Load(value.AsString()))
            return Blame(why, EntryName(text, name) + " does not hold a JSON object in a text"), false;
        // The key comes from the entry's name, not from the record. If two names parse to the same
        // type, the later entry replaces the earlier.
        pieceDefinesMap.insert_or_assign(*type, std::move(record));
    }
    return true;
}

EnvData* TrackDatas::FindEnvData(EnvType type) {
    for (const auto& e : envsList)
        if (e->envType == type) return e.get();
    return nullptr;
}

// The pointer leads into the map and holds until the table is cleared or reloaded; adding other
// types does not move it.
const PieceTypeDefine* TrackDatas::FindDefineByType(PieceType type) {
    const auto it = pieceDefinesMap.find(type);
    return it == pieceDefinesMap.end() ? nullptr : &it->second;
}

EnvType TrackDatas::CalcFirstEnvType() { return CalcFirstEnvType(PlayerInfo::Instance().tutorialCompleted()); }

// An open tutorial outranks the order settings, and the fixed order outranks the random set. With
// neither flag on, or with the chosen list empty, firstEnvType is returned as it stands.
EnvType TrackDatas::CalcFirstEnvType(bool tutorialCompleted) {
    if (!tutorialCompleted) {
        if (const PieceTypeDefine* tutorialRecord = FindDefineByType(PieceType::Tutorial)) {
            firstEnvType = tutorialRecord->EnvType;
            return firstEnvType;
        }
        engine::Log::Error("The track catalogue has no Tutorial record: the first environment follows the order.");
    }
    if (FixEnvSetOrder) {
        if (!EnvSetOrder.empty())
            firstEnvType = static_cast<EnvType>(EnvSetOrder.front());
        else
            engine::Log::Error("The fixed environment order is empty: the first environment stays as it is.");
    } else if (EnvSetRandom) {
        // The draw relies on RangeInt leaving out its upper bound: with three entries the index
        // must be 0, 1 or 2.
        if (!EnvRandomType.empty())
            firstEnvType = static_cast<EnvType>(
                EnvRandomType[static_cast<std::size_t>(engine::Random::RangeInt(0, static_cast<int>(EnvRandomType.size())))]);
        else
            engine::Log::Error("The random environment set is empty: the first environment stays as it is.");
    }
    return firstEnvType;
}

// An empty list is accepted here and shows up only in CalcFirstEnvType, which logs it and keeps
// the environment it had.
void TrackDatas::SetEnvSetOrder(const std::vector<EnvType>& envs) {
    FixEnvSetOrder = true;
    EnvSetRandom = false;
    EnvSetIndex = 0;
    EnvSetOrder = ConvertEnvTypeArrayToIntArray(envs);
}

void TrackDatas::SetRandomEnvSet(const std::vector<EnvType>& envs) {
    // Must go off, because CalcFirstEnvType tests this flag first and a fixed order left on would
    // hide the random set.
    FixEnvSetOrder = false;
    EnvSetRandom = true;
    EnvRandomType = ConvertEnvTypeArrayToIntArray(envs);
}

// Order and repeats are kept, and repeats matter for the random set: Mine, Mine, Snow gives Mine
// two of the three slots.
std::vector<int> TrackDatas::ConvertEnvTypeArrayToIntArray(const std::vector<EnvType>& envs) {
    std::vector<int> out;
    out.reserve(envs.size());
    for (EnvType e : envs) out.push_back(static_cast<int>(e));
    return out;
}

// Only the position goes back; the chosen order, the flags and the first environment survive a
// restart.
void TrackDatas::Restart() { EnvSetIndex = 0; }

void TrackDatas::Clear() {
    envsList.clear();
    pieceDefinesMap.clear();
    firstEnvType = EnvType::Forest;
    FixEnvSetOrder = false;
    EnvSetRandom = false;
    EnvSetIndex = 0;
    EnvSetOrder = {0, 1, 2, 1, 0};
    EnvRandomType.clear();
}

std::string TrackDatas::EnvDataText() {
    JsonArray list;
    for (const auto& e : envsList) list.emplace_back(e->ToJson());
    return QelmoJson::Serialize(JsonValue(std::move(list)));
}

// Entries come out in the order of the PieceType values, since the map is sorted by them, and not
// in the order of the asset that was read.
std::string TrackDatas::TrackPieceTypeDataText() {
    JsonObject map;
    for (const auto& [type, record] : pieceDefinesMap) map.Set(std::string(PieceTypeName(type)), record.ToJson());
    return QelmoJson::Serialize(JsonValue(std::move(map)));
}

namespace {

bool WriteAuthoringFile(std::string_view fileName, const std::string& text) {
    const std::string folder = engine::Files::DataFolder() + "/Resources/Text";
    // Created level by level, the parent before the folder inside it.
    engine::Files::CreateFolder(engine::Files::DataFolder() + "/Resources");
    engine::Files::CreateFolder(folder);
    const std::string path = folder + "/" + std::string(fileName);
    if (engine::Files::Exists(path)) engine::Files::Delete(path);
    return engine::Files::WriteAll(path, text);
}

}  // namespace

bool TrackDatas::SaveEnvData() {
    // An empty list would overwrite the file with an empty array, which LoadEnvDataText refuses.
    if (envsList.empty()) return false;
    WriteAuthoringFile("EnvData.txt", EnvDataText());
    return true;
}

bool TrackDatas::SaveTrackPieceTypeData() {
    // Likewise, an empty map would give a text that the reader turns down.
    if (pieceDefinesMap.empty()) return false;
    WriteAuthoringFile("TrackPieceTypeData.txt", TrackPieceTypeDataText());
    return true;
}

void TrackDatas::SetDefaultEnvData() {
    engine::Log::Info("SetDefaultEnvData");
    envsList.clear();
    struct Row {
        EnvType env;
        bool allowTurn;
        EnvType next;
    };
    // The follow-ups form a ring, Mine to Rock to Forest and back to Mine. Snow leads into it at
    // Mine, but no row leads to Snow.
    for (const Row& r : {Row{EnvType::Mine, false, EnvType::Rock}, Row{EnvType::Rock, false, EnvType::Forest},
                         Row{EnvType::Forest, true, EnvType::Mine}, Row{EnvType::Snow, true, EnvType::Mine}}) {
        auto e = std::make_unique<EnvData>();
        e->envType = r.env;
        e->allowTurn = r.allowTurn;
        e->minLength = 20000;
        e->maxLength = 30000;
        e->postEnvSets = {r.next};
        envsList.push_back(std::move(e));
    }
}

void TrackDatas::SetDefaultTrackPieceTypeData() {
    engine::Log::Info("SetDefaultTrackPieceTypeData");
    pieceDefinesMap.clear();
    using C = TrackPieceTypeCategory;
    // Returns the record stored in the map, not the local one, so callers can set further flags on
    // it. The reference stays valid while more types are added, as map nodes do not move. Adding a
    // type again replaces its whole record.
    auto add = [](PieceType type, EnvType env, EnvType lastEnv, bool normal, C category) -> PieceTypeDefine& {
        PieceTypeDefine d;
        d.pieceType = type;
        d.isNormal = normal;
        d.EnvType = env;
        d.LastEnvType = lastEnv;
        d.TrackCategory = category;
        d.AfterJunctionPiece = PieceType::ZMaxx;
        d.CompoundPieceMiddleType = PieceType::ZMaxx;
        d.CompoundPieceEndType = PieceType::ZMaxx;
        return pieceDefinesMap.insert_or_assign(type, d).first->second;
    };
    // The order is tied to the numbering of PieceType: the position here selects both the intro
    // piece and the block of eight. Reordering either side alone would give pieces the wrong
    // environment.
    constexpr std::array<EnvType, 4> kBlockEnv{EnvType::Forest, EnvType::Mine, EnvType::Rock, EnvType::Snow};
    for (int i = 0; i < 4; ++i) {
        const EnvType env = kBlockEnv[static_cast<std::size_t>(i)];
        add(static_cast<PieceType>(i), env, env, false, C::kTrackPieceCategoryIntro);
        // Values 0 to 3 are the intros, then come eight per environment. Rock, at i = 2, has intro
        // 2 and base 4 + 16 = 20, so its block is 20 to 27; the last block ends at 35.
        const int base = 4 + 8 * i;
        const auto straight = static_cast<PieceType>(base);
        add(straight, env, env, true, C::kTrackPieceCategoryNormal);
        add(static_cast<PieceType>(base + 1), env, env, true, C::kTrackPieceCategoryNormal).IsTurnLeft = true;
        add(static_cast<PieceType>(base + 2), env, env, true, C::kTrackPieceCategoryNormal).IsTurnRight = true;
        PieceTypeDefine& junction = add(static_cast<PieceType>(base + 3), env, env, true, C::kTrackPieceCategoryNormal);
        junction.IsJunction = true;
        // A junction is followed by the straight piece of its own block, in place of the ZMaxx
        // that add puts there.
        junction.AfterJunctionPiece = straight;
        PieceTypeDefine& sqLeft = add(static_cast<PieceType>(base + 4), env, env, true, C::kTrackPieceCategoryNormal);
        sqLeft.IsSquare = sqLeft.IsTurnLeft = true;
        PieceTypeDefine& sqRight = add(static_cast<PieceType>(base + 5), env, env, true, C::kTrackPieceCategoryNormal);
        sqRight.IsSquare = sqRight.IsTurnRight = true;
        PieceTypeDefine& sqJunction = add(static_cast<PieceType>(base + 6), env, env, true, C::kTrackPieceCategoryNormal);
        sqJunction.IsSquare = sqJunction.IsJunction = true;
        sqJunction.AfterJunctionPiece = straight;
        add(static_cast<PieceType>(base + 7), env, env, true, C::kTrackPieceCategoryNormal).IsSlope = true;
    }
    // Set after the loop: add stores a fresh record, so a probability given to a type before its
    // add would be lost.
    pieceDefinesMap[PieceType::ZForestStaight].probability = 12;
    // The rows cover each ordered pair of the four environments, 4 x 3 = 12. The record's EnvType
    // is the side being entered and LastEnvType the side being left: ZForestToMine gets Mine and
    // Forest.
    struct Transition {
        PieceType type;
        EnvType from, to;
    };
    for (const Transition& t : {Transition{PieceType::ZForestToMine, EnvType::Forest, EnvType::Mine},
                                Transition{PieceType::ZForestToRock, EnvType::Forest, EnvType::Rock},
                                Transition{PieceType::ZForestToSnow, EnvType::Forest, EnvType::Snow},
                                Transition{PieceType::ZMineToForest, EnvType::Mine, EnvType::Forest},
                                Transition{PieceType::ZMineToRock, EnvType::Mine, EnvType::Rock},
                                Transition{PieceType::ZMineToSnow, EnvType::Mine, EnvType::Snow},
                                Transition{PieceType::ZRockToMine, EnvType::Rock, EnvType::Mine},
                                Transition{PieceType::ZRockToForest, EnvType::Rock, EnvType::Forest},
                                Transition{PieceType::ZRockToSnow, EnvType::Rock, EnvType::Snow},
                                Transition{PieceType::ZSnowToForest, EnvType::Snow, EnvType::Forest},
                                Transition{PieceType::ZSnowToMine, EnvType::Snow, EnvType::Mine},
                                Transition{PieceType::ZSnowToRock, EnvType::Snow, EnvType::Rock}})
        add(t.type, t.to, t.from, true, C::kTrackPieceCategoryEnvironmentEndToStart);
    // CalcFirstEnvType reads this record, so with the built-in table a run with the tutorial open
    // starts in Forest.
    add(PieceType::Tutorial, EnvType::Forest, EnvType::Forest, false, C::kTrackPieceCategoryNormal);
    struct Jet {
        PieceType stretch, landing;
        EnvType env;
    };
    for (const Jet& j : {Jet{PieceType::SnowJetpack, PieceType::SnowJetpackLanding, EnvType::Snow},
                         Jet{PieceType::RockJetpack, PieceType::RockJetpackLanding, EnvType::Rock},
                         Jet{PieceType::MineJetpack, PieceType::MineJetpackLanding, EnvType::Mine},
                         Jet{PieceType::ForestJetpack, PieceType::ForestJetpackLanding, EnvType::Forest}}) {
        // Stretch and landing differ only in type and category; neither is marked normal.
        add(j.stretch, j.env, j.env, false, C::kTrackPieceCategoryJetpack);
        add(j.landing, j.env, j.env, false, C::kTrackPieceCategoryJetpackLanding);
    }
}

}  // namespace game
