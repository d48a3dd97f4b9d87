#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/powerups/DoubleSkill.h"
#include "game/powerups/PropType.h"
#include "game/profile/DateTime.h"
#include "game/profile/FileUtil.h"
#include "game/profile/Globals.h"
#include "game/profile/IntMask.h"
#include "game/profile/Statistics.h"
#include "game/progression/Achieves.h"
#include "game/progression/CelebrationReward.h"
#include "game/progression/Characters.h"
#include "game/progression/EnumNames.h"
#include "game/progression/HelmetThemes.h"
#include "game/progression/HelmetUserData.h"
#include "game/progression/Helmets.h"
#include "game/progression/PowerupEnumNames.h"
#include "game/screens/TopRunListAdapter.h"
#include "game/services/TopRunData.h"

namespace engine {
class GameObject;
}

namespace game {

// clang-format off
#define LR_PLAYER_INFO_KEY_MEMBERS(X)                                                                           \
    X(AmountOfCoins) X(HighestScore) X(DailyWord) X(DailyWordUnlockMask) X(DailyWordExpireTime)                \
    X(DailyWordPayedOut) X(CurrentCharacter) X(CurrentMissionSet) X(CurrentMissionSetProgress)                 \
    X(CollectedCharacterTokens) X(AmountOfMysteryBoxesOpened) X(TutorialCompleted) X(PendingTopRunList)        \
    X(UnlockedTrophies) X(AchievementProgress) X(DoubleCoins) X(DailyWordInRow) X(MissionCompletedSum)         \
    X(NumberOfRunsSinceLastGuideline) X(HasShownHoverboardPopup) X(WeeklyHighestScore)                         \
    X(HasShownPlayerMenuPopup) X(ShouldShownPlayerMenuPopup) X(HasShownHoverboardCustomizationPopup)           \
    X(HasShownTurboHeadstartIntroductionPopup) X(ShouldShowHoverboardPopup) X(ShouldShowDuelsBreadcrumb)       \
    X(HasShownMission1Popup) X(ShouldShowMission1Popup) X(HasShownMission2Popup) X(ShouldShowMission2Popup)    \
    X(DailyWordLastPayoutDayOfYear) X(AmountOfSuperMysteryBoxesOpened) X(HasHoverboardsBeenSeen)               \
    X(UnlockedHoverboardTypes) X(CurrentHoverboard) X(PreviousHoverboard) X(BreadCrumbsShownOnFrontPage)       \
    X(UnreportedGames) X(UnreportedGamesTimestamp) X(HistoryOfInapp) X(HasCharacterBeenSeen)                   \
    X(NeverAskForRating) X(LastVersionRated) X(AmountOfKeys) X(HasFirstMBKey) X(HasFirstSMBKey) X(TopRunData)  \
    X(LastPlayDate) X(HasShownKeysPopup) X(CharacterThemesUnlocked) X(CharacterLastSelectedThemes)             \
    X(CharacterThemesSeen) X(PendingRewards) X(RemoteNotificationsEnabled) X(LastEventID) X(LastEventItemID)   \
    X(DailyInterstitialExpireTime) X(HourlyInterstitialExpireTime) X(NumberOfInterstitialsPerDay)              \
    X(NumberOfInterstitialsPerHour) X(IsSaveMePopupEnabled) X(NumberOfRuns) X(LastCharacterSentToServer)       \
    X(LastCharacterThemeSentToServer) X(FirstRain) X(FirstInstallDate) X(Stats) X(HoverboardCustomizationData) \
    X(CollectCoinsDummyData) X(PlayerName) X(LastShowWatchVideoPopupDate) X(AmountOfMiniMysteryBoxesOpened)    \
    X(WeeklyTasks) X(DoubleSkills)
#define LR_PLAYER_INFO_STICKER_TYPE_MEMBERS(X) X(noSticker) X(Discount) X(Gift)
// clang-format on

/// The player's persistent profile: balances, best scores, task-set progress, the daily word, owned
/// characters, hoverboards, themes and upgrades, pending rewards, weekly tasks, prompt flags, bookkeeping
/// counters and statistics. One object for the life of the application, owned by `engine::Services` and
/// created on first use (`Instance`), which loads the saved profile.
///
/// The profile is saved as one byte payload in the slot file store ("<data folder>/playerdata.0" to ".4",
/// two new copies per save): payload version 1, the keyed values (`Key` name -> text), the upgrade
/// amounts and the upgrade tiers (`PropType` name -> int32). Operations that change a saved value set
/// `dirty`; `SaveIfDirty` writes the profile on application pause, focus loss and quit, after reward
/// payouts, purchases and leaderboard changes, never on each change.
///
/// A damaged save never costs the player their progress: a value or record that cannot be read takes
/// its default (with a warning) and the rest loads; a copy that cannot be decoded at all is passed over
/// for the next older verified copy; only when no copy decodes is a new profile made, and then the copies
/// that were read and found damaged are first renamed aside so that the new profile's saves cannot
/// overwrite them. Copies that cannot be read at all are left where they are and never written over.
///
/// Its operations are split by concern: PlayerInfo.cpp (life cycle), PlayerInfoSave.cpp (payload),
/// PlayerInfoBalances.cpp, PlayerInfoTasks.cpp, PlayerInfoDailyWord.cpp, PlayerInfoCharacters.cpp,
/// PlayerInfoHelmets.cpp, PlayerInfoRewards.cpp, PlayerInfoFlags.cpp and PlayerInfoServices.cpp (the
/// hooks through which other systems reach the profile).
class PlayerInfo {
public:
    /// The keys of the keyed values, numbered 0..74; the save file stores each under its name.
    enum class Key : int { LR_PLAYER_INFO_KEY_MEMBERS(LR_ENUM_MEMBER) };
    /// Declared with the profile; nothing uses it.
    enum class StickerType : int { LR_PLAYER_INFO_STICKER_TYPE_MEMBERS(LR_ENUM_MEMBER) };

