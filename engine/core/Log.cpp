/*
 * Sends each log line to stderr, to an optional file of bounded size and to an optional sink, all
 * kept in one state object built on first use. The three level methods go through Write, which
 * counts, formats, rotates the file when needed and calls the sink last. OpenFile can also rotate,
 * when the file it opens is already full.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
struct LogState {
    Log::Sink sink;
    std::FILE* file = nullptr;
    std::string path;
    // A running count, taken from the file when it is opened, then kept in step by Write and
    // Rotate.
    std::uint64_t fileBytes = 0;
    std::uint64_t maxFileBytes = Log::kDefaultMaxFileBytes;
    std::string header;
    LogLevel consoleLevel = LogLevel::Log;
    int errors = 0;
    int warnings = 0;
    ~LogState() {
        if (file) std::fclose(file);
    }
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Log: return "[log] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
// Keeps the previous file as path + ".1" and starts an empty one; one started in the middle of a run
// begins with the header, so that it still says what run it belongs to.
void Rotate(LogState& s, bool withHeader) {
    if (s.file) std::fclose(s.file);
    std::rename(s.path.c_str(), (s.path + ".1").c_str());
    // If this open fails, the file stays null and Write goes on with the console and the sink
    // only.
    s.file = std::fopen(s.path.c_str(), "w");
    s.fileBytes = 0;
    if (s.file && withHeader && !s.header.empty()) {
        const std::string line = std::string(Prefix(LogLevel::Log)) + s.header + '\n';
        std::fputs(line.c_str(), s.file);
        // The header counts towards the limit like any other line.
        s.fileBytes = line.size();
    }
}
}  // namespace

void Log::Info(std::string_view m, const GameObject* c) { Write(LogLevel::Log, m, c); }
void Log::Warning(std::string_view m, const GameObject* c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, const GameObject* c) { Write(LogLevel::Error, m, c); }

void Log::Write(LogLevel level, std::string_view message, const GameObject* context) {
    LogState& s = State();
    if (level == LogLevel::Error) ++s.errors;
    if (level == LogLevel::Warning) ++s.warnings;
    std::string line = Prefix(level);
    line += message;
    if (context) {
        line += " (";
        line += context->name;
        line += ")";
    }
    // Relies on the levels being declared in rising order of severity; the counts above include
    // lines hidden here.
    if (level >= s.consoleLevel) std::cerr << line << '\n';
    // The extra 1 is the newline: with a limit of 100 and 90 bytes held, a line of 10 characters
    // needs 11 and rotates first. An empty file is not rotated, so an oversized line still gets
    // written.
    if (s.file && s.fileBytes > 0 && s.fileBytes + line.size() + 1 > s.maxFileBytes) Rotate(s, true);
    if (s.file) {
        std::fputs(line.c_str(), s.file);
        std::fputc('\n', s.file);
        // Flushed at each line so that a crash loses none already logged.
        std::fflush(s.file);
        s.fileBytes += line.size() + 1;
    }
    // The sink gets the bare message, without the level prefix or the object's name.
    if (s.sink) s.sink(level, message);
}

bool Log::OpenFile(const std::string& path, std::uint64_t maxBytes, std::string header) {
    LogState& s = State();
    s.header = std::move(header);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    s.path = path;
    s.maxFileBytes = maxBytes;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file) return false;
    // In append mode the position before the first write may not be the end, so seek before asking
    // for the size.
    std::fseek(s.file, 0, SEEK_END);
    const long size = std::ftell(s.file);
    s.fileBytes = size > 0 ? static_cast<std::uint64_t>(size) : 0;
    // No header here, since the caller logs those facts itself first.
    if (s.fileBytes >= s.maxFileBytes) Rotate(s, false);
    return s.file != nullptr;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(State().sink);
    State().sink = std::move(sink);
    return old;
}
void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
int Log::ErrorCount() { return State().errors; }
int Log::WarningCount() { return State().warnings; }
void Log::ResetCounts() {
    State().errors = 0;
    State().warnings = 0;
}

}  // namespace engine
