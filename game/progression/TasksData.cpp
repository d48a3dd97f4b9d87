/*
 * Reads the task catalogues from JSON text into three static tables. `LoadFiles` fetches each
 * asset and passes its text to a loader, which reads the outer array or object; the single tasks
 * and templates inside are strings holding JSON of their own, read by the two `Parse` methods. A
 * set table is either filled completely or left empty, whereas the template table can keep what
 * was read before a bad entry.
 */
#include "game/progression/TasksData.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/profile/QelmoJson.h"
#include "game/progression/CatalogueJson.h"

namespace game {

std::map<TaskType, TaskTemplate> TasksData::taskTemplates;
std::vector<TasksData::TaskSet> TasksData::repeatableTasks;
std::vector<TasksData::TaskSet> TasksData::singleuseTasks;

std::optional<Task> Task::Parse(std::string_view json) {
    const std::optional<JsonValue> value = QelmoJson::Deserialize(json);
    if (!value || !value->IsObject()) return std::nullopt;
    Task t;
    // A missing type leaves the default `none`, but a type that is no string or no member name
    // fails the whole record.
    if (const JsonValue* type = value->Find("type")) {
        const std::optional<TaskType> parsed = type->IsString() ? ParseEnum<TaskType>(type->AsString()) : std::nullopt;
        if (!parsed) return std::nullopt;
        t.type = *parsed;
    }
    CatalogueJson::ReadInt(*value, "goal", t.aim);
    return t;
}

// Writes the same two keys that `Parse` reads, so the aim goes out under "goal" and the type by
// its name.
std::string Task::ToJson() const {
    return QelmoJson::RecordWriter().Field("type", JsonValue(EnumName(type))).Field("goal", JsonValue(aim)).ToJson();
}

std::optional<TaskTemplate> TaskTemplate::Parse(std::string_view json) {
    const std::optional<JsonValue> value = QelmoJson::Deserialize(json);
    if (!value || !value->IsObject()) return std::nullopt;
    const JsonValue& o = *value;
    TaskTemplate t;
    struct KeyField {
        const char* key;
        LanguageKey* field;
    };
    // The four text keys share one rule: a missing key keeps its default, while a value that is no
    // known language key refuses the whole template.
    for (const KeyField& k :
         {KeyField{"description", &t.description}, KeyField{"descriptionSingle", &t.descriptionSingle},
          KeyField{"ultraShortDescription", &t.ultraShortDescription},
          KeyField{"ultraShortDescriptionSingle", &t.ultraShortDescriptionSingle}}) {
        const JsonValue* v = o.Find(k.key);
        if (!v) continue;
        const std::optional<LanguageKey> key = v->IsString() ? ParseLanguageKey(v->AsString()) : std::nullopt;
        if (!key) return std::nullopt;
        *k.field = *key;
    }
    if (const JsonValue* v = o.Find("taskTarget")) {
        const std::optional<TaskTarget> target = v->IsString() ? ParseEnum<TaskTarget>(v->AsString()) : std::nullopt;
        if (!target) return std::nullopt;
        t.taskTarget = *target;
    }
    CatalogueJson::ReadBool(o, "singleRun", t.singleRun);
    CatalogueJson::ReadBool(o, "completeIfLess", t.completeIfLess);
    CatalogueJson::ReadBool(o, "completeIfEqual", t.completeIfEqual);
    return t;
}

namespace {

std::optional<std::string> Asset(std::string_view name) {
    return engine::Resources::LoadText(std::string("Text/Task/") + std::string(name));
}

// The result points into `text` and owns nothing. In `LoadFiles` the temporary string lives until
// the end of the full call expression, which covers the load; keeping the view in a variable
// beyond that would leave it dangling.
std::optional<std::string_view> View(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

}  // namespace

void TasksData::LoadFiles() {
    LoadSetsFromText(View(Asset("repeatableTasks")), repeatableTasks, "Text/Task/repeatableTasks");
    LoadSetsFromText(View(Asset("storylineTasks")), singleuseTasks, "Text/Task/storylineTasks");
    LoadTemplatesFromText(View(Asset("taskTemplates")));
}

bool TasksData::LoadSetsFromText(std::optional<std::string_view> text, std::vector<TaskSet>& table,
                                 std::string_view file) {
    // Cleared before any check, so a failed load cannot leave the sets of an earlier one behind.
    table.clear();
    if (!text) {
        engine::Log::Error("The file is not exist.");
        return false;
    }
    const std::string in = " of " + std::string(file);
    const std::optional<JsonValue> root = QelmoJson::Deserialize(*text);
    if (!root || !root->IsArray()) {
        engine::Log::Error("TasksData: a task set catalogue is not a JSON array.");
        return false;
    }
    for (const JsonValue& element : root->AsArray()) {
        const std::optional<JsonValue> set = CatalogueJson::Nested(element);
        if (!set || !set->IsArray() || set->AsArray().size() < 3) {
            // A set is appended only after its three tasks pass, so `table.size()` is the
            // zero-based index of the set being read: with two sets stored, the message says set
            // 2.
            engine::Log::Error("TasksData: task set " + std::to_string(table.size()) + in +
                               " is not a list of three tasks.");
            table.clear();
            return false;
        }
        TaskSet tasks;
        for (std::size_t i = 0; i < 3; ++i) {
            const JsonValue& record = set->AsArray()[i];
            std::optional<Task> task = record.IsString() ? Task::Parse(record.AsString()) : std::nullopt;
            if (!task) {
                engine::Log::Error("TasksData: task " + std::to_string(i) + " of set " + std::to_string(table.size()) +
                                   in + " is not a task record.");
                table.clear();
                return false;
            }
            // `Task::Parse` lets an aim of 0 through, as that is its default, so the range is
            // checked here. With an aim of 0, a stored progress of 0 would already satisfy the
            // `progress >= aim` test of the task manager.
            if (task->aim <= 0) {
                engine::Log::Error("TasksData: task " + std::to_string(i) + " of set " + std::to_string(table.size()) +
                                   in + ": the field goal is " + std::to_string(task->aim) +
                                   ", not above 0 (it would complete for nothing); the catalogue is refused.");
                table.clear();
                return false;
            }
            tasks[i] = *task;
        }
        table.push_back(tasks);
    }
    return true;
}

bool TasksData::LoadTemplatesFromText(std::optional<std::string_view> text) {
    if (!text) {
        engine::Log::Error("The file is not exist.");
        return false;
    }
    const std::optional<JsonValue> root = QelmoJson::Deserialize(*text);
    if (!root || !root->IsObject()) {
        engine::Log::Error("TasksData: the task templates are not a JSON object.");
        return false;
    }
    // Cleared only once the root is known to be an object, so a missing or unreadable text keeps
    // the earlier templates. A bad entry after this point ends the load with the entries before it
    // in place.
    taskTemplates.clear();
    for (const auto& [key, value] : root->AsObject()) {
        const std::optional<TaskType> type = ParseEnum<TaskType>(key);
        std::optional<TaskTemplate> t = value.IsString() ? TaskTemplate::Parse(value.AsString()) : std::nullopt;
        if (!type || !t) {
            engine::Log::Error("TasksData: the template '" + key + "' cannot be read.");
            return false;
        }
        taskTemplates.insert_or_assign(*type, *t);
    }
    return true;
}

}  // namespace game