    using KeyDictionary = FileUtil::EnumDictionary<Key, std::string>;
    using PropTable = FileUtil::EnumDictionary<PropType, std::int32_t>;
    template <class E, class V>
    using Map = Globals::Map<E, V>;

    static constexpr std::int32_t kPayloadVersion = 1;
    static constexpr std::size_t kAchievementCount = 41;
    /// One token counter per `Characters::CharacterType` value, whatever the catalogue holds.
    static constexpr std::size_t kCharacterCount = EnumNames<Characters::CharacterType>::Count();
    static constexpr int kMaxDailyWordLetters = 31;
    /// Scores above this are never submitted to the leaderboard.
    static constexpr int kMaxSubmittedScore = 10'000'000;
    static constexpr int kSaveRedundancy = 1;
    static constexpr int kSaveSlots = 5;
    /// The tasks of a task set.
    static constexpr int kTasksPerSet = 3;

    /// Construction without reading the save (tests, tools, the payload fuzz target).
    struct NoLoad {};

    /// How the last `Load` went.
    struct LoadReport {
        /// The profile came from a saved copy.
        bool fromSave = false;
        /// Verified copies passed over because they could not be decoded.
        int copiesSkipped = 0;
        /// Files renamed aside before a new profile was made.
        int filesMovedAside = 0;
        /// Copies that exist but could not be read; they are never moved or written over.
        int copiesUnreadable = 0;
    };

    /// Sets the construction defaults, then `Load`.
    PlayerInfo();
    /// Sets the construction defaults only.
    explicit PlayerInfo(NoLoad);
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;

    /// The profile of the application, created (and loaded) on first use.
    static PlayerInfo& Instance();

    /// Installs the hooks through which the task manager, the reward queue, the weekly tasks, the screen
    /// controller and the mystery boxes reach the profile. They ask for `Instance` only when used (the
    /// task manager's first use does), except the save hook, which saves a profile only if one exists.
    static void ConnectServices();

    // ======================================================================== persistence
    bool dirty() const { return dirty_; }
    /// Fills the profile from the newest saved copy that decodes (see the class comment); otherwise makes
    /// a new profile (`InitNew`). A profile loaded from a copy is not dirty.
    void Load();
    /// Writes the payload as two new slot copies; on failure logs "Error saving player info: " and the
    /// reason and stays dirty. Clears `dirty` on success.
    void Save();
    /// `Save` when the profile, its statistics or its hoverboard customization data are dirty.
    void SaveIfDirty();
    /// Asks for a save once the frame is over (a game over banked, a best score, a purchase, a claim, an
    /// unlock, a choice): the frame's end flushes it (`FlushRequestedSave`), so a burst of changes writes
    /// once and no frame of a run waits for the disk.
    void RequestSave() { saveRequested_ = true; }
    bool saveRequested() const { return saveRequested_; }
    /// Leaves what this frame asks to save for the next frame's end (a game over's frame has enough to
    /// do); a flush called directly (a run start, a quit, the scene's end) still writes it at once.
    void HoldRequestedSaveToNextFrame();
    bool saveHeldThisFrame() const;
    /// `SaveIfDirty` when a save was asked for; answers whether one was.
    bool FlushRequestedSave();
    /// False when saved copies exist that none could be read (no permission, an I/O error): the game plays
    /// on without saving, so that a new profile never replaces the copies that may hold the progress.
    bool savesAllowed() const { return !savesWithheld_; }
    /// The values of a new player (the leaderboard identity, the top-run list, `lastPlayDate` and the
    /// values never saved are kept); marks the profile dirty.
    void InitNew();
    const LoadReport& lastLoad() const { return lastLoad_; }

    /// The save payload of the profile as it stands.
    std::string BuildPayload() const;
    /// Fills the profile from payload bytes. False, with nothing changed, when the bytes are no payload
    /// (truncated, or a count or length that does not fit); values inside a payload that cannot be read
    /// take their defaults with a warning. Never throws.
    bool LoadPayload(std::string_view payload);

    /// "<data folder>/playerdata".
    static std::string GetSavePath();
    /// Where the profile is loaded from: the save path; there is no external path.
    static void TryGetLoadPaths(std::string& path, std::optional<std::string>& externalPath);

