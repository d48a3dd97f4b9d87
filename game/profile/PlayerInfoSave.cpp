// The profile's save payload: building and reading the keyed values, loading with fallbacks, saving.
#include <algorithm>
#include <exception>
#include <span>

#include "engine/core/FrameProfiler.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/profile/BinaryReader.h"
#include "game/profile/BinaryWriter.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/QelmoJson.h"
#include "game/profile/Secrets.h"

namespace game {

namespace {

using Key = PlayerInfo::Key;

// BuildPayload and DecodePayload both take the key names from here, so what is written can be
// matched when it is read.
FileUtil::EnumNames KeyNames() { return FileUtil::EnumNames(EnumNameTable<Key>::names); }

std::string KeyName(Key key) { return std::string(EnumName(key)); }

/// Copies the first stored values into a list of fixed length (the rest stays 0).
void CopyInto(std::vector<int>& target, const std::optional<std::vector<std::int32_t>>& stored) {
    // Cleared first so that nothing from an earlier state survives a short or missing list. A
    // target of five with 3,7 stored becomes 3,7,0,0,0; stored values beyond the target's size are
    // dropped, so the length never changes.
    std::fill(target.begin(), target.end(), 0);
    if (!stored) return;
    const std::size_t n = std::min(stored->size(), target.size());
    std::copy_n(stored->begin(), n, target.begin());
}

}  // namespace

// ---------------------------------------------------------------------------------------------- paths

std::string PlayerInfo::GetSavePath() { return Globals::GetUserDataPath() + "/playerdata"; }

void PlayerInfo::TryGetLoadPaths(std::string& path, std::optional<std::string>& externalPath) {
    path = GetSavePath();
    // There is no external copy to load: the path is reset whatever the caller passed in.
    externalPath.reset();
}

// ---------------------------------------------------------------------------------------------- keyed values

const std::string* PlayerInfo::Find(const KeyDictionary& d, Key key) {
    // A linear search that gives the first match. The pointer leads into the dictionary and is
    // good only while that is neither changed nor destroyed.
    for (const auto& [k, text] : d)
        if (k == key) return &text;
    return nullptr;
}

void PlayerInfo::WarnUnreadable(Key key) {
    LogWarning("PlayerInfo: the saved value of " + KeyName(key) + " cannot be read; its default is used.");
}

// A missing key is normal, for example in a save that predates it, and gives the default silently.
// A value that is there but does not parse gives the default with a warning. LoadLong and LoadBool
// follow the same rule.
std::int32_t PlayerInfo::LoadInt(const KeyDictionary& d, Key key, std::int32_t def) {
    const std::string* text = Find(d, key);
    if (!text) return def;
    if (std::optional<std::int32_t> v = Globals::TryParseInt(*text)) return *v;
    WarnUnreadable(key);
    return def;
}

std::int64_t PlayerInfo::LoadLong(const KeyDictionary& d, Key key, std::int64_t def) {
    const std::string* text = Find(d, key);
    if (!text) return def;
    if (std::optional<std::int64_t> v = Globals::TryParseLong(*text)) return *v;
    WarnUnreadable(key);
    return def;
}

bool PlayerInfo::LoadBool(const KeyDictionary& d, Key key, bool def) {
    const std::string* text = Find(d, key);
    if (!text) return def;
    if (std::optional<bool> v = Globals::TryParseBool(*text)) return *v;
    WarnUnreadable(key);
    return def;
}

std::string PlayerInfo::LoadString(const KeyDictionary& d, Key key, std::string def) {
    const std::string* text = Find(d, key);
    // Text has no unreadable form: a key saved as empty text returns that, not the default.
    return text ? *text : std::move(def);
}

DateTime PlayerInfo::LoadDateTime(const KeyDictionary& d, Key key, const DateTime& def) {
    const std::string* text = Find(d, key);
    // Empty text counts as missing here, without a warning.
    if (!text || text->empty()) return def;
    // The invariant form is tried first because SaveDateTime writes it. A text that would parse
    // both ways, with day and month exchanged, is thus read as it was written; the regional form
    // is only a fallback.
    if (std::optional<DateTime> v = DateTime::TryParseInvariant(*text)) return *v;
    if (std::optional<DateTime> v = DateTime::TryParseRegional(*text)) return *v;
    WarnUnreadable(key);
    return def;
}

// Reads a comma separated list. An element that does not parse becomes 0 instead of being dropped,
// since the position carries the meaning: 4,x,9 gives 4,0,9, not 4,9. Missing or empty text
// returns the default, so an empty list cannot be told from an absent one.
std::optional<std::vector<std::int32_t>> PlayerInfo::LoadIntArray(const KeyDictionary& d, Key key,
                                                                  std::optional<std::vector<std::int32_t>> def) {
    const std::string* text = Find(d, key);
    if (!text || text->empty()) return def;
    std::vector<std::int32_t> values;
    // One warning per list is enough, however many elements fail.
    bool warned = false;
    for (std::string_view element : Globals::Split(*text, ',')) {
        std::optional<std::int32_t> v = Globals::TryParseInt(element);
        if (!v && !warned) {
            LogWarning("PlayerInfo: an element of " + KeyName(key) + " cannot be read; it is taken as 0.");
            warned = true;
        }
        values.push_back(v.value_or(0));
    }
    return values;
}

std::optional<std::vector<bool>> PlayerInfo::LoadBoolArray(const KeyDictionary& d, Key key,
                                                           std::optional<std::vector<bool>> def) {
    const std::string* text = Find(d, key);
    if (!text || text->empty()) return def;
    std::vector<bool> values;
    bool warned = false;
    for (std::string_view element : Globals::Split(*text, ',')) {
        std::optional<bool> v = Globals::TryParseBool(element);
        if (!v && !warned) {
            LogWarning("PlayerInfo: an element of " + KeyName(key) + " cannot be read; it is taken as False.");
            warned = true;
        }
        // Keeps the place of an unreadable element, so that later flags do not move up by one.
        values.push_back(v.value_or(false));
    }
    return values;
}

// Replaces the value where the key stands or appends it, so a key set through here occurs once and
// keeps its position.
void PlayerInfo::SaveString(KeyDictionary& d, Key key, std::string value) {
    for (auto& [k, text] : d)
        if (k == key) {
            text = std::move(value);
            return;
        }
    d.emplace_back(key, std::move(value));
}

void PlayerInfo::SaveInt(KeyDictionary& d, Key key, std::int32_t value) { SaveString(d, key, std::to_string(value)); }

void PlayerInfo::SaveLong(KeyDictionary& d, Key key, std::int64_t value) { SaveString(d, key, std::to_string(value)); }

void PlayerInfo::SaveBool(KeyDictionary& d, Key key, bool value) {
    SaveString(d, key, std::string(Globals::FormatBool(value)));
}

void PlayerInfo::SaveDateTime(KeyDictionary& d, Key key, const DateTime& value) {
    SaveString(d, key, value.ToInvariantString());
}

void PlayerInfo::SaveIntArray(KeyDictionary& d, Key key, const std::vector<std::int32_t>& value) {
    SaveString(d, key, Globals::JoinInts(value));
}

void PlayerInfo::SaveBoolArray(KeyDictionary& d, Key key, const std::vector<bool>& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Commas go between elements only; a trailing one would add an element when the text is
        // split again.
        if (i > 0) text += ',';
        text += Globals::FormatBool(value[i]);
    }
    SaveString(d, key, std::move(text));
}

