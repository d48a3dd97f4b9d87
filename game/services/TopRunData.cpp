#include "game/services/TopRunData.h"

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "game/profile/QelmoJson.h"
#include "game/services/Constants.h"

namespace game {

TopRunData::TopRunData() : country("NOTSET"), weekstring(Constants::StartWeekString) {
    // A generator of its own, seeded by the clock: reseeding the shared one here would make every run after
    // a new identity play differently from the seed it was started with.
    engine::Random names(static_cast<std::uint32_t>(engine::WallClock::UtcCivil().millisecond));
    // Integer draws exclude the upper bound: 1000..9998 and 10..98.
    const int first = names.Range(1000, 9999);
    const int second = names.Range(10, 99);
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

}  // namespace game