    // ---- keyed values (each read takes `def` when the key is missing or its text does not read; a text
    // ---- that does not read also logs a warning naming the key) ----
    static std::int32_t LoadInt(const KeyDictionary& d, Key key, std::int32_t def);
    static std::int64_t LoadLong(const KeyDictionary& d, Key key, std::int64_t def);
    static bool LoadBool(const KeyDictionary& d, Key key, bool def);
    static std::string LoadString(const KeyDictionary& d, Key key, std::string def);
    static DateTime LoadDateTime(const KeyDictionary& d, Key key, const DateTime& def);
    /// Missing or empty text gives def; an element that does not read becomes 0 (with a warning).
    static std::optional<std::vector<std::int32_t>> LoadIntArray(const KeyDictionary& d, Key key,
                                                                 std::optional<std::vector<std::int32_t>> def);
    /// As `LoadIntArray`; an element that does not read becomes false.
    static std::optional<std::vector<bool>> LoadBoolArray(const KeyDictionary& d, Key key,
                                                          std::optional<std::vector<bool>> def);
    /// The member of that exact name or decimal number; def otherwise.
    template <NamedEnum E>
    static E LoadEnum(const KeyDictionary& d, Key key, E def) {
        const std::string* text = Find(d, key);
        if (!text) return def;
        if (std::optional<E> member = ParseEnum<E>(*text)) return *member;
        if (std::optional<std::int32_t> n = Globals::TryParseInt(*text);
            n && EnumNames<E>::IsDeclared(static_cast<E>(*n)))
            return static_cast<E>(*n);
        WarnUnreadable(key);
        return def;
    }
    /// Each stores the value's written form under key (replacing an earlier entry of the key).
    static void SaveInt(KeyDictionary& d, Key key, std::int32_t value);
    static void SaveLong(KeyDictionary& d, Key key, std::int64_t value);
    static void SaveBool(KeyDictionary& d, Key key, bool value);
    static void SaveString(KeyDictionary& d, Key key, std::string value);
    /// MM/dd/yyyy HH:mm:ss.
    static void SaveDateTime(KeyDictionary& d, Key key, const DateTime& value);
    /// The elements joined by "," (empty for an empty list).
    static void SaveIntArray(KeyDictionary& d, Key key, const std::vector<std::int32_t>& value);
    static void SaveBoolArray(KeyDictionary& d, Key key, const std::vector<bool>& value);
    template <NamedEnum E>
    static void SaveEnum(KeyDictionary& d, Key key, E value) {
        SaveString(d, key, std::string(EnumName(value)));
    }
    /// Stores the list under key.
    template <class V>
    static void SaveList(std::vector<std::pair<Key, V>>& d, Key key, V list) {
        for (auto& pair : d)
            if (pair.first == key) {
                pair.second = std::move(list);
                return;
            }
        d.emplace_back(key, std::move(list));
    }
    /// The stored text of key; none when it is missing.
    static const std::string* Find(const KeyDictionary& d, Key key);

    static void LogError(std::string_view message, const engine::GameObject* context = nullptr);
    static void LogWarning(std::string_view message, const engine::GameObject* context = nullptr);

    // ======================================================================== balances and best scores
    engine::Event<void()> onCoinsChanged;
    engine::Event<void()> onKeysChanged;

    int amountOfCoins() const { return amountOfCoins_; }
    /// The balance becomes value (0 for a negative value); dirty; raises `onCoinsChanged`, also when the
    /// balance did not change.
    void SetAmountOfCoins(int value);
    int amountOfKeys() const { return amountOfKeys_; }
    /// As `SetAmountOfCoins`, with `onKeysChanged`.
    void SetAmountOfKeys(int value);
    /// The balance plus `amount` (a negative one spends), held at the largest balance instead of wrapping;
    /// the write rule of `SetAmountOfCoins` then applies.
    void AddCoins(std::int64_t amount);
    /// As `AddCoins`, for keys.
    void AddKeys(std::int64_t amount);
    /// One key more (a key collected on the track).
    void AddSaveGemToUnlock();

    int highestScore() const { return highestScore_; }
    /// A higher value becomes the best (dirty). A value of at most 10,000,000 also becomes the weekly
    /// candidate (dirty) and is pushed to the leaderboard ("PushScore", `DateManager::SetRankWeekString`).
    void SetHighestScore(int value);
    /// The best becomes score when it differs (dirty).
    void ResetHighestScoreTo(int score);
    int weeklyHighestScore() const { return weeklyHighestScore_; }
    /// Only raises: a greater value is taken (dirty).
    void SetWeeklyHighestScore(int value);
    /// The weekly best becomes score when it differs (dirty).
    void ResetWeeklyHighestScore(int score);
    /// Promotes the weekly candidate when it beats the weekly best (dirty); the candidate becomes 0.
    void SetWeeklyHighestScore();
    /// The last best score submitted (not saved).
    int weeklyHighestScoreTmp() const { return weeklyHighestScoreTmp_; }
    /// Not saved; nothing reads it.
    int highestMeters() const { return highestMeters_; }
    void SetHighestMeters(int value);

    // ======================================================================== multiplier and task sets
    engine::Event<void()> onScoreMultiplierChanged;

    /// -1 while no set was ever started.
    int currentTaskSet() const { return currentTaskSet_; }
    /// The progress of the current set's tasks; none when there is no progress list.
    const std::optional<std::vector<int>>& currentTaskProgress() const { return currentTaskProgress_; }
    /// `currentTaskSet` + 1 clamped to 1..30.
    int rawMultiplier() const;
    /// (`rawMultiplier` + 5 while the run's character-day event is on + 5 while its score booster is on),
    /// doubled while `doubleScore` is set.
    int scoreMultiplier() const;
    /// Not saved.
    bool doubleScore() const { return doubleScore_; }
    /// A different value is stored and raises `onScoreMultiplierChanged` (not dirty).
    void SetDoubleScore(bool value);
    void TriggerOnScoreMultiplierChanged();
    /// Another set becomes current (with reset: taskCount zeros of progress, at most `kTasksPerSet`);
    /// dirty; raises `onScoreMultiplierChanged`. The current set again changes nothing.
    void InitCurrentTaskSet(int taskSet, int taskCount, bool resetProgress);
    /// 0 without a progress list or for a task beyond it.
    int GetCurrentTaskProgress(int task) const;
    /// Stores a different value (dirty). A task of the set beyond the list (a short list of an older save)
    /// grows it with zeros; a negative task, or one beyond both the list and the set's tasks, is refused
    /// with a warning.
    void SetCurrentTaskProgress(int task, int progress);
    /// False when the progress is at or above target; otherwise + 1 (dirty) and whether it reached target.
    bool IncrementCurrentTaskProgress(int task, int target);
    /// Task sets completed; while the stored value is 0 it first becomes `currentTaskSet` + 1 (not dirty).
    int taskCompletedSum();
    /// Stored without dirty.
    void SetTaskCompletedSum(int value) { taskCompletedSum_ = value; }
    bool IsNewUser() const { return rawMultiplier() < 2; }
    /// -1; nothing changes it.
    int lastTaskCompleted() const { return lastTaskCompleted_; }

