/*
 * Answers each of the four secrets by trying the environment, then the settings file, then a
 * constant. Each public reader hands Lookup a Setting row, a test and a phrase for the warning;
 * Lookup returns the first text that passes the test, and the reader puts in its default when
 * there is none. No value is cached, so the file is read and scanned again whenever the
 * environment gives nothing usable. What lasts between calls is WarnOnce's record of reported
 * causes.
 */
#include "game/profile/Secrets.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace game {

namespace {

// Where one secret is looked up. environmentName is a C string because getenv needs a terminated
// one; what is the wording used in warnings.
struct Setting {
    const char* environmentName;
    std::string_view iniKey;
    std::string_view what;
};

constexpr Setting kSlotSalt{"LANERUNNER_SLOT_SALT", "slot_salt", "slot salt"};
constexpr Setting kCipherKey{"LANERUNNER_CIPHER_KEY", "cipher_key", "cipher key"};
constexpr Setting kScoreMask{"LANERUNNER_SCORE_MASK", "score_mask", "score mask"};
constexpr Setting kDailyCheck{"LANERUNNER_DAILY_CHECK", "daily_check", "daily-quest check constant"};

// The result is a view into the caller's text and lives no longer than it. '\r' counts as blank so
// that lines ending in "\r\n" leave no stray character on the value; text of blanks alone becomes
// empty.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Every secret read goes through the settings again (the score mask on every score): a cause is reported
// the first time only. The cause is the message with what it is about (a value, which is never logged);
// another data folder is another start of the game, which reports again.
void WarnOnce(const std::string& message, std::string_view about = {}) {
    static std::string folder;
    static std::set<std::string> reported;
    if (folder != engine::Files::DataFolder()) {
        folder = engine::Files::DataFolder();
        reported.clear();
    }
    // insert reports true only for a new pair, so the same message with a different value behind
    // it is logged again.
    if (reported.insert(message + '\n' + std::string(about)).second) engine::Log::Warning(message);
}

// The value of key in secrets.ini; none when the file or the key is missing. Malformed lines are reported
// by number only, as they may hold a secret.
std::optional<std::string> IniValue(std::string_view key) {
    const std::string path = engine::Files::DataFolder() + "/secrets.ini";
    if (!engine::Files::Exists(path)) return std::nullopt;
    if (!engine::Files::CanRead(path)) {
        WarnOnce("Secrets: " + path + " cannot be read; the built-in values are used");
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::Files::ReadAll(path);
    if (!text) return std::nullopt;
    // Overwritten on each match, so the last line for a key wins: "slot_salt=a" followed by
    // "slot_salt=" gives an empty value, not "a".
    std::optional<std::string> found;
    std::string_view rest = *text;
    // Skipped lines are counted too, so the number in a warning matches the line in the file.
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        // Without a final newline, end is npos and substr takes all that is left.
        const std::string_view line = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Section headings are passed over, so a key matches whatever section it stands in.
        if (line.empty() || line.front() == '#' || line.front() == ';' || line.front() == '[') continue;
        // The first "=" splits the line, so a value may hold more of them: "cipher_key = a=b"
        // gives "a=b". A "#" after the value belongs to the value.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            WarnOnce("Secrets: line " + std::to_string(number) + " of " + path + " is not key=value; skipped", line);
            continue;
        }
        if (Trim(line.substr(0, equals)) == key) found = std::string(Trim(line.substr(equals + 1)));
    }
    return found;
}

// The first usable value: environment, then secrets.ini, then none (the caller's default).
std::optional<std::string> Lookup(const Setting& setting, const std::function<bool(std::string_view)>& usable,
                                  std::string_view requirement) {
    // Unlike a value from the file, this text is tested and returned untrimmed, so a mask of " 5"
    // is turned down here but accepted from the file.
    if (const char* env = std::getenv(setting.environmentName); env != nullptr && *env != '\0') {
        if (usable(env)) return std::string(env);
        // An unusable variable does not end the search; the file is still tried below.
        WarnOnce("Secrets: the " + std::string(setting.what) + " from " + setting.environmentName + " is not " +
                     std::string(requirement) + "; ignored",
                 env);
    }
    if (std::optional<std::string> value = IniValue(setting.iniKey); value && !value->empty()) {
        if (usable(*value)) return value;
        WarnOnce("Secrets: the " + std::string(setting.what) + " in secrets.ini is not " + std::string(requirement) +
                     "; ignored",
                 engine::Files::DataFolder() + '\n' + *value);
    }
    return std::nullopt;
}

// from_chars skips no blanks and takes no "+". "12x" parses as 12 but stops before the end and is
// refused; 2147483648 does not fit and sets the error.
std::optional<std::int32_t> ParseMask(std::string_view text) {
    std::int32_t mask = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mask);
    if (error != std::errc() || end != text.data() + text.size() || mask <= 0) return std::nullopt;
    return mask;
}

}  // namespace

const std::string& Secrets::DefaultSlotSalt() {
    static const std::string salt = "mKat4flaZM87UTYTgmFYHImXuWDc4a0UylJl2hF8wS7w10dtjk1";
    return salt;
}

const std::string& Secrets::DefaultCipherKey() {
    static const std::string key = "14286475220204254557508760079795";
    return key;
}

const std::string& Secrets::DefaultDailyCheck() {
    static const std::string check = "Q7mRw2LkV9xTb4NcHs8EdJ3pYz6UaG1fKo5WiXr0Mn";
    return check;
}

std::string Secrets::SlotSalt() {
    // Any text that is not empty passes, so no warning about an unusable salt can arise.
    std::optional<std::string> value =
        Lookup(kSlotSalt, [](std::string_view) { return true; }, "usable");
    return value ? *value : DefaultSlotSalt();
}

std::string Secrets::CipherKey() {
    std::optional<std::string> value =
        Lookup(kCipherKey, [](std::string_view v) { return v.size() == 32; }, "32 bytes long");
    return value ? *value : DefaultCipherKey();
}

std::string Secrets::DailyCheck() {
    // The ranges are spelled out so that the answer does not depend on the locale, as isalnum
    // would.
    const auto usable = [](std::string_view v) {
        if (v.size() != 42) return false;
        for (const char c : v)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
        return true;
    };
    std::optional<std::string> value = Lookup(kDailyCheck, usable, "42 letters and digits");
    return value ? *value : DefaultDailyCheck();
}

std::int32_t Secrets::ScoreMask() {
    std::optional<std::string> value =
        Lookup(kScoreMask, [](std::string_view v) { return ParseMask(v).has_value(); }, "a positive integer");
    // The second parse cannot come back empty: Lookup returns only text that ParseMask has already
    // accepted.
    return value ? *ParseMask(*value) : kDefaultScoreMask;
}

}  // namespace game
