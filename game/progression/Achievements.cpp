/*
 * Holds the achievement records and the weekly-task catalogue in static tables and moves the
 * records between memory and an enciphered file. The shipped catalogue is enciphered into the
 * file, read back, deciphered and parsed into the tables; saving runs the same path backwards.
 * Loading has to come before saving, because an empty table is not written, and the weekly
 * catalogue has to be loaded before tasks are drawn from it.
 */
#include "game/progression/Achievements.h"

#include <optional>

#include "engine/core/FrameProfiler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/profile/EncryptDecipherTool.h"
#include "game/profile/QelmoJson.h"
#include "game/progression/CatalogueJson.h"

namespace game {

std::vector<Achievements::Record> Achievements::achievementArray;
std::vector<std::string> Achievements::achievementIds;
std::vector<Achieves> Achievements::weeklyTasks;

std::string Achievements::FilePath() { return engine::Files::DataFolder() + "//Achievements"; }

bool Achievements::LoadFileAndroid() {
    const std::optional<std::string> file = engine::Files::ReadAll(FilePath());
    if (!file) {
        engine::Log::Error("Achievements: the file " + FilePath() + " cannot be read.");
        return false;
    }
    const std::optional<std::string> json = EncryptDecipherTool::TryDecipher(*file);
    if (!json) {
        engine::Log::Error("Achievements: the file " + FilePath() + " cannot be deciphered.");
        return false;
    }
    return FillFromText(*json);
}

bool Achievements::FillFromText(std::string_view json) {
    const std::optional<JsonValue> root = QelmoJson::Deserialize(json);
    if (!root || !root->IsObject() || root->AsObject().empty()) {
        engine::Log::Info("Error, the file is empty.");
        return false;
    }
    // Both lists are built aside and moved in together at the end, so a refused text leaves the
    // old tables whole and the two stay parallel.
    std::vector<Record> records;
    std::vector<std::string> ids;
    for (const auto& [key, value] : root->AsObject()) {
        ids.push_back(key);
        // Each entry holds its record as JSON text inside a string. An entry of another kind still
        // gets a record, so that index and key keep matching.
        records.push_back(std::make_shared<Achieves>(Achieves::Parse(value.IsString() ? value.AsString() : "")));
    }
    achievementArray = std::move(records);
    achievementIds = std::move(ids);
    return true;
}

bool Achievements::CreatFile() {
    const std::optional<std::string> catalogue = engine::Resources::LoadText(catalogueAsset());
    if (!catalogue) {
        engine::Log::Error("The file is not exist.");
        return false;
    }
    // Appending a second cipher text would make the file unreadable: the file is replaced instead.
    if (!engine::Files::WriteAllDurable(FilePath(), EncryptDecipherTool::Encrypt(*catalogue))) {
        engine::Log::Error("Achievements: the file " + FilePath() + " cannot be written.");
        return false;
    }
    // Reading the new file back fills the tables by the same path that a later start takes.
    return LoadFileAndroid();
}

bool Achievements::SaveFile() {
    engine::FrameProfiler::Scope saving(engine::FrameProfiler::Saves);
    // Nothing loaded (no catalogue, or a file that could not be read): an empty file would only be
    // taken for a corrupt one at the next start.
    if (achievementArray.empty()) return false;
    JsonObject object;
    for (std::size_t i = 0; i < achievementArray.size(); ++i) {
        // A record without a key is stored under its index, so the record at index 12 gets the key
        // "12". A null record is written as a default one and keeps its place.
        const std::string id = i < achievementIds.size() ? achievementIds[i] : std::to_string(i);
        object.Set(id, JsonValue(achievementArray[i] ? achievementArray[i]->ToJson() : Achieves{}.ToJson()));
    }
    if (!engine::Files::WriteAllDurable(
            FilePath(), EncryptDecipherTool::Encrypt(QelmoJson::Serialize(JsonValue(std::move(object)))))) {
        engine::Log::Error("Achievements: the file " + FilePath() + " cannot be written.");
        return false;
    }
    return true;
}

std::vector<Achieves> Achievements::DrawWeeklyTasks(engine::Random& random) {
    std::vector<Achieves> drawn;
    // Every entry can be drawn, the last one too.
    const int drawable = static_cast<int>(weeklyTasks.size());
    // A catalogue of one type among its drawable entries could refuse for ever: the draws are bounded.
    for (int attempt = 0; drawable > 0 && drawn.size() < 3 && attempt < 1000; ++attempt) {
        const Achieves& pick = weeklyTasks[static_cast<std::size_t>(random.Range(0, drawable))];
        // A refused pick uses up an attempt. Only the first task's type is barred, so the third
        // task may share its type with the second.
        if (!drawn.empty() && pick.type == drawn.front().type) continue;
        drawn.push_back(pick);
    }
    if (drawn.size() < 3)
        engine::Log::Error("Achievements: the weekly catalogue gives " + std::to_string(drawn.size()) +
                           " tasks of the three a week needs.");
    return drawn;
}

bool Achievements::LoadWeeklyTasks() {
    const std::optional<std::string> text = engine::Resources::LoadText(weeklyTasksAsset());
    if (!text) {
        engine::Log::Info("The file is not exist.");
        return false;
    }
    // With the object kind and needEntries requested, a root that comes back is an object with at
    // least one entry, so the loop below needs no further check.
    const std::optional<JsonValue> root =
        CatalogueJson::Root(weeklyTasksAsset(), *text, CatalogueJson::Container::Object, true);
    if (!root) {
        engine::Log::Info("Error, the file is empty.");
        return false;
    }
    std::vector<Achieves> tasks;
    for (const auto& [key, value] : root->AsObject())
        tasks.push_back(Achieves::Parse(value.IsString() ? value.AsString() : ""));
    weeklyTasks = std::move(tasks);
    return true;
}

}  // namespace game