    // ======================================================================== daily word
    engine::Event<void()> OnPickedUpLetter;
    engine::Event<void()> OnDailyWordInRowChanged;
    /// Raised by `InitDailyWord` so that the letter pickups fetch the next letter.
    engine::Event<void()> OnDailyWordUpdated;

    const std::string& dailyWord() const { return dailyWord_; }
    IntMask dailyWordUnlockedMask() const { return dailyWordUnlockedMask_; }
    const DateTime& dailyWordExpireTime() const { return dailyWordExpireTime_; }
    bool dailyWordPayedOut() const { return dailyWordPayedOut_; }
    int dailyWordInRow() const { return dailyWordInRow_; }
    int dailyWordLastPayoutDayOfYear() const { return dailyWordLastPayoutDayOfYear_; }
    /// Stored without dirty (the daily challenge screen's reward callback).
    void SetDailyWordLastPayoutDayOfYear(int day) { dailyWordLastPayoutDayOfYear_ = day; }
    /// A different word (exact comparison) is taken unpaid with no letters (dirty). The expiry becomes now
    /// (UTC) + secondsLeft (bounded to a year either way), dirty when it differs. Then raises
    /// `OnDailyWordUpdated`. A word of more than 31 letters is refused with an error line and changes
    /// nothing.
    void InitDailyWord(std::string_view word, int secondsLeft);
    /// The first letter whose position is not collected; 0 when all are, or there is no word.
    char32_t GetNewDailyLetter() const;
    /// Exactly the positions 0 to length - 1 are collected (false without a word).
    bool isDailyWordComplete() const;
    /// Collects the first uncollected position of that letter (exact comparison; raises
    /// `OnPickedUpLetter`, dirty); when the word is then complete and not paid: the streak, the task
    /// reports, the reward of the streak's day and the paid-out flag.
    void PickedupLetter(char32_t letter);
    /// The streak when the expiry's day of the year is the last payout day or the day after (day 1 after
    /// 365 or 366 counts); 0 otherwise. mostRecentIsToday: the two days are equal.
    int GetDailyWordDaysInARow(bool& mostRecentIsToday) const;
    /// A broken streak resets the progress of the tasks counting daily words in a row.
    void CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    /// Seconds from now (UTC) to the expiry; negative once expired.
    double dailyWordTimeLeft() const;
    bool willShowSMBAfterDailyChallenge() const { return willShowSMBAfterDailyChallenge_; }
    void SetWillShowSMBAfterDailyChallenge(bool value) { willShowSMBAfterDailyChallenge_ = value; }
    /// The word's letters (UTF-8 decoded).
    const std::u32string& dailyWordLetters() const { return dailyWordLetters_; }

    // ======================================================================== characters and themes
    engine::Event<void(Characters::CharacterType)> OnSymbolCollected;
    engine::Event<void(Characters::CharacterType)> OnCharacterOutfitUnlocked;

    Characters::CharacterType currentCharacter() const { return currentCharacter_; }
    void SetCurrentCharacter(Characters::CharacterType type) { Change(currentCharacter_, type); }
    /// One entry per `Characters::CharacterType` value.
    const std::vector<int>& collectedCharacterTokens() const { return collectedCharacterTokens_; }
    /// Tokens + amount (dirty); raises `OnSymbolCollected`.
    void CollectSymbol(Characters::CharacterType type, int amount);
    /// Tokens - amount, not below 0; neither dirty nor an event.
    void DecreaseSymbol(Characters::CharacterType type, int amount);
    int GetCollectedSymbols(Characters::CharacterType type) const;
    /// Tokens below the catalogue price (false for a character the catalogue lacks).
    bool IsSymbolUseful(Characters::CharacterType type) const;
    /// Owned: the catalogue unlock type is free, or the tokens reach the price. False for a character the
    /// catalogue lacks.
    bool IsCollectionComplete(Characters::CharacterType type) const;
    bool isCharacterActive(Characters::CharacterType) const { return true; }
    /// For the characters slick, darcy, tricky and clown: appends 0 to the character's array when it is not
    /// owned and the balance covers its price, and each theme index 1.. not unlocked whose price the
    /// balance covers when it is owned. An array missing from list receives nothing. Answers the count.
    int CanCharactersPursed(std::vector<std::vector<int>>& list) const;
    /// Theme 0 always; otherwise whether it is in the unlocked list.
    bool IsThemeUnlockedForCharacter(Characters::CharacterType type, int index) const;
    /// Appends a theme not yet unlocked (dirty) and raises `OnCharacterOutfitUnlocked`; a negative index
    /// is refused with an error.
    void UnlockTheme(Characters::CharacterType type, int index);
    /// Appends the index to the seen list, also when it is there (dirty); a negative index is refused.
    void ThemeSeen(Characters::CharacterType type, int index);
    /// False for theme 0; otherwise whether it is in the seen list.
    bool IsThemeSeenForCharacter(Characters::CharacterType type, int index) const;
    /// Removes the stored choice and stores an index above 0 (dirty).
    void SetLastSelectedTheme(Characters::CharacterType type, int themeIndex);
    /// The stored choice; 0 without one, without catalogue themes for the character, or when it is beyond
    /// them.
    int GetIndexForLastSelectedTheme(Characters::CharacterType type) const;
    int currentThemeIndex() const { return GetIndexForLastSelectedTheme(currentCharacter_); }
    void SetCurrentThemeIndex(int index) { SetLastSelectedTheme(currentCharacter_, index); }
    /// 0 while no theme is unlocked; otherwise the unlocked themes plus the owned catalogue characters.
    int HasThemeUnlockedForCharactersNum() const;
    const Map<Characters::CharacterType, std::vector<int>>& characterThemesUnlocked() const { return themesUnlocked_; }
    const Map<Characters::CharacterType, std::vector<int>>& characterThemesSeen() const { return themesSeen_; }
    const Map<Characters::CharacterType, int>& characterLastSelectedThemes() const { return lastSelectedThemes_; }
    /// Saved and loaded only.
    const Map<Characters::CharacterType, bool>& hasCharacterBeenSeen() const { return charactersSeen_; }

