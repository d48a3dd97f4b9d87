/*
 * Works out the day's word and the reply text from a word list, a check constant and a fault that
 * are fixed at construction. Answer turns away malformed keys, fills the fields around the word
 * from WordFor, computes the check from them and then spoils the reply if a fault asks for it.
 * Days begin and end by the process's local time zone. The word list must not be empty, as WordFor
 * divides by its length. The slow fault changes nothing here: the caller reads it through fault()
 * and does the waiting.
 */
#include "server/DailyQuestServer.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "game/progression/DailyWord.h"

namespace dailyquest {

namespace {

// The result is a view into the same text and lives no longer than it. Dropping '\r' lets files
// with Windows line ends work.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::tm LocalTm(engine::WallClock::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // Fills a struct of our own instead of the static one localtime shares between threads.
    localtime_r(&seconds, &local);
    return local;
}

std::string TwoDigits(int v) {
    // Built piece by piece: GCC 12 warns falsely on a literal plus a temporary string.
    std::string text = v < 10 ? "0" : "";
    text += std::to_string(v);
    return text;
}

}  // namespace

// Names must match exactly; an empty result tells an unknown name from "none".
std::optional<DailyQuestServer::Fault> DailyQuestServer::ParseFault(std::string_view name) {
    if (name == "none") return Fault::None;
    if (name == "short") return Fault::Short;
    if (name == "wrong-check") return Fault::WrongCheck;
    if (name == "garbage") return Fault::Garbage;
    if (name == "huge") return Fault::Huge;
    if (name == "slow") return Fault::Slow;
    return std::nullopt;
}

std::vector<std::string> DailyQuestServer::ReadWordList(std::string_view text, std::vector<std::string>* problems) {
    std::vector<std::string> words;
    int number = 0;
    while (!text.empty()) {
        // Skipped lines count too, so the number in a problem matches the line in the file.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // The last line may lack a newline; the text then becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        std::string word(line);
        for (char& c : word)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (game::DailyWord::IsValidWord(word))
            words.push_back(std::move(word));
        else if (problems)
            problems->push_back("line " + std::to_string(number) + " is not a word of 1 to 31 letters A to Z");
    }
    return words;
}

DailyQuestServer::DailyQuestServer(std::vector<std::string> words, std::string checkConstant, Fault fault)
    : words_(std::move(words)), check_(std::move(checkConstant)), fault_(fault) {}

const std::string& DailyQuestServer::WordFor(engine::WallClock::TimePoint now) const {
    const std::tm local = LocalTm(now);
    // The local date counted in days since 1970, whatever the zone: one word a day, the list in turn.
    const engine::CivilTime date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    const auto days = std::chrono::floor<std::chrono::days>(engine::WallClock::FromCivil(date, 0).time_since_epoch()).count();
    const auto n = static_cast<std::int64_t>(words_.size());
    // The remainder of a negative day is negative, so n is added before the second one: day -1
    // with 5 words gives -1, then 4. Day 20000 with 7 words gives place 1.
    return words_[static_cast<std::size_t>(((days % n) + n) % n)];
}

std::optional<std::string> DailyQuestServer::Answer(std::string_view key, engine::WallClock::TimePoint now) const {
    if (!game::DailyWord::IsKeyForm(key)) return std::nullopt;
    if (fault_ == Fault::Garbage) {
        std::string noise;
        // The noise is the same every time; it begins with the bytes 17, 168 and 63.
        for (int i = 0; i < 300; ++i) noise.push_back(static_cast<char>((i * 151 + 17) % 256));
        return noise;
    }
    const std::tm local = LocalTm(now);
    std::tm midnight = local;
    // mktime carries an overflowing day into the next month: 32 January becomes 1 February.
    midnight.tm_mday += 1;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // Lets mktime find out whether summer time holds at that midnight, so days of 23 or 25 hours
    // expire on time.
    midnight.tm_isdst = -1;
    const std::time_t expiry = std::mktime(&midnight);
    const std::time_t nowSeconds = std::chrono::system_clock::to_time_t(now);
    const std::string& word = WordFor(now);
    // A word listed twice reports its first place, even on the day of its second.
    std::size_t place = 0;
    while (place < words_.size() && words_[place] != word) ++place;

    std::vector<std::string> f(10);
    f[0] = std::to_string(local.tm_year + 1900) + "-" + TwoDigits(local.tm_mon + 1) + "-" + TwoDigits(local.tm_mday);
    f[1] = word;
    f[2] = game::DailyWord::RandomString(6);
    f[4] = std::to_string(local.tm_yday + 1);
    f[5] = std::to_string(local.tm_wday);
    f[6] = std::to_string(place);
    f[7] = std::to_string(words_.size());
    f[8] = std::to_string(static_cast<long long>(expiry));
    f[9] = std::to_string(static_cast<long long>(std::max<std::time_t>(1, expiry - nowSeconds)));
    // The wrong check is a right one made with another constant: only the constant tells them apart.
    std::string constant = check_;
    // The added letter makes the constant differ even if it reads the same backwards.
    if (fault_ == Fault::WrongCheck) constant = std::string(constant.rbegin(), constant.rend()) + "x";
    // Must come after the other fields are filled, since the check is computed from f; f[3] itself
    // is still empty here.
    f[3] = game::DailyWord::ComputeCheck(f, key, constant);

    if (fault_ == Fault::Short) return f[0] + ";" + f[1] + ";" + f[2] + ";" + f[3];
    std::string reply;
    for (std::size_t i = 0; i < f.size(); ++i) reply += (i ? ";" : "") + f[i];
    // Fields after f9 are ignored by the game: only the length spoils this one.
    if (fault_ == Fault::Huge) reply += ";" + std::string(1 << 20, 'W');
    return reply;
}

}  // namespace dailyquest