// ---------------------------------------------------------------------------------------------- writing

PlayerInfo::KeyDictionary PlayerInfo::BuildKeyDictionary() const {
    // Builds the keyed part of the payload; ApplyPayload is its counterpart. A field added here
    // needs its reading there, with the same kind of text and a default for saves without the key.
    KeyDictionary d;
    d.reserve(72);
    // Every key is written once, so entries are appended in the order of the save format.
    auto put = [&d](Key key, std::string text) { d.emplace_back(key, std::move(text)); };
    // Takes 64 bits, so the tick count of a timestamp passes through the same helper as the
    // ordinary counters.
    auto putInt = [&put](Key key, std::int64_t v) { put(key, std::to_string(v)); };
    auto putBool = [&put](Key key, bool v) { put(key, std::string(Globals::FormatBool(v))); };
    auto putDate = [&put](Key key, const DateTime& v) { put(key, v.ToInvariantString()); };
    // Joins entries with ";", the separator at which eachEntry splits them in ApplyPayload. A ";"
    // inside an entry would therefore break it in two.
    auto joined = [](const auto& list, auto&& entryText) {
        std::string text;
        for (const auto& entry : list) {
            if (!text.empty()) text += ';';
            text += entryText(entry);
        }
        return text;
    };

    putInt(Key::AmountOfCoins, amountOfCoins_);
    putInt(Key::HighestScore, highestScore_);
    put(Key::DailyWord, dailyWord_);
    // Bit i stands for letter i of the daily word, so the mask means something only beside the
    // text saved just above.
    putInt(Key::DailyWordUnlockMask, dailyWordUnlockedMask_.mask);
    putDate(Key::DailyWordExpireTime, dailyWordExpireTime_);
    putBool(Key::DailyWordPayedOut, dailyWordPayedOut_);
    // Saved as a number, so the order of the character enum is part of the save format: inserting
    // a value in the middle would change the character of existing profiles. The hoverboards below
    // are saved by name instead.
    putInt(Key::CurrentCharacter, static_cast<int>(currentCharacter_));
    putInt(Key::CurrentMissionSet, currentTaskSet_);
    putInt(Key::AmountOfMysteryBoxesOpened, amountOfChestesOpened_);
    putInt(Key::AmountOfSuperMysteryBoxesOpened, amountOfSuperChestesOpened_);
    putBool(Key::HasFirstMBKey, hasReceivedFirstMBKey_);
    putBool(Key::HasFirstSMBKey, hasReceivedFirstSMBKey_);
    putBool(Key::TutorialCompleted, tutorialCompleted_);
    put(Key::PendingTopRunList, pendingTopRun_.ToString());
    // JSON text; the load accepts it only if it reads as an object.
    put(Key::TopRunData, topRunData_.ToJson());
    putBool(Key::DoubleCoins, hasDoubleCoins_);
    putInt(Key::NumberOfRunsSinceLastGuideline, runsSinceLastGuideline_);
    putBool(Key::HasShownHoverboardPopup, hasShownHelmetPopup_);
    putInt(Key::WeeklyHighestScore, weeklyHighestScore_);
    putBool(Key::HasShownHoverboardCustomizationPopup, hasShownHelmetCustmoizationPopup_);
    putBool(Key::HasShownTurboHeadstartIntroductionPopup, hasShownTurboHeadstartIntroductionPopup_);
    putBool(Key::ShouldShowHoverboardPopup, shouldShowHelmetPopup_);
    putBool(Key::ShouldShowDuelsBreadcrumb, shouldShowDuelsBreadcrumb_);
    putBool(Key::HasShownMission1Popup, hasShownTask1Popup_);
    putBool(Key::ShouldShowMission1Popup, shouldShowTask1Popup_);
    putBool(Key::ShouldShownPlayerMenuPopup, shouldShowPlayerMenuPopup_);
    putBool(Key::HasShownPlayerMenuPopup, hasShownPlayerMenuPopup_);
    putBool(Key::HasShownMission2Popup, hasShownTask2Popup_);
    putBool(Key::ShouldShowMission2Popup, shouldShowTask2Popup_);
    putBool(Key::HasShownKeysPopup, hasShownKeysPopup_);
    // Without a task set there is no progress to keep and the key is left out. Loading then finds
    // nothing and leaves currentTaskProgress_ without a value, the same as for the empty text
    // written when a set has no progress yet.
    if (currentTaskSet_ >= 0)
        put(Key::CurrentMissionSetProgress, currentTaskProgress_ ? Globals::JoinInts(*currentTaskProgress_) : "");
    put(Key::CollectedCharacterTokens, Globals::JoinInts(collectedCharacterTokens_));
    put(Key::AchievementProgress, Globals::JoinInts(achievementProgress_));
    putInt(Key::DailyWordInRow, dailyWordInRow_);
    putInt(Key::DailyWordLastPayoutDayOfYear, dailyWordLastPayoutDayOfYear_);
    putInt(Key::MissionCompletedSum, taskCompletedSum_);
    put(Key::HasHoverboardsBeenSeen, Globals::convertEnumBoolDictionaryToString(helmetsSeen_));
    put(Key::UnlockedHoverboardTypes, Globals::convertEnumBoolDictionaryToString(helmetUnlockStatus_));
    // The name is stored, so reordering the enum does no harm, but renaming a value loses the
    // choice in older saves.
    put(Key::CurrentHoverboard, std::string(EnumName(currentHelmet_)));
    put(Key::PreviousHoverboard, std::string(EnumName(previousHelmet_)));
    putInt(Key::BreadCrumbsShownOnFrontPage, numberOfBreadCrumbsShownOnFrontPage_);
    putInt(Key::UnreportedGames, unreportedGames_);
    // Stored as a tick count, unlike the other dates, and read back with LoadLong.
    putInt(Key::UnreportedGamesTimestamp, unreportedGamesTimestamp_.Ticks());
    put(Key::HistoryOfInapp, Globals::convertStringStringDictionaryToString(historyOfInapp_));
    put(Key::HasCharacterBeenSeen, Globals::convertEnumBoolDictionaryToString(charactersSeen_));
    putBool(Key::NeverAskForRating, neverAskForRating_);
    put(Key::LastVersionRated, lastVersionRated_);
    putInt(Key::AmountOfKeys, amountOfKeys_);
    put(Key::LastPlayDate, lastPlayDate_);
    put(Key::CharacterThemesUnlocked, Globals::convertEnumIntArrayDictionaryToString(themesUnlocked_));
    put(Key::CharacterLastSelectedThemes, Globals::convertEnumIntDictionaryToString(lastSelectedThemes_));
    put(Key::CharacterThemesSeen, Globals::convertEnumIntArrayDictionaryToString(themesSeen_));
    put(Key::PendingRewards, joined(pendingRewards_, [](const CelebrationReward& r) { return r.ToString(); }));
    // The texts are cleaned on a copy, since this method is const. SetCurrentWeeklyTaks cleans
    // them as well, but tasks taken from a save are put into the list without passing through it.
    put(Key::WeeklyTasks, joined(currentWeeklyTasks_, [](const Achieves& task) {
            Achieves clean = task;
            clean.achieveDes = Globals::CleanFieldText(task.achieveDes);
            clean.rewardType = Globals::CleanFieldText(task.rewardType);
            return clean.ToString();
        }));
    // Skills are cleaned on a copy for the same reason as the tasks above.
    put(Key::DoubleSkills, joined(doubleSkills_, [](const DoubleSkill& skill) {
            DoubleSkill clean = skill;
            clean.skillDescription = Globals::CleanFieldText(skill.skillDescription);
            clean.requries = Globals::CleanFieldText(skill.requries);
            return clean.ToString();
        }));
    putBool(Key::RemoteNotificationsEnabled, remoteNotificationsEnabled_);
    putInt(Key::LastEventID, lastEventID_);
    put(Key::LastEventItemID, lastEventItemID_);
    putDate(Key::DailyInterstitialExpireTime, dailyInterstitialsTimeLeft_);
    putDate(Key::HourlyInterstitialExpireTime, hourlyInterstitialsTimeLeft_);
    putInt(Key::NumberOfInterstitialsPerDay, numberOfInterstitialsPerDay_);
    putInt(Key::NumberOfInterstitialsPerHour, numberOfInterstitialsPerHour_);
    putBool(Key::IsSaveMePopupEnabled, isSaveMePopupEnabled_);
    putInt(Key::NumberOfRuns, numberOfRuns_);
    putInt(Key::LastCharacterSentToServer, lastCharacterSentToServer_);
    putInt(Key::LastCharacterThemeSentToServer, lastCharacterThemeSentToServer_);
    putBool(Key::FirstRain, firstRain_);
    putDate(Key::FirstInstallDate, firstInstallDate_);
    putDate(Key::LastShowWatchVideoPopupDate, lastShowWatchVideoPopupDate_);
    put(Key::Stats, stats_.ToString());
    put(Key::HoverboardCustomizationData, helmetUserData_.UserDataToString());
    putInt(Key::AmountOfMiniMysteryBoxesOpened, amountOfMiniChestesOpened_);
    return d;
}