    // ======================================================================== hoverboards and upgrades
    engine::Event<void()> onPowerupAmountChanged;
    engine::Event<void(Helmets::HelmType)> OnHelmUnlocked;

    Helmets::HelmType currentHelmet() const { return currentHelmet_; }
    void SetCurrentHelmet(Helmets::HelmType type) { Change(currentHelmet_, type); }
    Helmets::HelmType previousHelmet() const { return previousHelmet_; }
    void SetPreviousHelmet(Helmets::HelmType type) { Change(previousHelmet_, type); }
    /// Hoverboard types bought (a missing entry is locked).
    const Map<Helmets::HelmType, bool>& helmetUnlockStatus() const { return helmetUnlockStatus_; }
    const Map<Helmets::HelmType, bool>& hasHelmetBeenSeen() const { return helmetsSeen_; }
    /// Entry true (added when missing), dirty; raises `OnHelmUnlocked`.
    void UnlockHelmet(Helmets::HelmType type);
    /// An existing entry becomes false (dirty); a missing one stays missing.
    void LockHelm(Helmets::HelmType type);
    void MarkHelmetAsSeen(Helmets::HelmType type);
    /// The theme flags per hoverboard; they carry their own dirty flag.
    HelmetUserData& helmetUserData() { return helmetUserData_; }
    const HelmetUserData& helmetUserData() const { return helmetUserData_; }
    /// Replaces the data without setting dirty.
    void SetHelmetUserData(HelmetUserData data) { helmetUserData_ = std::move(data); }
    /// Marks the hoverboard theme owned in the customization data.
    void UnlockTheme(Helmets::HelmType type, HelmetThemes::ThemeIdentifier theme);
    /// Seconds of the hoverboard's cool-down after its time has run out.
    float GetHelmCoolDown() const { return 5.0f; }

    /// Consumables (helmet, headstart2000, chest, scorebooster) and their amounts.
    const PropTable& upgradeAmounts() const { return upgradeAmounts_; }
    /// Tiered power-ups (sprint, shield, coinmagnet, doubleMultiplier, ChargeEnergy) and their tiers.
    const PropTable& upgradeTiers() const { return upgradeTiers_; }
    bool IsConsumable(PropType type) const { return FindProp(upgradeAmounts_, type) != nullptr; }
    bool IsTiered(PropType type) const { return FindProp(upgradeTiers_, type) != nullptr; }
    /// The amount of a consumable; another type logs an error and gives 0.
    int GetUpgradeAmount(PropType type) const;
    /// Amount added (dirty, `onPowerupAmountChanged`); for a non-consumable logs "Trying to increase
    /// upgrade amount for a non-consumable" and changes nothing.
    void IncreaseUpgradeAmount(PropType type, int amount);
    /// A consumable's amount - 1 (no floor; dirty, `onPowerupAmountChanged`); other types: nothing.
    void UseUpgrade(PropType type);
    /// The tier of a tiered type; 0 for any other.
    int GetCurrentTier(PropType type) const;
    /// Tier + 1 (dirty) up to the catalogue's top tier (refused with a warning at the top); for a
    /// non-tiered type logs "Trying to increase tier for a non-tiered upgrade" and changes nothing.
    void IncreasePowerupTier(PropType type);
    /// The highest tier the upgrades catalogue has for the type; none when the catalogue lacks it.
    static std::optional<int> TopTier(PropType type);
    /// The catalogue duration at the current tier (the tier clamped to the durations); 0 when the catalogue
    /// lacks the type or has no durations.
    float GetPowerupDuration(PropType type) const;
    float doubleScoreMultiplierDuration() const { return GetPowerupDuration(PropType::doubleMultiplier); }
    /// The catalogue's speed and land speed; 0 when it lacks the type.
    float GetPowerupSpeed(PropType type) const;
    float GetPowerupLandSpeed(PropType type) const;

