// lanerunner_daily_server: the local daily-quest server. It answers the game's daily-word request
// (POST /qv_dailyquests2.php with the form field "key") with the day's word from a word list, the seconds
// until it expires and the check the game verifies. It listens on the loopback address unless told
// otherwise, prints the address it listens on as its first line, and stops on SIGINT or SIGTERM.
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "game/profile/Secrets.h"
#include "game/progression/DailyWord.h"
#include "server/DailyQuestServer.h"

namespace {

const char* kUsage =
    "usage: lanerunner_daily_server [--words FILE] [--host ADDRESS] [--port N] [--clock YYYY-MM-DDTHH:MM:SS]\n"
    "                               [--data-dir DIR] [--fault none|short|wrong-check|garbage|huge|slow]\n"
    "  --words     the word list, one word a line (default: content/Text/dailywords.txt of the source tree)\n"
    "  --host      the address to listen on (default 127.0.0.1)\n"
    "  --port      the port (default 0: any free one; the first line printed names it)\n"
    "  --clock     the local date and time the server's clock starts from (zone: TZ)\n"
    "  --data-dir  where secrets.ini may set daily_check (as for the game); LANERUNNER_DAILY_CHECK wins\n"
    "  --fault     spoils every reply in one way, to test the game against a misbehaving server\n";

// How long a slow reply keeps the game waiting: past the game's time-out.
constexpr auto kSlowReply = std::chrono::seconds(12);

int Fail(const std::string& message) {
    std::fprintf(stderr, "lanerunner_daily_server: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string wordsPath = std::string(LR_SOURCE_CONTENT_DIR) + "/Text/dailywords.txt";
    std::string host = "127.0.0.1";
    int port = 0;
    auto fault = dailyquest::DailyQuestServer::Fault::None;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        if (i + 1 >= argc || argv[i + 1][0] == '\0') return Fail(a + " needs a value");
        const std::string v = argv[++i];
        if (a == "--words") {
            wordsPath = v;
        } else if (a == "--host") {
            host = v;
        } else if (a == "--port") {
            const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), port);
            if (error != std::errc() || end != v.data() + v.size() || port < 0 || port > 65535)
                return Fail("--port needs a number from 0 to 65535, not '" + v + "'");
        } else if (a == "--clock") {
            const auto start = engine::WallClock::ParseLocal(v);
            if (!start) return Fail("--clock needs a local date and time YYYY-MM-DDTHH:MM:SS, not '" + v + "'");
            engine::WallClock::StartAt(start);
        } else if (a == "--data-dir") {
            engine::Files::SetDataFolder(v);
        } else if (a == "--fault") {
            const auto f = dailyquest::DailyQuestServer::ParseFault(v);
            if (!f) return Fail("--fault needs none, short, wrong-check, garbage, huge or slow, not '" + v + "'");
            fault = *f;
        } else {
            return Fail("unknown option " + a);
        }
    }

    const std::optional<std::string> text = engine::Files::ReadAll(wordsPath);
    if (!text) return Fail("the word list " + wordsPath + " cannot be read");
    std::vector<std::string> problems;
    std::vector<std::string> words = dailyquest::DailyQuestServer::ReadWordList(*text, &problems);
    for (const std::string& p : problems) std::fprintf(stderr, "lanerunner_daily_server: %s: %s; skipped\n", wordsPath.c_str(), p.c_str());
    if (words.empty()) return Fail("the word list " + wordsPath + " holds no word");
    const dailyquest::DailyQuestServer quests(std::move(words), game::Secrets::DailyCheck(), fault);

    // The signals are taken by one thread of their own, which stops the server in an orderly way.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    httplib::Server server;
    std::atomic<bool> stopping{false};
    server.set_payload_max_length(1024);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    // One request a connection: a client's idle connection must not hold up a stop for the read time-out.
    server.set_keep_alive_max_count(1);
    server.Post(std::string(game::DailyWord::kRequestPath), [&](const httplib::Request& request, httplib::Response& response) {
        const std::string key = request.has_param("key") ? request.get_param_value("key") : std::string();
        const std::optional<std::string> reply = quests.Answer(key, engine::WallClock::UtcNow());
        if (!reply) {
            response.status = 400;
            response.set_content("no key of the game's form", "text/plain");
            return;
        }
        if (quests.fault() == dailyquest::DailyQuestServer::Fault::Slow)
            for (auto until = std::chrono::steady_clock::now() + kSlowReply;
                 !stopping && std::chrono::steady_clock::now() < until;)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        response.set_content(*reply, "text/plain");
        std::fprintf(stderr, "lanerunner_daily_server: answered a request (the word of the day %s)\n",
                     quests.WordFor(engine::WallClock::UtcNow()).c_str());
    });

    const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound < 0) return Fail("cannot listen on " + host + ":" + std::to_string(port));
    std::printf("Daily-quest server listening on http://%s:%d\n", host.c_str(), bound);
    std::fflush(stdout);

    std::atomic<bool> listenEnded{false};
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        stopping = true;
        // A signal that comes before the server runs must still stop it once it does.
        while (!listenEnded) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    server.listen_after_bind();
    listenEnded = true;
    // Stopped otherwise than by a signal (a listening error): let the stopper go too.
    if (!stopping) {
        stopping = true;
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    stopper.join();
    std::fprintf(stderr, "lanerunner_daily_server: stopped\n");
    return 0;
}
