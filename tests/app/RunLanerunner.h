#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace tests {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

/// Runs the game's executable with these arguments and answers its exit status and everything it wrote.
inline RunResult RunLanerunner(const std::string& args) {
    RunResult r;
    const std::string cmd = std::string(LR_LANERUNNER_EXE) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

/// A run started in the background: its combined output is read from a pipe.
struct Child {
    pid_t pid = -1;
    int output = -1;
};

inline Child StartLanerunner(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::close(fds[0]);
        ::close(fds[1]);
        std::vector<char*> argv{const_cast<char*>(LR_LANERUNNER_EXE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(LR_LANERUNNER_EXE, argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

/// A shipped demo script's path (`content/Demo/NAME`).
inline std::string DemoScript(const std::string& name) { return std::string(LR_SOURCE_CONTENT_DIR) + "/Demo/" + name; }

/// The summary line a run ends with ("lanerunner: N frames, ..."), or the whole output when there is none.
inline std::string Summary(const std::string& output) {
    const auto at = output.rfind("lanerunner: ");
    return at == std::string::npos ? output : output.substr(at, output.find('\n', at) - at);
}

/// Writes a script into the folder and answers its path.
inline std::string Script(const TempDir& dir, const std::string& text) {
    const std::string path = dir.Path() + "/play.input";
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    return path;
}

/// Whether every line occurs in the output, in this order; `missing` names the first that does not.
inline bool InOrder(const std::string& output, std::initializer_list<std::string> lines, std::string* missing) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = output.find(line, at);
        if (at == std::string::npos) {
            if (missing) *missing = line;
            return false;
        }
        at += line.size();
    }
    return true;
}

}  // namespace tests
