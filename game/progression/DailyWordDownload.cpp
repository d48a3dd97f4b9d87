// The daily word's download: the request key, the reply's check and what a reply may carry.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/crypto/Crypto.h"
#include "engine/net/HttpClient.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/Secrets.h"
#include "game/progression/DailyWord.h"
#include "game/ui/UIScreenController.h"

namespace game {

std::string DailyWord::serverAddress_;
bool DailyWord::noServerTold_ = false;

namespace {

// A generator of its own for each draw, seeded from the clock; the count keeps two draws within one clock
// tick apart.
engine::Random ClockSeeded() {
    static std::uint32_t count = 0;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Folds the high half of the tick count into the low half so that both reach the 32-bit seed.
    // The multiplier is odd, so different counts give different products and two draws on the same
    // tick get different seeds.
    return engine::Random(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)) ^ (++count * 0x9E3779B9u));
}

// Uniform in [0, 1): the key's letters must stay within A to Z.
double Unit(engine::Random& r) { return static_cast<double>(r.NextU32()) / 4294967296.0; }

}  // namespace

void DailyWord::SetServerAddress(std::string address) {
    serverAddress_ = std::move(address);
    // Each start of the game says once that it has no server.
    noServerTold_ = false;
}
const std::string& DailyWord::ServerAddress() { return serverAddress_; }

void DailyWord::OnEnable() {
    DownloadDaily();
    // Without a controller at this moment no screen change is followed until the component is
    // enabled again. The handler captures a bare this, so the connection must not outlive the
    // component; OnDisable resets it.
    if (UIScreenController* ui = UIScreenController::Instance())
        screenChanged_ = ui->OnChangedScreen.Add([this](const std::string& name) { AutoDownLoad(name); });
}

void DailyWord::OnDisable() { screenChanged_.Reset(); }

void DailyWord::DownloadDailyIfExpired() {
    // Zero seconds left already counts as expired. The pause between requests is tested later,
    // inside the routine.
    if (PlayerInfo::Instance().dailyWordTimeLeft() <= 0) DownloadDaily();
}

void DailyWord::AutoDownLoad(const std::string& screenName) {
    if (screenName == "FrontUI" || screenName == "GameoverUI") DownloadDailyIfExpired();
}

void DailyWord::DownloadDaily() { StartRoutine(DownloadDailyRoutine(), "DownloadDailyRoutine"); }

std::string DailyWord::RandomString(int size) {
    engine::Random random = ClockSeeded();
    std::string out;
    // The draw is below 1, so the sum stays below 91 and the cast cuts it to 65 to 90. A draw of
    // 0.5 gives 78, the letter N. A size of zero or less gives an empty text.
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>(Unit(random) * 26 + 65));
    return out;
}

int DailyWord::RandomNumber(int min, int max) {
    if (max <= min) return min;
    engine::Random random = ClockSeeded();
    // The cast drops the fraction, which keeps max out of reach: for 0 and 999 a draw of 0.5 gives
    // 499, and the highest result is 998.
    return min + static_cast<int>(Unit(random) * (static_cast<double>(max) - min));
}

std::string DailyWord::GenerateKey() { return RandomString(4) + std::to_string(RandomNumber(0, 999)) + RandomString(2); }

bool DailyWord::IsKeyForm(std::string_view key) {
    const auto letters = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    };
    if (key.size() < 7 || key.size() > 9) return false;
    // The number is what remains between four letters in front and two behind: "ABCD42XY" has 8
    // characters, so 2 are taken from position 4. The length test above must come first, since the
    // unsigned subtraction would wrap for a text shorter than 6.
    const std::string_view number = key.substr(4, key.size() - 6);
    if (!letters(key.substr(0, 4)) || !letters(key.substr(key.size() - 2))) return false;
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    // Decimal without leading zeros, at most 998.
    if (number.size() > 1 && number.front() == '0') return false;
    // One to three digits are certain here, so the conversion cannot throw, and 999 is the one
    // value still refused.
    return std::stoi(std::string(number)) <= 998;
}

std::string DailyWord::ComputeCheck(const std::vector<std::string>& f, std::string_view key, std::string_view constant) {
    if (f.size() < 10) return {};
    std::string text = f[0] + f[1] + f[2];
    text += key;
    text += constant;
    // Field 3 is skipped because it carries the check itself. The parts are joined without
    // separators, so their order is part of the result.
    for (std::size_t i = 4; i <= 9; ++i) text += f[i];
    return engine::Crypto::Sha1Hex(text);
}

bool DailyWord::SHA1HashCheck(const std::vector<std::string>& fields, std::string_view key) {
    // ComputeCheck returns an empty text for too few fields; without this test a short reply with
    // an empty f3 would match it.
    if (fields.size() < 10) return false;
    const std::string want = ComputeCheck(fields, key, Secrets::DailyCheck());
    const std::string& got = fields[3];
    // The comparison below reads as many characters of the computed value as the received one has,
    // so the lengths must agree first.
    if (got.size() != want.size()) return false;
    return std::equal(got.begin(), got.end(), want.begin(), [](char a, char b) {
        // Only the received digit is folded to lower case, so a match relies on the computed
        // digits being lower case already.
        if (a >= 'A' && a <= 'F') a = static_cast<char>(a - 'A' + 'a');
        return a == b;
    });
}