// The order is the format: version, keyed values, amounts, tiers, and DecodePayload must read them
// in that order. The last two tables have the same shape, so exchanging them on one side would
// still decode but would turn amounts into tiers.
std::string PlayerInfo::BuildPayload() const {
    BinaryWriter writer(8192);
    writer.WriteInt32(kPayloadVersion);
    FileUtil::WriteEnumStringDictionary(writer, BuildKeyDictionary(), KeyNames());
    FileUtil::WriteEnumIntDictionary(writer, upgradeAmounts_, FileUtil::EnumNames(EnumNameTable<PropType>::names));
    FileUtil::WriteEnumIntDictionary(writer, upgradeTiers_, FileUtil::EnumNames(EnumNameTable<PropType>::names));
    return writer.Take();
}

// Writes the whole profile. A failure is logged and not passed on, so callers cannot tell from the
// call whether the save succeeded; dirty_ shows it.
void PlayerInfo::Save() {
    engine::FrameProfiler::Scope saving(engine::FrameProfiler::Saves);
    if (savesWithheld_) {
        // Said once at the load; every later save would only repeat it.
        return;
    }
    try {
        FileUtil::Save(GetSavePath(), BuildPayload(), Secrets::SlotSalt(), 0, -1, kSaveRedundancy, kSaveSlots);
        // Cleared only after the write has returned. If it throws, the profile stays dirty and a
        // later save can try again.
        dirty_ = false;
    } catch (const std::exception& e) {
        LogError(std::string("Error saving player info: ") + e.what());
    }
}

