#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WallClock.h"

namespace dailyquest {

/// What the local daily-quest server answers, apart from its sockets: the day's word from a word list,
/// the seconds until it expires (the next local midnight), and the reply the game checks.
///
/// Reply: ten fields joined by ";": f0 the local date (YYYY-MM-DD), f1 the word, f2 a random tag, f3 the
/// check, f4 the day of the year, f5 the weekday (0 Sunday), f6 the word's place in the list, f7 the list's
/// length, f8 the expiry in seconds since 1970 (UTC), f9 the seconds until the expiry.
class DailyQuestServer {
public:
    /// Replies spoilt on purpose, for testing the game against a server that misbehaves.
    enum class Fault { None, Short, WrongCheck, Garbage, Huge, Slow };
    static std::optional<Fault> ParseFault(std::string_view name);

    /// Reads a word list: one word per line; blank lines and lines starting with "#" are skipped, blanks
    /// around a word are trimmed, lower-case letters are raised. A line that is no word of 1 to 31 letters
    /// A to Z is skipped and named in `problems`.
    static std::vector<std::string> ReadWordList(std::string_view text, std::vector<std::string>* problems);

    DailyQuestServer(std::vector<std::string> words, std::string checkConstant, Fault fault = Fault::None);

    /// The word of the local day that `now` falls in (the list in turn, one word a day).
    const std::string& WordFor(engine::WallClock::TimePoint now) const;
    /// The reply to a request with this key at `now`; none when the key is not of the game's form (four
    /// letters, a number 0 to 998, two letters), which the caller answers with 400.
    std::optional<std::string> Answer(std::string_view key, engine::WallClock::TimePoint now) const;
    Fault fault() const { return fault_; }

private:
    std::vector<std::string> words_;
    std::string check_;
    Fault fault_;
};

}  // namespace dailyquest
