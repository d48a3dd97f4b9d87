/*
 * Runs the game's boot when its component awakes and keeps the result alive until quit. The first
 * live component claims the shared instance pointer, then goes through a fixed list of named steps
 * that fill static catalogues and singletons. A step that throws or reports an incomplete load is
 * logged and the next one still runs, so later steps may meet empty catalogues. Order carries
 * meaning: achievements load before their badges are raised, and the profile comes last because it
 * reads the catalogues. Quitting saves the profile, and destruction releases the instance pointer.
 */
#include "game/profile/GlobalInit.h"

#include <exception>
#include <functional>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/powerups/DoubleSkillData.h"
#include "game/profile/Globals.h"
#include "game/profile/Layers.h"
#include "game/profile/LoadScene.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Strings.h"
#include "game/progression/Achievements.h"
#include "game/progression/CharacterThemes.h"
#include "game/progression/Characters.h"
#include "game/progression/Chest.h"
#include "game/progression/DailyWord.h"
#include "game/progression/HelmetThemes.h"
#include "game/progression/Helmets.h"
#include "game/progression/TasksData.h"
#include "game/progression/Upgrades.h"
#include "game/screens/NotificationSystem.h"
#include "game/services/InAppManager.h"
#include "game/services/QelmoSdk.h"
#include "game/track/TrackDatas.h"