// ---------------------------------------------------------------------------------------------- reading

PlayerInfo::PropTable PlayerInfo::ReadPropTable(BinaryReader& reader, std::string_view tableName) {
    // Reads one table of name and value pairs, as BuildPayload writes the amounts and the tiers. A
    // read error is left to the caller, where it makes the whole copy count as undecodable.
    const std::int32_t count = reader.ReadInt32();
    // A negative count would skip the loop and pass for an empty table; throwing rejects the copy
    // instead.
    if (count < 0) throw IoError("Negative dictionary count in the stream");
    PropTable table;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string name = reader.ReadString();
        // The value is read before the name is judged. Skipping an unknown power-up without it
        // would leave the reader in the middle of the entry, and everything after it would be
        // misread.
        const std::int32_t value = reader.ReadInt32();
        const std::optional<PropType> type = EnumNames<PropType>::ParseIgnoreCase(name);
        if (!type) {
            LogWarning("PlayerInfo: the upgrade " + std::string(tableName) + " name an unknown power-up \"" + name +
                       "\"; that entry is skipped.");
            continue;
        }
        // If a name occurs twice, the later value wins and the table keeps one entry.
        if (std::int32_t* known = FindProp(table, *type))
            *known = value;
        else
            table.emplace_back(*type, value);
    }
    return table;
}

