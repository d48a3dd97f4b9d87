#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/LanguageKey.h"
#include "game/progression/TaskTarget.h"
#include "game/progression/TaskType.h"

namespace game {

/// One mission of a task set.
struct Task {
    TaskType type = TaskType::none;
    int aim = 0;

    /// The task of a record text {"type":..,"goal":..}; none when it is no object or names no task type.
    static std::optional<Task> Parse(std::string_view json);
    std::string ToJson() const;
};

/// The rules and texts of one task kind.
struct TaskTemplate {
    LanguageKey description = LanguageKey::NULL_;
    LanguageKey descriptionSingle = LanguageKey::NULL_;
    LanguageKey ultraShortDescription = LanguageKey::NULL_;
    LanguageKey ultraShortDescriptionSingle = LanguageKey::NULL_;
    TaskTarget taskTarget = TaskTarget::none;
    /// Progress counts within one run only.
    bool singleRun = false;
    /// Completes while the progress stays at or below the aim.
    bool completeIfLess = false;
    /// Completes when the progress (or the reported amount) equals the aim.
    bool completeIfEqual = false;

    /// The template of a record text; keys that are missing keep their defaults; none when the text is no
    /// object or a name is no member.
    static std::optional<TaskTemplate> Parse(std::string_view json);
};

/// The task catalogues, loaded once at boot from "Text/Task/repeatableTasks", "Text/Task/storylineTasks"
/// and "Text/Task/taskTemplates".
class TasksData {
public:
    using TaskSet = std::array<Task, 3>;

    static std::map<TaskType, TaskTemplate> taskTemplates;
    static std::vector<TaskSet> repeatableTasks;
    /// The storyline sets, played once.
    static std::vector<TaskSet> singleuseTasks;

    /// Repeatable sets, storyline sets, then the templates. A missing asset logs "The file is not exist."
    /// (a set table is then empty, the templates are left as they were); a malformed catalogue is logged
    /// and its load stops there.
    static void LoadFiles();
    /// The same from texts (the one place the catalogues are parsed); none stands for a missing asset.
    /// Fails (logged with the file, the set, the task and the field) on a record that does not read or a
    /// goal that is not above 0, which would complete for nothing.
    static bool LoadSetsFromText(std::optional<std::string_view> text, std::vector<TaskSet>& table,
                                 std::string_view file = "a task set catalogue");
    static bool LoadTemplatesFromText(std::optional<std::string_view> text);
};

}  // namespace game