    // ======================================================================== rewards, tasks, leaderboard
    /// Waiting for the celebration popup, front first.
    const std::vector<CelebrationReward>& pendingRewards() const { return pendingRewards_; }
    /// Replaces the list (dirty).
    void SetPendingRewards(std::vector<CelebrationReward> rewards);
    /// Becomes `lastAddedReward`; unless one with the same Uid is pending, a box reward goes in front and
    /// any other at the end (dirty).
    void AddPendingReward(const CelebrationReward& reward);
    /// Removes the pending reward with the same Uid, else for a Chest or SuperChest reward the first one
    /// of that origin (dirty only when something was removed; clears `lastAddedReward` when removed).
    void RemovePendingReward(const CelebrationReward& reward);
    /// Not saved.
    const std::optional<CelebrationReward>& lastAddedReward() const { return lastAddedReward_; }

    /// Updated in place by the weekly-task progress (which then calls `WeeklyTasksAdvanced`).
    std::vector<Achieves>& CurrentWeeklyTaks() { return currentWeeklyTasks_; }
    const std::vector<Achieves>& CurrentWeeklyTaks() const { return currentWeeklyTasks_; }
    /// Replaces the list (dirty); their free texts are cleaned of "," and ";".
    void SetCurrentWeeklyTaks(std::vector<Achieves> tasks);
    /// The weekly progress changed the list in place (dirty).
    void WeeklyTasksAdvanced() { dirty_ = true; }
    /// Changed in place by the double-skill cards.
    std::vector<DoubleSkill>& DoubleSkills() { return doubleSkills_; }
    const std::vector<DoubleSkill>& DoubleSkills() const { return doubleSkills_; }
    /// Replaces the list (dirty); their free texts are cleaned of "," and ";".
    void SetDoubleSkills(std::vector<DoubleSkill> skills);
    /// An entry of the list was changed in place (the choice cards): dirty.
    void DoubleSkillsChanged() {
        dirty_ = true;
        saveRequested_ = true;
    }
    /// 41 achievement counters.
    std::vector<int>& achievementProgress() { return achievementProgress_; }
    const std::vector<int>& achievementProgress() const { return achievementProgress_; }

    /// The leaderboard identity; its fields change through its own operations.
    game::TopRunData& topRunData() { return topRunData_; }
    const game::TopRunData& topRunData() const { return topRunData_; }
    /// Dirty, then `SaveIfDirty`.
    void TopRunDataHasChanged();
    /// The last leaderboard list received.
    const TopRunListAdapter& pendingTopRun() const { return pendingTopRun_; }
    /// Replaces the list (dirty); the stored form escapes "," and ";" in names and country codes.
    void SetPendingTopRun(TopRunListAdapter list);

    // ======================================================================== prompt flags
    bool tutorialCompleted() const { return tutorialCompleted_; }
    void SetTutorialCompleted(bool v) { Change(tutorialCompleted_, v); }
    bool hasDoubleCoins() const { return hasDoubleCoins_; }
    void SetHasDoubleCoins(bool v) { Change(hasDoubleCoins_, v); }
    bool hasReceivedFirstMBKey() const { return hasReceivedFirstMBKey_; }
    void SetHasReceivedFirstMBKey(bool v) { Change(hasReceivedFirstMBKey_, v); }
    bool hasReceivedFirstSMBKey() const { return hasReceivedFirstSMBKey_; }
    void SetHasReceivedFirstSMBKey(bool v) { Change(hasReceivedFirstSMBKey_, v); }
    bool hasShownKeysPopup() const { return hasShownKeysPopup_; }
    void SetHasShownKeysPopup(bool v) { Change(hasShownKeysPopup_, v); }
    bool isSaveMePopupEnabled() const { return isSaveMePopupEnabled_; }
    void SetIsSaveMePopupEnabled(bool v) { Change(isSaveMePopupEnabled_, v); }
    bool hasShownTask1Popup() const { return hasShownTask1Popup_; }
    void SetHasShownTask1Popup(bool v) { Change(hasShownTask1Popup_, v); }
    bool shouldShowTask1Popup() const { return shouldShowTask1Popup_; }
    void SetShouldShowTask1Popup(bool v) { Change(shouldShowTask1Popup_, v); }
    bool hasShownTask2Popup() const { return hasShownTask2Popup_; }
    void SetHasShownTask2Popup(bool v) { Change(hasShownTask2Popup_, v); }
    bool shouldShowTask2Popup() const { return shouldShowTask2Popup_; }
    void SetShouldShowTask2Popup(bool v) { Change(shouldShowTask2Popup_, v); }
    bool hasShownPlayerMenuPopup() const { return hasShownPlayerMenuPopup_; }
    void SetHasShownPlayerMenuPopup(bool v) { Change(hasShownPlayerMenuPopup_, v); }
    bool shouldShowPlayerMenuPopup() const { return shouldShowPlayerMenuPopup_; }
    void SetShouldShowPlayerMenuPopup(bool v) { Change(shouldShowPlayerMenuPopup_, v); }
    bool hasShownHelmetPopup() const { return hasShownHelmetPopup_; }
    void SetHasShownHelmetPopup(bool v) { Change(hasShownHelmetPopup_, v); }
    bool shouldShowHelmetPopup() const { return shouldShowHelmetPopup_; }
    void SetShouldShowHelmetPopup(bool v) { Change(shouldShowHelmetPopup_, v); }
    bool hasShownHelmetCustmoizationPopup() const { return hasShownHelmetCustmoizationPopup_; }
    void SetHasShownHelmetCustmoizationPopup(bool v) { Change(hasShownHelmetCustmoizationPopup_, v); }
    bool hasShownTurboHeadstartIntroductionPopup() const { return hasShownTurboHeadstartIntroductionPopup_; }
    void SetHasShownTurboHeadstartIntroductionPopup(bool v) { Change(hasShownTurboHeadstartIntroductionPopup_, v); }
    bool shouldShowDuelsBreadcrumb() const { return shouldShowDuelsBreadcrumb_; }
    void SetShouldShowDuelsBreadcrumb(bool v) { Change(shouldShowDuelsBreadcrumb_, v); }
    bool neverAskForRating() const { return neverAskForRating_; }
    void SetNeverAskForRating(bool v) { Change(neverAskForRating_, v); }
    bool remoteNotificationsEnabled() const { return remoteNotificationsEnabled_; }
    void SetRemoteNotificationsEnabled(bool v) { Change(remoteNotificationsEnabled_, v); }
    bool firstRain() const { return firstRain_; }
    /// Stored and dirty on every write.
    void SetFirstRain(bool v) { Always(firstRain_, v); }