namespace game {

namespace {

/// Runs one boot step: logs it, and logs instead of passing on whatever it throws. A step that answers
/// false (a loader that found nothing, or not all, to load; it has said why) is noted as a warning.
void Step(std::string_view name, const std::function<bool()>& step) {
    // Logged before the step runs, so a step that hangs or ends the process is still the last name
    // in the log.
    engine::Log::Info("Boot: " + std::string(name));
    try {
        if (!step()) engine::Log::Warning("Boot: " + std::string(name) + ": did not load fully (see above)");
    } catch (const std::exception& e) {
        // The exception stops here. If it left this function, RunBootSequence would end and every
        // later step, the profile included, would be skipped.
        engine::Log::Error("Boot: " + std::string(name) + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error("Boot: " + std::string(name) + " failed");
    }
}

/// Record texts in the profile separate fields with "," and entries with ";": catalogue texts that end
/// up in them are cleaned once, when the catalogue is read.
void CleanWeeklyTaskTexts() {
    // Rewrites the catalogue in place, so tasks drawn from it later already carry the cleaned
    // texts. Running it twice changes nothing more, since the replacement characters are neither
    // "," nor ";".
    for (Achieves& task : Achievements::weeklyTasks) {
        task.achieveDes = Globals::CleanFieldText(task.achieveDes);
        task.rewardType = Globals::CleanFieldText(task.rewardType);
    }
}

void CleanDoubleSkillTexts() {
    for (DoubleSkill& skill : DoubleSkillData::_doubleSkills) {
        skill.skillDescription = Globals::CleanFieldText(skill.skillDescription);
        skill.requries = Globals::CleanFieldText(skill.requries);
    }
}

/// A player's first week: a profile without weekly tasks draws them, so they advance in play from the first
/// run; "initWeekly" then marks them drawn, as the weekly tasks popup does.
void DrawFirstWeeklyTasks() {
    // Needs the weekly catalogue loaded and the profile's services connected, which is why it runs
    // inside the last boot step.
    PlayerInfo& profile = PlayerInfo::Instance();
    // A profile that already holds weekly tasks keeps them; drawing again would replace the
    // player's current ones.
    if (!profile.CurrentWeeklyTaks().empty()) return;
    // A generator of its own, so the shared one's sequence is the same with or without this draw.
    engine::Random random(Globals::DrawSeedOr(static_cast<std::uint32_t>(engine::WallClock::UnixSeconds())));
    std::vector<Achieves> drawn = Achievements::DrawWeeklyTasks(random);
    // With nothing drawn, "initWeekly" stays unset and the profile untouched, so the next boot
    // tries again.
    if (drawn.empty()) return;
    // The names are collected before the list is moved into the profile below; afterwards `drawn`
    // can no longer be relied on for its contents.
    std::string names;
    for (const Achieves& task : drawn) names += (names.empty() ? "" : ", ") + std::string(EnumName(task.type));
    engine::Log::Info("Weekly tasks drawn: " + names);
    profile.SetCurrentWeeklyTaks(std::move(drawn));
    engine::KeyValueStore::Instance().SetInt("initWeekly", 1);
}

}  // namespace

// The position in this list is what ties a name to its step: RunBootSequence takes the names one
// after another and does not check the bounds. Adding, removing or moving a step means making the
// same change here, or the log shows wrong names or the index runs past the end. The views point
// at string literals, so they stay valid for the whole run.
const std::vector<std::string_view>& GlobalInit::StepNames() {
    static const std::vector<std::string_view> names = {"SDK",
                                                        "frame rate",
                                                        "keep across scenes",
                                                        "strings",
                                                        "track order",
                                                        "track catalogues",
                                                        "achievements",
                                                        "achievement badges",
                                                        "weekly tasks",
                                                        "double skills",
                                                        "tasks",
                                                        "upgrades",
                                                        "characters",
                                                        "daily word",
                                                        "mystery boxes",
                                                        "character themes",
                                                        "hoverboards",
                                                        "hoverboard themes",
                                                        "audio volume",
                                                        "purchase catalogue",
                                                        "layers",
                                                        "profile"};
    return names;
}

void GlobalInit::Awake() {
    // A stored instance that is already marked destroyed does not count, so a new initialiser can
    // take over from it. The duplicate returns before touching `_instance` and runs no boot step.
    if (_instance && _instance != this && !_instance->destroyed()) {
        engine::Log::Info("Boot: a second initialiser removes itself");
        gameObject().scene().Destroy(gameObject());
        return;
    }
    _instance = this;
    RunBootSequence();
}

void GlobalInit::OnDestroy() {
    // Only the current holder clears the pointer. A duplicate that removed itself in Awake also
    // comes through here, and must leave the live initialiser registered.
    if (_instance == this) _instance = nullptr;
}

void GlobalInit::OnApplicationQuit() {
    // Looks the profile up instead of calling Instance(), so quitting before a profile exists has
    // nothing to save.
    if (PlayerInfo* profile = engine::Services::Find<PlayerInfo>()) profile->SaveIfDirty();
}

void GlobalInit::RunBootSequence() {
    const auto& n = StepNames();
    // Each Step call below advances this index by one, so the order of the calls must match
    // StepNames. The lambdas run before Step returns, so capturing `this` is sound.
    std::size_t i = 0;
    Step(n[i++], [] {
        QelmoSdk::Instance().Init();
        return true;
    });
    Step(n[i++], [] {
        engine::Time::SetTargetFrameRate(60);
        return true;
    });
    Step(n[i++], [this] {
        gameObject().scene().DontDestroyOnLoad(gameObject());
        return true;
    });
    Step(n[i++], [] {
        Strings::SetLanguage("english");
        return Strings::Language().has_value();
    });
    Step(n[i++], [this] {
        // Just one of the three settings is handed over. With FixedOrder and RandomEnvType both
        // true, EnvSetOrder is used and envTypes is not read.
        if (FixedOrder)
            TrackDatas::SetEnvSetOrder(EnvSetOrder);
        else if (RandomEnvType)
            TrackDatas::SetRandomEnvSet(envTypes);
        else
            TrackDatas::firstEnvType = firstEnvType;
        return true;
    });
    Step(n[i++], [] { return TrackDatas::Load(); });
    // Success is judged by the records in memory, so a file loaded and a file newly created count
    // alike; an empty array gives the warning.
    Step(n[i++], [this] {
        LoadAchievements();
        return !Achievements::achievementArray.empty();
    });
    // Reads the array filled by the step before. Null records are skipped, and only a `complete`
    // of exactly 1 raises the flag; several such records just set it to true again.
    Step(n[i++], [] {
        for (const Achievements::Record& r : Achievements::achievementArray)
            if (r && r->complete == 1) NotificationSystem::Instance().SetAchieveCompleted(true);
        return true;
    });
    Step(n[i++], [] {
        // The result is held back until the texts are cleaned, so entries from a partial load are
        // cleaned too before the warning is logged.
        const bool loaded = Achievements::LoadWeeklyTasks();
        CleanWeeklyTaskTexts();
        return loaded;
    });
    Step(n[i++], [] {
        const bool loaded = DoubleSkillData::LoadDoubleSkill().has_value();
        CleanDoubleSkillTexts();
        return loaded;
    });
    // Answers true whatever was found, so only an exception from the loader shows in the log.
    Step(n[i++], [] {
        TasksData::LoadFiles();
        return true;
    });
    Step(n[i++], [] { return Upgrades::LoadFile(); });
    Step(n[i++], [] { return Characters::LoadFile(); });
    Step(n[i++], [] { return DailyWord::LoadFile(); });
    Step(n[i++], [] { return Chest::LoadPrizeTables(); });
    Step(n[i++], [] { return CharacterThemes::LoadFile(); });
    Step(n[i++], [] { return Helmets::Load(); });
    Step(n[i++], [] { return HelmetThemes::Load(); });
    Step(n[i++], [] {
        engine::AudioListener::volume = 0;
        return true;
    });
    Step(n[i++], [] {
        InAppManager::Init();
        return true;
    });
    Step(n[i++], [] {
        Layers::Init();
        return true;
    });
    // Last: the task manager's first use reads the profile, and the profile needs every catalogue above.
    Step(n[i++], [] {
        // Connecting comes before the draw, which reads the current weekly tasks and may store new
        // ones in the profile.
        PlayerInfo::ConnectServices();
        DrawFirstWeeklyTasks();
        return true;
    });
    // Scene 0 is the boot scene. Started from another one, no loading screen runs to set this
    // flag, so it is set here.
    if (gameObject().scene().activeSceneIndex() != 0) {
        engine::Log::Info("Boot: started outside the boot scene; no loading screen");
        LoadScene::finished = true;
    }
}

// Three ways lead through here: no file yet, so one is created; a readable file, which is loaded;
// or an unreadable one, which is moved aside before a new one is created.
void GlobalInit::LoadAchievements() {
    const std::string path = Achievements::FilePath();
    if (!engine::Files::Exists(path)) {
        Achievements::CreatFile();
        return;
    }
    if (Achievements::LoadFileAndroid()) return;
    // Unreadable (corrupt, empty or cut short): kept aside for inspection, then made anew.
    const std::string base = path + ".corrupt-" + std::to_string(engine::WallClock::UnixSeconds());
    // Finds a name not yet taken, so an earlier kept file is not overwritten. If the time reads
    // 500 and ".corrupt-500" exists, it tries ".corrupt-500-2", then ".corrupt-500-3".
    std::string aside = base;
    for (int n = 2; engine::Files::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (engine::Files::Rename(path, aside))
        engine::Log::Error("Boot: the achievements file cannot be read; it is kept as " + aside +
                           " and made again from the catalogue.");
    else
        engine::Log::Error("Boot: the achievements file cannot be read nor moved aside; it is made again.");
    // Reached whether or not the rename worked, so the boot goes on with fresh achievements either
    // way.
    Achievements::CreatFile();
}

}  // namespace game
