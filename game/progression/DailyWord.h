#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/profile/DateTime.h"
#include "game/progression/Chest.h"
#include "game/progression/EnumNames.h"

namespace game {

// clang-format off
#define LR_DAILY_WORD_REWARD_TYPE_MEMBERS(X) X(Coins) X(Chest) X(Keys)
// clang-format on

/// The daily word: its reward ladder (entry i pays the (i+1)-th day in a row), loaded once at boot from
/// "Text/dailyword", and the download of the day's word from the daily-quest server.
///
/// The download is an HTTP POST of a fresh key to the server's "/qv_dailyquests2.php"; the reply is text
/// fields split at ";": f1 the word, f3 the check, f9 the seconds until the word expires. A reply is used
/// only when its check holds, f9 is a whole number and the word is 1 to 31 letters A to Z; its lifetime is
/// held to 48 hours. Anything else changes nothing and is logged in one line. A request goes out when the
/// component becomes active and, once the word has expired, when the front or game-over screen shows, but
/// never within 120 s of the one before.
class DailyWord final : public engine::Component {
public:
    /// Stored by member name.
    enum class DailyWordRewardType : int { LR_DAILY_WORD_REWARD_TYPE_MEMBERS(LR_ENUM_MEMBER) };

    /// One step of the ladder.
    struct DailyWordReward {
        DailyWordRewardType type = DailyWordRewardType::Coins;
        int Amount = 0;
        Chest::Type mysteryBoxType = Chest::Type::Normal;
    };

    static std::string_view path() { return "Text/dailyword"; }
    static std::vector<DailyWordReward> REWARDS;

    /// The scene's component, looked up on first use and kept until it is destroyed; none when there is
    /// none.
    static DailyWord* Instance();
    void OnDestroy() override;

    /// Reads the ladder; false, and the ladder unchanged, when the asset is missing or empty or its JSON
    /// is not an array. Unknown type names are logged and read as `Coins` / `Normal`.
    static bool LoadFile();
    /// The same from the ladder text (the one place it is parsed).
    static bool LoadFromText(std::string_view text);
    /// Step dayIndex, or the last step when dayIndex lies at or beyond the end (the first for a negative
    /// index); an empty ladder pays nothing (a Coins step of 0, logged).
    static DailyWordReward GetRewardForDay(int dayIndex);

    // ---- the download ----
    static constexpr std::string_view kRequestPath = "/qv_dailyquests2.php";
    /// Seconds that must have passed since the previous request before the next is sent.
    static constexpr double kRequestPauseSeconds = 120;
    /// The longest lifetime a reply may give its word (a longer one is held to it).
    static constexpr int kMaxSecondsLeft = 48 * 60 * 60;
    /// A reply is ten short fields: a longer one is not read.
    static constexpr std::size_t kMaxReplyBytes = 4096;
    static constexpr int kTimeoutMilliseconds = 10000;

    /// The daily-quest server's address (http:// or https://; the request path is appended); empty, the
    /// default: none is set and no request is ever made, as without a network.
    static void SetServerAddress(std::string address);
    static const std::string& ServerAddress();

    /// Starts a download at once, and follows the screen changes.
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { stoppingFromEditor = true; }

    /// Starts the download when the profile's word has no time left.
    void DownloadDailyIfExpired();
    /// `DownloadDailyIfExpired` when the screen shown is "FrontUI" or "GameoverUI".
    void AutoDownLoad(const std::string& screenName);
    /// Starts the download (the pause between requests still applies).
    void DownloadDaily();

    /// Four letters, a number from 0 to 998, two letters: 7 to 9 characters.
    static std::string GenerateKey();
    /// Whether text has the key's form (what the daily-quest server accepts).
    static bool IsKeyForm(std::string_view key);
    /// That many capital letters A to Z.
    static std::string RandomString(int size);
    /// From min up to but excluding max.
    static int RandomNumber(int min, int max);
    /// The check value of a reply: the 40 hex digits of SHA-1 over f0 f1 f2 key constant f4 ... f9 (fields
    /// 0 to 9 but 3, run together); empty for fewer than 10 fields.
    static std::string ComputeCheck(const std::vector<std::string>& fields, std::string_view key,
                                    std::string_view constant);
    /// Whether f3 holds the check of these fields for this key (either letter case), with the check
    /// constant in use.
    static bool SHA1HashCheck(const std::vector<std::string>& fields, std::string_view key);
    /// 1 to 31 letters A to Z (the most the profile's letter mask can hold).
    static bool IsValidWord(std::string_view word);
    /// The reply split at ";".
    static std::vector<std::string> SplitReply(std::string_view body);

    /// When the last request was sent (UTC; the smallest date before the first).
    const DateTime& lastRequestTime() const { return _lastRequestTime; }
    bool stoppingFromEditor = false;

private:
    engine::Routine DownloadDailyRoutine();
    /// Uses a reply sent for this key; false, after one log line saying why, when it changes nothing.
    static bool UseReply(std::string_view body, std::string_view key);

    static DailyWord* instance_;
    static std::string serverAddress_;
    static bool noServerTold_;
    DateTime _lastRequestTime = DateTime::MinValue;
    engine::Connection screenChanged_;
};

LR_ENUM_NAMES(DailyWord::DailyWordRewardType, LR_DAILY_WORD_REWARD_TYPE_MEMBERS)

}  // namespace game