    // ======================================================================== bookkeeping counters
    int numberOfRuns() const { return numberOfRuns_; }
    void SetNumberOfRuns(int v) { Change(numberOfRuns_, v); }
    int numberOfRunsSinceLastGuideline() const { return runsSinceLastGuideline_; }
    int amountOfChestesOpened() const { return amountOfChestesOpened_; }
    void SetAmountOfChestesOpened(int v) { Change(amountOfChestesOpened_, v); }
    int amountOfSuperChestesOpened() const { return amountOfSuperChestesOpened_; }
    void SetAmountOfSuperChestesOpened(int v) { Change(amountOfSuperChestesOpened_, v); }
    int amountOfMiniChestesOpened() const { return amountOfMiniChestesOpened_; }
    void SetAmountOfMiniChestesOpened(int v) { Change(amountOfMiniChestesOpened_, v); }
    int numberOfBreadCrumbsShownOnFrontPage() const { return numberOfBreadCrumbsShownOnFrontPage_; }
    /// The breadcrumb counter + 1 (dirty).
    void BreadCrumbShownOnFrontPage();
    int numberOfInterstitialsPerDay() const { return numberOfInterstitialsPerDay_; }
    void SetNumberOfInterstitialsPerDay(int v) { Change(numberOfInterstitialsPerDay_, v); }
    int numberOfInterstitialsPerHour() const { return numberOfInterstitialsPerHour_; }
    void SetNumberOfInterstitialsPerHour(int v) { Change(numberOfInterstitialsPerHour_, v); }
    const DateTime& dailyInterstitialsTimeLeft() const { return dailyInterstitialsTimeLeft_; }
    void SetDailyInterstitialsTimeLeft(const DateTime& v) { Change(dailyInterstitialsTimeLeft_, v); }
    const DateTime& hourlyInterstitialsTimeLeft() const { return hourlyInterstitialsTimeLeft_; }
    void SetHourlyInterstitialsTimeLeft(const DateTime& v) { Change(hourlyInterstitialsTimeLeft_, v); }
    const DateTime& firstInstallDate() const { return firstInstallDate_; }
    /// Stored and dirty on every write.
    void SetFirstInstallDate(const DateTime& v) { Always(firstInstallDate_, v); }
    const DateTime& lastShowWatchVideoPopupDate() const { return lastShowWatchVideoPopupDate_; }
    /// Stored and dirty on every write.
    void SetLastShowWatchVideoPopupDate(const DateTime& v) { Always(lastShowWatchVideoPopupDate_, v); }
    int lastCharacterSentToServer() const { return lastCharacterSentToServer_; }
    int lastCharacterThemeSentToServer() const { return lastCharacterThemeSentToServer_; }
    /// Both stored when either differs (dirty).
    void SetLastCharacterSentToServer(int character, int characterTheme);
    std::int64_t lastEventID() const { return lastEventID_; }
    void SetLastEventID(std::int64_t v) { Change(lastEventID_, v); }
    const std::string& lastEventItemID() const { return lastEventItemID_; }
    void SetLastEventItemID(std::string v) { Change(lastEventItemID_, std::move(v)); }
    const std::string& lastPlayDate() const { return lastPlayDate_; }
    void SetLastPlayDate(std::string v) { Change(lastPlayDate_, std::move(v)); }
    const std::string& lastVersionRated() const { return lastVersionRated_; }
    void SetLastVersionRated(std::string v) { Change(lastVersionRated_, std::move(v)); }
    int unreportedGames() const { return unreportedGames_; }
    const DateTime& unreportedGamesTimestamp() const { return unreportedGamesTimestamp_; }
    /// Count + 1; the first also records the local time (dirty). Answers the new count.
    int IncrementUnreportedGames();
    /// Count 0 (dirty).
    void ClearUnreportedGames();
    /// Order id -> item id.
    const Map<std::string, std::string>& historyOfInapp() const { return historyOfInapp_; }
    /// Records a new order id (dirty) and answers true; false for one recorded already.
    bool AddTransactionToHistory(std::string_view orderId, std::string_view itemId);
    /// Counts a finished run: runs + 1, the revive offer from the fourth run on, and on every fifth run
    /// the due flags of the tasks prompt and the character screen prompt.
    void RunCompleted();
    /// Does nothing.
    void BragCompleted() {}

