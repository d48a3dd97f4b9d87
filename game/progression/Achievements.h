#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/Achieves.h"

namespace engine {
class Random;
}

namespace game {

/// The achievement records, kept enciphered in the data folder ("<data folder>//Achievements") and made
/// from the shipped catalogue "Text/Task/Achievements" on the first start, and the weekly-task catalogue
/// "Text/Task/weeklyTasks". Records are shared: the progress service keeps the ones it took first, also
/// after a reload here builds new ones.
class Achievements {
public:
    using Record = std::shared_ptr<Achieves>;

    static std::string_view catalogueAsset() { return "Text/Task/Achievements"; }
    static std::string_view weeklyTasksAsset() { return "Text/Task/weeklyTasks"; }
    /// The achievements file of the current data folder.
    static std::string FilePath();

    /// The loaded achievements, in file order, and their file keys (parallel).
    static std::vector<Record> achievementArray;
    static std::vector<std::string> achievementIds;
    /// The weekly-task catalogue in file order.
    static std::vector<Achieves> weeklyTasks;

    /// Reads and deciphers the file and fills both tables in file order. A result that is no JSON object,
    /// or an empty one, logs "Error, the file is empty." and leaves the tables; a file that cannot be
    /// deciphered is logged as an error and also leaves them. Answers whether the tables were filled.
    static bool LoadFileAndroid();
    /// Enciphers the catalogue text unchanged, writes it as the file (replacing one that is there) and
    /// loads it. False when the catalogue asset is missing or the file cannot be written.
    static bool CreatFile();
    /// Rewrites the file from the current records (the old file stays intact until the new one is in
    /// place). With no records loaded it writes nothing and answers false.
    static bool SaveFile();
    /// Loads the weekly catalogue; a missing asset logs "The file is not exist.", an empty one or one that
    /// is no JSON object with entries "Error, the file is empty."; the table is then left unchanged.
    static bool LoadWeeklyTasks();
    /// A week's three tasks drawn from the weekly catalogue: each draw a uniform pick among every entry
    /// but the last, a pick of the first drawn task's type refused. Fewer (logged) when the catalogue
    /// cannot give three. The draws come from `random`, so that they leave the game's shared sequence as
    /// it was.
    static std::vector<Achieves> DrawWeeklyTasks(engine::Random& random);

private:
    static bool FillFromText(std::string_view json);
};

}  // namespace game
