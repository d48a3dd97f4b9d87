/*
 * Creates the player's leaderboard identity and converts it to and from two JSON shapes. The long
 * field names serve `ToJson` and `Parse`; the short keys serve the user-info text exchanged with
 * the leaderboard. A user-info object is checked field by field through `TopRunReply` before
 * anything is taken over, and the profile is then told of the change. The last two helpers use no
 * identity data and turn a number or a text into a short string.
 */
#include "game/services/TopRunData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/QelmoJson.h"
#include "game/services/Constants.h"
#include "game/services/TopRunReply.h"

namespace game {

TopRunData::TopRunData() : country("NOTSET"), weekstring(Constants::StartWeekString) {
    // A generator of its own, seeded by the clock: reseeding the shared one here would make every run after
    // a new identity play differently from the seed it was started with.
    engine::Random names(static_cast<std::uint32_t>(engine::WallClock::UtcCivil().millisecond));
    // Integer draws exclude the upper bound: 1000..9998 and 10..98.
    const int first = names.Range(1000, 9999);
    const int second = names.Range(10, 99);
    // Draws of 1234 and 56 give "Player123456".
    playerName = "Player" + std::to_string(first) + std::to_string(second);
}

std::string TopRunData::ToJson() const {
    return QelmoJson::RecordWriter()
        .Field("playerName", JsonValue(playerName))
        .Field("country", JsonValue(country))
        .Field("weekstring", JsonValue(weekstring))
        .Field("hasGoldMedal", JsonValue(hasGoldMedal))
        .Field("hasSliverMedal", JsonValue(hasSliverMedal))
        .Field("hasBronzeMedal", JsonValue(hasBronzeMedal))
        .ToJson();
}

// Fields missing from the JSON keep their present values, so parsing into a new object leaves the
// constructor's defaults, including the drawn name. Returning the object lets the call be chained.
TopRunData& TopRunData::Parse(std::string_view json) {
    const QelmoJson::RecordReader reader(json);
    reader.Read("playerName", playerName);
    reader.Read("country", country);
    reader.Read("weekstring", weekstring);
    reader.Read("hasGoldMedal", hasGoldMedal);
    reader.Read("hasSliverMedal", hasSliverMedal);
    reader.Read("hasBronzeMedal", hasBronzeMedal);
    return *this;
}

std::string TopRunData::ToUserInfo() const {
    JsonObject info;
    info.Set("c", JsonValue(country));
    info.Set("w", JsonValue(weekstring));
    info.Set("g", JsonValue(hasGoldMedal));
    info.Set("s", JsonValue(hasSliverMedal));
    info.Set("b", JsonValue(hasBronzeMedal));
    info.Set("nick", JsonValue(playerName));
    return QelmoJson::Serialize(JsonValue(std::move(info)));
}

// Each key is judged by itself, so a refused week does not hold back a good country. An absent key
// is skipped silently; only one that is present but unusable is logged.
void TopRunData::PopulateFromJson(const JsonObject& info) {
    auto refuse = [](const char* key) {
        engine::Log::Warning(std::string("TopRunData: the leaderboard's \"") + key + "\" is not usable; it is left out");
    };
    if (const JsonValue* c = info.Find("c")) {
        if (c->IsString() && TopRunReply::IsCountry(c->AsString())) country = c->AsString();
        else refuse("c");
    }
    if (const JsonValue* w = info.Find("w")) {
        if (w->IsString() && TopRunReply::IsWeek(w->AsString())) weekstring = w->AsString();
        else refuse("w");
    }
    // Pairs each key with the address of its field, so that all three medal counts go through the
    // same check.
    const std::pair<const char*, int*> counts[] = {{"g", &hasGoldMedal}, {"s", &hasSliverMedal}, {"b", &hasBronzeMedal}};
    for (const auto& [key, field] : counts) {
        const JsonValue* v = info.Find(key);
        if (!v) continue;
        // The condition tests whether a count was returned, not whether it is nonzero: a 0
        // overwrites the field, while a -1 is refused and the old count stays.
        if (const std::optional<int> n = TopRunReply::Count(v)) *field = *n;
        else refuse(key);
    }
    if (const JsonValue* nick = info.Find("nick")) {
        // A value that is not a string becomes an empty name and so shares the refusal below with
        // a nickname that cleans to nothing.
        std::string name = nick->IsString() ? TopRunReply::CleanNickname(nick->AsString()) : std::string();
        if (!name.empty()) playerName = std::move(name);
        else refuse("nick");
    }
    // Reached even when every field was refused or absent.
    PlayerInfo::Instance().TopRunDataHasChanged();
}

std::string TopRunData::_10ChangeTo95(int number) {
    std::string out;
    // The digit is written before the test, so 0 still gives one character, a space. For 1000 the
    // first digit is 1000 % 95 = 50, written as "R"; then 1000 / 95 = 10 is written as "*", giving
    // "R*".
    for (;;) {
        out += static_cast<char>(number % 95 + 32);
        if (number <= 94) break;
        number /= 95;
    }
    return out;
}

std::string TopRunData::GetLast4(std::string text) {
    // The padding goes on the right: "R*" becomes "R*!!", while "ABCDE" is cut to "ABCD".
    if (text.size() < 4) text.append(4 - text.size(), '!');
    return text.substr(0, 4);
}

}  // namespace game