    // ======================================================================== statistics
    Statistics& stats() { return stats_; }
    const Statistics& stats() const { return stats_; }

private:
    struct Payload {
        KeyDictionary keys;
        PropTable amounts;
        PropTable tiers;
    };
    /// Throws IoError for bytes that are no payload.
    static Payload DecodePayload(std::string_view bytes);
    /// Never throws: every value that does not read takes its default.
    void ApplyPayload(const Payload& payload);
    KeyDictionary BuildKeyDictionary() const;
    static PropTable ReadPropTable(BinaryReader& reader, std::string_view tableName);
    static game::TopRunData FreshIdentity();
    static void WarnUnreadable(Key key);
    static const std::int32_t* FindProp(const PropTable& table, PropType type);
    static std::int32_t* FindProp(PropTable& table, PropType type);
    void SetDailyWordText(std::string word);
    void ClampTiers();
    /// False (logged) for a theme index the save's text form cannot hold.
    static bool IsStorableThemeIndex(Characters::CharacterType type, int index);

    template <class T, class U>
    void Change(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        dirty_ = true;
    }
    template <class T, class U>
    void Always(T& field, U&& value) {
        field = std::forward<U>(value);
        dirty_ = true;
    }

    bool dirty_ = false;
    bool saveRequested_ = false;
    std::int64_t heldFrame_ = -1;
    bool savesWithheld_ = false;
    LoadReport lastLoad_;

    int amountOfCoins_ = 0;
    int amountOfKeys_ = 0;
    int highestScore_ = 0;
    int weeklyHighestScore_ = 0;
    int weeklyHighestScoreTmp_ = 0;
    int highestMeters_ = 0;

    int currentTaskSet_ = -1;
    std::optional<std::vector<int>> currentTaskProgress_;
    int taskCompletedSum_ = 0;
    bool doubleScore_ = false;
    int lastTaskCompleted_ = -1;

    std::string dailyWord_;
    std::u32string dailyWordLetters_;
    IntMask dailyWordUnlockedMask_;
    DateTime dailyWordExpireTime_;
    bool dailyWordPayedOut_ = false;
    int dailyWordInRow_ = 0;
    int dailyWordLastPayoutDayOfYear_ = 0;
    bool willShowSMBAfterDailyChallenge_ = false;

    Characters::CharacterType currentCharacter_ = Characters::CharacterType::slick;
    std::vector<int> collectedCharacterTokens_ = std::vector<int>(kCharacterCount, 0);
    Map<Characters::CharacterType, std::vector<int>> themesUnlocked_;
    Map<Characters::CharacterType, std::vector<int>> themesSeen_;
    Map<Characters::CharacterType, int> lastSelectedThemes_;
    Map<Characters::CharacterType, bool> charactersSeen_;

    Helmets::HelmType currentHelmet_ = Helmets::HelmType::notset;
    Helmets::HelmType previousHelmet_ = Helmets::HelmType::notset;
    Map<Helmets::HelmType, bool> helmetUnlockStatus_;
    Map<Helmets::HelmType, bool> helmetsSeen_;
    HelmetUserData helmetUserData_;
    PropTable upgradeAmounts_;
    PropTable upgradeTiers_;

    std::vector<CelebrationReward> pendingRewards_;
    std::optional<CelebrationReward> lastAddedReward_;
    std::vector<Achieves> currentWeeklyTasks_;
    std::vector<DoubleSkill> doubleSkills_;
    std::vector<int> achievementProgress_ = std::vector<int>(kAchievementCount, 0);
    game::TopRunData topRunData_;
    TopRunListAdapter pendingTopRun_;

    bool tutorialCompleted_ = false;
    bool hasDoubleCoins_ = false;
    bool hasReceivedFirstMBKey_ = false;
    bool hasReceivedFirstSMBKey_ = false;
    bool hasShownKeysPopup_ = false;
    bool isSaveMePopupEnabled_ = false;
    bool hasShownTask1Popup_ = false;
    bool shouldShowTask1Popup_ = false;
    bool hasShownTask2Popup_ = false;
    bool shouldShowTask2Popup_ = false;
    bool hasShownPlayerMenuPopup_ = false;
    bool shouldShowPlayerMenuPopup_ = false;
    bool hasShownHelmetPopup_ = false;
    bool shouldShowHelmetPopup_ = false;
    bool hasShownHelmetCustmoizationPopup_ = false;
    bool hasShownTurboHeadstartIntroductionPopup_ = false;
    bool shouldShowDuelsBreadcrumb_ = true;
    bool neverAskForRating_ = false;
    bool remoteNotificationsEnabled_ = true;
    bool firstRain_ = false;

    int numberOfRuns_ = 0;
    int runsSinceLastGuideline_ = 0;
    int amountOfChestesOpened_ = 0;
    int amountOfSuperChestesOpened_ = 0;
    int amountOfMiniChestesOpened_ = 0;
    int numberOfBreadCrumbsShownOnFrontPage_ = 0;
    int numberOfInterstitialsPerDay_ = 0;
    int numberOfInterstitialsPerHour_ = 0;
    DateTime dailyInterstitialsTimeLeft_;
    DateTime hourlyInterstitialsTimeLeft_;
    DateTime firstInstallDate_;
    DateTime lastShowWatchVideoPopupDate_;
    int lastCharacterSentToServer_ = 0;
    int lastCharacterThemeSentToServer_ = 0;
    std::int64_t lastEventID_ = 0;
    std::string lastEventItemID_;
    std::string lastPlayDate_;
    std::string lastVersionRated_;
    int unreportedGames_ = 0;
    DateTime unreportedGamesTimestamp_;
    Map<std::string, std::string> historyOfInapp_;

    Statistics stats_;
};

LR_ENUM_NAMES(PlayerInfo::Key, LR_PLAYER_INFO_KEY_MEMBERS)
LR_ENUM_NAMES(PlayerInfo::StickerType, LR_PLAYER_INFO_STICKER_TYPE_MEMBERS)

}  // namespace game