// Decodes into a separate Payload and does not touch the profile, so it may throw halfway without
// harm.
PlayerInfo::Payload PlayerInfo::DecodePayload(std::string_view bytes) {
    BinaryReader reader(bytes);
    reader.ReadInt32();  // the payload version; every version so far has the same layout
    Payload payload;
    payload.keys = FileUtil::ReadEnumStringDictionary<Key>(reader, KeyNames());
    payload.amounts = ReadPropTable(reader, "amounts");
    payload.tiers = ReadPropTable(reader, "tiers");
    return payload;
}

// Returns false if the bytes do not decode, and the profile is then exactly as before: the payload
// is decoded in full before ApplyPayload changes the first field. That lets Load try one copy
// after another.
bool PlayerInfo::LoadPayload(std::string_view bytes) {
    Payload payload;
    try {
        payload = DecodePayload(bytes);
    } catch (const std::exception& e) {
        LogWarning(std::string("PlayerInfo: a saved copy cannot be decoded: ") + e.what());
        return false;
    }
    ApplyPayload(payload);
    return true;
}

// Moves a decoded payload into the fields. Bad single values cost only themselves: each falls back
// to its default or is skipped with a warning. The order matters in a few places, where a later
// field uses an earlier one.
void PlayerInfo::ApplyPayload(const Payload& payload) {
    const KeyDictionary& d = payload.keys;
    auto warn = [](Key key, const std::string& what) {
        LogWarning("PlayerInfo: " + what + " of " + KeyName(key) + " cannot be read; it is skipped.");
    };
    // Splits a stored list at ";" (empty entries skipped) and hands each entry to read, which answers
    // whether it could be read; an entry that cannot is skipped with a warning.
    auto eachEntry = [&d, &warn](Key key, auto&& read) {
        const std::string* text = Find(d, key);
        if (!text || text->empty()) return;
        int index = 0;
        for (std::string_view entry : Globals::Split(*text, ';')) {
            // Skipped before the index is raised, so the number in a warning counts the non-empty
            // entries from 0.
            if (entry.empty()) continue;
            bool ok = false;
            // An exception from one entry is caught here, so the entries after it are still read.
            try {
                ok = read(entry);
            } catch (const std::exception&) {
                ok = false;
            }
            if (!ok) warn(key, "entry " + std::to_string(index));
            ++index;
        }
    };

    SetAmountOfCoins(LoadInt(d, Key::AmountOfCoins, 0));
    highestScore_ = LoadInt(d, Key::HighestScore, 0);
    // Goes through the setter so that the decoded letters match the text.
    SetDailyWordText(LoadString(d, Key::DailyWord, {}));
    // The limit InitDailyWord applies, counted in letters and not in bytes. A word beyond it is
    // replaced by an empty one, which never counts as complete whatever mask is loaded next.
    if (dailyWordLetters_.size() > static_cast<std::size_t>(kMaxDailyWordLetters)) {
        WarnUnreadable(Key::DailyWord);
        SetDailyWordText({});
    }
    dailyWordUnlockedMask_ = LoadInt(d, Key::DailyWordUnlockMask, 0);
    // Without a saved expiry the word is due at once: the time left is zero or less from here on.
    dailyWordExpireTime_ = LoadDateTime(d, Key::DailyWordExpireTime, DateTime::UtcNow());
    dailyWordPayedOut_ = LoadBool(d, Key::DailyWordPayedOut, false);
    {
        const std::int32_t character = LoadInt(d, Key::CurrentCharacter, 0);
        // The cast checks nothing itself, so the number must lie in 0 to kCharacterCount - 1
        // first. Anything else, such as a negative number, selects slick.
        if (character >= 0 && static_cast<std::size_t>(character) < kCharacterCount) {
            currentCharacter_ = static_cast<Characters::CharacterType>(character);
        } else {
            WarnUnreadable(Key::CurrentCharacter);
            currentCharacter_ = Characters::CharacterType::slick;
        }
    }
    // -1 stands for no task set; BuildKeyDictionary writes progress only from 0 upwards.
    currentTaskSet_ = LoadInt(d, Key::CurrentMissionSet, -1);
    amountOfChestesOpened_ = LoadInt(d, Key::AmountOfMysteryBoxesOpened, 0);
    amountOfSuperChestesOpened_ = LoadInt(d, Key::AmountOfSuperMysteryBoxesOpened, 0);
    hasReceivedFirstMBKey_ = LoadBool(d, Key::HasFirstMBKey, false);
    hasReceivedFirstSMBKey_ = LoadBool(d, Key::HasFirstSMBKey, false);
    if (const std::string* identity = Find(d, Key::TopRunData)) {
        // Text that is no JSON object is not parsed at all, so topRunData_ keeps what it held, as
        // it does when the key is missing.
        if (QelmoJson::RecordReader(*identity).IsObject())
            topRunData_.Parse(*identity);
        else
            WarnUnreadable(Key::TopRunData);
    }
    tutorialCompleted_ = LoadBool(d, Key::TutorialCompleted, false);
    {
        std::vector<TopRun> rows;
        // Does not use eachEntry, because that skips empty entries while here they are rows. The
        // index therefore counts all pieces.
        if (const std::string* text = Find(d, Key::PendingTopRunList); text && !text->empty()) {
            int index = 0;
            // Every piece is a row, empty ones included (they stay empty rows).
            for (std::string_view piece : Globals::Split(*text, ';')) {
                TopRun row;
                try {
                    row.PopulateFromString(piece);
                    // Reached only if the row was read without an exception; a row that failed
                    // halfway is not added.
                    rows.push_back(std::move(row));
                } catch (const std::exception&) {
                    warn(Key::PendingTopRunList, "entry " + std::to_string(index));
                }
                ++index;
            }
        }
        // Also runs without saved text, replacing the former list by an empty one.
        pendingTopRun_ = TopRunListAdapter(std::move(rows));
    }
    hasDoubleCoins_ = LoadBool(d, Key::DoubleCoins, false);
    runsSinceLastGuideline_ = LoadInt(d, Key::NumberOfRunsSinceLastGuideline, 0);
    hasShownHelmetPopup_ = LoadBool(d, Key::HasShownHoverboardPopup, false);
    weeklyHighestScore_ = LoadInt(d, Key::WeeklyHighestScore, 0);
    hasShownPlayerMenuPopup_ = LoadBool(d, Key::HasShownPlayerMenuPopup, false);
    shouldShowPlayerMenuPopup_ = LoadBool(d, Key::ShouldShownPlayerMenuPopup, false);
    hasShownHelmetCustmoizationPopup_ = LoadBool(d, Key::HasShownHoverboardCustomizationPopup, false);
    hasShownTurboHeadstartIntroductionPopup_ = LoadBool(d, Key::HasShownTurboHeadstartIntroductionPopup, false);
    shouldShowHelmetPopup_ = LoadBool(d, Key::ShouldShowHoverboardPopup, false);
    shouldShowDuelsBreadcrumb_ = LoadBool(d, Key::ShouldShowDuelsBreadcrumb, false);
    hasShownTask1Popup_ = LoadBool(d, Key::HasShownMission1Popup, false);
    shouldShowTask1Popup_ = LoadBool(d, Key::ShouldShowMission1Popup, false);
    hasShownTask2Popup_ = LoadBool(d, Key::HasShownMission2Popup, false);
    shouldShowTask2Popup_ = LoadBool(d, Key::ShouldShowMission2Popup, false);
    hasShownKeysPopup_ = LoadBool(d, Key::HasShownKeysPopup, false);
    // A save without a readable key count starts at 5 keys; a saved 0 stays 0.
    SetAmountOfKeys(LoadInt(d, Key::AmountOfKeys, 5));
    lastPlayDate_ = LoadString(d, Key::LastPlayDate, {});
    {
        std::vector<CelebrationReward> rewards;
        // A reward that does not read is left out here, on the list being built; the profile itself is
        // not asked to do anything while it loads.
        eachEntry(Key::PendingRewards, [&rewards](std::string_view entry) {
            CelebrationReward reward;
            if (!reward.PopulateFromString(entry)) return false;
            rewards.push_back(reward);
            return true;
        });
        // Replaces the whole list, so rewards held before the load do not mix with the saved ones.
        pendingRewards_ = std::move(rewards);
    }
    {
        std::vector<Achieves> tasks;
        eachEntry(Key::WeeklyTasks, [&tasks](std::string_view entry) {
            Achieves task;
            task.PopulateFromString(entry);
            tasks.push_back(std::move(task));
            // Here an entry fails only by throwing, whereas rewards and skills also report failure
            // through their result.
            return true;
        });
        currentWeeklyTasks_ = std::move(tasks);
    }
    {
        std::vector<DoubleSkill> skills;
        eachEntry(Key::DoubleSkills, [&skills](std::string_view entry) {
            DoubleSkill skill;
            // The false makes eachEntry warn and go on with the next skill.
            if (!skill.PopulateFromString(entry)) return false;
            skills.push_back(std::move(skill));
            return true;
        });
        doubleSkills_ = std::move(skills);
    }
    lastEventID_ = LoadLong(d, Key::LastEventID, 0);
    lastEventItemID_ = LoadString(d, Key::LastEventItemID, {});
    remoteNotificationsEnabled_ = LoadBool(d, Key::RemoteNotificationsEnabled, true);
    // Taken once so that both defaults start from the same moment: a save without these keys gets
    // a full day and a full hour.
    const DateTime now = DateTime::UtcNow();
    dailyInterstitialsTimeLeft_ = LoadDateTime(d, Key::DailyInterstitialExpireTime, now.AddHours(24));
    hourlyInterstitialsTimeLeft_ = LoadDateTime(d, Key::HourlyInterstitialExpireTime, now.AddHours(1));
    numberOfInterstitialsPerDay_ = LoadInt(d, Key::NumberOfInterstitialsPerDay, 0);
    numberOfInterstitialsPerHour_ = LoadInt(d, Key::NumberOfInterstitialsPerHour, 0);
    // The default is the tutorial flag, so tutorialCompleted_ must have been loaded by now. An
    // older save without this key gets the popup enabled if the tutorial was finished.
    isSaveMePopupEnabled_ = LoadBool(d, Key::IsSaveMePopupEnabled, tutorialCompleted_);
    numberOfRuns_ = LoadInt(d, Key::NumberOfRuns, 0);
    lastCharacterSentToServer_ = LoadInt(d, Key::LastCharacterSentToServer, 0);
    lastCharacterThemeSentToServer_ = LoadInt(d, Key::LastCharacterThemeSentToServer, 0);
    firstRain_ = LoadBool(d, Key::FirstRain, true);
    firstInstallDate_ = LoadDateTime(d, Key::FirstInstallDate, DateTime::MinValue);
    lastShowWatchVideoPopupDate_ = LoadDateTime(d, Key::LastShowWatchVideoPopupDate, DateTime::MinValue);
    stats_ = Statistics::Parse(LoadString(d, Key::Stats, {}));
    helmetUserData_ = HelmetUserData(LoadString(d, Key::HoverboardCustomizationData, {}));
    // No value, as opposed to an empty list, records that no progress was saved.
    currentTaskProgress_ = LoadIntArray(d, Key::CurrentMissionSetProgress, std::nullopt);
    amountOfMiniChestesOpened_ = LoadInt(d, Key::AmountOfMiniMysteryBoxesOpened, 0);
    // Copied into the existing list instead of replacing it, which keeps its length whatever the
    // save holds.
    CopyInto(collectedCharacterTokens_, LoadIntArray(d, Key::CollectedCharacterTokens, std::nullopt));
    LoadBoolArray(d, Key::UnlockedTrophies, std::nullopt);  // read and dropped: kept by older versions only
    CopyInto(achievementProgress_, LoadIntArray(d, Key::AchievementProgress, std::nullopt));
    dailyWordInRow_ = LoadInt(d, Key::DailyWordInRow, 0);
    dailyWordLastPayoutDayOfYear_ = LoadInt(d, Key::DailyWordLastPayoutDayOfYear, 0);
    taskCompletedSum_ = LoadInt(d, Key::MissionCompletedSum, 0);
    helmetsSeen_ =
        Globals::convertStringToEnumBoolDictionary<Helmets::HelmType>(LoadString(d, Key::HasHoverboardsBeenSeen, {}));
    helmetUnlockStatus_ =
        Globals::convertStringToEnumBoolDictionary<Helmets::HelmType>(LoadString(d, Key::UnlockedHoverboardTypes, {}));
    historyOfInapp_ = Globals::convertStringToStringStringDictionary(LoadString(d, Key::HistoryOfInapp, {}));
    // Read by name, matching the EnumName text written by BuildKeyDictionary.
    currentHelmet_ = LoadEnum(d, Key::CurrentHoverboard, Helmets::HelmType::normal);
    previousHelmet_ = LoadEnum(d, Key::PreviousHoverboard, Helmets::HelmType::normal);
    numberOfBreadCrumbsShownOnFrontPage_ = LoadInt(d, Key::BreadCrumbsShownOnFrontPage, 0);
    unreportedGames_ = LoadInt(d, Key::UnreportedGames, 0);
    {
        const std::int64_t ticks = LoadLong(d, Key::UnreportedGamesTimestamp, 0);
        // A parsed number may be any 64-bit value, but only 0 to MaxTicks denotes a date, so the
        // range is tested before a DateTime is made from it.
        if (ticks >= 0 && ticks <= DateTime::MaxTicks) {
            unreportedGamesTimestamp_ = DateTime(ticks);
        } else {
            WarnUnreadable(Key::UnreportedGamesTimestamp);
            unreportedGamesTimestamp_ = DateTime();
        }
    }
    charactersSeen_ = Globals::convertStringToEnumBoolDictionary<Characters::CharacterType>(
        LoadString(d, Key::HasCharacterBeenSeen, {}));
    themesUnlocked_ = Globals::convertStringToEnumIntArrayDictionary<Characters::CharacterType>(
        LoadString(d, Key::CharacterThemesUnlocked, {}));
    lastSelectedThemes_ = Globals::convertStringToEnumIntDictionary<Characters::CharacterType>(
        LoadString(d, Key::CharacterLastSelectedThemes, {}));
    neverAskForRating_ = LoadBool(d, Key::NeverAskForRating, false);
    lastVersionRated_ = LoadString(d, Key::LastVersionRated, {});
    themesSeen_ = Globals::convertStringToEnumIntArrayDictionary<Characters::CharacterType>(
        LoadString(d, Key::CharacterThemesSeen, {}));

    // Lays the saved amounts over the table already present. A power-up the save does not mention
    // keeps its current amount, and one the table lacks is added.
    for (const auto& [type, amount] : payload.amounts) {
        if (std::int32_t* known = FindProp(upgradeAmounts_, type))
            *known = amount;
        else
            upgradeAmounts_.emplace_back(type, amount);
    }
    // Tiers are merged in the same way, so a tier missing from the save is not reset.
    for (const auto& [type, tier] : payload.tiers) {
        if (std::int32_t* known = FindProp(upgradeTiers_, type))
            *known = tier;
        else
            upgradeTiers_.emplace_back(type, tier);
    }
    // Has to follow the merge, as it bounds the tiers now in the table.
    ClampTiers();
    // Cleared last, so that nothing done while loading counts as a change to be saved.
    dirty_ = false;
}

