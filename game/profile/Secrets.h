#pragma once
#include <cstdint>
#include <string>

namespace game {

/// The game's built-in secrets: the salt of the profile's slot digests, the key of the achievements file
/// cipher, the mask of the leaderboard's pending score and the check constant of the daily-quest replies.
/// Each is a setting whose default is built in; the first of these that gives a value wins:
/// 1. an environment variable (LANERUNNER_SLOT_SALT, LANERUNNER_CIPHER_KEY, LANERUNNER_SCORE_MASK,
///    LANERUNNER_DAILY_CHECK);
/// 2. a line `slot_salt=...`, `cipher_key=...`, `score_mask=...` or `daily_check=...` of "secrets.ini" in
///    the data folder
///    (blanks around key and value are trimmed; empty lines and lines starting with "#" or ";" are skipped);
/// 3. the built-in default, which save files and achievements files written so far depend on (and which
///    the local daily-quest server shares with the game).
/// An empty value counts as absent. A value that is not usable (a cipher key that is not 32 bytes, a mask
/// that is not a positive decimal integer, a check constant that is not 42 letters and digits) is passed
/// over with a warning naming only its source. Values are
/// never logged or shown. Each call reads the sources afresh, so a changed data folder takes effect at once;
/// a malformed line of the file is warned about once per process.
class Secrets {
public:
    /// Salt of the profile's slot-file digests.
    static std::string SlotSalt();
    /// Key text of the achievements file cipher; its UTF-8 form is 32 bytes (AES-256).
    static std::string CipherKey();
    /// Mask the leaderboard's pending score is stored with (combined by exclusive or).
    static std::int32_t ScoreMask();
    /// The constant that enters the check of a daily-quest reply; 42 ASCII letters and digits. It ships
    /// with the game, so the check it makes proves the reply's form, not who sent it.
    static std::string DailyCheck();

    /// The built-in defaults.
    static const std::string& DefaultSlotSalt();
    static const std::string& DefaultCipherKey();
    static const std::string& DefaultDailyCheck();
    static constexpr std::int32_t kDefaultScoreMask = 2680;
};

}  // namespace game
