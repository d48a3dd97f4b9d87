#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

extern char** environ;

namespace tests {

/// The local daily-quest server as a process of its own on an ephemeral loopback port, for one test:
/// started with these arguments (a word list written into its own folder) and the environment of the
/// test with `environment` entries set or, with an empty value, removed; stopped with SIGTERM when it
/// goes. Its first line names the address; what it writes to stderr is kept in `Log()`.
class DailyServerProcess {
public:
    explicit DailyServerProcess(const std::string& words, std::vector<std::string> args = {},
                                std::vector<std::pair<std::string, std::string>> environment = {}) {
        const std::string wordsPath = dir_.Path() + "/words.txt";
        if (FILE* f = std::fopen(wordsPath.c_str(), "w")) {
            std::fputs(words.c_str(), f);
            std::fclose(f);
        }
        std::vector<std::string> argv = {LR_DAILY_SERVER_EXE, "--words", wordsPath, "--port", "0",
                                         "--data-dir", dir_.Path()};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            bool replaced = entry.rfind("LANERUNNER_DAILY_CHECK=", 0) == 0;
            for (const auto& [name, value] : environment) replaced = replaced || entry.rfind(name + "=", 0) == 0;
            if (!replaced) env.push_back(entry);
        }
        for (const auto& [name, value] : environment)
            if (!value.empty()) env.push_back(name + "=" + value);
        // Everything exec needs is made before the fork: the child only rewires its streams.
        std::vector<char*> cargv, cenv;
        for (auto& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        for (auto& e : env) cenv.push_back(e.data());
        cenv.push_back(nullptr);
        const std::string logPath = dir_.Path() + "/server.log";
        const int logFd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            if (logFd >= 0) ::dup2(logFd, 2);
            ::execve(cargv[0], cargv.data(), cenv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        if (logFd >= 0) ::close(logFd);
        out_ = out[0];
        ReadFirstLine();
    }
    ~DailyServerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            for (int i = 0; i < 500 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (::waitpid(pid_, &status, WNOHANG) == 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
            }
        }
        if (out_ >= 0) ::close(out_);
    }
    DailyServerProcess(const DailyServerProcess&) = delete;
    DailyServerProcess& operator=(const DailyServerProcess&) = delete;

    /// "http://127.0.0.1:PORT", or empty when the server did not come up.
    const std::string& Url() const { return url_; }
    /// Everything the server wrote to stderr so far.
    std::string Log() const {
        std::string text;
        if (FILE* f = std::fopen((dir_.Path() + "/server.log").c_str(), "r")) {
            char buf[4096];
            while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) text.append(buf, n);
            std::fclose(f);
        }
        return text;
    }
    /// Stops it now (SIGTERM) and answers its exit status (-1 when it did not end by itself).
    int Stop() {
        if (pid_ <= 0) return -1;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void ReadFirstLine() {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline && line.find('\n') == std::string::npos) {
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[256];
            const ssize_t n = ::read(out_, buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<std::size_t>(n));
        }
        const std::size_t at = line.find("http://");
        if (at != std::string::npos) url_ = line.substr(at, line.find('\n', at) - at);
    }

    TempDir dir_;
    pid_t pid_ = -1;
    int out_ = -1;
    std::string url_;
};

}  // namespace tests