bool DailyWord::IsValidWord(std::string_view word) {
    if (word.empty() || word.size() > static_cast<std::size_t>(PlayerInfo::kMaxDailyWordLetters)) return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::vector<std::string> DailyWord::SplitReply(std::string_view body) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = body.find(';', start);
        // Empty fields are kept because fields are read by position: "a;;b" gives "a", "" and "b".
        // A closing ";" adds an empty last field, and an empty body gives one empty field.
        fields.emplace_back(body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

// The tests run from the count of fields to the check and then to the contents, because the later
// ones index into the fields. The profile is touched only after the last test, so a refused reply
// leaves it as it was.
bool DailyWord::UseReply(std::string_view body, std::string_view key) {
    const std::vector<std::string> fields = SplitReply(body);
    const std::string next = "; the next try waits " + std::to_string(static_cast<int>(kRequestPauseSeconds)) + " s";
    if (fields.size() < 10) {
        engine::Log::Warning("Daily word: the reply has " + std::to_string(fields.size()) +
                             " fields, fewer than 10: ignored" + next);
        return false;
    }
    if (!SHA1HashCheck(fields, key)) {
        engine::Log::Warning("Daily word: the reply fails its check: ignored" + next);
        return false;
    }
    const std::string& f9 = fields[9];
    std::int32_t seconds = 0;
    const auto [end, error] = std::from_chars(f9.data(), f9.data() + f9.size(), seconds);
    // Parsing stops at the first character that is no digit, so the end has to be compared as
    // well: "3600" passes, "3600s" does not. A number too large for 32 bits is reported through
    // error.
    if (f9.empty() || error != std::errc() || end != f9.data() + f9.size()) {
        engine::Log::Error("Daily word: the reply's time left is not a whole number: ignored" + next);
        return false;
    }
    // Only capital letters: the word is shown inside coloured text and laid as letter pickups.
    if (!IsValidWord(fields[1])) {
        engine::Log::Warning("Daily word: the reply's word is not 1 to " +
                             std::to_string(PlayerInfo::kMaxDailyWordLetters) + " letters A to Z: ignored" + next);
        return false;
    }
    // A longer time is shortened, not refused: 200000 becomes 172800.
    if (seconds > kMaxSecondsLeft) {
        engine::Log::Warning("Daily word: the reply gives its word " + std::to_string(seconds) + " s; held to " +
                             std::to_string(kMaxSecondsLeft) + " s");
        seconds = kMaxSecondsLeft;
    }
    engine::Log::Info("Daily word: \"" + fields[1] + "\", " + std::to_string(seconds) + " s left");
    PlayerInfo::Instance().InitDailyWord(fields[1], seconds);
    return true;
}

engine::Routine DailyWord::DownloadDailyRoutine() {
    const DateTime now = DateTime::UtcNow();
    // Exactly 120 s is still too soon. The smallest date as the starting value lets the first
    // request through.
    if (now - _lastRequestTime <= kRequestPauseSeconds) co_return;
    if (serverAddress_.empty()) {
        if (!noServerTold_)
            engine::Log::Info("Daily word: no daily-quest server is set (--daily-server, LANERUNNER_DAILY_SERVER): "
                              "no word is fetched");
        noServerTold_ = true;
        // Leaves before the request time is set, so an address given later need not wait out a
        // pause.
        co_return;
    }
    // Set before sending, so a failed request also uses up the pause, and another routine started
    // while this one waits ends at the test above.
    _lastRequestTime = now;
    // Kept across the wait below, because the reply's check is computed with the key that was
    // sent.
    const std::string key = GenerateKey();
    // Closing slashes are removed from this copy because the request path brings its own.
    std::string url = serverAddress_;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += kRequestPath;
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = url;
    request.form = {{"key", key}};
    request.maxReplyBytes = kMaxReplyBytes;
    request.timeoutMilliseconds = kTimeoutMilliseconds;
    const std::shared_ptr<const engine::HttpTransfer> transfer = engine::HttpClient::Current().Send(std::move(request));
    while (!transfer->done) co_await engine::WaitNextFrame{};
    if (!transfer->reply.ok) {
        engine::Log::Warning("Daily word: no reply from the daily-quest server (" + transfer->reply.error +
                             "); the next try waits " + std::to_string(static_cast<int>(kRequestPauseSeconds)) + " s");
        co_return;
    }
    // The result is not needed: UseReply logs its own refusals, and a later request depends on the
    // pause and the word's time left.
    UseReply(transfer->reply.body, key);
}

}  // namespace game