// Tries the copies in the order ReadCopies gives them and takes the first that is verified and
// decodes. If none does, a new profile is started, either with saving withheld because some copy
// could not be opened, or after the bad copies were moved aside.
void PlayerInfo::Load() {
    // Reset together with savesWithheld_, so a repeated load is judged by what it finds itself and
    // can allow saving again.
    lastLoad_ = LoadReport{};
    savesWithheld_ = false;
    std::string path;
    std::optional<std::string> externalPath;
    TryGetLoadPaths(path, externalPath);
    // Only copies that were read and found wrong are moved aside; one that could not be read at all (no
    // permission, an I/O error) may hold the player's progress and stays where it is.
    std::vector<std::string> damaged;
    // Points at the data of the last copy that did not decode. It leads into copies, which is not
    // changed and outlives the loop.
    const std::string* failed = nullptr;
    const std::vector<FileUtil::Copy> copies = FileUtil::ReadCopies(path, Secrets::SlotSalt());
    for (const FileUtil::Copy& copy : copies) {
        if (copy.state == FileUtil::CopyState::Unreadable) ++lastLoad_.copiesUnreadable;
        if (copy.state == FileUtil::CopyState::Damaged) damaged.push_back(copy.path);
        // Damaged and unreadable copies end here: they have been noted above but are never
        // decoded.
        if (copy.state != FileUtil::CopyState::Verified) continue;
        // The two copies of one save are equal: one that failed already is not tried again.
        if (!(failed && *failed == copy.data) && LoadPayload(copy.data)) {
            lastLoad_.fromSave = true;
            if (lastLoad_.copiesSkipped > 0)
                LogWarning("PlayerInfo: the newest saved copies could not be read; an older copy was loaded.");
            engine::Log::Info("PlayerInfo: the saved profile was loaded.");
            // Returns before the moving aside below, so when one copy loads, the damaged ones
            // found on the way stay where they are.
            return;
        }
        // Reached by a verified copy that failed to decode and by one skipped as its equal. Both
        // are also listed for moving aside.
        ++lastLoad_.copiesSkipped;
        failed = &copy.data;
        damaged.push_back(copy.path);
    }
    // One copy that cannot be opened is enough to get here, even if others were found damaged;
    // those are not moved either.
    if (lastLoad_.copiesUnreadable > 0) {
        // Copies that cannot be opened may hold the progress: a new profile saved as the newest copy would
        // be loaded in their place once they can be read again. Nothing is written or moved until then.
        savesWithheld_ = true;
        // Called with savesWithheld_ already set, so a Save during or after it writes nothing
        // until another Load clears the flag.
        InitNew();
        LogError("PlayerInfo: " + std::to_string(lastLoad_.copiesUnreadable) + " saved copies of the profile in " +
                 engine::Files::DataFolder() + " cannot be opened and none could be read: the game plays on " +
                 "without saving and leaves every copy as it is.");
        return;
    }
    // What is kept aside cannot be reached by a new profile's saves, which may rotate over the slots; a
    // later version, or a person, may still recover it.
    if (!damaged.empty()) lastLoad_.filesMovedAside = FileUtil::MoveFilesAside(damaged);
    // No copies at all is the ordinary first start and is logged as information; copies that all
    // failed mean lost progress and are logged as an error.
    if (copies.empty()) {
        engine::Log::Info("PlayerInfo: no saved profile; a new one is started.");
    } else {
        LogError("PlayerInfo: no saved copy of the profile could be read; " +
                 std::to_string(lastLoad_.filesMovedAside) + " files were moved aside, " +
                 std::to_string(lastLoad_.copiesUnreadable) +
                 " that cannot be opened are left in place, and a new profile is started.");
    }
    // Comes after the move, so the bad copies have been dealt with before the new profile can be
    // saved.
    InitNew();
}

}  // namespace game
